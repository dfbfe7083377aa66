// The cycle and known-addition records of the run and the script engine that shows them to the
// pages: the engine never frees a record the run holds; a record the run drops is freed at once
// when no script value refers to it, and by the engine once no page refers to it any more; over
// hundreds of runs the records alive stay few.
#include "modeltestdb.h"

#include "mkaadditionmodel.h"
#include "mkatitrationcyclemodel.h"
#include "titrationcyclemodel.h"
#include "titrationmodel.h"

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QLoggingCategory>
#include <QPointer>
#include <QQmlEngine>

#include <algorithm>
#include <memory>

class TstRunRecords : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void engineNeverFreesARecordTheRunHolds();
    void droppedRecordStaysWhileAPageShowsIt();
    void recordsAliveStayFewOverManyRuns();

private:
    // The script engine as the pages have it, the run given to it as "run".
    void exposeRun();
    QJSValue evaluate(const QString &program);
    // A garbage collection of the engine and the deletes it asked for delivered, as the
    // program's event loop would deliver them in time.
    void collect();

    std::unique_ptr<ModelTestDb> m_db;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<TitrationModel> m_run;
};

static const QString mkaCycles = QStringLiteral(
    "{\"cycleno\":1,\"avgCalconc\":12.5,\"inclAvg\":1} | {\"cycleno\":2,\"avgCalconc\":12.75,\"inclAvg\":1} | ");
static const QString mkaAdditions = QStringLiteral(
    "{\"additionNo\":1,\"cycleno\":1,\"E0\":-12.5} | {\"additionNo\":2,\"cycleno\":1,\"E0\":-11} | "
    "{\"additionNo\":1,\"cycleno\":2,\"E0\":-10.5} | ");

void TstRunRecords::init()
{
    m_db = std::make_unique<ModelTestDb>(QDateTime(QDate(2026, 12, 17), QTime(15, 7, 30)));
    QVERIFY(m_db->isOpen());
    m_engine = std::make_unique<QQmlEngine>();
    m_run = std::make_unique<TitrationModel>();
    exposeRun();
}

void TstRunRecords::cleanup()
{
    m_engine.reset();
    m_run.reset();
    m_db.reset();
}

void TstRunRecords::exposeRun()
{
    // The run is the data manager's, as the pages' "runtitration" is.
    QQmlEngine::setObjectOwnership(m_run.get(), QQmlEngine::CppOwnership);
    m_engine->globalObject().setProperty(QStringLiteral("run"), m_engine->newQObject(m_run.get()));
}

QJSValue TstRunRecords::evaluate(const QString &program)
{
    const QJSValue value = m_engine->evaluate(program);
    if (value.isError())
        qWarning().noquote() << "script error:" << value.toString();
    return value;
}

void TstRunRecords::collect()
{
    m_engine->collectGarbage();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Records the run holds, handed to the engine by the run's own calls and lists and let go of
// there: a collection leaves every one of them alive, the curve image with it.
void TstRunRecords::engineNeverFreesARecordTheRunHolds()
{
    m_run->setCycleno(1);
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(QColor(Qt::blue));
    m_run->insertCycleImage(image);
    m_run->setCycleno(2);
    m_run->setDirectMeasureData();
    m_run->mkaCycleInput(mkaCycles, mkaAdditions);
    const QPointer<TitrationCycleModel> first = m_run->titrationCycle(0);
    const QPointer<TitrationCycleModel> second = m_run->titrationCycle(1);
    const QPointer<MKATitrationCycleModel> mka = m_run->mkaTitrationCycles().at(0);
    const QPointer<MKAadditionModel> addition = m_run->mkaAdditionCycles().at(0);
    // What the run page and the summaries do: a call's result and the lists' entries, used once.
    QCOMPARE(evaluate(QStringLiteral("(function () { var c = run.titrationCycle(0); var d = run.titrationCycle(1);"
                                     " return c.cycleNo + 10 * d.cycleNo })()")).toInt(), 21);
    QCOMPARE(evaluate(QStringLiteral("(function () { return run.titrationCycles.length"
                                     " + run.mkaTitrationCycles[0].cycleno + run.mkaAdditionCycles[0].additionNo"
                                     " + run.mkaaddcycles.length })()")).toInt(), 2 + 1 + 1 + 3);
    collect();
    QVERIFY(first);
    QVERIFY(second);
    QVERIFY(mka);
    QVERIFY(addition);
    QCOMPARE(m_run->titrationCycle(0), first.data());
    QVERIFY(first->cycleImage().startsWith("\x89PNG"));
    QCOMPARE(evaluate(QStringLiteral("run.titrationCycle(1).cycleNo")).toInt(), 2);
}

// A summary's list (a script value of the page) still shows a cycle the run dropped: it stays,
// its values readable, until the page lets it go; a dropped record nothing of the pages read is
// freed at once.
void TstRunRecords::droppedRecordStaysWhileAPageShowsIt()
{
    m_run->setCycleno(1);
    TitrationCycleModel *shownCycle = m_run->currentTitrationCycle();
    shownCycle->setCalCon(0.1234f);
    m_run->setCycleno(2);
    const QPointer<TitrationCycleModel> unseen = m_run->currentTitrationCycle();
    m_run->mkaCycleInput(mkaCycles, mkaAdditions);
    const QPointer<MKATitrationCycleModel> shownMka = m_run->mkaTitrationCycles().at(1);
    const QPointer<MKATitrationCycleModel> unseenMka = m_run->mkaTitrationCycles().at(0);
    evaluate(QStringLiteral("var shown = [run.titrationCycle(0), run.mkaTitrationCycles[1]]"));
    const QPointer<TitrationCycleModel> shown = shownCycle;

    m_run->setTitrationCycles({});             // a new run
    m_run->mkaCycleInput(QString(), QString()); // the known-addition lists replaced
    QVERIFY(unseen.isNull());
    QVERIFY(unseenMka.isNull());
    collect();
    QVERIFY(shown && shownMka);
    QVERIFY(!shown->parent());
    QCOMPARE(evaluate(QStringLiteral("shown[0].calCon.toFixed(4) + ' ' + shown[1].avgCalconc")).toString(),
             QStringLiteral("0.1234 12.75"));

    evaluate(QStringLiteral("shown = []"));
    collect();
    QVERIFY(shown.isNull());
    QVERIFY(shownMka.isNull());
}

// 300 runs as an instrument left on makes them: two cycles each with its curve image, the second
// stopped in one run of three, the known-addition lists replaced, now and then a summary that
// keeps a run's list until the next one, the engine collecting as it goes. The records alive
// stay those of the last run and the summary's.
void TstRunRecords::recordsAliveStayFewOverManyRuns()
{
    QImage image(550, 300, QImage::Format_RGB32);
    QList<QPointer<QObject>> made;
    // Each record taken once, as it is made.
    auto harvestKnownAddition = [&]() {
        for (MKATitrationCycleModel *c : m_run->mkaTitrationCycles())
            made.append(c);
        for (MKAadditionModel *a : m_run->mkaAdditionCycles())
            made.append(a);
    };
    auto alive = [&made]() {
        return int(std::count_if(made.cbegin(), made.cend(), [](const QPointer<QObject> &p) { return !p.isNull(); }));
    };
    evaluate(QStringLiteral("var summary = []"));
    const int runs = 300;
    int most = 0;
    for (int r = 0; r < runs; ++r) {
        m_run->setTitrationCycles({}); // a new run
        for (int n = 1; n <= 2; ++n) {
            m_run->setCycleno(n);
            image.fill(QColor::fromHsv(r % 360, 200, 200));
            m_run->insertCycleImage(image);
            made.append(m_run->titrationCycle(n - 1));
            // The run page reads the cycle it has just finished.
            QCOMPARE(evaluate(QStringLiteral("run.titrationCycle(%1).cycleNo").arg(n - 1)).toInt(), n);
        }
        if (r % 3 == 0)
            m_run->stopCycle();
        m_run->mkaCycleInput(mkaCycles, mkaAdditions);
        harvestKnownAddition();
        if (r % 2 == 0)
            evaluate(QStringLiteral("run.mkaTitrationCycles[0].avgCalconc + run.mkaaddcycles[2].additionNo"));
        if (r % 10 == 0)
            evaluate(QStringLiteral("summary = run.titrationCycles"));
        if (r % 25 == 24) {
            collect();
            most = qMax(most, alive());
        }
    }
    collect();
    // The run's own (2 cycles, 2 + 3 known-addition records) and the summary's (2 cycles).
    QVERIFY2(alive() <= 9, qPrintable(QStringLiteral("%1 of %2 records alive").arg(alive()).arg(made.size())));
    QVERIFY2(most <= 9, qPrintable(QStringLiteral("%1 records alive after a collection").arg(most)));
    QCOMPARE(made.size(), runs * 7);
}

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    // The records' own debug lines, thousands over the runs, say nothing here.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    // As the program registers the records for the pages.
    qmlRegisterAnonymousType<TitrationCycleModel>("Vantrel", 1);
    qmlRegisterAnonymousType<TitrationModel>("Vantrel", 1);
    qmlRegisterAnonymousType<MKATitrationCycleModel>("Vantrel", 1);
    qmlRegisterAnonymousType<MKAadditionModel>("Vantrel", 1);
    TstRunRecords t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_runrecords.moc"
