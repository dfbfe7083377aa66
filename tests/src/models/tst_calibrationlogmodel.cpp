/*
 * Tests how the calibration log stores, trims, lists and migrates its entries, with a fresh
 * ModelTestDb and a fixed clock for each function and data row. The usual path is that
 * storedCalibration() writes a calibration with two points, saveLogValues() copies it into the
 * log, and plain SQL on the default connection then reads the tables, so that the model is not
 * checked against itself alone. A QSignalSpy counts the notices. init() has to open the database
 * before a model is constructed, since constructing the log creates tables on that connection.
 */
#include "calibrationcyclemodel.h"
#include "calibrationlogmodel.h"
#include "calibrationmodel.h"
#include "modeltestdb.h"

#include <QSignalSpy>

// The calibration log: its table, the ring of 50 with the nearly-full notice and the rows
// removed with the oldest entry.
class tst_CalibrationLogModel : public QObject
{
    Q_OBJECT

    QScopedPointer<ModelTestDb> m_db;

    // A stored calibration with two points, as the data manager keeps it.
    static CalibrationModel *storedCalibration(double avgSlope)
    {
        // The caller owns the returned record and deletes it; nullptr means the store failed. The
        // electrode type and the resolution are not set here: they come from the model, and later
        // tests expect pH and 0.001 for them.
        auto *c = new CalibrationModel;
        c->setElectrodeName(QStringLiteral("pH-E1"));
        c->setElectrodeSetupId(5);
        c->setAvgSlope(avgSlope);
        CalibrationCycleModel p1, p2;
        p1.setCalValue(7);
        p2.setCalValue(4);
        if (!c->setCalibrationValues(false, {&p1, &p2}, QStringLiteral("INSERT"))) {
            delete c;
            return nullptr;
        }
        return c;
    }

    static void addReport(const char *column, int logId)
    {
        // The column name is put in as text because SQL placeholders stand for values, not for
        // names. A QVERIFY failing here leaves this helper, while the calling test runs on but is
        // marked as failed.
        QVERIFY(ModelTestDb::exec(QStringLiteral("INSERT INTO reportSetupTable (reportType, %1) VALUES ('x', %2)")
                                      .arg(column).arg(logId)));
    }

private slots:
    void init()
    {
        // reset() constructs the new database before it deletes an old one, and the destructor of
        // ModelTestDb clears the fixed clock and removes the default connection. So cleanup() has
        // to leave m_db empty first, or the new database would lose both. The 5 ms in the time
        // show up as .005 in the stored texts.
        m_db.reset(new ModelTestDb(QDateTime(QDate(2026, 12, 21), QTime(11, 10, 0, 5))));
        QVERIFY(m_db->isOpen());
    }
    void cleanup() { m_db.reset(); }

    void layouts()
    {
        CalibrationLogModel log;
        // With nothing saved yet, id() is 200001 and calId() is 0. A later test uses the same pair
        // to show that a refused save left the log as it was.
        QCOMPARE(log.id(), 200001);
        QCOMPARE(log.calId(), 0);
        QCOMPARE(ModelTestDb::layout("calibrationLogTable"),
                 ModelTestDb::lower(QStringList{
                     "id integer PK", "methodId integer", "methodName varchar(30)", "methodPassword varchar(30)",
                     "method_CreatedAt DATETIME", "method_UpdatedAt DATETIME", "electrodeSetup_Id integer",
                     "electrodeSetup_Name varchar(30)", "electrodeSetup_Type varchar(30)",
                     "electrodeSetup_BufferGroup varchar(30)", "electrodeSetup_Resolution varchar(30)",
                     "electrodeSetup_IseType varchar(30)", "electrodeSetup_SignificantDigits varchar(30)",
                     "electrodeSetup_DirectMeasureUnit varchar(30)", "electrodeSetup_MethodId integer",
                     "electrodeSetup_CreatedAt DATETIME", "electrodeSetup_UpdatedAt DATETIME",
                     "calibration_Id integer", "calibration_ElectrodeSetup_Id varchar(30)",
                     "calibration_ElectrodeName varchar(30)", "calibration_ElectrodeType varchar(30)",
                     "calibration_BufferGroup varchar(30)", "calibration_Resolution varchar(30)",
                     "calibration_IseType varchar(30)", "calibration_SignificantDigits varchar(30)",
                     "calibration_DirectMeasureUnit varchar(30)", "calibration_MethodId varchar(30)",
                     "calibration_CalNo varchar(30)", "calibration_SampleId varchar(30)",
                     "calibration_StirSpeed varchar(30)", "calibration_CreatedAt DATETIME",
                     "calibration_UpdatedAt DATETIME", "calibrationCycle_Id integer",
                     "calibrationCycle_Timestamp varchar(30)", "calibrationCycle_Voltage varchar(30)",
                     "calibrationCycle_Volume varchar(30)", "calibrationCycle_Slope varchar(30)",
                     "calibrationCycle_CalValue varchar(30)", "calibrationCycle_CreatedAt DATETIME",
                     "calibrationCycle_UpdatedAt DATETIME", "logCreatedAt DATETIME", "logUpdatedAt DATETIME"}));
        // Nothing but the log has been constructed on this empty database, so constructing it also
        // creates this table and the two checked below. The lists are compared in order: a moved
        // column fails just as an added one does.
        QCOMPARE(ModelTestDb::layout("reportSetupTable"),
                 ModelTestDb::lower(QStringList{
                     "id integer PK", "reportType varchar(20)", "titrationId integer", "reportString varchar(20000)",
                     "cycleImage1 BLOB", "cycleImage2 BLOB", "cycleImage3 BLOB", "cycleImage4 BLOB",
                     "cycleImage5 BLOB", "logTimeStamp DATETIME", "graphString varchar(2000)",
                     "mcreatedAt DATETIME", "mupdatedAt DATETIME", "measurementId integer",
                     "calibrationId integer", "dateFormat integer", "timeFormat integer",
                     "standardizationId integer"}));
        QVERIFY(ModelTestDb::tableExists("calibrationTable"));
        QVERIFY(ModelTestDb::tableExists("calibrationCycleTable"));
    }

    void firstSaveCopiesTheCalibration()
    {
        CalibrationLogModel log;
        QSignalSpy notice(&log, &CalibrationLogModel::notificationSignal);
        CalibrationModel *c = storedCalibration(97.25);
        QVERIFY(c);
        QVERIFY(log.saveLogValues(true, c));
        QCOMPARE(log.id(), 1);
        QCOMPARE(log.calId(), c->id());
        QCOMPARE(notice.count(), 0);
        const QSqlRecord row = ModelTestDb::row("SELECT * FROM calibrationLogTable");
        // The same 42 columns that layouts() lists; a column added to the table changes both
        // tests.
        QCOMPARE(row.count(), 42);
        QCOMPARE(row.value("calibration_Id").toInt(), c->id());
        QCOMPARE(row.value("calibration_Resolution").toString(), QStringLiteral("0.001"));
        QCOMPARE(row.value("calibration_ElectrodeSetup_Id").toString(), QStringLiteral("5"));
        QCOMPARE(row.value("calibration_ElectrodeName").toString(), QStringLiteral("pH-E1"));
        QCOMPARE(row.value("calibration_CreatedAt").toString(), QStringLiteral("2026-12-21T11:10:00.005"));
        QCOMPARE(row.value("calibrationCycle_Id").toInt(), 10001);
        // The points were stored with the values 7 and 4, so a 0 here shows that the log row holds
        // neither of them. They stay in calibrationCycleTable.
        QCOMPARE(row.value("calibrationCycle_CalValue").toString(), QStringLiteral("0"));
        QCOMPARE(row.value("logCreatedAt").toString(), QStringLiteral("2026-12-21T11:10:00.005"));
        // isNull() tells NULL from an empty text: the save leaves these two columns unfilled, and
        // the electrode's name is found in calibration_ElectrodeName instead.
        QVERIFY(row.value("methodId").isNull());
        QVERIFY(row.value("electrodeSetup_Name").isNull());
        delete c;
    }

    // As written, the log kept the data manager's pointer; the data manager deletes that record
    // when the next calibration starts, and the pages then read freed memory.
    void entryOutlivesTheDataManagersRecord()
    {
        CalibrationLogModel log;
        CalibrationModel *c = storedCalibration(96.5);
        QVERIFY(c);
        // Id and time are read now because c is already deleted when they are compared below.
        const int id = c->id();
        const QDateTime stored = c->mcreatedAt();
        QVERIFY(log.saveLogValues(false, c));
        QVERIFY(log.calibrationModel() != c);
        delete c;
        QVERIFY(log.calibrationModel());
        QCOMPARE(log.calibrationModel()->id(), id);
        QCOMPARE(log.calibrationModel()->avgSlope(), 96.5);
        QCOMPARE(log.calibrationModel()->mcreatedAt(), stored);
        QCOMPARE(log.calibrationModel()->electrodeName(), QStringLiteral("pH-E1"));
    }

    // As written, an unstored record carried the newest stored calibration's id (or a random
    // 1-10): logging it wrote an entry for another calibration, whose trim later deleted that
    // calibration and its points.
    void unstoredCalibrationIsNotLogged()
    {
        CalibrationLogModel log;
        // A stored calibration has to exist here, so that a save falling back on the newest stored
        // id would have something to log and the row count of 0 would catch it.
        CalibrationModel *stored = storedCalibration(95);
        QVERIFY(stored);
        CalibrationModel unstored;
        QSignalSpy notice(&log, &CalibrationLogModel::notificationSignal);
        QVERIFY(!log.saveLogValues(true, &unstored));
        QVERIFY(!log.saveLogValues(true, nullptr));
        QCOMPARE(ModelTestDb::scalar("SELECT count(*) FROM calibrationLogTable").toInt(), 0);
        QCOMPARE(log.id(), 200001);
        QCOMPARE(log.calId(), 0);
        QCOMPARE(notice.count(), 0);
        delete stored;
    }

    void ringOfFifty_data()
    {
        QTest::addColumn<bool>("notificationOn");
        QTest::newRow("notice on") << true;
        QTest::newRow("notice off") << false;
    }
    void ringOfFifty()
    {
        QFETCH(bool, notificationOn);
        CalibrationLogModel log;
        QSignalSpy notice(&log, &CalibrationLogModel::notificationSignal);
        QList<int> calibrationIds;
        for (int i = 1; i <= 50; ++i) {
            CalibrationModel *c = storedCalibration(90 + i * 0.1);
            QVERIFY(c);
            calibrationIds << c->id();
            // The report carries the log id that the coming save will get, so the trim has a
            // report to remove together with entry 1.
            addReport("calibrationId", i);
            // Cleared each round so that the count below covers one save: 0 for saves 1 to 45 and,
            // with the notice on, 1 for each of saves 46 to 50.
            notice.clear();
            QVERIFY(log.saveLogValues(notificationOn, c));
            QCOMPARE(log.id(), i);
            QCOMPARE(notice.count(), (notificationOn && i > 45) ? 1 : 0);
            if (!notice.isEmpty())
                QCOMPARE(notice.first().first().value<QVariant>().toInt(), 8);
            delete c;
        }
        QCOMPARE(ModelTestDb::scalar("SELECT count(*) FROM calibrationLogTable").toInt(), 50);
        QCOMPARE(ModelTestDb::scalar("SELECT count(*) FROM calibrationTable").toInt(), 50);

        // Save 51: counted before the trim (51 rows), then entry 1 goes with its calibration,
        // that calibration's points and its report.
        CalibrationModel *c = storedCalibration(99);
        QVERIFY(c);
        notice.clear();
        QVERIFY(log.saveLogValues(notificationOn, c));
        // Ids run on past 50 while the table stays at 50 rows: entries 2 to 51 remain.
        QCOMPARE(log.id(), 51);
        QCOMPARE(notice.count(), notificationOn ? 1 : 0);
        QCOMPARE(ModelTestDb::scalar("SELECT count(*) FROM calibrationLogTable").toInt(), 50);
        QCOMPARE(ModelTestDb::scalar("SELECT min(id) FROM calibrationLogTable").toInt(), 2);
        const int first = calibrationIds.first();
        QCOMPARE(ModelTestDb::scalar(QStringLiteral("SELECT count(*) FROM calibrationTable WHERE id=%1").arg(first)).toInt(), 0);
        QCOMPARE(ModelTestDb::scalar(QStringLiteral("SELECT count(*) FROM calibrationCycleTable WHERE calibrationID='%1'").arg(first)).toInt(), 0);
        // 51 calibrations with two points each made 102 rows; the two points of the first are
        // gone, which leaves 100.
        QCOMPARE(ModelTestDb::scalar("SELECT count(*) FROM calibrationCycleTable").toInt(), 50 * 2);
        // Reports were added for entries 1 to 50 and none for 51, so a smallest id of 2 means the
        // report of entry 1 went.
        QCOMPARE(ModelTestDb::ints("SELECT calibrationId FROM reportSetupTable ORDER BY calibrationId").first(), 2);
        QCOMPARE(ModelTestDb::scalar("SELECT count(*) FROM calibrationTable").toInt(), 50);
        // The second calibration is still there: one save over the limit removes one calibration,
        // not more.
        QCOMPARE(ModelTestDb::scalar(QStringLiteral("SELECT count(*) FROM calibrationTable WHERE id=%1").arg(calibrationIds[1])).toInt(), 1);

        // Single rows removed: the next save still takes the oldest remaining entry.
        log.deleteRow(2);
        log.deleteRow(3);
        // No entry has this id, so nothing more may go: 50 rows less entries 2 and 3 leave 48.
        log.deleteRow(9999);
        QCOMPARE(ModelTestDb::scalar("SELECT count(*) FROM calibrationLogTable").toInt(), 48);
        QVERIFY(log.saveLogValues(notificationOn, c));
        // Entries 4 to 51 make 48 rows. The save adds entry 52 and removes entry 4, which gives 48
        // again with 5 as the smallest id, so the trim also takes an entry when fewer than 50 rows
        // are left.
        QCOMPARE(ModelTestDb::scalar("SELECT count(*) FROM calibrationLogTable").toInt(), 48);
        QCOMPARE(ModelTestDb::scalar("SELECT min(id) FROM calibrationLogTable").toInt(), 5);
        delete c;
    }

    void listedNewestFirst()
    {
        CalibrationLogModel log;
        for (double slope : {95.0, 96.0, 97.0}) {
            CalibrationModel *c = storedCalibration(slope);
            QVERIFY(c);
            QVERIFY(log.saveLogValues(false, c));
            delete c;
            // Moves the clock on by a minute, so the entries are stamped 11:10, 11:11 and 11:12
            // and their order by time agrees with their order by id.
            Clock::setFixed(Clock::now().addSecs(60));
        }
        QSqlQuery q(CalibrationLogModel::listQuery());
        QList<int> ids;
        QList<double> slopes;
        while (q.next()) {
            CalibrationLogModel entry;
            // Each row is loaded into a log object of its own, so a value left from the row before
            // cannot pass for this one's.
            entry.loadListEntry(q.record());
            ids << entry.id();
            slopes << entry.calibrationModel()->avgSlope();
            // Each calibration was logged once, in the order it was stored in a fresh database, so
            // both numberings run 1, 2, 3 in step.
            QCOMPARE(entry.calId(), entry.id());
            QCOMPARE(entry.electrodeName(), QStringLiteral("pH-E1"));
            QCOMPARE(entry.electrodeType(), QStringLiteral("pH"));
            QVERIFY(entry.createdAt().isValid());
        }
        QCOMPARE(ids, (QList<int>{3, 2, 1}));
        QCOMPARE(slopes, (QList<double>{97.0, 96.0, 95.0}));
    }

    void failedInsertChangesNothing()
    {
        CalibrationLogModel log;
        CalibrationModel *c = storedCalibration(95);
        QVERIFY(c);
        QVERIFY(log.saveLogValues(true, c));
        // Takes the table away under a live model, so that the next insert has to fail.
        QVERIFY(ModelTestDb::exec("DROP TABLE calibrationLogTable"));
        QSignalSpy notice(&log, &CalibrationLogModel::notificationSignal);
        // Has to stand before the save that writes the text. It also makes the test fail if no
        // such message comes.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^calibrationLog Save err"));
        QVERIFY(!log.saveLogValues(true, c));
        QCOMPARE(log.id(), 1);
        QCOMPARE(notice.count(), 0);
        // The calibration stays stored although its second log entry could not be written.
        QCOMPARE(ModelTestDb::scalar("SELECT count(*) FROM calibrationTable").toInt(), 1);
        delete c;
    }

    void migrate_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("result");
        QTest::addColumn<bool>("kept");
        for (const char *v : {"1.4", "1.5", "1.6", "1.7"})
            QTest::newRow(v) << v << true << true;
        // For these versions migrate() reports success but the log table is dropped, entries
        // included.
        for (const char *v : {"1.1", "1.2", "1.3"})
            QTest::newRow(v) << v << true << false;
        // A version outside both lists is refused with false, and the table is left as it was.
        QTest::newRow("0.9") << "0.9" << false << true;
    }
    void migrate()
    {
        QFETCH(QString, version);
        QFETCH(bool, result);
        QFETCH(bool, kept);
        { CalibrationLogModel log; }
        // The log in the block above has created the table and is destroyed again, so migrate()
        // finds an existing table and no log object alive.
        QCOMPARE(CalibrationLogModel::migrate(version), result);
        // Has to be checked before the next log is constructed, which would bring a dropped table
        // back and hide the drop.
        QCOMPARE(ModelTestDb::tableExists("calibrationLogTable"), kept);
        CalibrationLogModel again;   // the next construction brings the table back
        QVERIFY(ModelTestDb::tableExists("calibrationLogTable"));
    }
};

// Supplies main() with a QCoreApplication, so the test runs without a display. The moc file is
// included below because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(tst_CalibrationLogModel)
#include "tst_calibrationlogmodel.moc"
