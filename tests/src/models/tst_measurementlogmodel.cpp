/*
 * Tests the measurement log against a test database and a fixed clock: a log takes its values from
 * a MeasurementModel, stores them as one row and answers with either logSaved or
 * notificationSignal. The tests read the rows back through ModelTestDb or through
 * loadFromLogRecord(), so both the stored text and the reloaded values are checked. Building a
 * MeasurementLogModel comes first in the tests, since they use the log's tables right after it.
 * Time moves only where a test sets the clock.
 */
#include "measurementlogmodel.h"
#include "measurementmodel.h"
#include "modeltestdb.h"

#include <QSignalSpy>

// The measurement log: its table, the ring of 100 with either the nearly-full notice or
// logSaved, and the report rows removed with the oldest entry.
class tst_MeasurementLogModel : public QObject
{
    Q_OBJECT

    QScopedPointer<ModelTestDb> m_db;

private slots:
    void init()
    {
        // The clock stands at 11:20:00.042, so timestamps can be compared exactly, down to the
        // milliseconds.
        m_db.reset(new ModelTestDb(QDateTime(QDate(2026, 12, 21), QTime(11, 20, 0, 42))));
        QVERIFY(m_db->isOpen());
    }
    // Resetting here matters for the order: in init() the new ModelTestDb is built before reset()
    // would delete an old one, so the old one has to be gone by then.
    void cleanup() { m_db.reset(); }

    void layout()
    {
        MeasurementLogModel log;
        // Before the first save the log shows this initial id; the first stored entry then gives
        // it id 1.
        QCOMPARE(log.id(), 100001);
        // No record has been set yet, so this is one the log provides itself.
        QVERIFY(log.measurementModel());
        // The comparison covers column order as well as names and types; lower() puts the expected
        // list in the same lower case as layout().
        QCOMPARE(ModelTestDb::layout("measurementLogTable"),
                 ModelTestDb::lower(QStringList{
                     "id integer PK", "readMode varchar(30)", "iseType varchar(30)", "stirSpeed varchar(30)",
                     "sampleId varchar(30)", "sampleIdValue varchar(30)", "significantDigit integer",
                     "directMeasurementUnit varchar(30)", "scaledValue float", "mv float",
                     "sensorName varchar(30)", "temperature varchar(30)", "isAtc integer",
                     "isAlarmActive integer", "stabilizeState varchar(30)", "logCreatedAt DATETIME",
                     "logUpdatedAt DATETIME", "resolution float", "calLogId integer", "calAvg float",
                     "calDateTime DATETIME"}));
        QVERIFY(ModelTestDb::tableExists("reportSetupTable"));
    }

    void saveCopiesTheRecord_data()
    {
        QTest::addColumn<bool>("stable");
        QTest::addColumn<int>("alarm");
        QTest::addColumn<QString>("state");
        // The alarm flag is the opposite of stability: a stable reading stores 0 and "stabilized",
        // an unstable one 1 and "stabilizing".
        QTest::newRow("stable") << true << 0 << "stabilized";
        QTest::newRow("unstable") << false << 1 << "stabilizing";
    }
    void saveCopiesTheRecord()
    {
        QFETCH(bool, stable);
        QFETCH(int, alarm);
        QFETCH(QString, state);
        MeasurementLogModel log;
        // Declared after the log and so destroyed before it: the log must cope with its record
        // going away first.
        MeasurementModel m;
        m.setReadMode("pH");
        m.setScaledValue(7.0123456f);
        m.setMV(-12.25f);
        m.setTemp(25.1f);
        m.setIsATC(true);
        m.setStability(stable);
        m.setSignificantDigits(4);
        m.setSampleIdValue("S001");
        m.setCalLogId(3);
        m.setCalAvg(98.5f);
        m.setCalDateTime(QDateTime(QDate(2026, 12, 20), QTime(9, 0)));
        log.setMeasurementModel(&m);
        QSignalSpy saved(&log, &MeasurementLogModel::logSaved);
        QSignalSpy notice(&log, &MeasurementLogModel::notificationSignal);
        // Notifications are on, but one row is far from nearly full, so logSaved comes and the
        // notice does not.
        QVERIFY(log.saveLogValues(true));
        QCOMPARE(log.id(), 1);
        QCOMPARE(saved.count(), 1);
        QCOMPARE(notice.count(), 0);
        QCOMPARE(log.createdAt(), Clock::now());
        const QSqlRecord row = ModelTestDb::row("SELECT * FROM measurementLogTable");
        // The value is stored with six significant digits: 7.0123456 becomes 7.01235. Reading it
        // back below therefore gives 7.01235f, not the number that was set.
        QCOMPARE(row.value("scaledValue").toString(), QStringLiteral("7.01235"));
        QCOMPARE(row.value("mv").toDouble(), -12.25);
        QCOMPARE(row.value("temperature").toString(), QStringLiteral("25.1"));
        QCOMPARE(row.value("significantDigit").toInt(), 4);
        QCOMPARE(row.value("isAtc").toInt(), 1);
        QCOMPARE(row.value("isAlarmActive").toInt(), alarm);
        QCOMPARE(row.value("stabilizeState").toString(), state);
        QCOMPARE(row.value("sampleIdValue").toString(), QStringLiteral("S001"));
        QCOMPARE(row.value("logCreatedAt").toString(), QStringLiteral("2026-12-21T11:20:00.042"));
        // The test sets no resolution, so this is the record's default.
        QCOMPARE(row.value("resolution").toDouble(), 0.001);
        QCOMPARE(row.value("calLogId").toInt(), 3);
        QCOMPARE(row.value("calAvg").toDouble(), 98.5);
        QCOMPARE(row.value("calDateTime").toString(), QStringLiteral("2026-12-20T09:00:00.000"));

        // The list loader reads the entry back into a record of its own.
        MeasurementModel listed;
        // The same row feeds the loader, which must undo the text forms of temperature and dates
        // and take the entry's own id.
        listed.loadFromLogRecord(row);
        QCOMPARE(listed.id(), 1);
        QCOMPARE(listed.scaledValue(), 7.01235f);
        QCOMPARE(listed.temp(), 25.1f);
        QVERIFY(listed.isATC());
        QCOMPARE(listed.mcreatedAt(), Clock::now());
        QCOMPARE(listed.calDateTime(), QDateTime(QDate(2026, 12, 20), QTime(9, 0)));
    }

    void listedNewestFirst()
    {
        MeasurementLogModel log;
        MeasurementModel m;
        log.setMeasurementModel(&m);
        for (float value : {4.0f, 7.0f, 10.0f}) {
            m.setScaledValue(value);
            QVERIFY(log.saveLogValues(false));
            // Each entry is a minute younger than the one before: 11:20, 11:21 and 11:22, so the
            // value saved last, 10.0, has to be listed first.
            Clock::setFixed(Clock::now().addSecs(60));
        }
        QSqlQuery q(MeasurementLogModel::listQuery());
        QList<float> values;
        while (q.next()) {
            MeasurementModel listed;
            listed.loadFromLogRecord(q.record());
            values << listed.scaledValue();
        }
        QCOMPARE(values, (QList<float>{10.0f, 7.0f, 4.0f}));
    }

    void recordDeletedFallsBackToOwn()
    {
        MeasurementLogModel log;
        // On the heap so that the test can delete it while the log still points to it.
        auto *m = new MeasurementModel;
        log.setMeasurementModel(m);
        QCOMPARE(log.measurementModel(), m);
        delete m;
        // After the delete the log must not hold the dead pointer; it offers a record again and
        // can save from it.
        QVERIFY(log.measurementModel());
        QVERIFY(log.saveLogValues(false));
    }

    void ringOfHundred_data()
    {
        QTest::addColumn<bool>("notificationOn");
        QTest::newRow("notice on") << true;
        QTest::newRow("notice off") << false;
    }
    void ringOfHundred()
    {
        QFETCH(bool, notificationOn);
        // This table takes no part in the log. Its one row must still be there after the trim,
        // which shows that only the log and report rows are removed.
        QVERIFY(ModelTestDb::exec("CREATE TABLE calibrationTable (id integer primary key)"));
        QVERIFY(ModelTestDb::exec("INSERT INTO calibrationTable VALUES (1)"));
        MeasurementLogModel log;
        QSignalSpy saved(&log, &MeasurementLogModel::logSaved);
        QSignalSpy notice(&log, &MeasurementLogModel::notificationSignal);
        for (int i = 1; i <= 100; ++i) {
            // Report row i belongs to log entry i, as the ids of a new log table count up from 1.
            QVERIFY(ModelTestDb::exec(QStringLiteral("INSERT INTO reportSetupTable (reportType, measurementId) "
                                                     "VALUES ('Measurement', %1)").arg(i)));
            // Cleared on each pass, so the counts below are those of this one save.
            saved.clear();
            notice.clear();
            QVERIFY(log.saveLogValues(notificationOn));
            QCOMPARE(log.id(), i);
            // With notifications on, saves 1 to 95 send logSaved and saves 96 to 100 send the
            // notice in its place; one save never sends both.
            const bool nearlyFull = notificationOn && i > 95;
            QCOMPARE(notice.count(), nearlyFull ? 1 : 0);
            QCOMPARE(saved.count(), nearlyFull ? 0 : 1);
            if (nearlyFull)
                QCOMPARE(notice.first().first().value<QVariant>().toInt(), 7);
        }
        saved.clear();
        notice.clear();
        QVERIFY(log.saveLogValues(notificationOn));
        QCOMPARE(log.id(), 101);
        QCOMPARE(notice.count(), notificationOn ? 1 : 0);   // counted 101 before the trim
        QCOMPARE(saved.count(), notificationOn ? 0 : 1);
        // Entry 101 pushes out entry 1, which leaves ids 2 to 101.
        QCOMPARE(ModelTestDb::scalar("SELECT count(*) FROM measurementLogTable").toInt(), 100);
        QCOMPARE(ModelTestDb::scalar("SELECT min(id) FROM measurementLogTable").toInt(), 2);
        QCOMPARE(ModelTestDb::scalar("SELECT count(*) FROM reportSetupTable WHERE measurementId=1").toInt(), 0);
        // 100 report rows were inserted and none for entry 101, so losing the one of entry 1
        // leaves 99.
        QCOMPARE(ModelTestDb::scalar("SELECT count(*) FROM reportSetupTable").toInt(), 99);
        QCOMPARE(ModelTestDb::scalar("SELECT count(*) FROM calibrationTable").toInt(), 1);

        // With one entry taken out by hand, 99 are left. The next save makes 100 and gets id 102,
        // and since the trim goes by id, entry 2 is removed too and 99 remain.
        log.deleteRow(5);
        QVERIFY(log.saveLogValues(notificationOn));
        QCOMPARE(ModelTestDb::scalar("SELECT count(*) FROM measurementLogTable").toInt(), 99);
    }

    // As written, a failed insert still sent logSaved, and the page confirmed "Measurement
    // Saved" for an entry that was never stored.
    void failedInsertSendsNoLogSaved()
    {
        MeasurementLogModel log;
        // A good save first, so that there is an id and a row which the failed one must leave as
        // they are.
        QVERIFY(log.saveLogValues(false));
        // The trigger makes SQLite reject further inserts with a text of its own, and the expected
        // debug message has to contain that text.
        QVERIFY(ModelTestDb::exec("CREATE TRIGGER refuse BEFORE INSERT ON measurementLogTable "
                                  "BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
        QSignalSpy saved(&log, &MeasurementLogModel::logSaved);
        QSignalSpy notice(&log, &MeasurementLogModel::notificationSignal);
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^measureLog Save err.*disk full"));
        QVERIFY(!log.saveLogValues(false));
        QCOMPARE(saved.count(), 0);
        QCOMPARE(notice.count(), 0);
        // The id stays that of the last stored entry.
        QCOMPARE(log.id(), 1);
        QCOMPARE(ModelTestDb::scalar("SELECT count(*) FROM measurementLogTable").toInt(), 1);
    }

    void migrate_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("result");
        QTest::addColumn<bool>("kept");
        // Three outcomes: these versions keep the table, the next four drop it, both with true,
        // and an unlisted version gives false and changes nothing.
        for (const char *v : {"1.5", "1.6", "1.7"})
            QTest::newRow(v) << v << true << true;
        for (const char *v : {"1.1", "1.2", "1.3", "1.4"})
            QTest::newRow(v) << v << true << false;
        QTest::newRow("0.9") << "0.9" << false << true;
    }
    void migrate()
    {
        QFETCH(QString, version);
        QFETCH(bool, result);
        QFETCH(bool, kept);
        { MeasurementLogModel log; }
        // The block above builds a log and destroys it again, so the table exists but no model is
        // using it when the migration may drop it.
        QCOMPARE(MeasurementLogModel::migrate(version), result);
        QCOMPARE(ModelTestDb::tableExists("measurementLogTable"), kept);
    }
};

QTEST_GUILESS_MAIN(tst_MeasurementLogModel)
#include "tst_measurementlogmodel.moc"
