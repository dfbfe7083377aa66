/*
 * Tests MeasurementModel as a record that keeps its settings in a single table row. Building the
 * model touches no table; createMeasurementTableAndLoadModel() makes the table and a default row
 * if needed and loads the row, and setMeasurementValues() writes back to the row already there.
 * Many tests therefore call the load function once to get the table, change the rows by SQL, and
 * load again. The clock is fixed and moved by hand, so that timestamps can be compared exactly.
 */
#include "measurementmodel.h"
#include "modeltestdb.h"

#include <QSignalSpy>

// The direct-measurement record and its one settings row.
class tst_MeasurementModel : public QObject
{
    Q_OBJECT

    QScopedPointer<ModelTestDb> m_db;

    // Puts in a row whose values differ from the defaults, so a test can tell a loaded value from
    // a default one. The id is always 7, so the table must not hold a row with that id already.
    static void insertRow(const QString &readMode, const QString &iseType, const QString &sampleId,
                          const QString &sampleIdValue, const QString &isAtc = "1")
    {
        // isAtc is passed as text so that a test can store values other than 0 and 1.
        // calibrationTime and methodId are not named and stay NULL.
        QSqlQuery q;
        q.prepare("INSERT INTO MeasurementTable (id, readMode, iseType, bufferGroup, resolution, stirSpeed, "
                  "sampleId, sampleIdValue, significantDigit, directMeasurementUnit, scaledValue, mv, "
                  "sensorName, temperature, isAtc, mcreatedAt, mupdatedAt, calLogId, calAvg, calDateTime) "
                  "VALUES (7, :readMode, :iseType, 'DIN', 0.01, 'Fast', :sampleId, :sampleIdValue, 3, 'mV', "
                  "6.5, -12.5, 'E2', '23.5', :isAtc, '2026-12-20T09:00:00.000', '2026-12-20T09:30:00.000', "
                  "4, 97.5, '2026-12-19T08:00:00.000')");
        q.bindValue(":readMode", readMode);
        q.bindValue(":iseType", iseType);
        q.bindValue(":sampleId", sampleId);
        q.bindValue(":sampleIdValue", sampleIdValue);
        q.bindValue(":isAtc", isAtc);
        // QVERIFY returns only from this helper: after a failure the test is marked as failed, but
        // the caller goes on.
        QVERIFY(q.exec());
    }

private slots:
    void init()
    {
        // The quarter second shows up in the stored timestamps, which proves that milliseconds are
        // written.
        m_db.reset(new ModelTestDb(QDateTime(QDate(2026, 12, 21), QTime(11, 0, 0, 250))));
        QVERIFY(m_db->isOpen());
    }
    void cleanup() { m_db.reset(); }

    void defaultRowOnEmptyDatabase()
    {
        MeasurementModel m;
        QCOMPARE(m.stirSpeed(), QStringLiteral("Medium"));
        QVERIFY(!ModelTestDb::tableExists("MeasurementTable"));   // construction touches no table
        // The spies are attached after construction, so they count only what the load sends.
        QSignalSpy readMode(&m, &MeasurementModel::readModeChanged);
        QSignalSpy calDate(&m, &MeasurementModel::calDateTimeValueChanged);
        QSignalSpy message(&m, &MeasurementModel::measureMessageChanged);
        m.createMeasurementTableAndLoadModel();

        QCOMPARE(ModelTestDb::layout("MeasurementTable"),
                 ModelTestDb::lower(QStringList{
                     "id integer PK", "readMode varchar(30)", "iseType varchar(30)", "bufferGroup varchar(30)",
                     "resolution float", "stirSpeed varchar(30)", "sampleId varchar(30)",
                     "sampleIdValue varchar(30)", "significantDigit int", "directMeasurementUnit varchar(30)",
                     "scaledValue float", "mv float", "sensorName varchar(30)", "temperature varchar(30)",
                     "calibrationTime varchar(30)", "isAtc int", "methodId int", "mcreatedAt DATETIME",
                     "mupdatedAt DATETIME", "calLogId integer", "calAvg float", "calDateTime DATETIME"}));
        // The id is not left to SQLite to count up: the default row has one between 10000 and
        // 15000, checked below.
        QVERIFY(!ModelTestDb::scalar("SELECT sql FROM sqlite_master WHERE name='MeasurementTable'")
                     .toString().contains("AUTOINCREMENT"));

        QCOMPARE(ModelTestDb::scalar("SELECT count(*) FROM MeasurementTable").toInt(), 1);
        const QSqlRecord row = ModelTestDb::row("SELECT * FROM MeasurementTable");
        QCOMPARE(row.value("readMode").toString(), QStringLiteral("pH"));
        QCOMPARE(row.value("directMeasurementUnit").toString(), QStringLiteral("pH"));
        QCOMPARE(row.value("stirSpeed").toString(), QStringLiteral("Medium"));
        QCOMPARE(row.value("sampleId").toString(), QStringLiteral("None"));
        QCOMPARE(row.value("significantDigit").toInt(), 4);
        QCOMPARE(row.value("bufferGroup").toString(), QStringLiteral("USA"));
        QCOMPARE(row.value("resolution").toDouble(), 0.001);
        QCOMPARE(row.value("isAtc").toInt(), 0);
        // There is no calibration yet, so the date is stored empty; its change signal is still
        // sent once by the load.
        QVERIFY(row.value("calDateTime").toString().isEmpty());
        QCOMPARE(row.value("mcreatedAt").toString(), QStringLiteral("2026-12-21T11:00:00.250"));
        const int id = row.value("id").toInt();
        QVERIFY(id >= 10000 && id <= 15000);
        // The model must carry the id of the row that was just written, not one of its own.
        QCOMPARE(m.id(), id);
        QVERIFY(readMode.count() >= 1);
        QCOMPARE(calDate.count(), 1);
        QCOMPARE(message.count(), 0);
    }

    void loadStoredRow_data()
    {
        QTest::addColumn<QString>("readMode");
        QTest::addColumn<QString>("sampleId");
        QTest::addColumn<QString>("iseTypeAfter");
        QTest::addColumn<QString>("autoInc");
        QTest::addColumn<QString>("manual");
        // sampleIdValue is one column, but the model has two fields for it: sampleId decides
        // whether "S001" lands in the manual one, the auto-incremental one or, with "None", in
        // neither.
        QTest::newRow("manual") << "ISE" << "Manual" << "Fluoride" << "" << "S001";
        QTest::newRow("auto") << "ISE" << "Auto-Incremental" << "Fluoride" << "S001" << "";
        QTest::newRow("none") << "ISE" << "None" << "Fluoride" << "" << "";
        // The stored ion is "Fluoride" in each case, but it survives the load only in ISE mode.
        // The last row also shows that dropping the ion leaves the sample id alone.
        QTest::newRow("redox drops ion") << "Redox" << "None" << "" << "" << "";
        QTest::newRow("pH drops ion") << "pH" << "Manual" << "" << "" << "S001";
    }
    void loadStoredRow()
    {
        QFETCH(QString, readMode);
        QFETCH(QString, sampleId);
        QFETCH(QString, iseTypeAfter);
        QFETCH(QString, autoInc);
        QFETCH(QString, manual);
        MeasurementModel m;
        m.createMeasurementTableAndLoadModel();
        // The first load has written a default row; it must go, or the table would hold two rows
        // and the load might not take the one with id 7.
        QVERIFY(ModelTestDb::exec("DELETE FROM MeasurementTable"));
        insertRow(readMode, "Fluoride", sampleId, "S001");
        // Loading again with the same model shows that stored values replace the defaults it
        // already holds.
        m.createMeasurementTableAndLoadModel();
        QCOMPARE(m.id(), 7);
        QCOMPARE(m.readMode(), readMode);
        QCOMPARE(m.iseType(), iseTypeAfter);
        QCOMPARE(m.sampleIDAutoInc(), autoInc);
        QCOMPARE(m.sampleIDManual(), manual);
        QCOMPARE(m.bufferGroup(), QStringLiteral("DIN"));
        QCOMPARE(m.resolution(), 0.01f);
        QCOMPARE(m.significantDigits(), 3);
        QCOMPARE(m.mV(), -12.5f);
        QCOMPARE(m.temp(), 23.5f);
        QVERIFY(m.isATC());
        QCOMPARE(m.calLogId(), 4);
        QCOMPARE(m.calAvg(), 97.5f);
        QCOMPARE(m.calDateTime(), QDateTime(QDate(2026, 12, 19), QTime(8, 0)));
        // A row was found, so the load must not have added a default one.
        QCOMPARE(ModelTestDb::scalar("SELECT count(*) FROM MeasurementTable").toInt(), 1);
    }

    void atcOnlyForOne()
    {
        MeasurementModel m;
        m.createMeasurementTableAndLoadModel();
        QVERIFY(ModelTestDb::exec("DELETE FROM MeasurementTable"));
        // Any other number, even a non-zero one such as 2, must read as ATC off.
        insertRow("pH", "", "None", "", "2");
        m.createMeasurementTableAndLoadModel();
        QVERIFY(!m.isATC());
    }

    void badNumberLoadsDefault()
    {
        MeasurementModel m;
        m.createMeasurementTableAndLoadModel();
        // SQLite accepts text in number columns, so such rows can exist and the loader has to deal
        // with them.
        QVERIFY(ModelTestDb::exec("UPDATE MeasurementTable SET temperature='warm', significantDigit='many'"));
        // Each unreadable column must be reported by table and column name; a message that does
        // not come fails the test.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("MeasurementTable.significantDigit"));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("MeasurementTable.temperature"));
        // A second model does the loading, so the values checked are not left over from the first.
        // The bad temperature becomes 0 and the bad digit count 4, and the rest of the load goes
        // on.
        MeasurementModel loaded;
        loaded.createMeasurementTableAndLoadModel();
        QCOMPARE(loaded.temp(), 0.0f);
        QCOMPARE(loaded.significantDigits(), 4);
    }

    void storeKeepsOneRow()
    {
        MeasurementModel m;
        m.createMeasurementTableAndLoadModel();
        // Read before the store, because the id is not a fixed number; both values must be the
        // same afterwards.
        const QVariant id = ModelTestDb::scalar("SELECT id FROM MeasurementTable");
        const QVariant created = ModelTestDb::scalar("SELECT mcreatedAt FROM MeasurementTable");
        // 90 seconds after 11:00:00.250 is 11:01:30.250, which must appear in mupdatedAt while
        // mcreatedAt keeps the old time.
        Clock::setFixed(Clock::now().addSecs(90));
        m.setReadMode("ISE");
        m.setIseType("Fluoride");
        m.setScaledValue(7.0123456f);
        m.setTemp(25.1f);
        m.setIsATC(true);
        m.setCalLogId(3);
        m.setCalDateTime(QDateTime(QDate(2026, 12, 1), QTime(8, 0)));
        // The argument is the record to take the values from; here the model stores itself.
        QVERIFY(m.setMeasurementValues(&m));
        QCOMPARE(ModelTestDb::scalar("SELECT count(*) FROM MeasurementTable").toInt(), 1);
        const QSqlRecord row = ModelTestDb::row("SELECT * FROM MeasurementTable");
        QCOMPARE(row.value("id"), id);
        QCOMPARE(row.value("mcreatedAt"), created);
        QCOMPARE(row.value("mupdatedAt").toString(), QStringLiteral("2026-12-21T11:01:30.250"));
        QCOMPARE(row.value("readMode").toString(), QStringLiteral("ISE"));
        // Six significant digits are kept: 7.0123456 is stored as 7.01235.
        QCOMPARE(row.value("scaledValue").toDouble(), 7.01235);
        QCOMPARE(row.value("temperature").toString(), QStringLiteral("25.1"));
        QCOMPARE(row.value("isAtc").toInt(), 1);
        QCOMPARE(row.value("calLogId").toInt(), 3);
        QCOMPARE(row.value("calDateTime").toString(), QStringLiteral("2026-12-01T08:00:00.000"));
    }

    void storeReportsFailure()
    {
        MeasurementModel m;
        // Three ways to fail, each giving false and no crash: no table, a null record and, further
        // down, a table without a row.
        QVERIFY(!m.setMeasurementValues(&m));     // no table yet
        QVERIFY(!m.setMeasurementValues(nullptr));
        m.createMeasurementTableAndLoadModel();
        // The store does not put back a missing row; only loading creates the default one.
        QVERIFY(ModelTestDb::exec("DELETE FROM MeasurementTable"));
        QVERIFY(!m.setMeasurementValues(&m));     // no row to write
    }

    void signalsOfSetters()
    {
        MeasurementModel m;
        QSignalSpy value(&m, &MeasurementModel::measurementValueChanged);
        QSignalSpy temp(&m, &MeasurementModel::tempChanged);
        QSignalSpy scaled(&m, &MeasurementModel::scaledValueChanged);
        QSignalSpy changed(&m, &MeasurementModel::valueChanged);
        // None of the four watched signals is sent for the millivolt value.
        m.setMV(12);
        QCOMPARE(value.count() + temp.count() + scaled.count() + changed.count(), 0);
        // A new temperature sends its own signal but not measurementValueChanged, which comes only
        // with the ATC change below.
        m.setTemp(20);
        QCOMPARE(temp.count(), 1);
        QCOMPARE(value.count(), 0);
        m.setIsATC(true);
        QCOMPARE(value.count(), 1);
        // Stability is announced through valueChanged, not through measurementValueChanged.
        m.setStability(true);
        QCOMPARE(changed.count(), 1);
        m.setScaledValue(1);
        m.setScaledValue(1);
        QCOMPARE(scaled.count(), 2);             // no comparison with the old value
    }

    void decimals()
    {
        // The resolutions are floats that do not hold 0.1 or 0.01 exactly, yet each must give its
        // exact number of decimals.
        QCOMPARE(MeasurementModel::decimalsFromResolution(0.1f), 1);
        QCOMPARE(MeasurementModel::decimalsFromResolution(0.01f), 2);
        QCOMPARE(MeasurementModel::decimalsFromResolution(0.001f), 3);
        // A resolution outside these three falls back to 3 decimals, even 1.0, where counting
        // would give 0.
        QCOMPARE(MeasurementModel::decimalsFromResolution(1.0f), 3);
    }

    // A table of release 1.1: no calibration columns, and three rows.
    void migrateFrom11AddsColumnsAndEmpties()
    {
        // Written out by hand, since the model itself would create the table with the newer
        // columns.
        QVERIFY(ModelTestDb::exec("CREATE TABLE MeasurementTable (id integer primary key, readMode varchar(30), "
                                  "iseType varchar(30), bufferGroup varchar(30), resolution float, stirSpeed varchar(30), "
                                  "sampleId varchar(30), sampleIdValue varchar(30), significantDigit int, "
                                  "directMeasurementUnit varchar(30), scaledValue float, mv float, sensorName varchar(30), "
                                  "temperature varchar(30), calibrationTime varchar(30), isAtc int, methodId int, "
                                  "mcreatedAt DATETIME, mupdatedAt DATETIME)"));
        QVERIFY(ModelTestDb::exec("INSERT INTO MeasurementTable (id, readMode) VALUES (1,'pH'),(2,'pH'),(3,'pH')"));
        QVERIFY(MeasurementModel::migrate("1.1"));
        // The old table has 19 columns; calLogId, calAvg and calDateTime make 22. Added columns go
        // to the end, so the last one is the calibration date.
        QCOMPARE(ModelTestDb::layout("MeasurementTable").size(), 22);
        QVERIFY(ModelTestDb::layout("MeasurementTable").endsWith("caldatetime datetime"));
        // The three old rows are not carried over. The next load finds the table empty and writes
        // one default row, which brings back the rule of a single row.
        QCOMPARE(ModelTestDb::scalar("SELECT count(*) FROM MeasurementTable").toInt(), 0);
        MeasurementModel m;
        m.createMeasurementTableAndLoadModel();
        QCOMPARE(ModelTestDb::scalar("SELECT count(*) FROM MeasurementTable").toInt(), 1);
    }

    void migrate_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<int>("rowsBefore");
        QTest::addColumn<int>("rowsAfter");
        // From 1.2 a table with one row is left as it is, but one with two is emptied, as it
        // breaks the one-row rule. The other versions here leave even two rows alone.
        QTest::newRow("1.2 one row") << "1.2" << 1 << 1;
        QTest::newRow("1.2 two rows") << "1.2" << 2 << 0;
        QTest::newRow("1.3") << "1.3" << 2 << 2;
        QTest::newRow("1.7") << "1.7" << 2 << 2;
        // An unknown version is no failure for this model: migrate() still returns true and
        // touches no row.
        QTest::newRow("0.9") << "0.9" << 2 << 2;
    }
    void migrate()
    {
        QFETCH(QString, version);
        QFETCH(int, rowsBefore);
        QFETCH(int, rowsAfter);
        MeasurementModel m;
        m.createMeasurementTableAndLoadModel();
        // The load has already written one row, so counting starts at 1 and two rows need a single
        // insert. Its id 1 cannot clash with the default row, whose id is 10000 or more.
        for (int i = 1; i < rowsBefore; ++i)
            QVERIFY(ModelTestDb::exec(QStringLiteral("INSERT INTO MeasurementTable (id) VALUES (%1)").arg(i)));
        QVERIFY(MeasurementModel::migrate(version));
        QCOMPARE(ModelTestDb::scalar("SELECT count(*) FROM MeasurementTable").toInt(), rowsAfter);
    }

    void migrateWithoutTable()
    {
        // These are the two versions that change the table or its rows; without a table there is
        // nothing to do, and that counts as success.
        QVERIFY(MeasurementModel::migrate("1.1"));
        QVERIFY(MeasurementModel::migrate("1.2"));
    }
};

QTEST_GUILESS_MAIN(tst_MeasurementModel)
#include "tst_measurementmodel.moc"
