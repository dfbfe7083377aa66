#pragma once

#include "vantrel_release.h"

#include "calibrationcyclemodel.h"
#include "calibrationmodel.h"
#include "datamanager.h"
#include "measurementmodel.h"
#include "methodmodel.h"
#include "propertyrow.h"
#include "showntext.h"
#include "titrationmodel.h"
#include "vantrel_release.h"

#include <QDateTime>
#include <QList>
#include <QQmlListProperty>
#include <QSqlRecord>
#include <QString>
#include <QStringList>

#include <array>

class CalibrationLogModel;
class DirectMeasureModel;
class MKAadditionModel;
class MKATitrationCycleModel;
class ElectrodeSetupModel;
class QTimer;
class ReportController;
class StandardisationLogModel;
class SetupModel;
class SysInfoModel;
class TitrantSetupModel;
class TitrationLogModel;
class TitrationSetupModel;

// The application's data manager ("dm" for the pages): owns the models, holds the state the
// pages and the titrator core share, and answers the core's questions about the current method.
// One per process, created by dmPtr() on first use.
//
// The class is laid out in sections, one per area; each section carries its own properties,
// members, signals and slots, so that an area grows inside its own section. The sections'
// code, by concern:
//   datamanagerbase.cpp              the singleton, the one-time set-up of the owned objects (the
//                                    report controller among them) and the pages' clock
//   datamanagerbase_system.cpp       versions, the slave's identity, the instrument model, the
//                                    probe temperature
//   datamanagerbase_methods.cpp      the method and setup models, the device mode and the
//                                    current method's parameters the titrator core asks for
//   datamanagerbase_calibration.cpp  the calibration record and its points, the measurement's
//                                    calibration start
//   datamanagerbase_runs.cpp         the titration results and run flags, a run's stored
//                                    cycles, the standardisation state
//   datamanagerbase_logs.cpp         the method lists, the log lists (whole or fetched in
//                                    steps) and the deletion of logs
// Reports, USB transfers and log files are the work of their own classes (ReportController,
// ResourceManager, LogManager); a member here forwards to them.
class DataManagerBase : public DataManager
{
    Q_OBJECT

    // ======================================================================================
    // Singleton and construction
    // ======================================================================================
public:
    static DataManagerBase *dmPtr();
    // Deletes the process's data manager (end of a test); the next dmPtr() creates a new one.
    static void destroyInstance();
    ~DataManagerBase() override;

signals:
    void valueChanged();

private:
    DataManagerBase();
    // The one-time set-up of the owned objects, in its fixed order.
    void DataManagerLegacyInit();

    // ======================================================================================
    // Instrument settings and system information
    // ======================================================================================
public:
    SetupModel *setupModel() const { return m_setupModel; }
    SysInfoModel *sysInfoModel() const { return m_sysInfoModel; }

private:
    SysInfoModel *m_sysInfoModel = nullptr;
    SetupModel *m_setupModel = nullptr;

    // ======================================================================================
    // Clock for the pages
    // ======================================================================================
public:
    // The application's "now" (Clock::now()) for the pages, which never read the system clock.
    Q_INVOKABLE QDateTime currentDateTime() const;

    // ======================================================================================
    // Versions, identity and instrument model
    // ======================================================================================
    Q_PROPERTY(QString appVersionNumber READ appVersionNumber CONSTANT)
    Q_PROPERTY(QString buildNumber READ buildNumber NOTIFY valueChanged)
    Q_PROPERTY(QString mspQmlVersion READ mspQmlVersion NOTIFY valueChanged)
    Q_PROPERTY(QString titrationQMLCoreVersion READ titrationQMLCoreVersion NOTIFY valueChanged)
    Q_PROPERTY(QString titrationQMLVersion READ titrationQMLVersion NOTIFY valueChanged)
    Q_PROPERTY(QString titratorModelNo READ titratorModelNo NOTIFY titratorModelNoChanged)
    Q_PROPERTY(QString titratorModelString READ titratorModelString NOTIFY titratorModelStringChanged)
    Q_PROPERTY(QString mfgSerialNum READ mfgSerialNum NOTIFY mfgSerialNumChanged)
public:
    // The build number with any "-g..." part of git describe removed.
    QString appVersionNumber() const;
    QString buildNumber() const { return m_buildNumber; }
    QString mspQmlVersion() const { return m_mspQmlVersion; }
    QString titrationQMLCoreVersion() const { return m_titrationCoreVersion; }
    QString titrationQMLVersion() const { return m_titrationQmlVersion; }
    QString titratorModelNo() const { return m_titratorModelNo; }
    QString titratorModelString() const { return m_titratorModelString; }

    // The slave firmware's version text as last reported (translated for display).
    QString getMspVersion() const;
    // Stores the serial number in the instrument settings too.
    void setMfgSerialNum(const QString &serial) override;
    // The slave's identity into the system information (saved when it changed).
    void saveSlaveIdentity(const QString &version, const QString &serial) override;
    void setTitrationCoreVersion(const QString &version) override;
    // Applies the instrument model ("Q5d").
    void updateProdType(const QString &productType);

public slots:
    void getLoadedMspVersion();

signals:
    void titratorModelNoChanged();
    void titratorModelStringChanged();

private:
    QString m_buildNumber;
    QString m_mspQmlVersion;
    QString m_titrationCoreVersion;
    QString m_titrationQmlVersion;
    QString m_titratorModelNo;
    QString m_titratorModelString;

    // ======================================================================================
    // Probe temperature
    // ======================================================================================
    Q_PROPERTY(float probeTemp READ probeTemp NOTIFY probeTempChanged)
public:
    static constexpr float NoProbeThreshold = 125.0f;
    float probeTemp() const { return m_probeTemp; }
    // The core keeps the readings (DataManager::setRawTemperatureCelcius, getTemperature); the
    // offset and the manual temperature come from the instrument settings.
    float temperatureOffset() const override;
    float manualTemperature() const override;
    int buretteSize() const override;
    int tempDisplayBrightness() const override;

public slots:
    bool isProbePresent() const { return temperatureProbePresent(); }
    float probeTemperature() const { return getTemperature(); }
    void qmlTemperatureDataAvailable(float celsius);

signals:
    void probeTempChanged();

private:
    float m_probeTemp = 25.0f;

    // ======================================================================================
    // Burette rinse
    // ======================================================================================
    // The rinse counters live in the core's data manager (rinseCycles, lastStartRinseCycles).

    // ======================================================================================
    // Method and setup models (method, electrode, titrant, titration)
    // ======================================================================================
    // The objects behind "method" and "calibrationCycleModel", for the pages that hand them on
    // to the log models.
    Q_PROPERTY(MethodModel *methodModel READ methodModel CONSTANT)
    Q_PROPERTY(CalibrationCycleModel *calibrationCycleModel READ calibrationCycleModel CONSTANT)
public:
    // The current method; it also holds the method list of an import.
    MethodModel *methodModel() const { return m_methodModel; }
    ElectrodeSetupModel *electrodeSetupModel() const;
    TitrantSetupModel *titrantSetupModel() const;
    TitrationSetupModel *titrationSetupModel() const;

public slots:
    // Loads method `methodId` with its setups as the current method (and makes it the
    // settings' current method), reloads the method list, and emits the change signals of
    // the method, its setups and the data manager. An unknown identifier keeps the current
    // method.
    void reInitializeMethodModel(int methodId);

private:
    // At start-up: the reserved method is created when missing, then the current method is
    // setup.currentMethodId when it names a stored method, else the most recently updated
    // one, else the reserved method.
    void loadStartupMethod();

    MethodModel *m_methodModel = nullptr;

    // ======================================================================================
    // Run records: titration, measurement, calibration and calibration points
    // ======================================================================================
    Q_PROPERTY(TitrationModel *titrationModel READ titrationModel CONSTANT)
    Q_PROPERTY(CalibrationModel *calibrationModel READ calibrationModel NOTIFY valueChanged)
    Q_PROPERTY(QQmlListProperty<CalibrationCycleModel> calibrationcycles READ calibrationcycles NOTIFY valueChanged)
    Q_PROPERTY(bool isCalibrationFromMeasurement READ isCalibrationFromMeasurement WRITE setIsCalibrationFromMeasurement NOTIFY valueChanged)
    Q_PROPERTY(MeasurementModel *measure READ measure NOTIFY valueChanged)
#if VANTREL_HAS_DIRECT_MEASURE_RECORDS
    Q_PROPERTY(DirectMeasureModel *directMeasureModel READ directMeasureModel WRITE setDirectMeasureModel NOTIFY valueChanged)
#endif
public:
#if VANTREL_HAS_DIRECT_MEASURE_RECORDS
    // The direct-measure record ("directmeasure"); created once, no page reads it.
    DirectMeasureModel *directMeasureModel() const { return m_directMeasureModel; }
    void setDirectMeasureModel(DirectMeasureModel *model) { m_directMeasureModel = model; }
#endif
    // A measurement record with default values, replaced by each getMeasureFromDB().
    MeasurementModel *measure() const { return m_measure; }
    // Loads the newest stored direct-measurement settings into "measurement" (an empty table
    // leaves it as it is) and gives `measure` a new default record.
    Q_INVOKABLE void getMeasureFromDB();
    // The run in progress ("runtitration"); created once, never null.
    TitrationModel *titrationModel() const { return m_titrationModel; }
    // The live direct-measurement record ("measurement"); created once, never null.
    MeasurementModel *measurementModel() const { return m_measurementModel; }
    // The live calibration point ("calibrationCycleModel"); created once, never null.
    CalibrationCycleModel *calibrationCycleModel() const { return m_calibrationCycleModel; }
    // The current calibration: null until one is started, loaded or stored. Replacing it
    // deletes the previous record with its points.
    CalibrationModel *calibrationModel() const { return m_calibrationModel; }
    // The points of the current calibration, in the order loaded or appended.
    QList<CalibrationCycleModel *> &getCalibrationCycles() { return m_calibrationCycles; }
    QQmlListProperty<CalibrationCycleModel> calibrationcycles();
    bool isCalibrationFromMeasurement() const { return m_isCalibrationFromMeasurement; }
    void setIsCalibrationFromMeasurement(bool v) { m_isCalibrationFromMeasurement = v; }

    // Appends an accepted point to the current calibration's points (cycleNo = count + 1,
    // time stamp "dd/MM/yyyy | hh:mm a", "ATC" with a probe, else "MAN").
    void updateCalibrationPoint(float fmV, float pH, float Buff, float Slope, float Offset, float Temp) override;

public slots:
    // The newest stored calibration of the electrode type (for "ISE..." in any case: type "ISE"
    // of that ion) with its points becomes the current one; null when there is none.
    void loadLastCalibration(const QString &probeType, const QString &iseType) override;
    // The stored calibration calId with its points becomes the current one; false when none.
    bool getCalibrationCyclesFromDb(int calId);
    // A new running calibration from the direct-measurement settings.
    void initiateCalibrationModelFromMeasure();
    // A new running calibration from the current method's electrode setup.
    void initiateCalibrationModelFromTitration();
    // Stores the current calibration with its points; false when there is none or it fails.
    bool insertCalibrationValue();
    // Stores a temperature-probe calibration ("ATC") of one point, which becomes current.
    bool insertATCCalibrationValues(float probeTemperature, float tempInputATC, float offset);

    // For a "pH" electrode setup: the settings' last pH calibration time and average slope
    // into the three LastTitration* properties; for other electrodes only hides them.
    void getLastCalibrationTimeForTitration();

public:
    Q_PROPERTY(QDateTime LastTitrationCalibrationTime READ LastTitrationCalibrationTime CONSTANT)
    // For a page: a ShownText (ls.shown); LastTitrationCalAvg() is its English.
    Q_PROPERTY(QVariant LastTitrationCalAvg READ lastTitrationCalAvgText CONSTANT)
    Q_PROPERTY(bool LastTitrationCalVisible READ LastTitrationCalVisible CONSTANT)
    QDateTime LastTitrationCalibrationTime() const { return m_lastTitrationCalibrationTime; }
    QString LastTitrationCalAvg() const { return m_lastTitrationCalAvg.english(); }
    QVariant lastTitrationCalAvgText() const { return m_lastTitrationCalAvg.toVariant(); }
    bool LastTitrationCalVisible() const { return m_lastTitrationCalVisible; }

private:
    // Deletes the current calibration and its points.
    void clearCalibration();
    // What a new calibration copies from the electrode it calibrates.
    struct CalibrationSource
    {
        QString electrodeName;
        QString electrodeType;
        QString bufferGroup;
        float resolution;
        QString iseType;
        int significantDigits;
        QString directMeasureUnit;
    };
    // Replaces the current calibration by a new running one of that electrode.
    void startCalibration(const CalibrationSource &source);

    TitrationModel *m_titrationModel = nullptr;
#if VANTREL_HAS_DIRECT_MEASURE_RECORDS
    DirectMeasureModel *m_directMeasureModel = nullptr;
#endif
    MeasurementModel *m_measurementModel = nullptr;
    MeasurementModel *m_measure = nullptr;
    CalibrationCycleModel *m_calibrationCycleModel = nullptr;
    CalibrationModel *m_calibrationModel = nullptr;
    QList<CalibrationCycleModel *> m_calibrationCycles;
    bool m_isCalibrationFromMeasurement = false;
    QDateTime m_lastTitrationCalibrationTime;
    ShownText m_lastTitrationCalAvg;
    bool m_lastTitrationCalVisible = false;

    // ======================================================================================
    // Device mode and the current method's parameters for the titrator core
    // ======================================================================================
    Q_PROPERTY(QString deviceMode READ deviceMode WRITE setDeviceMode NOTIFY valueChanged)
    Q_PROPERTY(bool blankTitrationMode READ blankTitrationMode WRITE setBlankTitrationMode NOTIFY valueChanged)
public:
    // What runs next ("Titration", "Standardization", "Measurement", "Calibration" or empty):
    // the core's deviceMode()/setDeviceMode(), which stores without a signal.
    // True marks the next run as a blank run.
    bool blankTitrationMode() const { return m_blankTitrationMode; }
    void setBlankTitrationMode(bool blank);

    // The current method's parameters: from the titration setup in "Titration", from the
    // titrant setup in "Standardization", the core's defaults in other modes.
    int getTitrationTechnique() const override;
    int getTitrationProcessCtrl() const override;
    int getMKAProcessCtrl() const override;
    int getElectrode() const override;
    int getNoOfEndpoints() const override;
    float getEndpointValue_First() const override;
    float getEndpointValue_Second() const override;
    float getEndpointValue_Third() const override;
    float getPreDoseTitrantVolume() const override;
    float getTitratrationOrStandardardizationMaxVolmL() const override;
    float getTitratrationOrStandardardizationPreStir() const override;
    float getDeltaE() const override;
    float getDeltaVmin() const override;
    float getDeltaVmax() const override;
    float getStabilityCriteria() const override;
    int gettMin() const override;
    int gettMax() const override;
    int getThreshold() const override;
    int getIndexOfStirSpeed() const override;
    QString titrationDisplayUnits() const override;
    float totalSolutionVolume() const override;
    float sampleAmountForResult() const override;
#if VANTREL_HAS_MKA_SAMPLE_AS_VOLUME
    float sampleAmountAsVolume() const override;
#endif
    float mkaProcessControlConstant() const override;
    float mkaProcessControlMeasurement() const override;
    float mkaProcessControlPrecision() const override;
    QString blankRequired() const override;
    float blankRequiredValue() const override;
    float convertToResultUnits(float molar) const override;
    float titrantConcentrationMolar() const override;
    QString titrationSetupText(const char *property) const override;
    // Through the meter's measurement context (the core's ideal electrode before it exists).
    float millivoltsToPH(float mV) const override;
    double phToMillivolts(float pH) const override;

    // The electrode setup, the direct-measurement record and the current calibration for the
    // meter.
    ProbeSettings electrodeProbe() const override;
    ProbeSettings measurementProbe() const override;
    bool calibrationProbe(ProbeSettings *settings) const override;
    void beginNextCalibration() override;
    QVector<CalibrationPoint> calibrationPoints() const override;
    float calibrationAvgSlope() const override;
    void setCalibrationAvgSlope(float value) override;
    void setCalibrationStability(bool stable) override;
    void setMeasurementReading(float scaled, float mV, bool stable) override;
    void setReadingTemperature(float celsius) override;
    void setMeasureMessage(const QString &message) override;
    void setLivePointCalValue(float value) override;
    void setLivePointVoltage(float mV) override;

private:
    bool inTitration() const { return deviceMode() == QLatin1String("Titration"); }
    bool inStandardization() const { return deviceMode() == QLatin1String("Standardization"); }

    bool m_blankTitrationMode = false;

    // ======================================================================================
    // Titration results and run flags
    // ======================================================================================
public:
    int titrationCycleCount() const override;
    void clearMethodChangedFlags() override;
    // A curve point: the cycle of the current number (appended when missing) gets the run's
    // method, sample and run identifiers, its initial reading at volume 0, and the point.
    void addCurvePoint(double volumeMl, float reading) override;
    void notifyValueChanged() override { emit valueChanged(); }
    void setEpResult2(float value) override;

public slots:
    // The stored end-point volumes (µL) in mL through the method's completion calculation into
    // the current cycle.
    void titrationCompleted() override;
    // Empties the run record's cycle list (records and database untouched); emits
    // valueChanged().
    void initializeTitration();

private:
    // ======================================================================================
    // Stored cycles of a run (summary, log and report pages)
    // ======================================================================================
    Q_PROPERTY(QQmlListProperty<TitrationCycleModel> titrationcycles READ titrationcycles)
    Q_PROPERTY(QQmlListProperty<MKATitrationCycleModel> mkaTitrationCycle READ mkaTitrationCycle NOTIFY valueChanged)
    Q_PROPERTY(QQmlListProperty<MKAadditionModel> mkaAdditionCycle READ mkaAdditionCycle NOTIFY valueChanged)
public:
    // The first read after getTitrationCycleLogFromDb() gives the cycles it loaded; every other
    // read gives the current run record's own cycles. Each list reads its records as they stand.
    QQmlListProperty<TitrationCycleModel> titrationcycles();
    QQmlListProperty<MKATitrationCycleModel> mkaTitrationCycle();
    QQmlListProperty<MKAadditionModel> mkaAdditionCycle();
    const QList<TitrationCycleModel *> &loggedTitrationCycles() const { return m_loggedCycles; }
    const QList<MKATitrationCycleModel *> &mkaTitrationCycles() const { return m_mkaCycles; }
    const QList<MKAadditionModel *> &mkaAdditionCycles() const { return m_mkaAdditions; }

public slots:
    // Each replaces its list by the stored records of run `titrationId` (the previous records
    // are freed once no page shows them); an id without rows gives an empty list.
    void getTitrationCycleLogFromDb(int titrationId);
    void getMKAtitrationCycleFromDB(int titrationId);
    void getMKAadditionFromDB(int titrationId);

private:
    QList<TitrationCycleModel *> m_loggedCycles;
    bool m_cyclesFromLog = false;
    QList<MKATitrationCycleModel *> m_mkaCycles;
    QList<MKAadditionModel *> m_mkaAdditions;

    // ======================================================================================
    // Standardisation state
    // ======================================================================================
    Q_PROPERTY(bool isStandardizedVal READ isStandardizedVal NOTIFY valueChanged)
public:
    // The flag last computed by getStandardizedFetch().
    bool isStandardizedVal() const { return m_isStandardizedVal; }

public slots:
    // Recomputes isStandardizedVal for method `id`: true when its newest "Standardization" run
    // is newer than its titrant setup (or it has no titrant setup), false when it has no such
    // run or the database cannot tell. Emits valueChanged() when the flag changes.
    void getStandardizedFetch(int id);

private:
    bool m_isStandardizedVal = false;

    // ======================================================================================
    // Log lists, log deletion and method lists
    // ======================================================================================
    Q_PROPERTY(int methodCount READ methodCount WRITE setMethodCount NOTIFY valueChanged)
    Q_PROPERTY(QQmlListProperty<MethodModel> methods READ methodsProperty NOTIFY valueChanged)
    Q_PROPERTY(QQmlListProperty<MethodModel> methodLogList READ methodLogListProperty NOTIFY valueChanged)
#if VANTREL_HAS_LOG_LISTS_IN_ONE_CALL
    Q_PROPERTY(QQmlListProperty<TitrationLogModel> titrationLogList READ titrationLogListProperty NOTIFY valueChanged)
    Q_PROPERTY(QQmlListProperty<StandardisationLogModel> standLogList READ standLogListProperty NOTIFY valueChanged)
    Q_PROPERTY(QQmlListProperty<CalibrationLogModel> calibratoinLogList READ calibrationLogListProperty NOTIFY valueChanged)
    Q_PROPERTY(QQmlListProperty<MeasurementModel> measures READ measuresProperty NOTIFY valueChanged)
#else
    Q_PROPERTY(QQmlListProperty<TitrationLogModel> titrationLogList READ titrationLogListProperty NOTIFY titrationLogListChanged)
    Q_PROPERTY(QQmlListProperty<StandardisationLogModel> standLogList READ standLogListProperty NOTIFY standLogListChanged)
    Q_PROPERTY(QQmlListProperty<CalibrationLogModel> calibratoinLogList READ calibrationLogListProperty NOTIFY calibrationLogListChanged)
    Q_PROPERTY(QQmlListProperty<MeasurementModel> measures READ measuresProperty NOTIFY measuresChanged)
#endif
public:
#if !VANTREL_HAS_LOG_LISTS_IN_ONE_CALL
    // Log fetch: each of the four lists fills from its table, newest first, one entry per tick.
    static constexpr int LogFetchIntervalMs = 10;
#endif
    const QList<TitrationLogModel *> &titrationLogList() const { return m_titrationLogList; }
    const QList<StandardisationLogModel *> &standLogList() const { return m_standLogList; }
    const QList<CalibrationLogModel *> &calibrationLogList() const { return m_calibrationLogList; }
    const QList<MeasurementModel *> &measures() const { return m_measures; }
    QQmlListProperty<TitrationLogModel> titrationLogListProperty();
    QQmlListProperty<StandardisationLogModel> standLogListProperty();
    QQmlListProperty<CalibrationLogModel> calibrationLogListProperty();
    QQmlListProperty<MeasurementModel> measuresProperty();
#if !VANTREL_HAS_LOG_LISTS_IN_ONE_CALL
    // True while a fetch of that kind ("TITRATION", ...) has rows left to load.
    bool isLogFetchRunning(const QString &process) const;
#endif

    // Stored methods without the reserved method, as last counted by a list load.
    int methodCount() const { return m_methodCount; }
    void setMethodCount(int count) { m_methodCount = count; }
    const QList<MethodModel *> &methods() const { return m_methods; }
    const QList<MethodModel *> &methodLogList() const { return m_methodLogList; }
    QQmlListProperty<MethodModel> methodsProperty();
    QQmlListProperty<MethodModel> methodLogListProperty();

public slots:
    // The method library's list (identifier, name, protection), newest created first; no
    // change signal.
    void getMethodsFromDB();
    // The method report's list, each method with its setups; emits valueChanged().
    void getMethodLogListFromDB();
#if VANTREL_HAS_STANDARDISATION_COPY
    // Copies the newest standardisation record of method `from` to method `to`.
    void copyStandardization(int from, int to);
#endif
    // An export has ended: forgets the names of the log files it wrote.
    void exportCompleted() { m_exportedFiles.clear(); }

#if VANTREL_HAS_LOG_LISTS_IN_ONE_CALL
    // Each reads its whole log, newest first, into a new list, puts it in place of the held
    // one, emits valueChanged() once and then frees the former entries.
    void getTitrationLogListFromDb();
    void getStandardizationLogListFromDb();
    void getcalibrationLogListFromDb();
    void getMeasurementLogListFromDb();
#else
    // Starts the load of one log list: "TITRATION", "STANDARDIZATION", "CALIBRATION" or
    // "MEASUREMENT". The list is emptied at once; its former entries are freed when the load
    // ends.
    void startLogFetch(QString process);
#endif
    // Rows of one log table: 1 titration, 2 standardisation, 3 calibration, 4 measurement; any
    // other kind answers the previous count.
    int logMethods(int kind);
    // True when any of the four logs holds an entry.
    bool checkDB();
#if VANTREL_HAS_LOG_DELETE_RUN_RECORDS
    // Each empties its log with the records that only it refers to; the emptied tables number
    // from 1 again. True when the deletion was committed; on false nothing was deleted.
#else
    // Each empties its log and its reports; the runs behind it stay, numbering goes on and the
    // loaded list is not reloaded. The answer is always true.
#endif
    bool deleteTitrationLog();
    bool deleteTitrantLog();
    bool deleteCalibrationLog();
    bool deleteMeasurementLog();
#if VANTREL_HAS_DIRECT_MEASURE_RECORDS
    // Empties the titration, standardisation and measurement logs (nothing else).
    void deleteLogs();
#endif

signals:
#if !VANTREL_HAS_LOG_LISTS_IN_ONE_CALL
    void titrationLogListChanged();
#endif
    // Declared for the main window; nothing in the back end sends it.
    void exportQueryError(QVariant text, QVariant iserr);
#if !VANTREL_HAS_LOG_LISTS_IN_ONE_CALL
    void standLogListChanged();
    void calibrationLogListChanged();
    void measuresChanged();
#endif

private:
    enum LogKind { TitrationLog, StandardisationLog, CalibrationLog, MeasurementLog, LogKinds };
#if VANTREL_HAS_LOG_LISTS_IN_ONE_CALL
    // Runs the log's query and builds one entry per row with `load`.
    template <typename T, typename Load>
    QList<T *> readWholeLog(const char *where, const QString &query, const char *table, Load load);
    // The new list replaces `list`, valueChanged() follows, then the former entries are freed.
    template <typename T>
    void putLogInPlace(QList<T *> &list, const QList<T *> &fresh);
#else
    struct LogFetch
    {
        QTimer *timer = nullptr;
        QList<QSqlRecord> rows;
        int next = 0;
        QList<QObject *> setAside;
    };
    static int logKindOf(const QString &process);
    LogFetch &logFetch(int kind);
    // Appends the next row's entry; with none left, ends the load and frees the set-aside
    // entries.
    void logFetchStep(int kind);
    // Drops what a running load of that kind still had to read (its rows were deleted).
    void cancelLogFetch(int kind);
#endif
#if VANTREL_HAS_LOG_DELETE_RUN_RECORDS
    // Sets each table's identifier sequence to its highest remaining id, or removes it for an
    // empty table, so that numbering goes on from what is left.
    static bool resetSquenceIds(const QStringList &tables);
    // Removes the tables' sequences (for emptied tables: numbering restarts at 1).
    static bool removeSequences(const QStringList &tables);
    // The statements, the sequence updates and one step of that log's load, in one
    // transaction; a running load of that log is dropped first.
    bool deleteLog(const char *where, int kind, const QVector<PropertyRow::Statement> &statements,
                   const QStringList &resetTables, const QStringList &emptiedTables);
#else
    static bool deleteLogStatements(const QStringList &statements);
#endif

#if !VANTREL_HAS_LOG_LISTS_IN_ONE_CALL
    std::array<LogFetch, LogKinds> m_logFetch;
#endif
    QList<TitrationLogModel *> m_titrationLogList;
    QList<StandardisationLogModel *> m_standLogList;
    QList<CalibrationLogModel *> m_calibrationLogList;
    QList<MeasurementModel *> m_measures;
    int m_lastLogCount = 0;

    QList<MethodModel *> m_methods;
    QList<MethodModel *> m_methodLogList;
    int m_methodCount = 0;
    QStringList m_exportedFiles;

    // ======================================================================================
    // Log files and report controller
    // ======================================================================================
public:
    // The one report controller, made at the end of the legacy start (lives for the process).
    ReportController *reportController() const { return m_reportController; }
    // Hands the instrument model text to the report controller.
    void setReportControllerParameter();

private:
    ReportController *m_reportController = nullptr;
};
