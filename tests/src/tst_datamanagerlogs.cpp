/*
 * Tests the data manager's log handling against a real database in a sandbox: loading the logs of
 * four processes step by step, counting their rows, and deleting a log with the records behind it.
 * Rows are written with plain SQL, the data manager is called, and its lists, its signals and the
 * tables are then compared. Loading runs in the event loop, so a test starts a fetch and waits
 * until it has ended before it reads the list. The deletion tests also read SQLite's id counters,
 * since numbering must go on from the highest id left.
 */
#include "calibrationcyclemodel.h"
#include "calibrationlogmodel.h"
#include "calibrationmodel.h"
#include "databaseconnection.h"
#include "datamanagerbase.h"
#include "datamigrator.h"
#include "electrodesetupmodel.h"
#include "methodmodel.h"
#include "titrantsetupmodel.h"
#include "titrationsetupmodel.h"
#include "measurementlogmodel.h"
#include "measurementmodel.h"
#include "mkaadditionmodel.h"
#include "mkatitrationcyclemodel.h"
#include "reportsetuptable.h"
#include "sandboxfixture.h"
#include "standardisationlogmodel.h"
#include "titrationcyclemodel.h"
#include "titrationlogmodel.h"
#include "titrationmodel.h"

#include <QPointer>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

#include <memory>

class TestDataManagerLogs : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs init and cleanup around each test function and each data row, so rows and id
    // counters of one run do not reach the next.
    void init();
    void cleanup();

    void fetchNewestFirstOneEntryPerStep_data();
    void fetchNewestFirstOneEntryPerStep();
    void fetchStartedAgainFreesTheOldEntries();
    void unknownProcessChangesNothing();
    void countsAndAnyEntry();
    void deleteTitrationLog();
    void deleteTitrantLog();
    void deleteCalibrationAndMeasurementLogs();
    void deleteDropsWhatARunningLoadStillHadToRead();
    void refusedDeleteKeepsTheLog_data();
    void refusedDeleteKeepsTheLog();

private:
    // Runs one statement on the default connection. A SELECT gives the first column of its first
    // row; an INSERT has no row to step to and so gives the new row's id. A failing statement
    // prints a warning and gives an invalid QVariant, which toInt() turns into 0.
    static QVariant exec(const QString &sql)
    {
        QSqlQuery q;
        if (!q.exec(sql)) {
            qWarning() << sql << q.lastError().text();
            return QVariant();
        }
        return q.next() ? q.value(0) : q.lastInsertId();
    }
    static int count(const QString &table) { return exec("SELECT COUNT(*) FROM " + table).toInt(); }
    // SQLite keeps the last id given out for each AUTOINCREMENT table in sqlite_sequence. An
    // invalid result therefore differs from a stored 0: it means the table has no counter row.
    static QVariant sequence(const QString &table)
    {
        // No row: no sequence (the next id is 1 in an empty table).
        QSqlQuery q;
        // NOCASE, because SQLite stores the table name as spelled at its creation, while SQL
        // statements may spell it in another case.
        q.prepare("SELECT seq FROM sqlite_sequence WHERE name = :name COLLATE NOCASE");
        q.bindValue(":name", table);
        return q.exec() && q.next() ? q.value(0) : QVariant();
    }
    // One log row per creation time, oldest first.
    static void addLogRows(const QString &table, const QStringList &createdAt)
    {
        // A failed QVERIFY here marks the test as failed but returns from this helper only; the
        // calling test runs on.
        for (const QString &at : createdAt)
            QVERIFY(exec("INSERT INTO " + table + " (logCreatedAt) VALUES ('" + at + "')").isValid());
    }
    // Reads the id through the property system, so one helper serves the entry types of the four
    // logs.
    static QList<int> ids(const QList<QObject *> &entries)
    {
        QList<int> list;
        for (QObject *entry : entries)
            list << entry->property("id").toInt();
        return list;
    }
    // Copies the typed list of the process into a common one. Any name but the first three gives
    // the measurements.
    static QList<QObject *> listOf(DataManagerBase *dm, const QString &process)
    {
        QList<QObject *> entries;
        if (process == "TITRATION")
            for (auto *e : dm->titrationLogList()) entries << e;
        else if (process == "STANDARDIZATION")
            for (auto *e : dm->standLogList()) entries << e;
        else if (process == "CALIBRATION")
            for (auto *e : dm->calibrationLogList()) entries << e;
        else
            for (auto *e : dm->measures()) entries << e;
        return entries;
    }

    std::unique_ptr<SandboxFixture> m_sandbox;
    // Borrowed from the singleton: init fetches it anew and cleanup destroys it through
    // destroyInstance().
    DataManagerBase *m_dm = nullptr;
};

// The order matters: the sandbox must exist before the database is opened, and the migration runs
// before the data manager is fetched. If a check fails here, Qt Test skips the test function.
void TestDataManagerLogs::init()
{
    m_sandbox = std::make_unique<SandboxFixture>();
    QVERIFY(DatabaseConnection::open());
    QVERIFY(DataMigrator::dmPtr()->migrate());
    m_dm = DataManagerBase::dmPtr();
    // The tables, as the log models and records make them at start-up.
    TitrationLogModel titrationLog;
    // The log models are constructed for their effect on the database and go out of scope at the
    // end of init; the tables remain.
    StandardisationLogModel standardisationLog;
    CalibrationLogModel calibrationLog;
    MeasurementLogModel measurementLog;
    QVERIFY(TitrationModel::createTable());
    QVERIFY(TitrationCycleModel::createTable());
    QVERIFY(MKATitrationCycleModel::createTable());
    QVERIFY(MKAadditionModel::createTable());
    QVERIFY(CalibrationModel::createTable());
    QVERIFY(CalibrationCycleModel::createTable());
    QVERIFY(ReportSetupTable::create());
}

// Takes things down in reverse order: the data manager goes while the database is still open, and
// the sandbox last.
void TestDataManagerLogs::cleanup()
{
    DataManagerBase::destroyInstance();
    DatabaseConnection::close();
    m_sandbox.reset();
}

// The process and table names are given in pairs because one can't be derived from the other:
// STANDARDIZATION goes with standardisationLogTable.
void TestDataManagerLogs::fetchNewestFirstOneEntryPerStep_data()
{
    QTest::addColumn<QString>("process");
    QTest::addColumn<QString>("table");
    QTest::newRow("titration") << "TITRATION" << "titrationLogTable";
    QTest::newRow("standardisation") << "STANDARDIZATION" << "standardisationLogTable";
    QTest::newRow("calibration") << "CALIBRATION" << "calibrationLogTable";
    QTest::newRow("measurement") << "MEASUREMENT" << "measurementLogTable";
}

void TestDataManagerLogs::fetchNewestFirstOneEntryPerStep()
{
    QFETCH(QString, process);
    QFETCH(QString, table);
    // Leaves just the four rows added below. Deleting rows does not reset the id counter, so the
    // test reads the first id back instead of assuming 1.
    exec("DELETE FROM " + table);
    // Written in this order; the second is the newest.
    addLogRows(table, {"2026-12-20T09:00:00.100", "2026-12-21T08:00:00.000", "2026-12-20T09:30:00.900",
                       "2026-12-19T17:30:00.000"});
    const int first = exec("SELECT MIN(id) FROM " + table).toInt();

    // Looks up the notify signal by property name, so the spy watches what a QML binding to the
    // list would react to. The names must match the declared properties letter for letter,
    // calibratoinLogList included; an unknown name gives no valid signal to spy on.
    const QMetaMethod signal = m_dm->metaObject()->property(
        m_dm->metaObject()->indexOfProperty(process == "TITRATION" ? "titrationLogList"
                                            : process == "STANDARDIZATION" ? "standLogList"
                                            : process == "CALIBRATION" ? "calibratoinLogList"
                                                                        : "measures")).notifySignal();
    QSignalSpy spy(m_dm, signal);

    m_dm->startLogFetch(process);
    // The call only starts the load. Entries arrive once the event loop runs, which the waiting
    // macro below sees to.
    QVERIFY(listOf(m_dm, process).isEmpty());
    QVERIFY(m_dm->isLogFetchRunning(process));
    QTRY_VERIFY_WITH_TIMEOUT(!m_dm->isLogFetchRunning(process), 20000);
    // Four rows give four signals, one per entry added; starting with an empty list gives none.
    QCOMPARE(spy.count(), 4);
    // By creation time the order is 21 December 08:00 (second row), 20 December 09:30 (third), 20
    // December 09:00 (first), 19 December (fourth), hence first + 1, first + 2, first, first + 3.
    QCOMPARE(ids(listOf(m_dm, process)), (QList<int>{first + 1, first + 2, first, first + 3}));
    // Measurements also carry a serial number that counts down from the number of rows, so the
    // newest of four has 4 and the oldest 1.
    if (process == "MEASUREMENT") {
        QList<int> sno;
        for (MeasurementModel *m : m_dm->measures())
            sno << m->sno();
        QCOMPARE(sno, (QList<int>{4, 3, 2, 1}));
    }
}

void TestDataManagerLogs::fetchStartedAgainFreesTheOldEntries()
{
    addLogRows("measurementLogTable", {"2026-12-20T09:00:00", "2026-12-20T10:00:00", "2026-12-20T11:00:00"});
    m_dm->startLogFetch("MEASUREMENT");
    QTRY_VERIFY_WITH_TIMEOUT(!m_dm->isLogFetchRunning("MEASUREMENT"), 20000);
    // A QPointer turns null when its object is deleted, which lets the test see how long an old
    // entry lives.
    QPointer<MeasurementModel> old = m_dm->measures().first();

    // The side bar starts every fetch again on each visit; the list still grows by one entry
    // per step and ends with each row once.
    QList<int> sizes;
    connect(m_dm, &DataManagerBase::measuresChanged, this, [&] { sizes << m_dm->measures().size(); });
    // The second start comes before the event loop has run. It must replace the first load, not
    // add to it: three rows give the sizes 1, 2, 3 and not six steps. Emptying the list sends no
    // signal, or a 0 would be recorded.
    m_dm->startLogFetch("MEASUREMENT");
    m_dm->startLogFetch("MEASUREMENT");
    QVERIFY(m_dm->measures().isEmpty());
    QVERIFY2(old, "the entries set aside live until the load ends");
    QTRY_VERIFY_WITH_TIMEOUT(!m_dm->isLogFetchRunning("MEASUREMENT"), 20000);
    QCOMPARE(sizes, (QList<int>{1, 2, 3}));
    // Once the load has ended, the entries it replaced must be deleted.
    QVERIFY(!old);
}

// Process names are case-sensitive, so the lower-case name counts as unknown and the loaded list
// must stay as it is.
void TestDataManagerLogs::unknownProcessChangesNothing()
{
    addLogRows("measurementLogTable", {"2026-12-20T09:00:00"});
    m_dm->startLogFetch("MEASUREMENT");
    QTRY_VERIFY_WITH_TIMEOUT(!m_dm->isLogFetchRunning("MEASUREMENT"), 20000);
    // Must be set before the call. It also makes the test fail if the message does not come.
    QTest::ignoreMessage(QtDebugMsg, "Error::::Invalid Process Type Selected");
    m_dm->startLogFetch("measurement");
    QCOMPARE(m_dm->measures().size(), 1);
}

void TestDataManagerLogs::countsAndAnyEntry()
{
    // With the log tables still empty, checkDB() reports no entry.
    QVERIFY(!m_dm->checkDB());
    QCOMPARE(m_dm->logMethods(4), 0);
    addLogRows("calibrationLogTable", {"2026-12-20T09:00:00", "2026-12-20T10:00:00"});
    addLogRows("standardisationLogTable", {"2026-12-20T09:00:00"});
    QVERIFY(m_dm->checkDB());
    // Kinds 1 to 4 are titration, standardisation, calibration and measurement. The order of the
    // calls matters: kind 3 answers 2 last, so the unknown kinds 9 and 0 must repeat that 2.
    QCOMPARE(m_dm->logMethods(1), 0);
    QCOMPARE(m_dm->logMethods(2), 1);
    QCOMPARE(m_dm->logMethods(3), 2);
    QCOMPARE(m_dm->logMethods(9), 2);  // any other kind: the previous answer
    QCOMPARE(m_dm->logMethods(0), 2);
}

void TestDataManagerLogs::deleteTitrationLog()
{
    // Runs 1 titration, 2 standardisation, 3 blank, 4 known addition; their cycles; one
    // standardisation run logged elsewhere keeps its cycles.
    for (const char *type : {"Titration", "Standardization", "Direct Blank", "Titration"})
        exec(QString("INSERT INTO titrationTable (titrationType) VALUES ('%1')").arg(type));
    // Cycles 1 and 2 belong to run 1, cycle 3 to run 2 and cycle 4 to run 3. Run 4 has its rows in
    // the two MKA tables below instead.
    for (int run : {1, 1, 2, 3})
        exec(QString("INSERT INTO titrationCycleTable (titrationId, inclInAvg) VALUES (%1, 1)").arg(run));
    exec("INSERT INTO titrationLogTable (titration_Id, electrodeSetup_Type, logCreatedAt) VALUES (1, 'pH', '2026-12-20T09:00:00')");
    // The blank run has no electrode type in its log row, and its run and cycle must be deleted
    // all the same.
    exec("INSERT INTO titrationLogTable (titration_Id, electrodeSetup_Type, logCreatedAt) VALUES (3, NULL, '2026-12-20T09:05:00')");
    exec("INSERT INTO titrationLogTable (titration_Id, electrodeSetup_Type, logCreatedAt) VALUES (4, 'ISE-MKA', '2026-12-20T10:00:00')");
    exec("INSERT INTO mkaTitrationCycleTable (titrationID) VALUES (4)");
    exec("INSERT INTO mkaAdditionTable (titrationID) VALUES (4)");
    exec("INSERT INTO reportSetupTable (reportType) VALUES ('Calibration')");
    exec("INSERT INTO reportSetupTable (reportType) VALUES ('Titration')");

    QVERIFY(m_dm->deleteTitrationLog());

    QCOMPARE(count("titrationLogTable"), 0);
    QCOMPARE(count("mkaTitrationCycleTable"), 0);
    QCOMPARE(count("mkaAdditionTable"), 0);
    // GROUP_CONCAT joins the remaining values with commas, so one comparison checks both how many
    // rows are left and which.
    QCOMPARE(exec("SELECT GROUP_CONCAT(titrationType) FROM titrationTable").toString(), QString("Standardization"));
    QCOMPARE(exec("SELECT GROUP_CONCAT(titrationId) FROM titrationCycleTable").toString(), QString("2"));
    QCOMPARE(exec("SELECT GROUP_CONCAT(reportType) FROM reportSetupTable").toString(), QString("Calibration"));
    // Numbering goes on from what is left, and starts at 1 in the emptied tables.
    QCOMPARE(sequence("titrationTable").toInt(), 2);
    // Cycle 3, of the standardisation run, is the highest one left, so the counter goes back from
    // 4 to 3. In the same way the runs go back from 4 to 2 and the reports from 2 to 1.
    QCOMPARE(sequence("titrationCycleTable").toInt(), 3);
    QCOMPARE(sequence("reportSetupTable").toInt(), 1);
    // An emptied table loses its counter row altogether, so the next insert gets id 1.
    QVERIFY(!sequence("titrationLogTable").isValid());
    QCOMPARE(exec("INSERT INTO titrationLogTable (logCreatedAt) VALUES ('2026-12-21T09:00:00')").toInt(), 1);
    QCOMPARE(exec("INSERT INTO mkaTitrationCycleTable (titrationID) VALUES (9)").toInt(), 1);
}

// The reverse of the titration case: standardisation runs 1 and 3 go with their cycles, and
// titration run 2 stays.
void TestDataManagerLogs::deleteTitrantLog()
{
    for (const char *type : {"Standardization", "Titration", "Standardization"})
        exec(QString("INSERT INTO titrationTable (titrationType) VALUES ('%1')").arg(type));
    for (int run : {1, 2, 3})
        exec(QString("INSERT INTO titrationCycleTable (titrationId, inclInAvg) VALUES (%1, 1)").arg(run));
    exec("INSERT INTO standardisationLogTable (titration_Id, logCreatedAt) VALUES (1, '2026-12-20T09:00:00')");
    exec("INSERT INTO standardisationLogTable (titration_Id, logCreatedAt) VALUES (3, '2026-12-20T09:10:00')");
    exec("INSERT INTO reportSetupTable (reportType) VALUES ('Standardization')");

    QVERIFY(m_dm->deleteTitrantLog());

    QCOMPARE(count("standardisationLogTable"), 0);
    QCOMPARE(exec("SELECT GROUP_CONCAT(titrationType) FROM titrationTable").toString(), QString("Titration"));
    QCOMPARE(exec("SELECT GROUP_CONCAT(titrationId) FROM titrationCycleTable").toString(), QString("2"));
    QCOMPARE(count("reportSetupTable"), 0);
    // Run 3 was the last one and is gone, so both counters drop from 3 to 2, the highest id left.
    QCOMPARE(sequence("titrationTable").toInt(), 2);
    QCOMPARE(sequence("titrationCycleTable").toInt(), 2);
    QVERIFY(!sequence("reportSetupTable").isValid());
    QCOMPARE(exec("INSERT INTO standardisationLogTable (logCreatedAt) VALUES ('2026-12-21T09:00:00')").toInt(), 1);
    QCOMPARE(exec("INSERT INTO reportSetupTable (reportType) VALUES ('Titration')").toInt(), 1);
}

void TestDataManagerLogs::deleteCalibrationAndMeasurementLogs()
{
    addLogRows("calibrationLogTable", {"2026-12-20T09:00:00", "2026-12-20T10:00:00"});
    addLogRows("measurementLogTable", {"2026-12-20T09:00:00"});
    // Neither row is tied to one of the log rows above, yet deleting the calibration log must
    // remove both.
    exec("INSERT INTO calibrationTable (avgSlope) VALUES ('98.5')");
    exec("INSERT INTO calibrationCycleTable (slope) VALUES ('98.5')");
    for (const char *type : {"Calibration", "Measurement", "Titration"})
        exec(QString("INSERT INTO reportSetupTable (reportType) VALUES ('%1')").arg(type));

    QVERIFY(m_dm->deleteCalibrationLog());
    QCOMPARE(count("calibrationLogTable"), 0);
    QCOMPARE(count("calibrationTable"), 0);
    QCOMPARE(count("calibrationCycleTable"), 0);
    QCOMPARE(count("measurementLogTable"), 1);
    QCOMPARE(exec("SELECT GROUP_CONCAT(reportType) FROM reportSetupTable").toString(), QString("Measurement,Titration"));

    QVERIFY(m_dm->deleteMeasurementLog());
    QCOMPARE(count("measurementLogTable"), 0);
    QCOMPARE(exec("SELECT GROUP_CONCAT(reportType) FROM reportSetupTable").toString(), QString("Titration"));
    // The Titration report has id 3 and stays. The counter follows the highest id left, not the
    // number of rows, so it stays 3 although reports 1 and 2 are gone.
    QCOMPARE(sequence("reportSetupTable").toInt(), 3);
    QCOMPARE(exec("INSERT INTO calibrationLogTable (logCreatedAt) VALUES ('2026-12-21T09:00:00')").toInt(), 1);
    QCOMPARE(exec("INSERT INTO calibrationTable (avgSlope) VALUES ('99')").toInt(), 1);
    QCOMPARE(exec("INSERT INTO measurementLogTable (logCreatedAt) VALUES ('2026-12-21T09:00:00')").toInt(), 1);
}

void TestDataManagerLogs::deleteDropsWhatARunningLoadStillHadToRead()
{
    addLogRows("calibrationLogTable", {"2026-12-20T09:00:00", "2026-12-20T10:00:00", "2026-12-20T11:00:00"});
    m_dm->startLogFetch("CALIBRATION");
    // Called before the event loop runs, so the load has been started but has delivered no entry
    // yet.
    m_dm->deleteCalibrationLog();
    QTRY_VERIFY_WITH_TIMEOUT(!m_dm->isLogFetchRunning("CALIBRATION"), 20000);
    // Keeps the event loop running a little longer, so that an entry delivered late would still
    // show up in the check below.
    QTest::qWait(50);
    QVERIFY2(m_dm->calibrationLogList().isEmpty(), "no entry of a deleted row appears");
}

// table is the log whose rows must survive, refused is the table whose deletions are made to fail,
// and kind picks the delete method and the count.
void TestDataManagerLogs::refusedDeleteKeepsTheLog_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("refused");
    QTest::addColumn<int>("kind");
    // A refusal anywhere in the deletion keeps the whole log, the log table's row included.
    QTest::newRow("titration, last statement") << "titrationLogTable" << "mkaTitrationCycleTable" << 1;
    QTest::newRow("titration, log table") << "titrationLogTable" << "titrationLogTable" << 1;
    QTest::newRow("titrant") << "standardisationLogTable" << "standardisationLogTable" << 2;
    QTest::newRow("calibration, points") << "calibrationLogTable" << "calibrationCycleTable" << 3;
    QTest::newRow("measurement, reports") << "measurementLogTable" << "reportSetupTable" << 4;
}

void TestDataManagerLogs::refusedDeleteKeepsTheLog()
{
    QFETCH(QString, table);
    QFETCH(QString, refused);
    QFETCH(int, kind);
    addLogRows(table, {"2026-12-20T09:00:00", "2026-12-20T10:00:00"});
    // A row trigger fires only when a row is really deleted, so each table that may be refused
    // needs a matching row. For reportSetupTable that is a Measurement report, since the
    // measurement deletion leaves other report types alone.
    exec("INSERT INTO mkaTitrationCycleTable (titrationID) VALUES (4)");
    exec("INSERT INTO calibrationCycleTable (slope) VALUES ('98.5')");
    exec("INSERT INTO reportSetupTable (reportType) VALUES ('Measurement')");
    // RAISE(ABORT) fails the DELETE and undoes that statement alone. What earlier statements of
    // the same deletion removed comes back only if the whole deletion is rolled back, which the
    // checks below look for.
    exec("CREATE TRIGGER refuse BEFORE DELETE ON " + refused + " BEGIN SELECT RAISE(ABORT, 'refused'); END");

    bool deleted = true;
    // The numbers are those logMethods() takes; 4, the measurement, goes to the default branch.
    switch (kind) {
    case 1: deleted = m_dm->deleteTitrationLog(); break;
    case 2: deleted = m_dm->deleteTitrantLog(); break;
    case 3: deleted = m_dm->deleteCalibrationLog(); break;
    default: deleted = m_dm->deleteMeasurementLog(); break;
    }
    exec("DROP TRIGGER refuse");

    QVERIFY(!deleted);
    QCOMPARE(count(table), 2);
    QCOMPARE(m_dm->logMethods(kind), 2);
    // The id counter must be kept too: with rows 1 and 2 still there it stays 2, and the next row
    // gets 3.
    QCOMPARE(sequence(table).toInt(), 2);
    QCOMPARE(exec("INSERT INTO " + table + " (logCreatedAt) VALUES ('2026-12-21T09:00:00')").toInt(), 3);
}

QTEST_GUILESS_MAIN(TestDataManagerLogs)
#include "tst_datamanagerlogs.moc"
