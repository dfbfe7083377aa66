/*
 * Takes titration runs from filling their cycles through storing them to reading them back, and
 * compares the exact texts and rows in the tables. A run keeps a list of cycles and a current
 * cycle number; its setters work on the cycle with that number, and setTitrationValues() stores
 * the run, its records and the method's last-run text as one unit. Each test starts with its own
 * database and with the clock at m_t0, so times can be compared literally. main() sets up the
 * locales before any test runs.
 */
#include "modeltestdb.h"

#include <memory>

#include "clock.h"
#include "methodmodel.h"
#include "mkaadditionmodel.h"
#include "mkatitrationcyclemodel.h"
#include "titrationcyclemodel.h"
#include "titrationmodel.h"

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QLocale>
#include <QPointer>
#include <QSignalSpy>

// Titration runs with their cycles and known-addition records, against a real database, under
// a fixed clock and a Korean system locale (texts the tables hold are machine-formatted).
class TstTitrationRun : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void tableLayouts_data();
    void tableLayouts();
    void graphPoints_data();
    void graphPoints();
    void runningDuration_data();
    void runningDuration();
    void arrayCompletion();
    void cycleListRules();
    void methodResultsFillTheCurrentCycle();
    void runWithThreeCyclesStoredAndReadBack();
    void blankRunSetsLastStandardization();
    void refusedRunStoresNothing_data();
    void refusedRunStoresNothing();
    void refusedCycleAlone();
    void knownAdditionRunStoredAndReadBack();
    void knownAdditionInputPieces();
    void includeInAverageAndLastBlank();
    void constructorTakesFirstStoredRow();
    void cycleImageIsPng();
    void migrations_data();
    void migrations();

private:
    // Row 7 is the method the runs refer to. Row 8 is there to show an update that reaches too
    // far: its 'other' must survive, just as 'before' shows a text of row 7 that was not
    // rewritten.
    static void createMethodTable()
    {
        QVERIFY(ModelTestDb::exec(QStringLiteral(
            "CREATE TABLE IF NOT EXISTS methodSetupTable(id integer primary key AUTOINCREMENT,"
            "methodName varchar(30),lastTitration varchar(30),lastStandardization varchar(30),"
            "mupdatedAt DATETIME,isChangeFromHome integer DEFAULT 0)")));
        QVERIFY(ModelTestDb::exec(QStringLiteral(
            "INSERT INTO methodSetupTable(id, methodName, lastTitration, lastStandardization) "
            "VALUES (7, 'Acid', 'before', 'before'), (8, 'Other', 'other', 'other')")));
    }
    std::unique_ptr<ModelTestDb> m_db;
    // The parts of this time are telling: 15:07 must appear as "03:07 PM", day 17 cannot be
    // mistaken for a month, and the 250 ms show whether stored timestamps keep their fraction.
    const QDateTime m_t0 = QDateTime(QDate(2026, 12, 17), QTime(15, 7, 30, 250));
};

void TstTitrationRun::init()
{
    m_db = std::make_unique<ModelTestDb>(m_t0);
    QVERIFY(m_db->isOpen());
}

void TstTitrationRun::cleanup()
{
    // Without this reset, the assignment in init() would build the next database before destroying
    // the old one.
    m_db.reset();
}

void TstTitrationRun::tableLayouts_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("titrationTable") << "titrationTable" << QStringList{
        "id integer", "titrationType varchar(30)", "titrationDateTime varchar(30)",
        "methodName varchar(30)", "titrantName varchar(30)", "titrantPercentage float",
        "sensorName varchar(30)", "cycleno integer", "methodId integer", "mcreatedAt DATETIME",
        "mupdatedAt DATETIME"};
    QTest::newRow("titrationCycleTable") << "titrationCycleTable" << QStringList{
        "id integer", "cycleNo integer", "sampleId varchar(30)", "calcon varchar(50)",
        "calcon2 varchar(50)", "calcon3 varchar(50)", "veqp varchar(50)", "veqp2 varchar(50)",
        "veqp3 varchar(50)", "initialpH varchar(30)", "inclInAvg BOOLEAN", "titrationId integer",
        "graphPoints varchar(400)", "mcreatedAt DATETIME", "mupdatedAt DATETIME",
        "lastRunTime varchar(30)", "sampleAmountValue float", "reagentAmountValue float",
        "standAmountValue float", "temperature float", "runningDuration varchar(10)",
        "cycleImage BLOB", "epValue1 float", "epValue2 float"};
    QTest::newRow("mkaTitrationCycleTable") << "mkaTitrationCycleTable" << QStringList{
        "id integer", "cycleNo integer", "titrationID integer", "avgCalconc float",
        "avgVolume float", "sampleAmountValue float", "temperature float",
        "runningDuration varchar(20)", "avgmVvalue float", "avgPrecision float",
        "spikeRecovery float", "slope float", "mcreatedAt DATETIME", "mupdatedAt DATETIME",
        "lastRuntime varchar(50)", "inclAvg int"};
    QTest::newRow("mkaAdditionTable") << "mkaAdditionTable" << QStringList{
        "id integer", "additionNo integer", "cycleNo integer", "titrationID integer",
        "volume float", "mVvalue float", "calConc float", "precision float",
        "mcreatedAt DATETIME", "mupdatedAt DATETIME", "drift float", "slope float", "E0 float"};
}

// Compares the names, types and order of the columns of one table. The model objects are not used
// after construction; building them is what makes the tables exist.
void TstTitrationRun::tableLayouts()
{
    QFETCH(QString, table);
    QFETCH(QStringList, expected);
    TitrationModel run;            // creates titrationTable
    TitrationCycleModel cycle;     // titrationCycleTable
    MKATitrationCycleModel mkaCycle;
    MKAadditionModel addition;
    // layout() marks the primary key with a suffix that the data rows leave out, and the key is
    // the first column in all four tables.
    expected.first() += QStringLiteral(" PK");
    QCOMPARE(ModelTestDb::layout(table), ModelTestDb::lower(expected));
}

void TstTitrationRun::graphPoints_data()
{
    QTest::addColumn<QString>("units");
    QTest::addColumn<float>("resolution");
    QTest::addColumn<QString>("expected");
    // For pH, the resolution sets the number of decimals: 7.1234 becomes 7.12 at 0.01, 7.123 at
    // 0.001 and 7.1 at 0.1. The first number of a point has three decimals whatever the
    // resolution, so 12.3456 becomes 12.346.
    QTest::newRow("pH 0.01") << "pH" << 0.01f << "(0.000|7.00),(0.050|7.12),(12.346|-1.50)";
    QTest::newRow("pH 0.001") << "pH" << 0.001f << "(0.000|7.000),(0.050|7.123),(12.346|-1.500)";
    QTest::newRow("pH 0.1") << "pH" << 0.1f << "(0.000|7.0),(0.050|7.1),(12.346|-1.5)";
    // Same resolution as the first row but one decimal: with mV the unit decides, not the
    // resolution.
    QTest::newRow("mV") << "mV" << 0.01f << "(0.000|7.0),(0.050|7.1),(12.346|-1.5)";
}

void TstTitrationRun::graphPoints()
{
    QFETCH(QString, units);
    QFETCH(float, resolution);
    QFETCH(QString, expected);
    TitrationCycleModel cycle;
    cycle.addPoint(0, 7, resolution, units);
    cycle.addPoint(0.05f, 7.1234f, resolution, units);
    cycle.addPoint(12.3456f, -1.5f, resolution, units);
    QCOMPARE(cycle.graphPoints(), expected);

    TitrationCycleModel mv;
    // 1000.5 must come out without a thousands separator and with a point, although the default
    // locale is German. -123.456 rounds to -123.5.
    mv.addPoint(1000.5f, -123.456f, 0.1f, QStringLiteral("mV"));
    QCOMPARE(mv.graphPoints(), QStringLiteral("(1000.500|-123.5)"));
}

void TstTitrationRun::runningDuration_data()
{
    QTest::addColumn<qint64>("elapsedMs");
    QTest::addColumn<QTime>("expected");
    // 3725500 ms are 1 h, 2 min and 5.5 s. The fraction is cut off, not rounded, so 5 s are
    // expected here and 59 s in the next row.
    QTest::newRow("1h 2min 5.5s") << qint64(3725500) << QTime(1, 2, 5);
    QTest::newRow("59.9s") << qint64(59900) << QTime(0, 0, 59);
    QTest::newRow("5min 7s") << qint64(307000) << QTime(0, 5, 7);
    // A QTime cannot hold 24 hours or more: 25 h and 1 s leave 01:00:01.
    QTest::newRow("wraps after a day") << qint64(25 * 3600000LL + 1000) << QTime(1, 0, 1);
}

void TstTitrationRun::runningDuration()
{
    QFETCH(qint64, elapsedMs);
    QFETCH(QTime, expected);
    TitrationCycleModel cycle;
    QCOMPARE(cycle.runningDuration(), m_t0.time());   // the clock shows when it started
    // Until completion, the duration field holds the start time. Completion replaces it with the
    // time passed on Clock since then, so moving the fixed clock is enough to simulate a long run.
    Clock::setFixed(m_t0.addMSecs(elapsedMs));
    QSignalSpy veqp(&cycle, &TitrationCycleModel::veqpChanged);
    QSignalSpy calCon(&cycle, &TitrationCycleModel::calConChanged);
    cycle.addTitrationCompletion(0.1f, 2.5f);
    QCOMPARE(cycle.runningDuration(), expected);
    QCOMPARE(cycle.calCon(), 0.1f);
    QCOMPARE(cycle.veqp(), 2.5f);
    QCOMPARE(veqp.count(), 1);
    QCOMPARE(calCon.count(), 1);
}

void TstTitrationRun::arrayCompletion()
{
    TitrationCycleModel cycle;
    // The first array holds the concentrations and the second the volumes. Six different values
    // make a swapped array or index visible.
    cycle.addTitrationCompletion(std::array<double, 3>{1, 2, 3}, std::array<double, 3>{4, 5, 6});
    QCOMPARE(cycle.calCon(), 1.0f);
    QCOMPARE(cycle.veqp(), 4.0f);
    QCOMPARE(cycle.calCon2(), 2.0f);
    QCOMPARE(cycle.veqp2(), 5.0f);
    QCOMPARE(cycle.calCon3(), 3.0f);
    QCOMPARE(cycle.veqp3(), 6.0f);
}

void TstTitrationRun::cycleListRules()
{
    TitrationModel run;
    QCOMPARE(run.titrationCyclesCount(), 0);
    // An index outside the list gives a null pointer, both below zero and just past the end.
    QVERIFY(!run.titrationCycle(-1));
    QVERIFY(!run.titrationCycle(0));

    run.setCycleno(1);
    // setCycleno() adds no cycle. The first value set for a number without a cycle creates it, and
    // later setters, such as the one for temperature below, find the same object again.
    run.setSampleAmountValue(2.5f);
    TitrationCycleModel *first = run.currentTitrationCycle();
    QCOMPARE(run.titrationCyclesCount(), 1);
    QCOMPARE(first->cycleNo(), 1);
    QCOMPARE(first->sampleAmountValue(), 2.5f);
    run.setTemperature(21.5f);
    QCOMPARE(run.currentTitrationCycle(), first);
    QCOMPARE(first->temperature(), 21.5f);
    // The argument is a position in the list, not a cycle number: cycle 1 sits at index 0.
    QCOMPARE(run.titrationCycle(0), first);
    QVERIFY(!run.titrationCycle(1));

    run.setDirectMeasureData();              // cycle 1 exists: nothing new
    QCOMPARE(run.titrationCyclesCount(), 1);
    run.setCycleno(2);
    run.setDirectMeasureData();
    QCOMPARE(run.titrationCyclesCount(), 2);
    QCOMPARE(run.titrationCycle(1)->cycleNo(), 2);

    run.setCycleno(3);
    run.stopCycle();                         // no cycle 3: unchanged
    QCOMPARE(run.titrationCyclesCount(), 2);
    run.setCycleno(2);
    // A QPointer turns null when its object is destroyed. It is checked right after stopCycle()
    // with no event loop in between, so the cycle must be deleted at once and not through
    // deleteLater().
    QPointer<TitrationCycleModel> second = run.titrationCycle(1);
    run.stopCycle();
    QCOMPARE(run.titrationCyclesCount(), 1);
    QVERIFY(second.isNull());                // dropped, and nothing else shows it

    run.setCycleno(1);
    run.updateEndPointValues(250.5f, 410.25f);
    QCOMPARE(first->epValue1(), 250.5f);
    QCOMPARE(first->epValue2(), 410.25f);

    // A cycle of another owner handed in stays that owner's when the run drops it.
    TitrationCycleModel other;
    // The run made first and must delete it when the list is emptied. other lives on the stack, so
    // deleting it would be an invalid delete; reading its cycleNo() at the end shows it is still
    // there.
    run.setTitrationCycles({first, &other});
    QPointer<TitrationCycleModel> dropped = first;
    QSignalSpy lists(&run, &TitrationModel::titrationCyclesChanged);
    run.setTitrationCycles({});
    QCOMPARE(run.titrationCyclesCount(), 0);
    // Emptying the list through the setter is silent: no titrationCyclesChanged is emitted.
    QCOMPARE(lists.count(), 0);
    QVERIFY(dropped.isNull());
    QCOMPARE(other.cycleNo(), 0);
}

void TstTitrationRun::methodResultsFillTheCurrentCycle()
{
    TitrationModel run;
    run.setCycleno(1);
    ConcentrationCalc::CycleResults r;
    // Two end points but one result: results[1] stays an empty optional, which the cycle shows as
    // NaN, while the volume of that end point, 12.5, is still taken over.
    r.endPoints = 2;
    r.results[0] = 0.1023;
    r.volumes = {{10.25, 12.5, 0}};
    run.applyCycleResults(r, false);          // a titration: the second end point has no result
    TitrationCycleModel *cycle = run.titrationCycle(0);
    QCOMPARE(cycle->calCon(), 0.1023f);
    QVERIFY(qIsNaN(cycle->calCon2()));
    QVERIFY(qIsNaN(cycle->calCon3()));
    QCOMPARE(cycle->veqp2(), 12.5f);
    QVERIFY(cycle->setTitrationCycleValues(4, m_t0));
    // In SQL, joining with NULL gives NULL for the whole expression. The text "0.1023|||12.5"
    // therefore shows that a missing result is stored as an empty text, not as NULL or "nan".
    // Reading it back must turn the empty text into NaN again.
    QCOMPARE(ModelTestDb::scalar("SELECT calcon || '|' || calcon2 || '|' || calcon3 || '|' || veqp2 "
                              "FROM titrationCycleTable").toString(),
             QStringLiteral("0.1023|||12.5"));
    const QList<TitrationCycleModel *> loaded = TitrationCycleModel::loadForRun(4);
    QCOMPARE(loaded.size(), 1);
    QCOMPARE(loaded.at(0)->calCon(), 0.1023f);
    QVERIFY(qIsNaN(loaded.at(0)->calCon2()));
    // The cycles returned by loadForRun() belong to the caller.
    qDeleteAll(loaded);
    delete cycle;

    // A standardisation through the method model's own calculation, by the single form.
    MethodModel method;
    const ConcentrationCalc::CycleResults s = method.completeTitration({5.0, 0, 0}, QStringLiteral("Standardization"), false);
    TitrationModel standardisation;
    standardisation.setCycleno(1);
    standardisation.applyCycleResults(s, true);
    TitrationCycleModel *c = standardisation.titrationCycle(0);
    QCOMPARE(c->veqp(), 5.0f);
    // Whether this method yields a concentration depends on its calculation, so both outcomes are
    // accepted: the value itself, or NaN when there is none.
    if (s.results[0])
        QCOMPARE(c->calCon(), float(*s.results[0]));
    else
        QVERIFY(qIsNaN(c->calCon()));
    delete c;
}

void TstTitrationRun::runWithThreeCyclesStoredAndReadBack()
{
    createMethodTable();
    TitrationModel run;
    run.setTitrationType(QStringLiteral("Titration"));
    run.setMethodId(7);
    run.setElectrodeType(QStringLiteral("pH"));
    QList<TitrationCycleModel *> made;
    for (int n = 1; n <= 3; ++n) {
        // The clock has to move before anything touches cycle n, because a cycle takes its start
        // time when it is created. The cycles start 0, 600 and 1200 s after m_t0.
        Clock::setFixed(m_t0.addSecs(600 * (n - 1)));
        run.setCycleno(n);
        run.setSampleAmountValue(0.1f * n);
        run.setTemperature(20.0f + n);
        run.setDirectMeasureData();
        TitrationCycleModel *cycle = run.currentTitrationCycle();
        cycle->setSampleId(QStringLiteral("S-%1").arg(n));
        cycle->setInitialpH(QStringLiteral("7.0%1").arg(n));
        cycle->addPoint(0, 7, 0.01f, QStringLiteral("pH"));
        cycle->addPoint(0.05f * n, 7.1234f, 0.01f, QStringLiteral("pH"));
        // Completion comes 65 + n seconds after the start of the cycle, which gives running times
        // of 66, 67 and 68 s. The different values show a mix-up between cycles.
        Clock::setFixed(m_t0.addSecs(600 * (n - 1) + 65 + n));
        run.updateTitrationCompletion(std::array<double, 3>{0.1 * n, 0.2, 0.3},
                                      std::array<double, 3>{1.5 * n, 2.5, 0});
        made.append(cycle);
    }
    made[1]->setInclInAvg(0);
    const QDateTime savedAt(QDate(2026, 12, 17), QTime(15, 40, 0));
    // Saving happens later than all cycles, so the timestamps checked below can come from the
    // moment of saving but not from a cycle's start or end.
    Clock::setFixed(savedAt);
    QVERIFY(run.setTitrationValues(true));
    QCOMPARE(run.id(), 1);
    QCOMPARE(run.mcreatedAt(), savedAt);

    QCOMPARE(ModelTestDb::scalar("SELECT titrationType || '/' || cycleno || '/' || methodId || '/' "
                                "|| mcreatedAt FROM titrationTable").toString(),
             QStringLiteral("Titration/3/7/2026-12-17T15:40:00.000"));
    QCOMPARE(ModelTestDb::scalar("SELECT lastTitration FROM methodSetupTable WHERE id = 7").toString(),
             QStringLiteral("03:40 PM | 12/17/2026"));
    // The flag follows the argument of setTitrationValues(): true gives 1 here, and false leaves 0
    // in the blank run test.
    QCOMPARE(ModelTestDb::scalar("SELECT isChangeFromHome FROM methodSetupTable WHERE id = 7").toInt(), 1);
    QCOMPARE(ModelTestDb::scalar("SELECT lastStandardization FROM methodSetupTable WHERE id = 7").toString(),
             QStringLiteral("before"));
    QCOMPARE(ModelTestDb::scalar("SELECT lastTitration FROM methodSetupTable WHERE id = 8").toString(),
             QStringLiteral("other"));
    // Text forms in the stored row.
    QCOMPARE(ModelTestDb::scalar("SELECT calcon || ' ' || veqp || ' ' || runningDuration || ' ' || "
                                "lastRunTime FROM titrationCycleTable WHERE cycleNo = 1").toString(),
             QStringLiteral("0.1 1.5 00:01:06.000 12/17/2026 | 03:40 PM"));

    const QList<TitrationCycleModel *> loaded = TitrationCycleModel::loadForRun(run.id());
    QCOMPARE(loaded.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const int n = i + 1;
        TitrationCycleModel *c = loaded.at(i);
        // Saving writes the new row ids back into the cycle objects, and loading returns the rows
        // in the order of their cycles.
        QCOMPARE(c->id(), made.at(i)->id());
        QCOMPARE(c->cycleNo(), n);
        QCOMPARE(c->titrationId(), 1);
        QCOMPARE(c->sampleId(), QStringLiteral("S-%1").arg(n));
        QCOMPARE(c->initialpH(), QStringLiteral("7.0%1").arg(n));
        QCOMPARE(c->calCon(), float(0.1 * n));
        QCOMPARE(c->calCon2(), 0.2f);
        QCOMPARE(c->veqp(), float(1.5 * n));
        QCOMPARE(c->inclInAvg(), n == 2 ? 0 : 1);
        QCOMPARE(c->sampleAmountValue(), 0.1f * n);
        QCOMPARE(c->temperature(), 20.0f + n);
        QCOMPARE(c->runningDuration(), QTime(0, 1, 5 + n));
        // For n = 3 this is "(0.000|7.00),(0.150|7.12)". QString::number() ignores the default
        // locale, so the expected text has a decimal point as well.
        QCOMPARE(c->graphPoints(), QStringLiteral("(0.000|7.00),(%1|7.12)")
                                       .arg(QString::number(0.05 * n, 'f', 3)));
        QCOMPARE(c->mcreatedAt(), savedAt);
    }
    qDeleteAll(loaded);
    qDeleteAll(made);
}

void TstTitrationRun::blankRunSetsLastStandardization()
{
    createMethodTable();
    TitrationModel run;
    // The type of the run picks the column: a blank updates lastStandardization and leaves
    // lastTitration alone. This run has no cycles, and storing it must still succeed.
    run.setTitrationType(QStringLiteral("Direct Blank"));
    run.setMethodId(7);
    QVERIFY(run.setTitrationValues(false));
    QCOMPARE(ModelTestDb::scalar("SELECT lastStandardization FROM methodSetupTable WHERE id = 7").toString(),
             QStringLiteral("03:07 PM | 12/17/2026"));
    QCOMPARE(ModelTestDb::scalar("SELECT lastTitration FROM methodSetupTable WHERE id = 7").toString(),
             QStringLiteral("before"));
    QCOMPARE(ModelTestDb::scalar("SELECT isChangeFromHome FROM methodSetupTable WHERE id = 7").toInt(), 0);
}

// A run whose row, a cycle row or the method row is refused stores nothing at all: no cycles
// of run 0, no last-run text on the method.
void TstTitrationRun::refusedRunStoresNothing_data()
{
    QTest::addColumn<QString>("refuse");
    QTest::newRow("run row") << "titrationTable";
    QTest::newRow("cycle row") << "titrationCycleTable";
    QTest::newRow("method row") << "methodSetupTable";
}

void TstTitrationRun::refusedRunStoresNothing()
{
    QFETCH(QString, refuse);
    createMethodTable();
    TitrationModel run;
    run.setTitrationType(QStringLiteral("Titration"));
    run.setMethodId(7);
    run.setCycleno(1);
    TitrationCycleModel *cycle = run.currentTitrationCycle();
    // The trigger makes SQLite refuse one kind of write. The method row already exists and is
    // changed by an UPDATE, so its trigger has to watch that instead of an INSERT.
    QVERIFY(ModelTestDb::exec(QStringLiteral("CREATE TRIGGER refuse BEFORE %1 ON %2 BEGIN "
                                             "SELECT RAISE(ABORT, 'refused'); END")
                                  .arg(refuse == "methodSetupTable" ? "UPDATE" : "INSERT", refuse)));
    QVERIFY(!run.setTitrationValues(false));
    // With "cycle row", the run row is accepted first, because a cycle needs its id. The ids of 0
    // and the empty tables show that the row is taken back and that the objects do not keep ids of
    // rows that are gone.
    QCOMPARE(run.id(), 0);
    QCOMPARE(cycle->id(), 0);
    QCOMPARE(ModelTestDb::scalar("SELECT count(*) FROM titrationTable").toInt(), 0);
    QCOMPARE(ModelTestDb::scalar("SELECT count(*) FROM titrationCycleTable").toInt(), 0);
    QCOMPARE(ModelTestDb::scalar("SELECT lastTitration FROM methodSetupTable WHERE id = 7").toString(),
             QStringLiteral("before"));
    delete cycle;
}

void TstTitrationRun::refusedCycleAlone()
{
    // The include-in-average check refuses a flag other than 0 or 1: reported, not stored;
    // within a run it takes the whole run back.
    TitrationCycleModel cycle;
    cycle.setInclInAvg(2);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not stored"));
    QVERIFY(!cycle.setTitrationCycleValues(7, m_t0));
    QCOMPARE(cycle.id(), 0);
    QCOMPARE(ModelTestDb::scalar("SELECT count(*) FROM titrationCycleTable").toInt(), 0);

    createMethodTable();
    TitrationModel run;
    run.setMethodId(7);
    run.setTitrationCycles({&cycle});
    // One ignoreMessage() covers one message, so it is needed again for the second refusal.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not stored"));
    QVERIFY(!run.setTitrationValues(false));
    QCOMPARE(ModelTestDb::scalar("SELECT count(*) FROM titrationTable").toInt(), 0);

    // A refusal leaves the cycle usable: with a valid flag, the same object can be stored.
    cycle.setInclInAvg(1);
    QVERIFY(cycle.setTitrationCycleValues(7, m_t0));
    QCOMPARE(ModelTestDb::scalar("SELECT titrationId || ' ' || lastRunTime FROM titrationCycleTable").toString(),
             QStringLiteral("7 12/17/2026 | 03:07 PM"));
    QCOMPARE(cycle.titrationId(), 0);   // the record's own field stays as it was
}

// Three pieces that give two cycles. The lastRunTime value itself contains " | ", so the text
// cannot simply be cut at each separator: the fields behind it, such as runningDuration, must
// still be read. The second piece is not JSON and is skipped. The third starts with a space and
// has values of the wrong kind, which read as 0. The titrationID of 98 gives way to the id of the
// run.
static QString mkaCycleText()
{
    return QStringLiteral(
        "{\"avgCalconc\":12.5,\"avgPrecision\":1.25,\"avgVolume\":0.75,\"avgmVvalue\":-45.5,"
        "\"cycleno\":1,\"inclAvg\":2,\"lastRunTime\":\"12/17/2026 | 03:07 PM\","
        "\"mcreatedAt\":\"2026-12-17T15:00:00.000\",\"mupdatedAt\":\"2026-12-17T15:05:00.500\","
        "\"runningDuration\":\"00:04:30\",\"sampleAmountValue\":10,\"slope\":-58.5,"
        "\"spikeRecovery\":99.5,\"temperature\":24.5,\"id\":99,\"titrationID\":98} | "
        "{not json at all} | "
        " {\"cycleno\":2.5,\"avgCalconc\":\"12\"} | ");
}

// Again two records from three pieces: the last one is valid JSON but an array, not an object, and
// is skipped. The second spells its key "e0", which must not be taken for "E0".
static QString mkaAdditionText()
{
    return QStringLiteral(
        "{\"additionNo\":1,\"cycleno\":1,\"volume\":0.25,\"mVvalue\":-40.5,\"calConc\":11.5,"
        "\"precision\":2.5,\"mcreatedAt\":\"2026-12-17T15:01:00.000\","
        "\"mupdatedAt\":\"2026-12-17T15:02:00.000\",\"drift\":0.5,\"slope\":-57.5,\"E0\":-12.5} | "
        "{\"additionNo\":2,\"cycleno\":1,\"volume\":0.5,\"e0\":3} | "
        "[1,2] | ");
}

void TstTitrationRun::knownAdditionRunStoredAndReadBack()
{
    createMethodTable();
    TitrationModel run;
    run.setTitrationType(QStringLiteral("Titration"));
    run.setMethodId(7);
    run.setCycleno(1);
    TitrationCycleModel *stray = run.currentTitrationCycle();   // never written for ISE-MKA
    // The electrode type at the time of saving decides which tables are written: the
    // known-addition tables for "ISE-MKA", the ordinary cycle table otherwise.
    run.setElectrodeType(QStringLiteral("ISE-MKA"));
    run.mkaCycleInput(mkaCycleText(), mkaAdditionText());
    QCOMPARE(run.mkaTitrationCycles().size(), 2);
    QCOMPARE(run.mkaAdditionCycles().size(), 2);
    QVERIFY(run.setTitrationValues(false));

    QCOMPARE(ModelTestDb::scalar("SELECT count(*) FROM titrationCycleTable").toInt(), 0);
    QCOMPARE(ModelTestDb::scalar("SELECT count(*) FROM mkaTitrationCycleTable WHERE titrationID = 1").toInt(), 2);
    QCOMPARE(ModelTestDb::scalar("SELECT count(*) FROM mkaAdditionTable WHERE titrationID = 1").toInt(), 2);
    QCOMPARE(ModelTestDb::scalar("SELECT lastRuntime FROM mkaTitrationCycleTable WHERE cycleNo = 1").toString(),
             QStringLiteral("12/17/2026 | 03:07 PM"));

    const QList<MKATitrationCycleModel *> cycles = MKATitrationCycleModel::loadForRun(1);
    QCOMPARE(cycles.size(), 2);
    MKATitrationCycleModel *c1 = cycles.at(1);   // cycleno 1 sorts after cycleno 0
    QCOMPARE(c1->cycleno(), 1);
    QCOMPARE(c1->titrationID(), 1);
    QCOMPARE(c1->avgCalconc(), 12.5f);
    QCOMPARE(c1->avgmVvalue(), -45.5f);
    QCOMPARE(c1->inclAvg(), 2);                   // the column has no check
    QCOMPARE(c1->runningDuration(), QTime(0, 4, 30));
    QCOMPARE(c1->mcreatedAt(), QDateTime(QDate(2026, 12, 17), QTime(15, 0)));
    QCOMPARE(c1->mupdatedAt(), QDateTime(QDate(2026, 12, 17), QTime(15, 5, 0, 500)));
    QCOMPARE(c1->spikeRecovery(), 99.5f);
    QCOMPARE(cycles.at(0)->cycleno(), 0);         // 2.5 is not a whole number
    QCOMPARE(cycles.at(0)->avgCalconc(), 0.0f);   // a text is not a number

    const QList<MKAadditionModel *> additions = MKAadditionModel::loadForRun(1);
    QCOMPARE(additions.size(), 2);
    QCOMPARE(additions.at(0)->e0(), -12.5f);
    QCOMPARE(additions.at(0)->calConc(), 11.5f);
    QCOMPARE(additions.at(0)->mupdatedAt(), QDateTime(QDate(2026, 12, 17), QTime(15, 2)));
    QCOMPARE(additions.at(1)->e0(), 0.0f);        // "e0" is not "E0"
    QCOMPARE(additions.at(1)->volume(), 0.5f);
    QCOMPARE(ModelTestDb::scalar("SELECT E0 FROM mkaAdditionTable WHERE additionNo = 1").toDouble(), -12.5);

    // A plain run with the same lists writes no known-addition rows.
    run.setElectrodeType(QStringLiteral("pH"));
    // Saving the same object again adds a second run with id 2. The known-addition rows stay at
    // the 2 from the first save, and the ordinary cycle passed over before is now stored.
    QVERIFY(run.setTitrationValues(false));
    QCOMPARE(ModelTestDb::scalar("SELECT count(*) FROM mkaTitrationCycleTable").toInt(), 2);
    QCOMPARE(ModelTestDb::scalar("SELECT count(*) FROM titrationCycleTable WHERE titrationId = 2").toInt(), 1);

    qDeleteAll(cycles);
    qDeleteAll(additions);
    QCOMPARE(stray->parent(), &run);
}

void TstTitrationRun::knownAdditionInputPieces()
{
    TitrationModel run;
    QSignalSpy changed(&run, &TitrationModel::valueChanged);
    // A record counts once the separator after it has arrived. Without a trailing " | " the text
    // is treated as still incomplete, even if it is valid JSON.
    run.mkaCycleInput(QStringLiteral("{\"cycleno\":1}"), QStringLiteral("{\"additionNo\":1}"));
    QCOMPARE(run.mkaTitrationCycles().size(), 0);   // no separator: nothing was finished
    QCOMPARE(run.mkaAdditionCycles().size(), 0);
    run.mkaCycleInput(QStringLiteral("{\"cycleno\":1} | {\"cycleno\":2} | "),
                      QStringLiteral("{\"additionNo\":1} | "));
    QCOMPARE(run.mkaTitrationCycles().size(), 2);
    QCOMPARE(run.mkaTitrationCycles().at(1)->cycleno(), 2);
    QCOMPARE(run.mkaAdditionCycles().size(), 1);
    changed.clear();
    // New input replaces the old lists instead of adding to them, so empty texts clear both, with
    // a single valueChanged for the two.
    run.mkaCycleInput(QString(), QString());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(run.mkaTitrationCycles().size(), 0);
    QCOMPARE(run.mkaAdditionCycles().size(), 0);
    // The list property handed to QML must show the cleared list too. Its count member is a
    // function pointer that takes the property itself.
    QQmlListProperty<MKAadditionModel> second = run.mkaaddcycleList();
    QCOMPARE(second.count(&second), 0);
}

void TstTitrationRun::includeInAverageAndLastBlank()
{
    TitrationModel run;
    TitrationCycleModel cycle;
    QVERIFY(cycle.setTitrationCycleValues(3, m_t0));
    // The update goes straight to the row with this id. The cycle object is not touched and keeps
    // its default of 1, as the check after the next one shows.
    QVERIFY(run.updateInculeInAvgCondition(cycle.id(), false));
    QCOMPARE(ModelTestDb::scalar("SELECT inclInAvg FROM titrationCycleTable").toInt(), 0);
    QCOMPARE(cycle.inclInAvg(), 1);
    MKATitrationCycleModel mka;
    mka.setInclAvg(1);
    QVERIFY(mka.setMKATitrationCycleValues(3, m_t0));
    QVERIFY(run.updateInculeInAvgConditioninMKA(mka.id(), false));
    QCOMPARE(ModelTestDb::scalar("SELECT inclAvg FROM mkaTitrationCycleTable").toInt(), 0);

    // With no blank stored yet, the answer is an invalid date, not an error.
    QVERIFY(!run.getLastBlankInput(QStringLiteral("Direct Blank")).isValid());
    createMethodTable();
    run.setTitrationType(QStringLiteral("Direct Blank"));
    run.setMethodId(7);
    QVERIFY(run.setTitrationValues(false));
    Clock::setFixed(m_t0.addDays(1));
    QVERIFY(run.setTitrationValues(false));
    run.setTitrationType(QStringLiteral("Titration"));
    Clock::setFixed(m_t0.addDays(2));
    QVERIFY(run.setTitrationValues(false));
    // Blanks were stored on day 0 and day 1 and a titration on day 2. Day 1 is right only if the
    // type is respected and the newest match wins: ignoring the type would give day 2, taking the
    // oldest blank day 0.
    QCOMPARE(run.getLastBlankInput(QStringLiteral("Direct Blank")), m_t0.addDays(1));
}

void TstTitrationRun::constructorTakesFirstStoredRow()
{
    // The rows must exist before the model is built, because its constructor reads them.
    QVERIFY(TitrationModel::createTable());
    QVERIFY(ModelTestDb::exec(QStringLiteral(
        "INSERT INTO titrationTable(titrationType, titrationDateTime, methodName, titrantName, "
        "titrantPercentage, sensorName, cycleno, methodId, mcreatedAt, mupdatedAt) VALUES "
        "('Standardization', 'yesterday', 'Acid', 'NaOH', '99.5', 'pH1', 3, 7, "
        "'2026-12-17T15:07:30.250', '2026-12-17T15:07:30.250'), "
        "('Titration', 'today', 'Base', 'HCl', '1', 'pH2', 1, 8, NULL, NULL)")));
    TitrationModel run;
    QCOMPARE(run.titrationType(), QStringLiteral("Standardization"));
    QCOMPARE(run.methodName(), QStringLiteral("Acid"));
    QCOMPARE(run.titrantName(), QStringLiteral("NaOH"));
    QCOMPARE(run.titrantPercentage(), 99.5f);
    QCOMPARE(run.sensorName(), QStringLiteral("pH1"));
    QCOMPARE(run.cycleno(), 3);
    QCOMPARE(run.methodId(), 7);
    QCOMPARE(run.mcreatedAt(), m_t0);
    // The constructor copies the values of the first row but not its identity, so id() stays 0 as
    // for a run not saved yet.
    QCOMPARE(run.id(), 0);
}

void TstTitrationRun::cycleImageIsPng()
{
    TitrationModel run;
    run.setCycleno(1);
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(QColor(Qt::red));
    // No cycle exists yet; inserting an image creates cycle 1, like the other setters do.
    run.insertCycleImage(image);
    const QByteArray png = run.titrationCycle(0)->cycleImage();
    // A PNG starts with the byte 0x89 and then "PNG". The hex escape ends before the P, as that is
    // not a hex digit. Decoding the bytes below shows that the rest is a complete image as well.
    QVERIFY(png.startsWith("\x89PNG"));
    QCOMPARE(QImage::fromData(png, "PNG").size(), QSize(8, 6));
}

void TstTitrationRun::migrations_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("withTable");
    QTest::addColumn<bool>("result");
    QTest::addColumn<bool>("tableAfter");
    // The result and the table are checked separately: 1.5 succeeds and keeps the table, 1.2
    // succeeds by dropping it, and 1.0 and 1.8 are refused with the table left in place.
    QTest::newRow("run 1.5") << "run" << "1.5" << true << true << true;
    QTest::newRow("run 1.2") << "run" << "1.2" << true << true << false;
    QTest::newRow("run 1.0") << "run" << "1.0" << true << false << true;
    QTest::newRow("run 1.8") << "run" << "1.8" << true << false << true;
    QTest::newRow("cycle 1.4") << "cycle" << "1.4" << true << true << true;
    QTest::newRow("cycle 1.3") << "cycle" << "1.3" << true << true << false;
    QTest::newRow("cycle 1.2 no table") << "cycle" << "1.2" << false << true << false;
    QTest::newRow("cycle 1.0") << "cycle" << "1.0" << true << false << true;
    // The same version is refused in the row above. Without a table there is nothing to migrate,
    // so it succeeds here and creates none.
    QTest::newRow("cycle 1.0 no table") << "cycle" << "1.0" << false << true << false;
}

void TstTitrationRun::migrations()
{
    QFETCH(QString, model);
    QFETCH(QString, version);
    QFETCH(bool, withTable);
    QFETCH(bool, result);
    QFETCH(bool, tableAfter);
    const bool run = model == QLatin1String("run");
    const QString table = run ? QStringLiteral("titrationTable") : QStringLiteral("titrationCycleTable");
    if (withTable)
        QVERIFY(run ? TitrationModel::createTable() : TitrationCycleModel::createTable());
    // Static functions are enough here, and no model object may be built before the last check:
    // its constructor would create the table again and hide a drop.
    QCOMPARE(run ? TitrationModel::migrate(version) : TitrationCycleModel::migrate(version), result);
    QCOMPARE(ModelTestDb::tableExists(table), tableAfter);
}

int main(int argc, char **argv)
{
    // A non-English system locale (its day-time marker is not "PM") and a German default
    // locale (decimal comma): the machine texts the tables hold follow neither.
    qputenv("LC_ALL", "ko_KR.UTF-8");
    qputenv("LANG", "ko_KR.UTF-8");
    QGuiApplication app(argc, argv);
    // The default locale is separate from the system locale. Code that formats with it would write
    // "0,1" where the tables must hold "0.1".
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    TstTitrationRun t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_titrationrun.moc"
