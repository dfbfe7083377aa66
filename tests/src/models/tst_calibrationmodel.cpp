/*
 * Runs the calibration record and its points through creation, storing, loading, updating and
 * migration, and checks the outcome by reading the SQLite tables directly. A new database is
 * opened before each test and closed after it, with the clock fixed at a known instant so that
 * stored times can be compared exactly. Tables come into being when a CalibrationModel is
 * constructed, so tests that touch them by raw SQL construct one or call createTable first.
 * Storing goes through setCalibrationValues, which writes the calibration row and its points
 * together and hands the new ids back to the objects. Points stay owned by the test that made
 * them.
 */
#include "calibrationcyclemodel.h"
#include "calibrationmodel.h"
#include "modeltestdb.h"

#include <QSignalSpy>

// The calibration record and its points against a real database file.
class tst_CalibrationModel : public QObject
{
    Q_OBJECT

    QScopedPointer<ModelTestDb> m_db;

    // Builds a point on the heap without a parent, so the calling test deletes it. The fields that
    // are not parameters get the same values for every point, which lets the read-back test check
    // them on any row.
    static CalibrationCycleModel *point(float calValue, float voltage, float slope, int cycleNo)
    {
        auto *p = new CalibrationCycleModel;
        p->setCalValue(calValue);
        p->setVoltage(voltage);
        p->setSlope(slope);
        p->setCycleNo(cycleNo);
        p->setTemperature(25.1f);
        p->setOffset(-0.25f);
        p->setBuffer(7.0f);
        p->setResolution(2);
        p->setTemperatureMode(QStringLiteral("ATC"));
        p->setTimestamp(QStringLiteral("21/12/2026 | 10:41 AM"));
        return p;
    }

private slots:
    void init()
    {
        // The milliseconds are deliberately not zero: they show whether a stored time keeps its
        // full precision. If the database does not open, the failed check in init makes Qt Test
        // skip the test body.
        m_db.reset(new ModelTestDb(QDateTime(QDate(2026, 12, 21), QTime(10, 41, 58, 123))));
        QVERIFY(m_db->isOpen());
    }
    // Drops the old database before the next init. The argument of reset is evaluated first there,
    // so without this step the new database would be opened while the old one still existed.
    void cleanup() { m_db.reset(); }

    void layouts()
    {
        CalibrationModel construct;   // creates both tables
        // The lists are compared element by element, so the order of the columns counts as well as
        // their names and declared types. A column added to the table must be added here at the
        // same position.
        QCOMPARE(ModelTestDb::layout("calibrationTable"),
                 ModelTestDb::lower(QStringList{"id integer PK", "electrodeSetupId varchar(30)", "electrodeName varchar(30)",
                              "electrodeType varchar(30)", "bufferGroup varchar(30)", "resolution varchar(30)",
                              "iseType varchar(30)", "significantDigits varchar(30)",
                              "directMeasureUnit varchar(30)", "methodId varchar(30)", "calNo varchar(30)",
                              "sampleId varchar(30)", "stirSpeed varchar(30)", "mcreatedAt DATETIME",
                              "mupdatedAt DATETIME", "avgSlope DOUBLE"}));
        QCOMPARE(ModelTestDb::layout("calibrationCycleTable"),
                 ModelTestDb::lower(QStringList{"id integer PK", "calibrationID varchar(30)", "timestamp varchar(30)",
                              "voltage varchar(30)", "volume varchar(30)", "slope varchar(30)",
                              "calValue varchar(30)", "temperature varchar(30)", "cycleNo int",
                              "offset float", "temperatureMode varchar(10)", "resolution int",
                              "mcreatedAt DATETIME", "mupdatedAt DATETIME", "buffer float"}));
        // The layout text shows just the primary key, so the schema's own SQL is searched. With
        // AUTOINCREMENT SQLite does not give the id of a deleted row to a later one.
        QVERIFY(ModelTestDb::scalar("SELECT sql FROM sqlite_master WHERE name='calibrationTable'")
                    .toString().contains("AUTOINCREMENT"));
    }

    void defaults()
    {
        CalibrationModel c;
        // An unstored calibration has id 0 and an unstored point has 10001, so an id other than
        // zero does not mean that a point has a row; isStored answers that.
        QCOMPARE(c.id(), 0);
        QVERIFY(!c.isStored());
        QCOMPARE(c.electrodeType(), QStringLiteral("pH"));
        QCOMPARE(c.bufferGroup(), QStringLiteral("USA"));
        QCOMPARE(c.resolution(), 0.001f);
        QCOMPARE(c.significantDigits(), 1);
        // The slope is 0 because the table is still empty. With a calibration already stored, a
        // new record starts with that one's slope, as newRecordTakesNewestSlopeButNoId shows.
        QCOMPARE(c.avgSlope(), 0.0);
        QVERIFY(!c.mcreatedAt().isValid());

        CalibrationCycleModel p;
        QCOMPARE(p.id(), 10001);
        QVERIFY(p.timestamp().isEmpty());
        QCOMPARE(p.voltage(), 0.0f);
        QVERIFY(!p.mcreatedAt().isValid());
    }

    void storeWithPointsAndReadBack()
    {
        CalibrationModel c;
        c.setElectrodeSetupId(12);
        c.setElectrodeName(QStringLiteral("pH-E1"));
        c.setElectrodeType(QStringLiteral("pH"));
        c.setMethodId(3);
        c.setCalNo(2);
        c.setStirSpeed(4);
        c.setSampleId(QStringLiteral("S1"));
        c.setAvgSlope(98.75);
        // Every point differs in value, voltage and slope, and two voltages are negative, so a
        // swapped column, a lost sign or a changed order shows up in the rows read below.
        QList<CalibrationCycleModel *> points{point(7.01f, -0.35f, 99.1f, 1), point(4.01f, 171.2f, 98.4f, 2),
                                              point(10.01f, -178.25f, 97.9f, 3)};
        QVERIFY(c.setCalibrationValues(false, points, QStringLiteral("INSERT")));
        QCOMPARE(c.id(), 1);
        QVERIFY(c.isStored());
        QCOMPARE(c.mcreatedAt(), Clock::now());

        const QSqlRecord row = ModelTestDb::row("SELECT * FROM calibrationTable");
        // Most of these columns are varchar and hold numbers as text, so the comparison is made on
        // the exact string, not on a converted number.
        QCOMPARE(row.value("electrodeSetupId").toString(), QStringLiteral("12"));
        // Resolution and significant digits were not set above, so this row shows that the
        // defaults are written out. The text must be the short form: 0.001f widened to double
        // would print further digits.
        QCOMPARE(row.value("resolution").toString(), QStringLiteral("0.001"));
        QCOMPARE(row.value("significantDigits").toString(), QStringLiteral("1"));
        QCOMPARE(row.value("methodId").toString(), QStringLiteral("3"));
        QCOMPARE(row.value("calNo").toString(), QStringLiteral("2"));
        QCOMPARE(row.value("stirSpeed").toString(), QStringLiteral("4"));
        QCOMPARE(row.value("mcreatedAt").toString(), QStringLiteral("2026-12-21T10:41:58.123"));
        QCOMPARE(row.value("avgSlope").toDouble(), 98.75);

        // The calibration's id is matched as the text '1' because calibrationID is a varchar
        // column. Ids 1 to 3 follow the order of the list in a new table.
        QCOMPARE(ModelTestDb::ints("SELECT id FROM calibrationCycleTable WHERE calibrationID='1' ORDER BY id"),
                 (QList<int>{1, 2, 3}));
        // The ids given by the database are written back into the caller's objects; later updates
        // of a point depend on them.
        QCOMPARE(points[0]->id(), 1);
        QCOMPARE(points[2]->id(), 3);
        // typeof reports how SQLite really holds the value, which the converted QVariant would not
        // reveal.
        QSqlQuery q("SELECT calValue, voltage, slope, cycleNo, temperature, offset, resolution, "
                    "temperatureMode, timestamp, buffer, typeof(calValue) FROM calibrationCycleTable ORDER BY id");
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("7.01"));
        QCOMPARE(q.value(1).toString(), QStringLiteral("-0.35"));
        QCOMPARE(q.value(2).toString(), QStringLiteral("99.1"));
        QVERIFY(q.value(3).isNull());   // cycleNo is numbered on load, never stored
        // This column is text, so 25.1 comes back as the nearest double. Had the float been
        // widened on its way in, the value would be about 25.1000004 and the comparison would
        // fail.
        QCOMPARE(q.value(4).toDouble(), 25.1);
        QCOMPARE(q.value(5).toDouble(), -0.25);
        QCOMPARE(q.value(6).toInt(), 2);
        QCOMPARE(q.value(7).toString(), QStringLiteral("ATC"));
        QCOMPARE(q.value(8).toString(), QStringLiteral("21/12/2026 | 10:41 AM"));
        QCOMPARE(q.value(9).toDouble(), 7.0);
        QCOMPARE(q.value(10).toString(), QStringLiteral("text"));
        QVERIFY(q.next());
        QCOMPARE(q.value(1).toString(), QStringLiteral("171.2"));
        QVERIFY(q.next());
        QCOMPARE(q.value(1).toString(), QStringLiteral("-178.25"));

        // Read back through the loaders.
        CalibrationModel loaded;
        // Loads into a second object, so that nothing left in the first can hide a field the
        // loader misses.
        loaded.loadFromRecord(ModelTestDb::row("SELECT * FROM calibrationTable WHERE id=1"));
        QCOMPARE(loaded.id(), 1);
        QVERIFY(loaded.isStored());
        QCOMPARE(loaded.electrodeName(), QStringLiteral("pH-E1"));
        QCOMPARE(loaded.electrodeSetupId(), 12);
        QCOMPARE(loaded.resolution(), 0.001f);
        // Holds because the clock has not moved since the store and the text form keeps the
        // milliseconds.
        QCOMPARE(loaded.mcreatedAt(), Clock::now());
        QCOMPARE(loaded.avgSlope(), 98.75);
        CalibrationCycleModel lp;
        lp.loadFromRecord(ModelTestDb::row("SELECT * FROM calibrationCycleTable WHERE id=2"));
        QCOMPARE(lp.id(), 2);
        QCOMPARE(lp.calValue(), 4.01f);
        QCOMPARE(lp.voltage(), 171.2f);
        QCOMPARE(lp.temperature(), 25.1f);
        QCOMPARE(lp.temperatureMode(), QStringLiteral("ATC"));
        QCOMPARE(lp.buffer(), 7.0f);
        qDeleteAll(points);
    }

    void storeWithoutPoints()
    {
        CalibrationModel c;
        // An empty list of points is valid: the calibration row is written alone and the call
        // still succeeds.
        QVERIFY(c.setCalibrationValues(true, {}, QStringLiteral("INSERT")));
        QCOMPARE(ModelTestDb::scalar("SELECT count(*) FROM calibrationTable").toInt(), 1);
        QCOMPARE(ModelTestDb::scalar("SELECT count(*) FROM calibrationCycleTable").toInt(), 0);
    }

    void newRecordTakesNewestSlopeButNoId()
    {
        {
            CalibrationModel a;
            a.setElectrodeType("Redox");
            a.setAvgSlope(12.5);
            QVERIFY(a.setCalibrationValues(false, {}, "INSERT"));
            // Moves the fixed clock on by a minute, since otherwise both records would carry the
            // same creation time and neither would be the newer one by time.
            Clock::setFixed(Clock::now().addSecs(60));
            CalibrationModel b;
            b.setElectrodeType("pH");
            b.setAvgSlope(97.0);
            QVERIFY(b.setCalibrationValues(false, {}, "INSERT"));
        }
        CalibrationModel fresh;
        // The slope of b is taken over, but its identity is not: the id stays 0 and the record
        // counts as unstored until it is inserted itself.
        QCOMPARE(fresh.avgSlope(), 97.0);
        QCOMPARE(fresh.id(), 0);
        QVERIFY(!fresh.isStored());
    }

    // As written, a fresh record carried the id of the newest stored calibration (or a random
    // 1-10), so its slope update rewrote that other calibration.
    void unstoredRecordUpdatesNoRow()
    {
        {
            CalibrationModel stored;
            stored.setAvgSlope(95.0);
            QVERIFY(stored.setCalibrationValues(false, {}, "INSERT"));
        }
        CalibrationModel fresh;
        // The update reports failure because there is no row to change, yet the new slope is kept
        // in the object. A caller therefore can't tell from avgSlope alone whether the value
        // reached the table.
        QVERIFY(!fresh.updateAvgSlopeValue(50.0f));
        QCOMPARE(fresh.avgSlope(), 50.0);
        QCOMPARE(ModelTestDb::scalar("SELECT avgSlope FROM calibrationTable WHERE id=1").toDouble(), 95.0);
    }

    void updateAvgSlopeOfStoredRow()
    {
        // Both records are constructed before either is stored, so both start with slope 0. Row 2
        // can then be checked for still holding 0 after row 1 is updated.
        CalibrationModel a, b;
        QVERIFY(a.setCalibrationValues(false, {}, "INSERT"));
        QVERIFY(b.setCalibrationValues(false, {}, "INSERT"));
        QVERIFY(a.updateAvgSlopeValue(98.5f));
        QCOMPARE(ModelTestDb::scalar("SELECT avgSlope FROM calibrationTable WHERE id=1").toDouble(), 98.5);
        QCOMPARE(ModelTestDb::scalar("SELECT avgSlope FROM calibrationTable WHERE id=2").toDouble(), 0.0);
    }

    void updateSlopeOfPoint()
    {
        CalibrationModel c;
        CalibrationCycleModel *p1 = point(7, 0, 99, 1), *p2 = point(4, 170, 98, 2);
        QVERIFY(c.setCalibrationValues(false, {p1, p2}, "INSERT"));
        // Works because storing c gave p2 its row id, 2. Row 1 is read as well to show that the
        // update is limited to one point.
        QVERIFY(p2->updateSlopeValue(96.5f));
        QCOMPARE(ModelTestDb::scalar("SELECT slope FROM calibrationCycleTable WHERE id=2").toDouble(), 96.5);
        QCOMPARE(ModelTestDb::scalar("SELECT slope FROM calibrationCycleTable WHERE id=1").toString(), QStringLiteral("99"));
        CalibrationCycleModel unstored;
        // The id of this point is 10001, not zero, and still no row is updated. As with the
        // calibration, the object keeps the value that was not stored.
        QVERIFY(!unstored.updateSlopeValue(1.0f));
        QCOMPARE(unstored.slope(), 1.0f);
        delete p1;
        delete p2;
    }

    void failedStoreLeavesTablesAsTheyWere()
    {
        // Constructing the record creates the tables, which must exist before the trigger can be
        // attached.
        CalibrationModel c;
        CalibrationCycleModel *p1 = point(7, 0, 99, 1), *p2 = point(4, 170, 98, 2);
        // A point insert that fails after the calibration row went in.
        QVERIFY(ModelTestDb::exec("CREATE TRIGGER refuse BEFORE INSERT ON calibrationCycleTable "
                                  "WHEN NEW.calValue = '4' BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        // The first point, 7, passes the trigger and the second, 4, is refused, so a calibration
        // row and one point are already in when the failure comes. Both must be undone.
        QVERIFY(!c.setCalibrationValues(false, {p1, p2}, "INSERT"));
        QCOMPARE(c.id(), 0);
        QVERIFY(!c.isStored());
        // The insert of p1 had succeeded, so its object must go back to the unstored id too.
        // Otherwise a later slope update would aim at a row that no longer exists.
        QCOMPARE(p1->id(), 10001);
        QVERIFY(!p1->isStored());
        QCOMPARE(ModelTestDb::scalar("SELECT count(*) FROM calibrationTable").toInt(), 0);
        QCOMPARE(ModelTestDb::scalar("SELECT count(*) FROM calibrationCycleTable").toInt(), 0);

        // The same inside a transaction the caller holds: the rows are taken out again.
        QVERIFY(QSqlDatabase::database().transaction());
        QVERIFY(!c.setCalibrationValues(false, {p1, p2}, "INSERT"));
        QCOMPARE(ModelTestDb::scalar("SELECT count(*) FROM calibrationTable").toInt(), 0);
        QCOMPARE(ModelTestDb::scalar("SELECT count(*) FROM calibrationCycleTable").toInt(), 0);
        // The commit succeeds only while the caller's transaction is still open, so it also shows
        // that the failed store removed its own rows without ending that transaction.
        QVERIFY(QSqlDatabase::database().commit());
        QCOMPARE(p1->id(), 10001);

        // The calibration insert itself failing.
        QVERIFY(ModelTestDb::exec("DROP TABLE calibrationTable"));
        // Just p1 is passed because the trigger lets its value 7 through; that no point row
        // appears is then due to the failed calibration insert and not to the trigger.
        QVERIFY(!c.setCalibrationValues(false, {p1}, "INSERT"));
        QCOMPARE(ModelTestDb::scalar("SELECT count(*) FROM calibrationCycleTable").toInt(), 0);
        delete p1;
        delete p2;
    }

    void badNumbersLoadAsDefaults()
    {
        CalibrationModel c;
        // SQLite accepts text in a DOUBLE column and keeps it as text when it can't be converted,
        // so such a row can exist in a real file.
        QVERIFY(ModelTestDb::exec("INSERT INTO calibrationTable (electrodeType, resolution, significantDigits, avgSlope) "
                                  "VALUES ('pH', 'abc', 'x', 'nope')"));
        CalibrationModel loaded;
        // Each bad column must be reported by a debug message that names table and column. Qt Test
        // fails the test if an expected message does not arrive.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("calibrationTable.resolution"));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("calibrationTable.significantDigits"));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("calibrationTable.avgSlope"));
        loaded.loadFromRecord(ModelTestDb::row("SELECT * FROM calibrationTable"));
        QCOMPARE(loaded.resolution(), 0.001f);
        QCOMPARE(loaded.significantDigits(), 1);
        QCOMPARE(loaded.avgSlope(), 0.0);
    }

    void onlyCalValueSignals()
    {
        CalibrationCycleModel p;
        QSignalSpy spy(&p, &CalibrationCycleModel::valueChanged);
        // Both values differ from the default 0, so the missing signal is not due to an unchanged
        // value.
        p.setVoltage(12);
        p.setSlope(3);
        QCOMPARE(spy.count(), 0);
        p.setCalValue(7.0f);
        QCOMPARE(spy.count(), 1);
    }

    void migrateCalibration_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("result");
        QTest::addColumn<bool>("kept");
        // Versions fall into three groups: 1.4 to 1.7 keep the table, 1.1 to 1.3 succeed but drop
        // it, and versions outside the list, such as 0.9 and 1.8, fail and leave it untouched.
        for (const char *v : {"1.4", "1.5", "1.6", "1.7"})
            QTest::newRow(v) << v << true << true;
        for (const char *v : {"1.1", "1.2", "1.3"})
            QTest::newRow(v) << v << true << false;
        QTest::newRow("0.9") << "0.9" << false << true;
        QTest::newRow("1.8") << "1.8" << false << true;
    }
    void migrateCalibration()
    {
        QFETCH(QString, version);
        QFETCH(bool, result);
        QFETCH(bool, kept);
        CalibrationModel::createTable();
        QCOMPARE(CalibrationModel::migrate(version), result);
        QCOMPARE(ModelTestDb::tableExists("calibrationTable"), kept);
    }

    void migrateCycles_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("withTable");
        QTest::addColumn<bool>("result");
        QTest::addColumn<bool>("kept");
        QTest::newRow("1.6") << "1.6" << true << true << true;
        QTest::newRow("1.4") << "1.4" << true << true << true;
        QTest::newRow("1.2 with table") << "1.2" << true << true << false;
        QTest::newRow("1.2 without table") << "1.2" << false << true << false;
        QTest::newRow("0.9 with table") << "0.9" << true << false << true;
        // With an unknown version the result depends on the table: if there is none, there is
        // nothing to migrate and the call succeeds. It also must not create the table.
        QTest::newRow("0.9 without table") << "0.9" << false << true << false;
    }
    void migrateCycles()
    {
        QFETCH(QString, version);
        QFETCH(bool, withTable);
        QFETCH(bool, result);
        QFETCH(bool, kept);
        if (withTable)
            CalibrationCycleModel::createTable();
        QCOMPARE(CalibrationCycleModel::migrate(version), result);
        QCOMPARE(ModelTestDb::tableExists("calibrationCycleTable"), kept);
    }

    // An old calibration table is dropped and comes back in the current layout.
    void migrateFromOldLayoutRebuilds()
    {
        // Two columns stand for an outdated layout. Without the drop, the record constructed below
        // would find a table of that name and the insert would lack most of its columns.
        QVERIFY(ModelTestDb::exec("CREATE TABLE calibrationTable (id integer primary key, electrodeType varchar(30))"));
        QVERIFY(ModelTestDb::exec("INSERT INTO calibrationTable VALUES (1, 'pH')"));
        QVERIFY(CalibrationModel::migrate("1.3"));
        CalibrationModel c;
        QCOMPARE(ModelTestDb::layout("calibrationTable").size(), 16);
        QVERIFY(c.setCalibrationValues(false, {}, "INSERT"));
    }
};

// Runs the tests under a QCoreApplication, so no display is needed. The moc file is included
// afterwards because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(tst_CalibrationModel)
#include "tst_calibrationmodel.moc"
