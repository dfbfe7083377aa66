/*
 * Runs the titration and standardisation logs on a SQLite database that is new for each test
 * function and data row, and checks the outcome mostly with plain SQL, so that the models do not
 * vouch for themselves. init() fixes the time and builds one set of records, pointAtRun() hands
 * them to a log, saveLogValues() copies them into a new row, and the update calls write into that
 * row. Rows needed beforehand come from storeCalibration(), fillLog() or direct inserts. Ids start
 * at 1 in each new database, so expected ids are plain numbers that depend on the order of the
 * inserts.
 */
#include "modeltestdb.h"

#include <memory>

#include "calibrationcyclemodel.h"
#include "calibrationmodel.h"
#include "clock.h"
#include "electrodesetupmodel.h"
#include "logsnapshot.h"
#include "methodmodel.h"
#include "titrantsetupmodel.h"
#include "titrationsetupmodel.h"
#include "mkaadditionmodel.h"
#include "mkatitrationcyclemodel.h"
#include "standardisationlogmodel.h"
#include "titrationcyclemodel.h"
#include "titrationlogmodel.h"
#include "titrationmodel.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSignalSpy>
#include <QSqlError>

// The titration and standardisation logs against a real database: the snapshot layouts and
// forms, the calibration lookup, the standardisation link, the two rings with the rows that
// go with their oldest entries, and the migrations.
class TstRunLogs : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void tableLayouts_data();
    void tableLayouts();
    void snapshotColumnsAndForms();
    void snapshotReadsPublishedProperties();
    void calibrationLookup_data();
    void calibrationLookup();
    void failedInsertLeavesNoEntry();
    void updatesWriteIntoTheNewEntry();
    void standardisationLink_data();
    void standardisationLink();
    void standardisedRule_data();
    void standardisedRule();
    void titrationRing_data();
    void titrationRing();
    void standardisationRing();
    void nearlyFullNotice_data();
    void nearlyFullNotice();
    void standardisationSave();
    void listObjectsReadEntriesBack();
    void migrations_data();
    void migrations();

private:
    // A method record with the given published values.
    template <typename Record>
    Record *record(const QVariantMap &values)
    {
        // The test object becomes the parent, which is how cleanup() finds the record and deletes
        // it.
        auto *o = new Record(this);
        // A QVariantMap is walked in key order, so the setters do not run in the order written in
        // init(). For the electrode, bufferGroup is set first, and id comes after electrodeType.
        for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
            // For a name the class does not declare, setProperty() stores a dynamic property and
            // returns false. Without the check a mistyped key would pass unnoticed and the log
            // would save a default value. QVERIFY cannot be used here, because it returns without
            // a value and this function has to return a pointer.
            if (!o->setProperty(it.key().toLatin1().constData(), it.value()))
                qFatal("%s has no property %s", o->metaObject()->className(), qPrintable(it.key()));
        }
        return o;
    }
    void pointAtRun(TitrationLogModel &log);
    static void storeCalibration(const QString &type, const QString &ion, const QString &createdAt,
                                 const QString &name = QStringLiteral("probe"));
    static void fillLog(const QString &table, int rows, const QString &electrodeType = QStringLiteral("pH"));

    // Holds the database for one test. init() replaces it and cleanup() drops it after the
    // records.
    std::unique_ptr<ModelTestDb> m_db;
    // The records are owned through their QObject parent, not through these pointers. The pointers
    // are valid from init() to cleanup(), and the next init() sets them again.
    MethodModel *m_method = nullptr;
    ElectrodeSetupModel *m_electrode = nullptr;
    TitrantSetupModel *m_titrant = nullptr;
    TitrationSetupModel *m_titrationSetup = nullptr;
    TitrationModel *m_run = nullptr;
    CalibrationCycleModel *m_point = nullptr;
    // The 250 milliseconds are there on purpose: a time stored to the second would not compare
    // equal to "15:07:30.250".
    const QDateTime m_now = QDateTime(QDate(2026, 12, 17), QTime(15, 7, 30, 250));
};

void TstRunLogs::init()
{
    // The database object also sets the clock that the models read: logCreatedAt later equals
    // m_now, which is handed over nowhere else.
    m_db = std::make_unique<ModelTestDb>(m_now);
    QVERIFY(m_db->isOpen());
    // The check is static and so shared by all tests. Empty means that the log uses its own rule,
    // which standardisedRule() relies on.
    TitrationLogModel::setStandardisedCheck({});
    m_method = record<MethodModel>({{"id", 7}, {"methodName", "Acid value"},
                       {"mcreatedAt", QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5))},
                       {"mupdatedAt", QDateTime(QDate(2026, 2, 3), QTime(4, 5, 6, 7))}});
    // A password is set so that snapshotColumnsAndForms() can show that it does not reach the log.
    // With an unprotected method, an empty column would prove nothing.
    m_method->setMethodPassword(QStringLiteral("secret"));
    QVERIFY(m_method->isPasswordProtected());
    // The ids 7, 17, 27, 37 and, for the run, 11 all differ, so a column filled from the wrong
    // record shows up as a wrong number.
    m_electrode = record<ElectrodeSetupModel>({{"id", 17}, {"electrodeName", "Glass"}, {"electrodeType", "pH"},
                          {"bufferGroup", "DIN"}, {"resolution", 0.01f}, {"iseType", ""},
                          {"significantDigits", 4}, {"directMeasureUnit", "ppm"}, {"methodId", 7}});
    // mupdatedAt is the limit for the standardisation link: an entry logged before 10 December
    // 09:00 does not count for this titrant.
    m_titrant = record<TitrantSetupModel>({{"id", 27}, {"titrantName", "NaOH"}, {"nominalConc", 0.1f},
                        {"nominalConc_Unit", "M"}, {"resultUnits", "M"}, {"noOfEndPoints", 2},
                        {"titrantConcentrationValue", 0.1023f}, {"methodId", 7},
                        {"mupdatedAt", QDateTime(QDate(2026, 12, 10), QTime(9, 0))}});
    // These floats have no exact binary form. 8.2f and 0.001f must still arrive in the log as
    // "8.2" and "0.001", without the digits that a widening to double would add.
    m_titrationSetup = record<TitrationSetupModel>({{"id", 37}, {"titrationTechnique", "End Point"},
                               {"endPointValues", 8.2f}, {"blankConcentration", 0.001f},
                               {"sampleAmountValue", 1.5f}, {"methodId", 7}});
    m_run = new TitrationModel(this);
    m_run->setId(11);
    m_run->setTitrationType(QStringLiteral("Titration"));
    m_run->setCycleno(3);
    m_run->setMethodId(7);
    // The point gets no id, as one that is not yet stored. The log is expected to write UnstoredId
    // for it.
    m_point = new CalibrationCycleModel(this);
    m_point->setTimestamp(QStringLiteral("17/12/2026 | 02:00 PM"));
    m_point->setVoltage(-12.25f);
}

void TstRunLogs::cleanup()
{
    // standardisationLink() installs a lambda that refers to its local variables. QtTest runs
    // cleanup() after a failed check too, so the lambda cannot outlive them into the next test.
    TitrationLogModel::setStandardisedCheck({});
    // One test object serves the whole run, so without this the records would pile up. The search
    // is limited to direct children because each child deletes its own: with a recursive search,
    // grandchildren would stand in the list as well and be deleted twice.
    qDeleteAll(findChildren<QObject *>(QString(), Qt::FindDirectChildrenOnly));
    m_db.reset();
}

// The log works on the records themselves and reads them when it saves. A test may therefore
// change a record after this call, as calibrationLookup() does with the electrode. The records
// must stay alive until the last save.
void TstRunLogs::pointAtRun(TitrationLogModel &log)
{
    log.setMethodModel(m_method);
    log.setElectrodeSetupModel(m_electrode);
    log.setTitrantSetupModel(m_titrant);
    log.setTitrationSetupModel(m_titrationSetup);
    log.setTitrationModel(m_run);
    log.setCalibrationCycleModel(m_point);
}

// Inserts one calibration of electrode 17 and method 7. Rows differ in kind, ion, time and name,
// and their ids follow the order of the calls. A failed QVERIFY returns from this helper alone, so
// the calling test goes on, though it is marked as failed.
void TstRunLogs::storeCalibration(const QString &type, const QString &ion, const QString &createdAt,
                                  const QString &name)
{
    QVERIFY(CalibrationModel::createTable());
    QSqlQuery q;
    q.prepare(QStringLiteral(
        "INSERT INTO calibrationTable (electrodeSetupId, electrodeName, electrodeType, bufferGroup, "
        "resolution, iseType, significantDigits, directMeasureUnit, methodId, calNo, sampleId, "
        "stirSpeed, mcreatedAt, mupdatedAt, avgSlope) VALUES ('17', :name, :type, 'DIN', '0.01', "
        ":ion, '3', 'mg/L', '7', '2', 'S1', '4', :at, :at, 98.5)"));
    // The values are bound, not pasted in. The same time serves as creation and update time, so a
    // test cannot tell from this row which of the two the lookup sorts by.
    q.bindValue(QStringLiteral(":name"), name);
    q.bindValue(QStringLiteral(":type"), type);
    q.bindValue(QStringLiteral(":ion"), ion);
    q.bindValue(QStringLiteral(":at"), createdAt);
    QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
}

// Fills a log with entries 1 to rows, where entry i belongs to run 1000 + i: entry 1 to run 1001,
// entry 100 to run 1100. All have the same creation time, so they differ in age by their id alone.
// The table must exist already, which the callers ensure by building a log model first. With 0
// rows nothing is inserted.
void TstRunLogs::fillLog(const QString &table, int rows, const QString &electrodeType)
{
    const bool titration = table == QLatin1String("titrationLogTable");
    // Outside a transaction SQLite commits each insert separately, which is slow for a hundred
    // rows.
    QSqlDatabase::database().transaction();
    QSqlQuery q;
    // A table name cannot be a bound value, so each table has its own full statement.
    q.prepare(titration ? QStringLiteral("INSERT INTO titrationLogTable (titration_Id, electrodeSetup_Type, "
                                         "logCreatedAt) VALUES (:run, :type, '2026-12-01T00:00:00.000')")
                        : QStringLiteral("INSERT INTO standardisationLogTable (titration_Id, electrodeSetup_Type, "
                                         "logCreatedAt) VALUES (:run, :type, '2026-12-01T00:00:00.000')"));
    for (int i = 1; i <= rows; ++i) {
        q.bindValue(QStringLiteral(":run"), 1000 + i);
        // The given kind goes to the oldest entry alone, the one the next save past the capacity
        // removes. The other entries are plain pH.
        q.bindValue(QStringLiteral(":type"), i == 1 ? electrodeType : QStringLiteral("pH"));
        QVERIFY(q.exec());
    }
    QSqlDatabase::database().commit();
}

// The order of the names counts as much as the names. Other tests select all columns and read them
// by position, so a column inserted in the middle would shift the numbers they use.
void TstRunLogs::tableLayouts_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("expected");
    // Counted from 0, the method starts at 1, the electrode at 6, the calibration at 17, the
    // calibration point at 32, the titrant at 40, the run at 83 and the titration setup at 94. The
    // entry's own columns follow from 138 on, with standardizationId last at 142.
    QTest::newRow("titrationLogTable") << "titrationLogTable" << QStringList{
        "id integer",
        "methodId integer",
        "methodName varchar(30)",
        "methodPassword varchar(30)",
        "method_CreatedAt DATETIME",
        "method_UpdatedAt DATETIME",
        "electrodeSetup_Id integer",
        "electrodeSetup_Name varchar(30)",
        "electrodeSetup_Type varchar(30)",
        "electrodeSetup_BufferGroup varchar(30)",
        "electrodeSetup_Resolution varchar(30)",
        "electrodeSetup_IseType varchar(30)",
        "electrodeSetup_SignificantDigits varchar(30)",
        "electrodeSetup_DirectMeasureUnit varchar(30)",
        "electrodeSetup_MethodId integer",
        "electrodeSetup_CreatedAt DATETIME",
        "electrodeSetup_UpdatedAt DATETIME",
        "calibration_Id integer",
        "calibration_ElectrodeSetup_Id varchar(30)",
        "calibration_ElectrodeName varchar(30)",
        "calibration_ElectrodeType varchar(30)",
        "calibration_BufferGroup varchar(30)",
        "calibration_Resolution varchar(30)",
        "calibration_IseType varchar(30)",
        "calibration_SignificantDigits varchar(30)",
        "calibration_DirectMeasureUnit varchar(30)",
        "calibration_MethodId varchar(30)",
        "calibration_CalNo varchar(30)",
        "calibration_SampleId varchar(30)",
        "calibration_StirSpeed varchar(30)",
        "calibration_CreatedAt DATETIME",
        "calibration_UpdatedAt DATETIME",
        "calibrationCycle_Id integer",
        "calibrationCycle_Timestamp varchar(30)",
        "calibrationCycle_Voltage varchar(30)",
        "calibrationCycle_Volume varchar(30)",
        "calibrationCycle_Slope varchar(30)",
        "calibrationCycle_CalValue varchar(30)",
        "calibrationCycle_CreatedAt DATETIME",
        "calibrationCycle_UpdatedAt DATETIME",
        "titrantSetup_Id integer",
        "titrantSetup_titrantName varchar(30)",
        "titrantSetup_titrantName_userDefined varchar(30)",
        "titrantSetup_titrantID varchar(30)",
        "titrantSetup_concInputMode varchar(30)",
        "titrantSetup_concInputMode_manualEntry varchar(30)",
        "titrantSetup_concInputMode_Unit varchar(30)",
        "titrantSetup_nominalConc varchar(30)",
        "titrantSetup_nominalConc_Unit varchar(30)",
        "titrantSetup_titerRatio varchar(30)",
        "titrantSetup_standTechnique varchar(30)",
        "titrantSetup_noOfEndPoints varchar(30)",
        "titrantSetup_endPointsValues varchar(30)",
        "titrantSetup_endPointsValueSecond varchar(30)",
        "titrantSetup_endPoint_Unit varchar(30)",
        "titrantSetup_resultUnits varchar(30)",
        "titrantSetup_standReactionRatio varchar(30)",
        "titrantSetup_standardName varchar(30)",
        "titrantSetup_standardName_userDefined varchar(30)",
        "titrantSetup_standAmount varchar(30)",
        "titrantSetup_standAmount_Value varchar(30)",
        "titrantSetup_standAmount_Unit varchar(30)",
        "titrantSetup_standMolecularWeight varchar(30)",
        "titrantSetup_standardPurity varchar(30)",
        "titrantSetup_standConcentration varchar(30)",
        "titrantSetup_preDoseTitrantVolume varchar(30)",
        "titrantSetup_maxTotalVolume varchar(30)",
        "titrantSetup_standProcessControl varchar(30)",
        "titrantSetup_preStirDuration varchar(30)",
        "titrantSetup_stirSpeed varchar(30)",
        "titrantSetup_titrantConcentration varchar(30)",
        "titrantSetup_titrantConcentration_Value varchar(30)",
        "titrantSetup_titrantMolecularWeight varchar(30)",
        "titrantSetup_methodId integer",
        "titrantSetup_CreatedAt DATETIME",
        "titrantSetup_UpdatedAt DATETIME",
        "titrantSetup_standMolecularWeight_Unit varchar(30)",
        "titrantSetup_standardPurity_Unit varchar(30)",
        "titrantSetup_standConcentration_Unit varchar(30)",
        "titrantSetup_preDoseTitrantVolume_Unit varchar(30)",
        "titrantSetup_maxTotalVolume_Unit varchar(30)",
        "titrantSetup_preStirDuration_Unit varchar(30)",
        "titrantSetup_titrantMolecularWeight_Unit varchar(30)",
        "titration_Id integer",
        "titration_titrationType varchar(30)",
        "titration_titrationDateTime varchar(30)",
        "titration_methodName varchar(30)",
        "titration_titrantName varchar(30)",
        "titration_titrantPercentage varchar(30)",
        "titration_sensorName varchar(30)",
        "titration_cycleno integer",
        "titration_methodId integer",
        "titration_CreatedAt DATETIME",
        "titration_UpdatedAt DATETIME",
        "titrationSetup_Id integer",
        "titrationSetup_TitrantName varchar(30)",
        "titrationSetup_TitrationTechnique varchar(30)",
        "titrationSetup_NoOfEndPoints varchar(30)",
        "titrationSetup_EndPointValues varchar(30)",
        "titrationSetup_EndPointValues_Second varchar(30)",
        "titrationSetup_EndPointValues_Third varchar(30)",
        "titrationSetup_DisplayUnits varchar(30)",
        "titrationSetup_TitrationType varchar(30)",
        "titrationSetup_BlankRequired varchar(30)",
        "titrationSetup_BlankRequiredValue varchar(30)",
        "titrationSetup_ResultUnits varchar(30)",
        "titrationSetup_ResultUnitsValue varchar(30)",
        "titrationSetup_ReactionRatio varchar(30)",
        "titrationSetup_ReagentAmount varchar(30)",
        "titrationSetup_ReagentAmountValue varchar(30)",
        "titrationSetup_ReagentMolecularWeight varchar(30)",
        "titrationSetup_ReagentPurity varchar(30)",
        "titrationSetup_ReagentWeight varchar(30)",
        "titrationSetup_ReagentVolume varchar(30)",
        "titrationSetup_ReagentConcentration varchar(30)",
        "titrationSetup_SampleMolecularWeight varchar(30)",
        "titrationSetup_SampleDensity varchar(30)",
        "titrationSetup_PreDoseTitrantVolume varchar(30)",
        "titrationSetup_MaxTotalTitrantVolume varchar(30)",
        "titrationSetup_TitrationProcessControl varchar(30)",
        "titrationSetup_PreStirDuration varchar(30)",
        "titrationSetup_StirSpeed varchar(30)",
        "titrationSetup_SampleID varchar(30)",
        "titrationSetup_SampleIDValue varchar(30)",
        "titrationSetup_SampleAmount varchar(30)",
        "titrationSetup_SampleAmountValue varchar(30)",
        "titrationSetup_ReagentReactionRatio varchar(30)",
        "titrationSetup_TitrantReactionRatio varchar(30)",
        "titrationSetup_IseType varchar(30)",
        "titrationSetup_TotalSolutionVolume varchar(30)",
        "titrationSetup_MkaProcessControl varchar(30)",
        "titrationSetup_MkaProcessControlConstant varchar(30)",
        "titrationSetup_MkaProcessControlMeasurement varchar(30)",
        "titrationSetup_MkaProcessControlPrecision varchar(30)",
        "titrationSetup_MethodId integer",
        "titrationSetup_CreatedAt DATETIME",
        "titrationSetup_UpdatedAt DATETIME",
        "titrationSetup_blankConcentration varchar(30)",
        "AvgConc varchar(30)",
        "RSD varchar(30)",
        "logCreatedAt DATETIME",
        "logUpdatedAt DATETIME",
        "standardizationId integer"};
    // The first 94 columns are the same as in the titration log. There is no titration setup here,
    // so AvgConc moves up from 138 to 94, and there is no link column at the end.
    QTest::newRow("standardisationLogTable") << "standardisationLogTable" << QStringList{
        "id integer",
        "methodId integer",
        "methodName varchar(30)",
        "methodPassword varchar(30)",
        "method_CreatedAt DATETIME",
        "method_UpdatedAt DATETIME",
        "electrodeSetup_Id integer",
        "electrodeSetup_Name varchar(30)",
        "electrodeSetup_Type varchar(30)",
        "electrodeSetup_BufferGroup varchar(30)",
        "electrodeSetup_Resolution varchar(30)",
        "electrodeSetup_IseType varchar(30)",
        "electrodeSetup_SignificantDigits varchar(30)",
        "electrodeSetup_DirectMeasureUnit varchar(30)",
        "electrodeSetup_MethodId integer",
        "electrodeSetup_CreatedAt DATETIME",
        "electrodeSetup_UpdatedAt DATETIME",
        "calibration_Id integer",
        "calibration_ElectrodeSetup_Id varchar(30)",
        "calibration_ElectrodeName varchar(30)",
        "calibration_ElectrodeType varchar(30)",
        "calibration_BufferGroup varchar(30)",
        "calibration_Resolution varchar(30)",
        "calibration_IseType varchar(30)",
        "calibration_SignificantDigits varchar(30)",
        "calibration_DirectMeasureUnit varchar(30)",
        "calibration_MethodId varchar(30)",
        "calibration_CalNo varchar(30)",
        "calibration_SampleId varchar(30)",
        "calibration_StirSpeed varchar(30)",
        "calibration_CreatedAt DATETIME",
        "calibration_UpdatedAt DATETIME",
        "calibrationCycle_Id integer",
        "calibrationCycle_Timestamp varchar(30)",
        "calibrationCycle_Voltage varchar(30)",
        "calibrationCycle_Volume varchar(30)",
        "calibrationCycle_Slope varchar(30)",
        "calibrationCycle_CalValue varchar(30)",
        "calibrationCycle_CreatedAt DATETIME",
        "calibrationCycle_UpdatedAt DATETIME",
        "titrantSetup_Id integer",
        "titrantSetup_titrantName varchar(30)",
        "titrantSetup_titrantName_userDefined varchar(30)",
        "titrantSetup_titrantID varchar(30)",
        "titrantSetup_concInputMode varchar(30)",
        "titrantSetup_concInputMode_manualEntry varchar(30)",
        "titrantSetup_concInputMode_Unit varchar(30)",
        "titrantSetup_nominalConc varchar(30)",
        "titrantSetup_nominalConc_Unit varchar(30)",
        "titrantSetup_titerRatio varchar(30)",
        "titrantSetup_standTechnique varchar(30)",
        "titrantSetup_noOfEndPoints varchar(30)",
        "titrantSetup_endPointsValues varchar(30)",
        "titrantSetup_endPointsValueSecond varchar(30)",
        "titrantSetup_endPoint_Unit varchar(30)",
        "titrantSetup_resultUnits varchar(30)",
        "titrantSetup_standReactionRatio varchar(30)",
        "titrantSetup_standardName varchar(30)",
        "titrantSetup_standardName_userDefined varchar(30)",
        "titrantSetup_standAmount varchar(30)",
        "titrantSetup_standAmount_Value varchar(30)",
        "titrantSetup_standAmount_Unit varchar(30)",
        "titrantSetup_standMolecularWeight varchar(30)",
        "titrantSetup_standardPurity varchar(30)",
        "titrantSetup_standConcentration varchar(30)",
        "titrantSetup_preDoseTitrantVolume varchar(30)",
        "titrantSetup_maxTotalVolume varchar(30)",
        "titrantSetup_standProcessControl varchar(30)",
        "titrantSetup_preStirDuration varchar(30)",
        "titrantSetup_stirSpeed varchar(30)",
        "titrantSetup_titrantConcentration varchar(30)",
        "titrantSetup_titrantConcentration_Value varchar(30)",
        "titrantSetup_titrantMolecularWeight varchar(30)",
        "titrantSetup_methodId integer",
        "titrantSetup_CreatedAt DATETIME",
        "titrantSetup_UpdatedAt DATETIME",
        "titrantSetup_standMolecularWeight_Unit varchar(30)",
        "titrantSetup_standardPurity_Unit varchar(30)",
        "titrantSetup_standConcentration_Unit varchar(30)",
        "titrantSetup_preDoseTitrantVolume_Unit varchar(30)",
        "titrantSetup_maxTotalVolume_Unit varchar(30)",
        "titrantSetup_preStirDuration_Unit varchar(30)",
        "titrantSetup_titrantMolecularWeight_Unit varchar(30)",
        "titration_Id integer",
        "titration_titrationType varchar(30)",
        "titration_titrationDateTime varchar(30)",
        "titration_methodName varchar(30)",
        "titration_titrantName varchar(30)",
        "titration_titrantPercentage varchar(30)",
        "titration_sensorName varchar(30)",
        "titration_cycleno integer",
        "titration_methodId integer",
        "titration_CreatedAt DATETIME",
        "titration_UpdatedAt DATETIME",
        "AvgConc varchar(30)",
        "RSD varchar(30)",
        "logCreatedAt DATETIME",
        "logUpdatedAt DATETIME"};
}

void TstRunLogs::tableLayouts()
{
    QFETCH(QString, table);
    QFETCH(QStringList, expected);
    TitrationLogModel log;   // creates both tables
    // The layout read back marks the primary key, which is the id column alone. The lists above
    // leave the mark out, so it is added here.
    expected.first() += QStringLiteral(" PK");
    // The comparison covers the whole list, so an extra, absent or moved column or a changed type
    // fails.
    QCOMPARE(ModelTestDb::layout(table), ModelTestDb::lower(expected));
}

void TstRunLogs::snapshotColumnsAndForms()
{
    // The calibrations get the ids 1, 2 and 3. The redox one is the latest of all but of another
    // kind, so the expected id 2 shows that the kind is matched first and the time decides after
    // that.
    storeCalibration(QStringLiteral("pH"), QString(), QStringLiteral("2026-12-16T08:00:00.000"), "older");
    storeCalibration(QStringLiteral("pH"), QString(), QStringLiteral("2026-12-17T08:00:00.000"), "newest");
    storeCalibration(QStringLiteral("Redox"), QString(), QStringLiteral("2026-12-17T09:00:00.000"), "redox");
    TitrationLogModel log;
    pointAtRun(log);
    // These texts are set before the save and must not reach the new row, which is checked at
    // positions 138 and 139.
    log.setAvgConc(QStringLiteral("0.1 M of the previous entry"));
    log.setRsd(QStringLiteral("0.5 %"));
    QVERIFY(log.saveLogValues(false));
    QCOMPARE(log.id(), 1);
    // A new entry starts without the previous entry's texts.
    QVERIFY(log.AvgConc().isEmpty());
    QVERIFY(log.rsd().isEmpty());

    QSqlQuery q(QStringLiteral("SELECT * FROM titrationLogTable WHERE id = 1"));
    QVERIFY(q.next());
    // The count protects the positions used below: if the table grew or shrank, this line would
    // fail before the values are compared.
    QCOMPARE(q.record().count(), 143);
    // Positions count from 0 in table order, because the query selects all columns. Position 17,
    // for example, is calibration_Id.
    auto at = [&q](int pos) { return q.value(pos); };
    QCOMPARE(at(1).toInt(), 7);
    QCOMPARE(at(2).toString(), QStringLiteral("Acid value"));
    // Empty text and NULL both read as an empty string, so the isNull() check is needed to tell
    // them apart.
    QVERIFY(!at(3).isNull());                         // the password column stays, empty
    QCOMPARE(at(3).toString(), QString());
    // The 7 milliseconds of the update time appear as ".007": times are stored as ISO text with
    // three digits after the second.
    QCOMPARE(at(5).toString(), QStringLiteral("2026-02-03T04:05:06.007"));
    // As a double, 0.01f is 0.00999999977..., so the text must be made from the float with its own
    // precision. The decimal sign is a point, although main() sets a default locale that writes a
    // comma.
    QCOMPARE(at(10).toString(), QStringLiteral("0.01"));
    QCOMPARE(at(12).toString(), QStringLiteral("4"));
    // The calibration columns come from the newest calibration of the kind.
    QCOMPARE(at(17).toInt(), 2);
    QCOMPARE(at(18).toString(), QStringLiteral("17"));
    QCOMPARE(at(19).toString(), QStringLiteral("newest"));
    QCOMPARE(at(20).toString(), QStringLiteral("pH"));
    QCOMPARE(at(21).toString(), QStringLiteral("DIN"));
    QCOMPARE(at(22).toString(), QStringLiteral("0.01"));
    QCOMPARE(at(24).toString(), QStringLiteral("3"));
    QCOMPARE(at(25).toString(), QStringLiteral("mg/L"));
    QCOMPARE(at(26).toString(), QStringLiteral("7"));
    QCOMPARE(at(27).toString(), QStringLiteral("2"));
    QCOMPARE(at(28).toString(), QStringLiteral("S1"));
    QCOMPARE(at(29).toString(), QStringLiteral("4"));
    QCOMPARE(at(30).toString(), QStringLiteral("2026-12-17T08:00:00.000"));
    QCOMPARE(at(31).toString(), QStringLiteral("2026-12-17T08:00:00.000"));
    // The save also loads the calibration it found into the log's own model. The slope of 98.5 has
    // no column in the log, so it can come from the calibration row alone.
    QCOMPARE(log.calibrationModel()->id(), 2);
    QCOMPARE(log.calibrationModel()->avgSlope(), 98.5);
    // The point in use was not stored, so the entry carries the marker value in place of a row id.
    QCOMPARE(at(32).toInt(), CalibrationCycleModel::UnstoredId);
    QCOMPARE(at(33).toString(), QStringLiteral("17/12/2026 | 02:00 PM"));
    QCOMPARE(at(34).toString(), QStringLiteral("-12.25"));
    QCOMPARE(at(40).toInt(), 27);
    QCOMPARE(at(47).toString(), QStringLiteral("0.1"));
    QCOMPARE(at(51).toString(), QStringLiteral("2"));
    QCOMPARE(at(71).toString(), QStringLiteral("0.1023"));
    QCOMPARE(at(83).toInt(), 11);
    QCOMPARE(at(84).toString(), QStringLiteral("Titration"));
    QCOMPARE(at(90).toInt(), 3);
    QCOMPARE(at(94).toInt(), 37);
    QCOMPARE(at(98).toString(), QStringLiteral("8.2"));
    QCOMPARE(at(125).toString(), QStringLiteral("1.5"));
    QCOMPARE(at(137).toString(), QStringLiteral("0.001"));
    QCOMPARE(at(138).toString(), QString());
    QCOMPARE(at(139).toString(), QString());
    // Both times of the entry are the fixed clock's, to the millisecond. A new entry starts with
    // equal creation and update times.
    QCOMPARE(at(140).toString(), QStringLiteral("2026-12-17T15:07:30.250"));
    QCOMPARE(at(141).toString(), QStringLiteral("2026-12-17T15:07:30.250"));
    // There is no standardisation entry for the titrant and no standardisation run of the method,
    // so the link is 0.
    QCOMPARE(at(142).toInt(), 0);
}

void TstRunLogs::snapshotReadsPublishedProperties()
{
    // Every column copied from a record names a property the record publishes (read and
    // write, so that a stored entry reads back into it).
    const QHash<int, const QMetaObject *> meta{
        {int(LogSnapshot::Source::Method), &MethodModel::staticMetaObject},
        {int(LogSnapshot::Source::ElectrodeSetup), &ElectrodeSetupModel::staticMetaObject},
        {int(LogSnapshot::Source::CalibrationPoint), &CalibrationCycleModel::staticMetaObject},
        {int(LogSnapshot::Source::TitrantSetup), &TitrantSetupModel::staticMetaObject},
        {int(LogSnapshot::Source::Run), &TitrationModel::staticMetaObject},
        {int(LogSnapshot::Source::TitrationSetup), &TitrationSetupModel::staticMetaObject}};
    int checked = 0;
    for (const LogSnapshot::Column &column : LogSnapshot::titrationLogColumns()) {
        // value() returns a null pointer for a source that the hash does not hold, and such
        // columns are skipped. The point's id is skipped by name, since the rest of that record is
        // checked.
        const QMetaObject *m = meta.value(int(column.source));
        if (!m || (column.source == LogSnapshot::Source::CalibrationPoint && qstrcmp(column.property, "id") == 0))
            continue;
        // indexOfProperty() gives -1 for an unknown name. That is tested first, so property() is
        // called with a valid index only.
        const int index = m->indexOfProperty(column.property);
        QVERIFY2(index >= 0 && m->property(index).isWritable(),
                 qPrintable(QStringLiteral("%1: %2::%3").arg(column.name, m->className(), column.property)));
        ++checked;
    }
    // The sum is 120: 4 method columns, 11 of the electrode, 7 of the point, 43 of the titrant, 11
    // of the run and 44 of the titration setup. Without this count, a source left out of the hash
    // would shorten the loop and the test would still pass.
    QCOMPARE(checked, 142 - 1 - 15 - 1 - 2 - 3);   // less password, calibration, point id, times, own
}

// The electrode kinds that begin with ISE, in either case, all find calibrations stored as "ISE",
// and there the ion must match too. Fluoride was calibrated twice, and the newer row 4 wins over
// row 1. For an ion without a calibration the result is 0, not some other ion's row.
void TstRunLogs::calibrationLookup_data()
{
    QTest::addColumn<QString>("electrodeType");
    QTest::addColumn<QString>("ion");
    QTest::addColumn<int>("expectedId");
    // Stored: 1 ISE Fluoride (older), 2 ISE Nitrate, 3 pH, 4 ISE Fluoride (newest).
    QTest::newRow("known addition, fluoride") << "ISE-MKA" << "Fluoride" << 4;
    QTest::newRow("monovalent, nitrate") << "ISE Monovalent" << "Nitrate" << 2;
    QTest::newRow("lower case kind") << "ise" << "Nitrate" << 2;
    QTest::newRow("ion never calibrated") << "ISE-MKA" << "Calcium" << 0;
    // The electrode still carries an ion here, but the stored pH calibration has none. The row is
    // found all the same, so the ion does not count for pH.
    QTest::newRow("pH") << "pH" << "Fluoride" << 3;
    QTest::newRow("redox, none") << "Redox" << "" << 0;
}

void TstRunLogs::calibrationLookup()
{
    QFETCH(QString, electrodeType);
    QFETCH(QString, ion);
    QFETCH(int, expectedId);
    storeCalibration(QStringLiteral("ISE"), QStringLiteral("Fluoride"), QStringLiteral("2026-12-14T08:00:00.000"));
    storeCalibration(QStringLiteral("ISE"), QStringLiteral("Nitrate"), QStringLiteral("2026-12-15T08:00:00.000"));
    storeCalibration(QStringLiteral("pH"), QString(), QStringLiteral("2026-12-16T08:00:00.000"));
    storeCalibration(QStringLiteral("ISE"), QStringLiteral("Fluoride"), QStringLiteral("2026-12-16T09:00:00.000"));
    TitrationLogModel log;
    pointAtRun(log);
    // The log already has the electrode at this point. The expected ids hold only if the save
    // reads these new values.
    m_electrode->setProperty("electrodeType", electrodeType);
    m_electrode->setProperty("iseType", ion);
    QVERIFY(log.saveLogValues(false));
    QCOMPARE(ModelTestDb::scalar("SELECT calibration_Id FROM titrationLogTable").toInt(), expectedId);
    QCOMPARE(log.calibrationModel()->id(), expectedId);
    // Without a match the copied columns are NULL, not empty text, and the log's calibration model
    // is blank: id 0 and no valid date.
    if (expectedId == 0) {
        QVERIFY(ModelTestDb::scalar("SELECT calibration_ElectrodeName FROM titrationLogTable").isNull());
        QVERIFY(!log.calibrationModel()->mcreatedAt().isValid());
    } else {
        // The entry and the model must name the same ion, so both were filled from one
        // calibration.
        QCOMPARE(ModelTestDb::scalar("SELECT calibration_IseType FROM titrationLogTable").toString(),
                 log.calibrationModel()->iseType());
    }
}

// After a save that fails, the log must not go on pointing at the entry before it. Otherwise the
// results of the new run would be written into the row of an earlier one.
void TstRunLogs::failedInsertLeavesNoEntry()
{
    TitrationLogModel log;
    pointAtRun(log);
    QVERIFY(log.saveLogValues(false));
    QCOMPARE(log.id(), 1);
    // Entry 1 gets a value of its own, so that a later overwrite would be visible.
    log.setAvgConc(QStringLiteral("0.1023"));
    QVERIFY(log.updateLog());

    // The trigger makes SQLite refuse any further insert but leaves updates alone. The updates
    // below therefore fail because the id is 0, and not because of the database.
    QVERIFY(ModelTestDb::exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON titrationLogTable "
                                           "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    QVERIFY(!log.saveLogValues(false));
    QCOMPARE(log.id(), 0);
    log.setAvgConc(QStringLiteral("of another run"));
    QVERIFY(!log.updateLog());
    QVERIFY(!log.saveBlankConc(0.5f));
    // Entry 1 keeps both values: the concentration written above, and the blank of 0.001 that its
    // snapshot took from the titration setup.
    QCOMPARE(ModelTestDb::scalar("SELECT AvgConc FROM titrationLogTable WHERE id = 1").toString(),
             QStringLiteral("0.1023"));
    QCOMPARE(ModelTestDb::scalar("SELECT titrationSetup_blankConcentration FROM titrationLogTable WHERE id = 1").toString(),
             QStringLiteral("0.001"));
}

void TstRunLogs::updatesWriteIntoTheNewEntry()
{
    TitrationLogModel log;
    pointAtRun(log);
    log.setAvgConc(QStringLiteral("never saved"));
    // Before the first save there is no row to write to, so the update reports false. The text set
    // for it does not carry over into the first entry either, as the last check shows.
    QVERIFY(!log.updateLog());                          // no entry yet
    QVERIFY(log.saveLogValues(false));
    // The second save moves the log on to entry 2. The updates must land there and leave entry 1
    // with its empty text.
    QVERIFY(log.saveLogValues(false));
    QCOMPARE(log.id(), 2);
    log.setAvgConc(QStringLiteral("0.1023 M"));
    log.setRsd(QStringLiteral("0.25"));
    QVERIFY(log.updateLog());
    QVERIFY(log.saveBlankConc(0.25f));
    // In SQL a NULL operand makes the whole joined text NULL, so this single comparison covers all
    // three columns.
    QCOMPARE(ModelTestDb::scalar("SELECT AvgConc || '/' || RSD || '/' || titrationSetup_blankConcentration "
                              "FROM titrationLogTable WHERE id = 2").toString(),
             QStringLiteral("0.1023 M/0.25/0.25"));
    QCOMPARE(ModelTestDb::scalar("SELECT AvgConc FROM titrationLogTable WHERE id = 1").toString(), QString());
}

// The expected id has three meanings: 1 is the log entry found, 0 is no standardisation, and -1 is
// a standardised titrant without a usable entry. For -1 the values come from elsewhere: 0.1023 is
// the titrant's present concentration, and the date is that of the method's newest standardisation
// run.
void TstRunLogs::standardisationLink_data()
{
    QTest::addColumn<QString>("loggedAt");       // empty: no entry of the titrant
    QTest::addColumn<bool>("standardised");
    QTest::addColumn<int>("expectedId");
    QTest::addColumn<QString>("expectedAvg");
    QTest::addColumn<QDateTime>("expectedCreatedAt");
    const QDateTime logged(QDate(2026, 12, 12), QTime(10, 0));
    const QDateTime run(QDate(2026, 12, 11), QTime(11, 0));
    // The check says "not standardised" here, yet the entry is linked. An entry that is recent
    // enough wins over the answer.
    QTest::newRow("found") << "2026-12-12T10:00:00.000" << false << 1 << "0.0998" << logged;
    // The limit is inclusive: an entry logged at the very time of the titrant's change, 10
    // December 09:00, still counts.
    QTest::newRow("found at the titrant's change") << "2026-12-10T09:00:00.000" << true << 1 << "0.0998"
                                                   << QDateTime(QDate(2026, 12, 10), QTime(9, 0));
    QTest::newRow("older than the titrant") << "2026-12-09T10:00:00.000" << false << 0 << "" << QDateTime();
    // The entry of 9 December lies before the titrant's change and is passed over. The titrant
    // still counts as standardised, so the result is -1 with the titrant's own value and not the
    // logged 0.0998.
    QTest::newRow("older than the titrant, standardised") << "2026-12-09T10:00:00.000" << true << -1 << "0.1023" << run;
    QTest::newRow("none, standardised without entry") << "" << true << -1 << "0.1023" << run;
    QTest::newRow("none") << "" << false << 0 << "" << QDateTime();
}

void TstRunLogs::standardisationLink()
{
    QFETCH(QString, loggedAt);
    QFETCH(bool, standardised);
    QFETCH(int, expectedId);
    QFETCH(QString, expectedAvg);
    QFETCH(QDateTime, expectedCreatedAt);
    TitrationLogModel log;
    pointAtRun(log);
    if (!loggedAt.isEmpty()) {
        QSqlQuery q;
        // The entry for titrant 28 gets the id 2 and is the newest of all. A lookup that forgot
        // the titrant would link it and give 2 instead of 1. The nominal concentration of 0.2 mM
        // differs from the current 0.1 M to show which of the two is read back.
        q.prepare(QStringLiteral("INSERT INTO standardisationLogTable (titrantSetup_Id, AvgConc, RSD, "
                                 "titrantSetup_nominalConc, titrantSetup_nominalConc_Unit, "
                                 "titrantSetup_resultUnits, logCreatedAt) VALUES "
                                 "(27, '0.0998', '0.3', '0.2', 'mM', 'mM', :at), "
                                 "(28, 'other titrant', '', '1', 'M', 'M', '2026-12-20T00:00:00.000')"));
        q.bindValue(QStringLiteral(":at"), loggedAt);
        QVERIFY(q.exec());
    }
    // The method's standardisation runs: the newest by update time gives the date.
    QVERIFY(ModelTestDb::exec(QStringLiteral(
        "INSERT INTO titrationTable (titrationType, methodId, mcreatedAt, mupdatedAt) VALUES "
        "('Standardization', 7, '2026-12-01T11:00:00.000', '2026-12-01T11:00:00.000'), "
        "('Standardization', 7, '2026-12-11T11:00:00.000', '2026-12-11T11:00:00.000'), "
        "('Titration', 7, '2026-12-12T11:00:00.000', '2026-12-12T11:00:00.000')")));
    int askedFor = 0;
    // The lambda notes the method it is asked about. The later comparison with 7 holds for all
    // data rows, so the check is asked even where an entry is found.
    TitrationLogModel::setStandardisedCheck([&](int methodId) {
        askedFor = methodId;
        return standardised;
    });
    // A previous link leaves nothing behind.
    log.standardisationLogModel()->setRSD(QStringLiteral("stale"));
    log.standardisationLogModel()->setAvgConc(QStringLiteral("stale"));
    QVERIFY(log.saveLogValues(false));
    QCOMPARE(askedFor, 7);
    StandardisationLogModel *link = log.standardisationLogModel();
    QCOMPARE(log.standardisationId(), expectedId);
    QCOMPARE(link->id(), expectedId);
    QCOMPARE(link->AvgConc(), expectedAvg);
    QCOMPARE(link->createdAt(), expectedCreatedAt);
    QCOMPARE(ModelTestDb::scalar("SELECT standardizationId FROM titrationLogTable").toInt(), expectedId);
    // With an entry, the titrant is the one recorded at the standardisation, 0.2 mM. With -1 it
    // carries the current titrant's values, 0.1 and "M".
    TitrantSetupModel *titrant = link->titrantSetupModel();
    if (expectedId == 1) {
        QCOMPARE(link->RSD(), QStringLiteral("0.3"));
        QCOMPARE(titrant->property("nominalConc").toFloat(), 0.2f);
        QCOMPARE(titrant->property("nominalConc_Unit").toString(), QStringLiteral("mM"));
    } else {
        QCOMPARE(link->RSD(), QString());
    }
    if (expectedId == -1) {
        QCOMPARE(titrant->property("nominalConc").toFloat(), 0.1f);
        QCOMPARE(titrant->property("resultUnits").toString(), QStringLiteral("M"));
    }
}

// A method counts as standardised when it has a standardisation run that is not older than the
// last change of its titrant. A method without a titrant row has no change to compare with, so the
// run alone is enough, but without the table the answer is false.
void TstRunLogs::standardisedRule_data()
{
    QTest::addColumn<QString>("runUpdatedAt");      // empty: no standardisation run
    QTest::addColumn<QString>("titrantUpdatedAt");  // empty: no titrant row; "-": no table
    QTest::addColumn<bool>("standardised");
    QTest::newRow("run after the titrant's change") << "2026-12-11T10:00:00.000" << "2026-12-10T09:00:00.000" << true;
    QTest::newRow("run before the titrant's change") << "2026-12-09T10:00:00.000" << "2026-12-10T09:00:00.000" << false;
    QTest::newRow("no titrant row") << "2026-12-09T10:00:00.000" << "" << true;
    QTest::newRow("no titrant table") << "2026-12-09T10:00:00.000" << "-" << false;
    QTest::newRow("no standardisation run") << "" << "2026-12-10T09:00:00.000" << false;
}

void TstRunLogs::standardisedRule()
{
    QFETCH(QString, runUpdatedAt);
    QFETCH(QString, titrantUpdatedAt);
    QFETCH(bool, standardised);
    QVERIFY(TitrationModel::createTable());
    // Neither of these rows may count for method 7: one is a titration, the other belongs to
    // method 8. In the row without a standardisation run they are later than the titrant's change
    // and would turn the answer to true.
    QVERIFY(ModelTestDb::exec(QStringLiteral(
        "INSERT INTO titrationTable (titrationType, methodId, mupdatedAt) VALUES "
        "('Titration', 7, '2026-12-12T10:00:00.000'), ('Standardization', 8, '2026-12-12T10:00:00.000')")));
    if (!runUpdatedAt.isEmpty())
        QVERIFY(ModelTestDb::exec(QStringLiteral("INSERT INTO titrationTable (titrationType, methodId, mupdatedAt) "
                                               "VALUES ('Standardization', 7, '%1')").arg(runUpdatedAt)));
    if (titrantUpdatedAt != QLatin1String("-")) {
        QVERIFY(m_titrant->createTable());
        // The titrant of method 8 changed after all the runs. If it were mixed in, even the run of
        // 11 December would look outdated.
        QVERIFY(ModelTestDb::exec(QStringLiteral("INSERT INTO titrantSetupTable (methodId, mupdatedAt) VALUES "
                                               "(8, '2026-12-13T00:00:00.000')")));
        if (!titrantUpdatedAt.isEmpty())
            QVERIFY(ModelTestDb::exec(QStringLiteral("INSERT INTO titrantSetupTable (methodId, mupdatedAt) "
                                                   "VALUES (7, '%1')").arg(titrantUpdatedAt)));
    }
    // This is asked before the log is built, so the answer rests on the tables as set up above.
    QCOMPARE(TitrationModel::isMethodStandardised(7), standardised);

    // The titration log follows the rule while the data manager has installed none.
    TitrationLogModel log;
    // No standardisation entry exists here, so the link shows the rule's answer directly: -1 for
    // standardised and 0 otherwise.
    pointAtRun(log);
    QVERIFY(log.saveLogValues(false));
    QCOMPARE(log.standardisationId(), standardised ? -1 : 0);
}

void TstRunLogs::titrationRing_data()
{
    QTest::addColumn<QString>("oldestType");
    QTest::newRow("titration") << "pH";
    QTest::newRow("known addition") << "ISE-MKA";
}

// The log holds 100 entries. The save after that adds number 101 and removes entry 1 together with
// its run, its reports and its cycle rows. The kind of electrode in the removed entry decides
// which cycle tables are cleared.
void TstRunLogs::titrationRing()
{
    QFETCH(QString, oldestType);
    TitrationLogModel log;
    pointAtRun(log);
    // Inserts follow into all three cycle tables, so they must exist whatever the log itself
    // creates.
    MKAadditionModel::createTable();
    MKATitrationCycleModel::createTable();
    TitrationCycleModel::createTable();
    fillLog(QStringLiteral("titrationLogTable"), 100, oldestType);
    // The rows behind entry 1 (run 1001) and behind entry 2 (run 1002).
    QVERIFY(ModelTestDb::exec(QStringLiteral(
        "INSERT INTO titrationTable (id, titrationType) VALUES (1001, 'Titration'), (1002, 'Titration')")));
    // Both runs get rows in all three tables, more than a real run would need. Rows in the tables
    // of the other kind must survive, which shows that the deletion picks the tables by kind.
    for (int run : {1001, 1002}) {
        QVERIFY(ModelTestDb::exec(QStringLiteral("INSERT INTO titrationCycleTable (cycleNo, inclInAvg, titrationId) "
                                               "VALUES (1, 1, %1), (2, 1, %1)").arg(run)));
        QVERIFY(ModelTestDb::exec(QStringLiteral("INSERT INTO mkaTitrationCycleTable (cycleNo, titrationID) "
                                               "VALUES (1, %1)").arg(run)));
        QVERIFY(ModelTestDb::exec(QStringLiteral("INSERT INTO mkaAdditionTable (additionNo, titrationID) "
                                               "VALUES (1, %1), (2, %1)").arg(run)));
    }
    // Reports refer to the log entry, here 1 and 2, although the column is called titrationId. The
    // cycle tables use the same name for the run, 1001 and 1002. Confusing the two would leave the
    // reports behind.
    QVERIFY(ModelTestDb::exec(QStringLiteral("INSERT INTO reportSetupTable (reportType, titrationId) "
                                           "VALUES ('Titration Log', 1), ('Titration Log', 2)")));

    QVERIFY(log.saveLogValues(false));
    // The new id is 101 and not a reused 1. The count stays at 100 because entry 1 went.
    QCOMPARE(log.id(), 101);
    QCOMPARE(ModelTestDb::scalar("SELECT count(*) FROM titrationLogTable").toInt(), 100);
    QCOMPARE(ModelTestDb::scalar("SELECT min(id) FROM titrationLogTable").toInt(), 2);
    QCOMPARE(ModelTestDb::scalar("SELECT count(*) FROM titrationTable WHERE id = 1001").toInt(), 0);
    QCOMPARE(ModelTestDb::scalar("SELECT count(*) FROM titrationTable WHERE id = 1002").toInt(), 1);
    // For a known addition the additions and their cycles go while the 2 titration cycles stay.
    // For pH it is the other way round: 1 cycle and 2 additions stay.
    const bool mka = oldestType == QLatin1String("ISE-MKA");
    QCOMPARE(ModelTestDb::scalar("SELECT count(*) FROM titrationCycleTable WHERE titrationId = 1001").toInt(), mka ? 2 : 0);
    QCOMPARE(ModelTestDb::scalar("SELECT count(*) FROM mkaTitrationCycleTable WHERE titrationID = 1001").toInt(), mka ? 0 : 1);
    QCOMPARE(ModelTestDb::scalar("SELECT count(*) FROM mkaAdditionTable WHERE titrationID = 1001").toInt(), mka ? 0 : 2);
    // Run 1002 belongs to entry 2, which is still in the log, so none of its rows may go.
    QCOMPARE(ModelTestDb::scalar("SELECT count(*) FROM titrationCycleTable WHERE titrationId = 1002").toInt(), 2);
    QCOMPARE(ModelTestDb::scalar("SELECT count(*) FROM mkaAdditionTable WHERE titrationID = 1002").toInt(), 2);
    QCOMPARE(ModelTestDb::scalar("SELECT count(*) FROM reportSetupTable WHERE titrationId = 1").toInt(), 0);
    QCOMPARE(ModelTestDb::scalar("SELECT count(*) FROM reportSetupTable WHERE titrationId = 2").toInt(), 1);

    // Past the capacity every save removes the lowest id, whatever the count.
    QVERIFY(ModelTestDb::exec(QStringLiteral("DELETE FROM titrationLogTable WHERE id BETWEEN 10 AND 19")));
    QVERIFY(log.saveLogValues(false));
    QCOMPARE(ModelTestDb::scalar("SELECT count(*) FROM titrationLogTable").toInt(), 90);
    QCOMPARE(ModelTestDb::scalar("SELECT min(id) FROM titrationLogTable").toInt(), 3);
}

void TstRunLogs::standardisationRing()
{
    // Neither a titration setup nor a calibration point is handed over, and the save must work
    // without them.
    StandardisationLogModel log;
    log.setMethodModel(m_method);
    log.setElectrodeSetupModel(m_electrode);
    log.setTitrantSetupModel(m_titrant);
    log.setTitrationModel(m_run);
    TitrationCycleModel::createTable();
    fillLog(QStringLiteral("standardisationLogTable"), 100);
    QVERIFY(ModelTestDb::exec(QStringLiteral(
        "INSERT INTO titrationTable (id, titrationType) VALUES (1001, 'Standardization'), (1002, 'Standardization')")));
    QVERIFY(ModelTestDb::exec(QStringLiteral("INSERT INTO titrationCycleTable (cycleNo, inclInAvg, titrationId) "
                                           "VALUES (1, 1, 1001), (1, 1, 1002)")));
    // The third report belongs to entry 1 of the titration log. It has the same number in the
    // other column, so a deletion that looked at titrationId would take it too. Of the three
    // reports, two must be left.
    QVERIFY(ModelTestDb::exec(QStringLiteral("INSERT INTO reportSetupTable (reportType, standardizationId, titrationId) "
                                           "VALUES ('Titrant Log', 1, 0), ('Titrant Log', 2, 0), ('Titration Log', 0, 1)")));
    // The spy has to exist before the save, since it records only what is emitted afterwards.
    QSignalSpy notice(&log, &StandardisationLogModel::notificationSignal);
    QVERIFY(log.saveLogValues(true));
    QCOMPARE(log.id(), 101);
    QCOMPARE(notice.count(), 1);
    // The signal's argument is itself a QVariant, so it is unwrapped once before the conversion to
    // a number. This log sends 5, the titration log 6.
    QCOMPARE(notice.at(0).at(0).value<QVariant>().toInt(), 5);
    QCOMPARE(ModelTestDb::scalar("SELECT min(id) FROM standardisationLogTable").toInt(), 2);
    QCOMPARE(ModelTestDb::scalar("SELECT count(*) FROM standardisationLogTable").toInt(), 100);
    QCOMPARE(ModelTestDb::scalar("SELECT count(*) FROM titrationTable WHERE id = 1001").toInt(), 0);
    QCOMPARE(ModelTestDb::scalar("SELECT count(*) FROM titrationCycleTable WHERE titrationId = 1001").toInt(), 0);
    QCOMPARE(ModelTestDb::scalar("SELECT count(*) FROM titrationCycleTable WHERE titrationId = 1002").toInt(), 1);
    QCOMPARE(ModelTestDb::scalar("SELECT count(*) FROM reportSetupTable WHERE standardizationId = 1").toInt(), 0);
    QCOMPARE(ModelTestDb::scalar("SELECT count(*) FROM reportSetupTable").toInt(), 2);
}

// The column gives the entries before the save. The limit lies between 95 and 96 after it: 94 + 1
// brings no notice, 95 + 1 does. A full log keeps sending it, as its count stays at 100.
void TstRunLogs::nearlyFullNotice_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<bool>("flag");
    QTest::addColumn<int>("notices");
    QTest::newRow("96 entries, on") << 95 << true << 1;
    QTest::newRow("96 entries, off") << 95 << false << 0;
    QTest::newRow("95 entries, on") << 94 << true << 0;
    QTest::newRow("full, on") << 100 << true << 1;
    QTest::newRow("empty, on") << 0 << true << 0;
}

void TstRunLogs::nearlyFullNotice()
{
    QFETCH(int, before);
    QFETCH(bool, flag);
    QFETCH(int, notices);
    TitrationLogModel log;
    pointAtRun(log);
    // The log above has created the table, so it can be filled now. The save itself then adds the
    // last entry.
    fillLog(QStringLiteral("titrationLogTable"), before);
    QSignalSpy notice(&log, &TitrationLogModel::notificationSignal);
    QVERIFY(log.saveLogValues(flag));
    // Ids go on counting when the log is full: after 100 entries the new one is 101.
    QCOMPARE(log.id(), before + 1);
    QCOMPARE(notice.count(), notices);
    // The argument is read only if there is a signal; at(0) on an empty spy would be out of range.
    if (notices)
        QCOMPARE(notice.at(0).at(0).value<QVariant>().toInt(), 6);
}

void TstRunLogs::standardisationSave()
{
    storeCalibration(QStringLiteral("pH"), QString(), QStringLiteral("2026-12-17T08:00:00.000"), "newest");
    StandardisationLogModel log;
    // A new object has this id before it has any row. It is not 0, so the update further down must
    // be refused for another reason than an id of 0.
    QCOMPARE(log.id(), 300001);
    log.setMethodModel(m_method);
    log.setElectrodeSetupModel(m_electrode);
    log.setTitrantSetupModel(m_titrant);
    log.setTitrationModel(m_run);
    log.setCalibrationCycleModel(m_point);
    log.setAvgConc(QStringLiteral("previous"));
    log.setRSD(QStringLiteral("previous"));
    // Nothing has been saved yet, so the update must report false in spite of the id above.
    QVERIFY(!log.updateStandardisationLog());
    QVERIFY(log.saveLogValues(false));
    QCOMPARE(log.id(), 1);
    QSqlQuery q(QStringLiteral("SELECT * FROM standardisationLogTable"));
    QVERIFY(q.next());
    // The positions below follow the shorter layout: 83 is still the run's id, but the two result
    // texts are at 94 and 95 and the creation time at 96.
    QCOMPARE(q.record().count(), 98);
    QCOMPARE(q.value(3).toString(), QString());
    QVERIFY(!q.value(3).isNull());
    QCOMPARE(q.value(17).toInt(), 1);
    QCOMPARE(q.value(19).toString(), QStringLiteral("newest"));
    QCOMPARE(q.value(22).toString(), QStringLiteral("0.01"));
    QCOMPARE(q.value(83).toInt(), 11);
    QCOMPARE(q.value(94).toString(), QString());
    QCOMPARE(q.value(95).toString(), QString());
    QCOMPARE(q.value(96).toString(), QStringLiteral("2026-12-17T15:07:30.250"));
    // The open SELECT is ended before the same table is updated and gets a trigger.
    q.finish();
    log.setAvgConc(QStringLiteral("0.1001"));
    log.setRSD(QStringLiteral("0.12"));
    QVERIFY(log.updateStandardisationLog());
    QCOMPARE(ModelTestDb::scalar("SELECT AvgConc || ' ' || RSD FROM standardisationLogTable WHERE id = 1").toString(),
             QStringLiteral("0.1001 0.12"));

    // The same rule as for the titration log: a refused insert sets the id to 0, later updates
    // return false, and entry 1 keeps "0.1001".
    QVERIFY(ModelTestDb::exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON standardisationLogTable "
                                           "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    QVERIFY(!log.saveLogValues(false));
    QCOMPARE(log.id(), 0);
    log.setAvgConc(QStringLiteral("of another run"));
    QVERIFY(!log.updateStandardisationLog());
    QCOMPARE(ModelTestDb::scalar("SELECT AvgConc FROM standardisationLogTable WHERE id = 1").toString(),
             QStringLiteral("0.1001"));
}

// Writes one entry to each log and reads it back into new objects through readRow(). Most values
// are stored as text, so this also shows that the text forms turn back into the same floats and
// dates.
void TstRunLogs::listObjectsReadEntriesBack()
{
    storeCalibration(QStringLiteral("pH"), QString(), QStringLiteral("2026-12-17T08:00:00.000"), "newest");
    {
        TitrationLogModel log;
        pointAtRun(log);
        QVERIFY(log.saveLogValues(false));
        log.setAvgConc(QStringLiteral("0.1023 M"));
        QVERIFY(log.updateLog());
        // Just the run and the titrant are set here. A save must succeed without a method or an
        // electrode.
        StandardisationLogModel standardisation;
        standardisation.setTitrationModel(m_run);
        standardisation.setTitrantSetupModel(m_titrant);
        QVERIFY(standardisation.saveLogValues(false));
    }
    QSqlQuery q(QStringLiteral("SELECT * FROM titrationlogtable order by datetime(logCreatedAt) DESC"));
    QVERIFY(q.next());
    TitrationLogModel entry;
    // The new object gets no records through setters: readRow() fills the ones it has itself,
    // which the checks below read through their getters.
    entry.readRow(q.record());
    QCOMPARE(entry.id(), 1);
    QCOMPARE(entry.count(), 1);
    QCOMPARE(entry.AvgConc(), QStringLiteral("0.1023 M"));
    // Equality with m_now includes the 250 milliseconds, so the stored text loses nothing of the
    // time.
    QCOMPARE(entry.createdAt(), m_now);
    QCOMPARE(entry.methodModel()->property("methodName").toString(), QStringLiteral("Acid value"));
    QCOMPARE(entry.methodModel()->property("mupdatedAt").toDateTime(), m_method->property("mupdatedAt").toDateTime());
    // The column holds the text "0.01". Read as a float it must give exactly 0.01f again.
    QCOMPARE(entry.electrodeSetupModel()->property("resolution").toFloat(), 0.01f);
    QCOMPARE(entry.calibrationModel()->id(), 1);
    QCOMPARE(entry.calibrationModel()->electrodeName(), QStringLiteral("newest"));
    QCOMPARE(entry.calibrationModel()->bufferGroup(), QStringLiteral("DIN"));
    QCOMPARE(entry.calibrationModel()->stirSpeed(), 4);
    // The value went into the log as "-12.25" and keeps its sign and both decimals.
    QCOMPARE(entry.calibrationCycleModel()->voltage(), -12.25f);
    QCOMPARE(entry.titrantSetupModel()->property("titrantConcentrationValue").toFloat(), 0.1023f);
    QCOMPARE(entry.titrationModel()->id(), 11);
    QCOMPARE(entry.titrationModel()->cycleno(), 3);
    QCOMPARE(entry.titrationSetupModel()->property("blankConcentration").toFloat(), 0.001f);
    q.finish();

    QSqlQuery s(QStringLiteral("SELECT * FROM standardisationLogTable order by datetime(logCreatedAt) DESC"));
    QVERIFY(s.next());
    StandardisationLogModel listed;
    listed.readRow(s.record());
    QCOMPARE(listed.id(), 1);
    QCOMPARE(listed.createdAt(), m_now);
    // The 7 comes from the run's own column, since no method record was handed to this log.
    QCOMPARE(listed.titrationModel()->methodId(), 7);
    QCOMPARE(listed.titrantSetupModel()->property("id").toInt(), 27);
}

// Steps from 1.7 and 1.6 keep the table, while those from 1.5 and 1.1 drop it, and all four report
// success. For 1.0 and 1.9 the answer is false and the table must be left as it is. Both logs
// follow the same pattern.
void TstRunLogs::migrations_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("result");
    QTest::addColumn<bool>("tableAfter");
    for (const char *table : {"titrationLogTable", "standardisationLogTable"}) {
        QTest::addRow("%s 1.7", table) << table << "1.7" << true << true;
        QTest::addRow("%s 1.6", table) << table << "1.6" << true << true;
        QTest::addRow("%s 1.5", table) << table << "1.5" << true << false;
        QTest::addRow("%s 1.1", table) << table << "1.1" << true << false;
        QTest::addRow("%s 1.0", table) << table << "1.0" << false << true;
        QTest::addRow("%s 1.9", table) << table << "1.9" << false << true;
    }
}

void TstRunLogs::migrations()
{
    QFETCH(QString, table);
    QFETCH(QString, version);
    QFETCH(bool, result);
    QFETCH(bool, tableAfter);
    {
        // Building a titration log creates both tables. The object ends with the block, before the
        // step may drop the table it works on.
        TitrationLogModel log;
    }
    const bool titration = table == QLatin1String("titrationLogTable");
    // The steps are static functions, one for each log class, so no object is needed that might
    // create the table again.
    QCOMPARE(titration ? TitrationLogModel::migrate(version) : StandardisationLogModel::migrate(version), result);
    QCOMPARE(ModelTestDb::tableExists(table), tableAfter);
}

// The tests need their own main() because the environment has to be set before the application
// object exists: on Unix Qt takes over the locale of the environment when that object is built.
int main(int argc, char **argv)
{
    qputenv("LC_ALL", "ko_KR.UTF-8");
    QCoreApplication app(argc, argv);
    // German writes 0,1023 where the logs must hold 0.1023. Under this default, number or date
    // texts made with the user's locale would differ from the expected ones and fail the tests.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    TstRunLogs t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_runlogs.moc"
