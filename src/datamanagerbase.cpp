#include "datamanagerbase.h"

#include "appversion.h"
#include "vantrel_release.h"
#include "reportcontroller.h"

#include "clock.h"
#include "logmanager.h"
#include "cmeasurementcontext.h"
#include "dbtext.h"
#include "directmeasuremodel.h"
#include "electrodesetupmodel.h"
#include "calibrationlogmodel.h"
#include "measurementlogmodel.h"
#include "mkaadditionmodel.h"
#include "mkatitrationcyclemodel.h"
#include "titrationcyclemodel.h"
#include "methodmodel.h"
#include "namevaluemaps.h"
#include "setupmodel.h"
#include "sysinfomodel.h"
#include "standardisationlogmodel.h"
#include "titrantsetupmodel.h"
#include "titrationlogmodel.h"
#include "titrationsetupmodel.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLocale>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTimer>

namespace {
DataManagerBase *g_dm = nullptr;
const QString ModelNo = QStringLiteral("Q5d");
const QString ModelString = QStringLiteral("Pyxen Line Q5d All-in-One");
} // namespace

// --- Singleton and construction ------------------------------------------------------------

DataManagerBase *DataManagerBase::dmPtr()
{
    if (!g_dm)
        g_dm = new DataManagerBase;
    return g_dm;
}

void DataManagerBase::destroyInstance()
{
    delete g_dm;
    g_dm = nullptr;
}

DataManagerBase::DataManagerBase()
    : DataManager(nullptr)
{
    // The system information comes first: the settings and every later step read it.
    m_sysInfoModel = new SysInfoModel(this);
    m_sysInfoModel->load();
    connect(this, &DataManagerBase::temperatureDataAvailable, this,
            &DataManagerBase::qmlTemperatureDataAvailable);
    DataManagerLegacyInit();
    // The titration log asks the data manager, which keeps the pages' flag up to date.
    TitrationLogModel::setStandardisedCheck([this](int methodId) {
        getStandardizedFetch(methodId);
        return m_isStandardizedVal;
    });
}

DataManagerBase::~DataManagerBase()
{
    TitrationLogModel::setStandardisedCheck(nullptr);
    clearCalibration();
    if (g_dm == this)
        g_dm = nullptr;
}

void DataManagerBase::DataManagerLegacyInit()
{
    // 1. The method model with its electrode, titrant and titration setups.
    m_methodModel = new MethodModel(this);

    // 2. The instrument settings.
    m_setupModel = new SetupModel(this);

    // 3. The titration run record, handed to the method model (setTitrationModel).
    m_titrationModel = new TitrationModel(this);

#if VANTREL_HAS_DIRECT_MEASURE_RECORDS
    // The direct-measure record (no parent: it lives for the process); it creates its table
    // and loads or writes the first row now.
    m_directMeasureModel = new DirectMeasureModel();
#endif

    // 4. The live direct-measurement record.
    m_measurementModel = new MeasurementModel(this);

    // 5. The live calibration point.
    m_calibrationCycleModel = new CalibrationCycleModel(this);

    // 6. Start values.
    setRawTemperatureCelcius(NoProbeThreshold);
#if VANTREL_HAS_MSP_VERSION_TRANSLATED
    DataManager::setMspVersion(QStringLiteral(QT_TRANSLATE_NOOP("DataManagerBase", "Unknown Version")));
#else
    DataManager::setMspVersion(QStringLiteral("Unknown Version"));
#endif
    DataManager::setMfgSerialNum(QStringLiteral("Unknown"));

    // 7. The titration log files ("logFiles/titrationLogs", "logFiles/rawTitrationLogs").
    titrationLogFile = new LogManager(this);
    titrationLogFile->setLogfileBasename(QStringLiteral("titration"));
    titrationLogFile->setLogfileDir(QStringLiteral("logFiles/titrationLogs"));
    rawTitrationLogFile = new LogManager(this);
    rawTitrationLogFile->setLogfileBasename(QStringLiteral("rawTitration"));
    rawTitrationLogFile->setLogfileDir(QStringLiteral("logFiles/rawTitrationLogs"));

    // 8. The version of the page set.
    m_titrationQmlVersion = QString::fromLatin1(kAppVersion);

    // 9. The current method and the method list.
    loadStartupMethod();
    getMethodsFromDB();

    // 10. The build number.
    m_buildNumber = QStringLiteral(VANTREL_BUILD_NUMBER);

    // 11. The report controller (no parent: it lives for the process).
    m_reportController = new ReportController();

    // 12. The instrument model.
    updateProdType(m_sysInfoModel->productType());
}

void DataManagerBase::setReportControllerParameter()
{
    if (m_reportController)
        m_reportController->setTitratorModelString(titratorModelString());
}

// --- Clock for the pages -------------------------------------------------------------------

QDateTime DataManagerBase::currentDateTime() const
{
    return Clock::now();
}

// --- Method and setup models --------------------------------------------------------------

ElectrodeSetupModel *DataManagerBase::electrodeSetupModel() const
{
    return m_methodModel->electrodeSetupModel();
}

TitrantSetupModel *DataManagerBase::titrantSetupModel() const
{
    return m_methodModel->titrantSetupModel();
}

TitrationSetupModel *DataManagerBase::titrationSetupModel() const
{
    return m_methodModel->titrationSetupModel();
}

void DataManagerBase::loadStartupMethod()
{
    if (!MethodModel::ensureReservedMethod())
        qWarning() << "DataManagerBase: the reserved method could not be stored";
    MethodModel::hashClearPasswords();
    int id = m_setupModel ? m_setupModel->currentMethodId() : MethodModel::ReservedId;
    if (id == MethodModel::ReservedId || !MethodModel::exists(id)) {
        const int recent = MethodModel::mostRecentlyUpdatedId();
        id = recent > 0 ? recent : int(MethodModel::ReservedId);
    }
    if (!m_methodModel->loadFromDb(id)) {
        qWarning() << "DataManagerBase: method" << id << "could not be loaded; the defaults stay";
        return;
    }
    if (m_setupModel)
        m_setupModel->setCurrentMethodId(id);
    qDebug() << "DataManagerBase: current method" << id;
}

void DataManagerBase::reInitializeMethodModel(int methodId)
{
    if (m_methodModel->loadFromDb(methodId)) {
        if (m_setupModel)
            m_setupModel->setCurrentMethodId(methodId);
    } else {
        qWarning() << "DataManagerBase: no method" << methodId << "to load";
    }
    getMethodsFromDB();
    emit valueChanged();
}

// --- Versions, identity and instrument model -----------------------------------------------

QString DataManagerBase::appVersionNumber() const
{
    QString number = QStringLiteral(VANTREL_BUILD_NUMBER);
    number.remove(QRegularExpression(QStringLiteral("-g.*")));
    return number;
}

QString DataManagerBase::getMspVersion() const
{
#if VANTREL_HAS_MSP_VERSION_TRANSLATED
    return QCoreApplication::translate("DataManagerBase", mspVersion().toUtf8().constData());
#else
    return mspVersion();
#endif
}

void DataManagerBase::getLoadedMspVersion()
{
    m_mspQmlVersion = getMspVersion();
    emit valueChanged();
}

void DataManagerBase::setMfgSerialNum(const QString &serial)
{
    if (m_setupModel)
        m_setupModel->setMfgSerialNo(serial);
    DataManager::setMfgSerialNum(serial);
}

void DataManagerBase::saveSlaveIdentity(const QString &version, const QString &serial)
{
    if (!m_sysInfoModel)
        return;
    m_sysInfoModel->setMspVersion(version);
    m_sysInfoModel->setMfgSerialNum(serial);
}

void DataManagerBase::setTitrationCoreVersion(const QString &version)
{
    m_titrationCoreVersion = version;
}

void DataManagerBase::updateProdType(const QString &productType)
{
    if (!productType.isEmpty() && productType != ModelNo)
        qWarning().noquote() << "DataManagerBase: unknown product type" << productType << "- using" << ModelNo;
    if (m_titratorModelNo != ModelNo) {
        m_titratorModelNo = ModelNo;
        emit titratorModelNoChanged();
    }
    if (m_titratorModelString != ModelString) {
        m_titratorModelString = ModelString;
        emit titratorModelStringChanged();
    }
    // The live measurement record creates its table and loads its settings row.
    if (m_measurementModel)
        m_measurementModel->createMeasurementTableAndLoadModel();
    setReportControllerParameter();
}

// --- Probe temperature ---------------------------------------------------------------------

float DataManagerBase::temperatureOffset() const
{
    return m_setupModel ? m_setupModel->getTemperatureOffset() : 0.0f;
}

float DataManagerBase::manualTemperature() const
{
    return m_setupModel ? m_setupModel->temperatureInput() : 25.0f;
}

int DataManagerBase::buretteSize() const
{
    return m_setupModel ? m_setupModel->buretteSize() : DataManager::buretteSize();
}

int DataManagerBase::tempDisplayBrightness() const
{
    return m_setupModel ? m_setupModel->tempDisplayBrightness() : DataManager::tempDisplayBrightness();
}

void DataManagerBase::qmlTemperatureDataAvailable(float celsius)
{
    m_probeTemp = celsius;
    emit probeTempChanged();
}


// --- Run records: measurement, calibration and calibration points ---------------------------

QQmlListProperty<CalibrationCycleModel> DataManagerBase::calibrationcycles()
{
    return QQmlListProperty<CalibrationCycleModel>(
        this, &m_calibrationCycles,
        [](QQmlListProperty<CalibrationCycleModel> *list) {
            return static_cast<QList<CalibrationCycleModel *> *>(list->data)->size();
        },
        [](QQmlListProperty<CalibrationCycleModel> *list, int i) {
            return static_cast<QList<CalibrationCycleModel *> *>(list->data)->value(i);
        });
}

void DataManagerBase::clearCalibration()
{
    qDeleteAll(m_calibrationCycles);
    m_calibrationCycles.clear();
    delete m_calibrationModel;
    m_calibrationModel = nullptr;
}

namespace {
// When a calibration point was taken, as the calibration pages show it: "21/12/2026 | 10:41 AM".
QString pointTimestamp()
{
    return QLocale::c().toString(Clock::now(), QStringLiteral("dd/MM/yyyy | hh:mm a")).toUpper();
}
} // namespace

void DataManagerBase::updateCalibrationPoint(float fmV, float pH, float Buff, float Slope,
                                             float Offset, float Temp)
{
    auto *point = new CalibrationCycleModel(this);
    point->setCalValue(pH);
    point->setSlope(Slope);
    point->setVoltage(fmV);
    point->setOffset(Offset);
    point->setBuffer(Buff);
    point->setTemperature(Temp);
    point->setTimestamp(pointTimestamp());
    point->setTemperatureMode(temperatureProbePresent() ? QStringLiteral("ATC") : QStringLiteral("MAN"));
    point->setResolution(m_calibrationCycleModel->resolution());
    point->setCycleNo(m_calibrationCycles.size() + 1);
    m_calibrationCycles.append(point);
}

namespace {
// The points stored for a calibration, in the order they were taken, numbered from 1.
QList<CalibrationCycleModel *> loadCalibrationPoints(int calibrationId, QObject *parent)
{
    QList<CalibrationCycleModel *> points;
    QSqlQuery query;
    query.prepare(QStringLiteral("SELECT * FROM calibrationCycleTable WHERE calibrationID = :calId "
                                 "ORDER BY datetime(mcreatedAt)"));
    query.bindValue(QStringLiteral(":calId"), QString::number(calibrationId));
    if (!query.exec())
        return points;
    while (query.next()) {
        auto *point = new CalibrationCycleModel(parent);
        point->loadFromRecord(query.record());
        point->setCycleNo(points.size() + 1);
        points.append(point);
    }
    return points;
}
} // namespace

void DataManagerBase::loadLastCalibration(const QString &probeType, const QString &iseType)
{
    clearCalibration();
    const QSqlRecord newest = CalibrationModel::newestStored(probeType, iseType);
    if (newest.isEmpty())
        return;
    m_calibrationModel = new CalibrationModel(this);
    m_calibrationModel->loadFromRecord(newest);
    m_calibrationCycles = loadCalibrationPoints(m_calibrationModel->id(), this);
}

bool DataManagerBase::getCalibrationCyclesFromDb(int calId)
{
    clearCalibration();
    m_calibrationModel = new CalibrationModel(this);
    QSqlQuery query;
    query.prepare(QStringLiteral("SELECT * FROM calibrationTable WHERE id = :id"));
    query.bindValue(QStringLiteral(":id"), calId);
    if (!query.exec() || !query.next()) {
        qDebug() << "DataManagerBase: no stored calibration" << calId;
        return false;
    }
    m_calibrationModel->loadFromRecord(query.record());
    m_calibrationCycles = loadCalibrationPoints(calId, this);
    return true;
}

void DataManagerBase::startCalibration(const CalibrationSource &source)
{
    clearCalibration();
    m_calibrationModel = new CalibrationModel(this);
    m_calibrationModel->setElectrodeName(source.electrodeName);
    m_calibrationModel->setElectrodeType(source.electrodeType);
    m_calibrationModel->setBufferGroup(source.bufferGroup);
    m_calibrationModel->setResolution(source.resolution);
    m_calibrationModel->setIseType(source.iseType);
    m_calibrationModel->setSignificantDigits(source.significantDigits);
    m_calibrationModel->setDirectMeasureUnit(source.directMeasureUnit);
    m_calibrationModel->setIsCalibrationRunning(true);
}

void DataManagerBase::initiateCalibrationModelFromMeasure()
{
    const MeasurementModel &m = *m_measurementModel;
    startCalibration({m.sensorName(), m.readMode(), m.bufferGroup(), m.resolution(), m.iseType(),
                      m.significantDigits(), m.directMeasurementUnit()});
}

void DataManagerBase::initiateCalibrationModelFromTitration()
{
    const ElectrodeSetupModel &e = *electrodeSetupModel();
    startCalibration({e.electrodeName(), e.electrodeType(), e.bufferGroup(), e.resolution(), e.iseType(),
                      e.significantDigits(), e.directMeasureUnit()});
    qDebug() << "DataManagerBase: calibration from the method:" << e.electrodeType() << e.iseType();
}

void DataManagerBase::getLastCalibrationTimeForTitration()
{
    if (electrodeSetupModel()->electrodeType() != QLatin1String("pH")) {
        m_lastTitrationCalVisible = false;
        return;
    }
    m_lastTitrationCalibrationTime = m_setupModel->pHLastCalibrationTime();
    m_lastTitrationCalAvg = SHOWN_TEXT("DataManagerBase", "%1% Avg Slope")
                                .arg(QString::number(m_setupModel->pHLastCalibrationAvg(), 'f', 1));
    m_lastTitrationCalVisible = m_lastTitrationCalibrationTime.isValid();
}

bool DataManagerBase::insertCalibrationValue()
{
    if (!m_calibrationModel) {
        qDebug() << "DataManagerBase: no calibration to store";
        return false;
    }
    if (!m_calibrationModel->setCalibrationValues(false, m_calibrationCycles, QStringLiteral("INSERT")))
        return false;
    // The current method's electrode is now calibrated: its calibration prompt and the
    // measurement screen's last-calibration line follow.
    const ElectrodeSetupModel &e = *electrodeSetupModel();
    if (m_calibrationModel->calibrates(e.electrodeType(), e.iseType())
        && !m_methodModel->recordCalibration(m_calibrationModel->mcreatedAt()))
        qWarning() << "DataManagerBase: the method's last calibration is not kept in its row";
    return true;
}

bool DataManagerBase::insertATCCalibrationValues(float probeTemperature, float tempInputATC, float offset)
{
    clearCalibration();
    auto *point = new CalibrationCycleModel(this);
    point->setCalValue(probeTemperature);
    point->setTemperature(tempInputATC);
    point->setOffset(offset);
    point->setTimestamp(pointTimestamp());
    m_calibrationCycles.append(point);
    m_calibrationModel = new CalibrationModel(this);
    m_calibrationModel->setElectrodeType(QStringLiteral("ATC"));
    return m_calibrationModel->setCalibrationValues(false, m_calibrationCycles, QStringLiteral("INSERT"));
}

// --- Device mode and the current method's parameters for the titrator core -----------------

namespace {
const float NotThisMode = -999.0f;

int processControlIndex(const QString &text)
{
    return NameValueMaps::valueOf(NameValueMaps::titrationProcessCtrlMap(), text, 0, "titrationProcessCtrlMap");
}

// An unknown technique text gives the millivolt curve (any value other than 0 and 3).
int techniqueIndex(const QString &text)
{
    return NameValueMaps::valueOf(NameValueMaps::titrationTechniqueMap(), text, 1, "titrationTechniqueMap");
}
} // namespace

void DataManagerBase::setBlankTitrationMode(bool blank)
{
    qDebug() << "blankTitrationMode" << blank;
    m_blankTitrationMode = blank;
}

int DataManagerBase::getTitrationTechnique() const
{
    if (inTitration()) {
        if (electrodeSetupModel()->electrodeType() == QLatin1String("ISE-MKA"))
            return 3;
        return techniqueIndex(titrationSetupModel()->titrationTechnique());
    }
    if (inStandardization())
        return techniqueIndex(titrantSetupModel()->standTechnique());
    return 0;
}

int DataManagerBase::getTitrationProcessCtrl() const
{
    if (inTitration()) {
        if (m_blankTitrationMode && !titrationSetupModel()->isBackTitration())
            return 2;
        return processControlIndex(titrationSetupModel()->titrationProcessControl());
    }
    if (inStandardization())
        return processControlIndex(titrantSetupModel()->standProcessControl());
    return 0;
}

int DataManagerBase::getMKAProcessCtrl() const
{
    return processControlIndex(titrationSetupModel()->mkaProcessControl());
}

int DataManagerBase::getElectrode() const
{
    return NameValueMaps::electrodeIndex(electrodeSetupModel()->electrodeType(), electrodeSetupModel()->iseType());
}

int DataManagerBase::getNoOfEndpoints() const
{
    if (inTitration())
        return m_blankTitrationMode ? 1 : titrationSetupModel()->noOfEndPoints();
    if (inStandardization())
        return m_blankTitrationMode ? 1 : titrantSetupModel()->noOfEndPoints();
    return int(NotThisMode);
}

float DataManagerBase::getEndpointValue_First() const
{
    if (inTitration())
        return titrationSetupModel()->endPointValues();
    return inStandardization() ? titrantSetupModel()->endPointsValues() : NotThisMode;
}

float DataManagerBase::getEndpointValue_Second() const
{
    if (inTitration())
        return titrationSetupModel()->endPointValues_Second();
    return inStandardization() ? titrantSetupModel()->endPointsValueSecond() : NotThisMode;
}

float DataManagerBase::getEndpointValue_Third() const
{
    if (inTitration())
        return titrationSetupModel()->endPointValues_Third();
    // the titrant setup has two end points: its second answers for the third
    return inStandardization() ? titrantSetupModel()->endPointsValueSecond() : NotThisMode;
}

float DataManagerBase::getPreDoseTitrantVolume() const
{
    if (inTitration()) {
        if (m_blankTitrationMode && !titrationSetupModel()->isBackTitration())
            return 0.0f;
        return titrationSetupModel()->preDoseTitrantVolume();
    }
    return inStandardization() ? titrantSetupModel()->preDoseTitrantVolume() : NotThisMode;
}

float DataManagerBase::getTitratrationOrStandardardizationMaxVolmL() const
{
    if (inTitration())
        return titrationSetupModel()->maxTotalTitrantVolume();
    return inStandardization() ? titrantSetupModel()->maxTotalVolume() : 0.0f;
}

float DataManagerBase::getTitratrationOrStandardardizationPreStir() const
{
    if (inTitration())
        return titrationSetupModel()->preStirDuration();
    return inStandardization() ? titrantSetupModel()->preStirDuration() : 0.0f;
}

float DataManagerBase::getDeltaE() const
{
    if (inTitration())
        return titrationSetupModel()->deltaE();
    return inStandardization() ? titrantSetupModel()->deltaE() : NotThisMode;
}

float DataManagerBase::getDeltaVmin() const
{
    if (inTitration())
        return titrationSetupModel()->deltaVmin();
    return inStandardization() ? titrantSetupModel()->deltaVmin() : NotThisMode;
}

float DataManagerBase::getDeltaVmax() const
{
    if (inTitration())
        return titrationSetupModel()->deltaVmax();
    return inStandardization() ? titrantSetupModel()->deltaVmax() : NotThisMode;
}

float DataManagerBase::getStabilityCriteria() const
{
    if (inTitration())
        return titrationSetupModel()->stablityCriteria();
    return inStandardization() ? titrantSetupModel()->stablityCriteria() : NotThisMode;
}

int DataManagerBase::gettMin() const
{
    if (inTitration())
        return titrationSetupModel()->tMin();
    return inStandardization() ? titrantSetupModel()->tMin() : int(NotThisMode);
}

int DataManagerBase::gettMax() const
{
    if (inTitration())
        return titrationSetupModel()->tMax();
    return inStandardization() ? titrantSetupModel()->tMax() : int(NotThisMode);
}

int DataManagerBase::getThreshold() const
{
    if (inTitration())
        return titrationSetupModel()->threshold();
    return inStandardization() ? titrantSetupModel()->threshold() : int(NotThisMode);
}

int DataManagerBase::getIndexOfStirSpeed() const
{
    static const QStringList speeds{QStringLiteral("Very Slow"), QStringLiteral("Slow"), QStringLiteral("Medium"),
                                    QStringLiteral("Fast"), QStringLiteral("Very Fast")};
    const QString speed = inTitration() ? titrationSetupModel()->stirSpeed() : titrantSetupModel()->stirSpeed();
    return speeds.indexOf(speed) + 1; // "No Stirring" and unknown texts: 0
}

QString DataManagerBase::titrationDisplayUnits() const
{
    return titrationSetupModel()->displayUnits();
}

float DataManagerBase::totalSolutionVolume() const
{
    return titrationSetupModel()->totalSolutionVolume();
}

float DataManagerBase::sampleAmountForResult() const
{
    return titrationSetupModel()->sampleAmountForResult();
}

#if VANTREL_HAS_MKA_SAMPLE_AS_VOLUME
float DataManagerBase::sampleAmountAsVolume() const
{
    return titrationSetupModel()->sampleAmountAsVolume();
}
#endif

float DataManagerBase::mkaProcessControlConstant() const
{
    return titrationSetupModel()->mkaProcessControlConstant();
}

float DataManagerBase::mkaProcessControlMeasurement() const
{
    return titrationSetupModel()->mkaProcessControlMeasurement();
}

float DataManagerBase::mkaProcessControlPrecision() const
{
    return titrationSetupModel()->mkaProcessControlPrecision();
}

QString DataManagerBase::blankRequired() const
{
    return titrationSetupModel()->blankRequired();
}

float DataManagerBase::blankRequiredValue() const
{
    return titrationSetupModel()->blankRequiredValue();
}

float DataManagerBase::convertToResultUnits(float molar) const
{
    return titrationSetupModel()->convertToResultUnits(molar);
}

float DataManagerBase::titrantConcentrationMolar() const
{
    return titrantSetupModel()->titrantConcentrationMolar();
}

QString DataManagerBase::titrationSetupText(const char *property) const
{
    return titrationSetupModel()->property(property).toString();
}

float DataManagerBase::millivoltsToPH(float mV) const
{
    if (!m_MeasContext)
        return DataManager::millivoltsToPH(mV);
    m_MeasContext->SetTemperatuteDegreC(double(getTemperature()));
    m_MeasContext->SetInsoPotentialPoint(7);
    m_MeasContext->SetRawMv(double(mV));
    m_MeasContext->UpdateMeasurement();
    return float(m_MeasContext->GetMeasuredValue());
}

double DataManagerBase::phToMillivolts(float pH) const
{
    if (!m_MeasContext)
        return DataManager::phToMillivolts(pH);
    return m_MeasContext->Get_Mv_From_pH(double(pH), double(getTemperature()));
}

DataManager::ProbeSettings DataManagerBase::electrodeProbe() const
{
    const ElectrodeSetupModel *e = electrodeSetupModel();
    ProbeSettings p;
    p.probeType = e->electrodeType();
    p.iseType = e->iseType();
    p.resolution = e->resolution();
    p.significantDigits = e->significantDigits();
    p.bufferGroup = e->bufferGroup();
    p.directMeasureUnit = e->directMeasureUnit();
    return p;
}

DataManager::ProbeSettings DataManagerBase::measurementProbe() const
{
    ProbeSettings p;
    p.probeType = m_measurementModel->readMode();
    p.iseType = m_measurementModel->iseType();
    p.resolution = m_measurementModel->resolution();
    p.significantDigits = m_measurementModel->significantDigits();
    p.bufferGroup = m_measurementModel->bufferGroup();
    p.directMeasureUnit = m_measurementModel->directMeasurementUnit();
    return p;
}

bool DataManagerBase::calibrationProbe(ProbeSettings *settings) const
{
    if (!m_calibrationModel)
        return false;
    if (settings) {
        settings->probeType = m_calibrationModel->electrodeType();
        settings->iseType = m_calibrationModel->iseType();
        settings->resolution = m_calibrationModel->resolution();
        settings->significantDigits = m_calibrationModel->significantDigits();
        settings->bufferGroup = m_calibrationModel->bufferGroup();
        settings->directMeasureUnit = m_calibrationModel->directMeasureUnit();
    }
    return true;
}

QVector<DataManager::CalibrationPoint> DataManagerBase::calibrationPoints() const
{
    QVector<CalibrationPoint> points;
    for (const CalibrationCycleModel *c : m_calibrationCycles) {
        CalibrationPoint p;
        p.voltage = c->voltage();
        p.slope = c->slope();
        p.offset = c->offset();
        p.temperature = c->temperature();
        p.buffer = c->buffer();
        p.calValue = c->calValue();
        points.append(p);
    }
    return points;
}

float DataManagerBase::calibrationAvgSlope() const
{
    return m_calibrationModel ? float(m_calibrationModel->avgSlope()) : DataManager::calibrationAvgSlope();
}

// Without a calibration record there is nothing to update: the reading goes on unchanged.
void DataManagerBase::setCalibrationAvgSlope(float value)
{
    if (m_calibrationModel)
        m_calibrationModel->setAvgSlope(double(value));
}

void DataManagerBase::setCalibrationStability(bool stable)
{
    if (m_calibrationModel)
        m_calibrationModel->setStability(stable);
}

void DataManagerBase::setMeasurementReading(float scaled, float mV, bool stable)
{
    m_measurementModel->setScaledValue(scaled);
    m_measurementModel->setMV(mV);
    m_measurementModel->setStability(stable);
    setReadingTemperature(getTemperature());
}

void DataManagerBase::setReadingTemperature(float celsius)
{
    // The temperature of the reading and where it comes from (probe or manual input); the ATC
    // flag goes last, its change signal announces the whole reading to the reading screen.
    m_measurementModel->setTemp(celsius);
    m_measurementModel->setIsATC(temperatureProbePresent());
}

void DataManagerBase::setMeasureMessage(const QString &message)
{
    m_measurementModel->setMeasureMessage(message);
}

void DataManagerBase::setLivePointCalValue(float value)
{
    m_calibrationCycleModel->setCalValue(value);
}

void DataManagerBase::setLivePointVoltage(float mV)
{
    m_calibrationCycleModel->setVoltage(mV);
}

// --- Titration results and run flags --------------------------------------------------------

int DataManagerBase::titrationCycleCount() const
{
    return m_titrationModel->titrationCyclesCount();
}

void DataManagerBase::clearMethodChangedFlags()
{
    electrodeSetupModel()->setIsElectrodeChanged(false);
    titrantSetupModel()->setIsTitrantChanged(false);
    titrationSetupModel()->setIsTitrationChanged(false);
}

void DataManagerBase::addCurvePoint(double volumeMl, float reading)
{
    qDebug() << "Titration mode started titration Id " << m_titrationModel->id();
    m_titrationModel->setDirectMeasureData();
    m_titrationModel->setMethodId(m_methodModel->id());
    TitrationCycleModel *cycle = m_titrationModel->currentTitrationCycle();
    if (!cycle)
        return;
    cycle->setCycleNo(m_titrationModel->cycleno());
    qDebug() << "cycle no " << m_titrationModel->cycleno();
    if (volumeMl == 0.0)
        cycle->setInitialpH(DbText::number(double(getScaledVal())));
    cycle->setSampleId(titrationSetupModel()->sampleID());
    cycle->setTitrationId(m_titrationModel->id());
    cycle->addPoint(float(volumeMl), reading, electrodeSetupModel()->resolution(), titrationSetupModel()->displayUnits());
}

void DataManagerBase::setEpResult2(float value)
{
    DataManager::setEpResult2(value);
    m_titrationModel->updateEndPointValues(epResult1(), epResult2());
}

void DataManagerBase::titrationCompleted()
{
    qDebug() << "Titration Completed" << deviceMode();
    const std::array<double, 3> ul = getResultArray();
    const QVector<double> ml{ul[0] / 1000.0, ul[1] / 1000.0, ul[2] / 1000.0};
    const ConcentrationCalc::CycleResults r = m_methodModel->completeTitration(ml, deviceMode(), m_blankTitrationMode);
    m_titrationModel->applyCycleResults(r, inStandardization() || m_blankTitrationMode);
}

void DataManagerBase::getMeasureFromDB()
{
    if (!m_measurementModel->loadNewestStored())
        qDebug() << "DataManagerBase: no stored measurement settings";
    if (m_measure)
        m_measure->deleteLater();
    m_measure = new MeasurementModel(this);
    emit valueChanged();
}

// --- Log lists, log deletion and method lists ----------------------------------------------

QQmlListProperty<MethodModel> DataManagerBase::methodsProperty()
{
    return QQmlListProperty<MethodModel>(this, &m_methods);
}

QQmlListProperty<MethodModel> DataManagerBase::methodLogListProperty()
{
    return QQmlListProperty<MethodModel>(this, &m_methodLogList);
}

void DataManagerBase::initializeTitration()
{
    m_titrationModel->setTitrationCycles({});
    emit valueChanged();
}

void DataManagerBase::getMethodsFromDB()
{
    qDeleteAll(m_methods);
    m_methods = MethodModel::readMethods(QString(), false, this);
    m_methodCount = m_methods.size();
}

void DataManagerBase::getMethodLogListFromDB()
{
    qDeleteAll(m_methodLogList);
    m_methodLogList = MethodModel::readMethods(QString(), true, this);
    m_methodCount = m_methodLogList.size();
    emit valueChanged();
}

#if VANTREL_HAS_STANDARDISATION_COPY
void DataManagerBase::copyStandardization(int from, int to)
{
    PropertyRow::execAll(
        "DataManagerBase::copyStandardization",
        {{"titrationTable",
          "INSERT INTO titrationTable (titrationType, titrationDateTime, methodName, titrantName,"
          " titrantPercentage, sensorName, cycleno, mcreatedAt, methodId, mupdatedAt)"
          " SELECT titrationType, titrationDateTime, methodName, titrantName, titrantPercentage,"
          " sensorName, cycleno, mcreatedAt, :to, :now FROM titrationTable"
          " WHERE methodId = :from AND titrationType = 'Standardization'"
          " ORDER BY datetime(mcreatedAt) DESC, mcreatedAt DESC, id DESC LIMIT 1",
          {{QStringLiteral(":to"), to},
           {QStringLiteral(":from"), from},
           {QStringLiteral(":now"), DbText::dateTime(Clock::now())}}}});
}
#endif

// --- Stored cycles of a run ------------------------------------------------------------------

namespace {
template <typename T>
void replaceOwned(QList<T *> &list, const QList<T *> &loaded, QObject *owner)
{
    qDeleteAll(list);
    list = loaded;
    for (T *record : list)
        record->setParent(owner);
}
} // namespace

QQmlListProperty<TitrationCycleModel> DataManagerBase::titrationcycles()
{
    if (m_cyclesFromLog) {
        m_cyclesFromLog = false;
        m_cyclesRead = m_loggedCycles;
    } else {
        m_cyclesRead = m_titrationModel->titrationCycles();
    }
    return QQmlListProperty<TitrationCycleModel>(this, &m_cyclesRead);
}

QQmlListProperty<MKATitrationCycleModel> DataManagerBase::mkaTitrationCycle()
{
    return QQmlListProperty<MKATitrationCycleModel>(this, &m_mkaCycles);
}

QQmlListProperty<MKAadditionModel> DataManagerBase::mkaAdditionCycle()
{
    return QQmlListProperty<MKAadditionModel>(this, &m_mkaAdditions);
}

void DataManagerBase::getTitrationCycleLogFromDb(int titrationId)
{
    m_cyclesRead.clear();
    replaceOwned(m_loggedCycles, TitrationCycleModel::loadForRun(titrationId), this);
    m_cyclesFromLog = true;
}

void DataManagerBase::getMKAtitrationCycleFromDB(int titrationId)
{
    replaceOwned(m_mkaCycles, MKATitrationCycleModel::loadForRun(titrationId), this);
}

void DataManagerBase::getMKAadditionFromDB(int titrationId)
{
    replaceOwned(m_mkaAdditions, MKAadditionModel::loadForRun(titrationId), this);
}

// --- Standardisation state ------------------------------------------------------------------

void DataManagerBase::getStandardizedFetch(int id)
{
    const bool standardised = TitrationModel::isMethodStandardised(id);
    if (standardised == m_isStandardizedVal)
        return;
    m_isStandardizedVal = standardised;
    emit valueChanged();
}

namespace {
// Per log kind: the fetch's process text, its table and its list statement.
struct LogKindInfo
{
    const char *process;
    const char *table;
};
const LogKindInfo LogKindInfos[] = {
    {"TITRATION", "titrationLogTable"},
    {"STANDARDIZATION", "standardisationLogTable"},
    {"CALIBRATION", "calibrationLogTable"},
    {"MEASUREMENT", "measurementLogTable"},
};

// Newest first; entries of the same second in the order they were written, newest first.
QString logListQuery(const char *table)
{
    return QStringLiteral("SELECT * FROM %1 order by datetime(logCreatedAt) DESC, id DESC")
        .arg(QLatin1String(table));
}

int tableRowCount(const char *table)
{
    QSqlQuery q;
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table)))) {
        PropertyRow::logError("DataManagerBase::logMethods", q);
        return 0;
    }
    return q.next() ? q.value(0).toInt() : 0;
}

template <typename T>
QQmlListProperty<T> readOnlyList(QObject *owner, QList<T *> *list)
{
    return QQmlListProperty<T>(owner, list);
}

template <typename T>
void setAsideAll(QList<T *> &list, QList<QObject *> &setAside)
{
    for (T *entry : qAsConst(list))
        setAside << entry;
    list.clear();
}

// One entry of a log list made from its row, owned by the data manager.
template <typename T, typename Load>
void appendEntry(QObject *owner, QList<T *> &list, const QSqlRecord &row, Load load)
{
    auto *entry = new T(owner);
    load(entry, row);
    list << entry;
}
} // namespace

QQmlListProperty<TitrationLogModel> DataManagerBase::titrationLogListProperty()
{
    return readOnlyList(this, &m_titrationLogList);
}

QQmlListProperty<StandardisationLogModel> DataManagerBase::standLogListProperty()
{
    return readOnlyList(this, &m_standLogList);
}

QQmlListProperty<CalibrationLogModel> DataManagerBase::calibrationLogListProperty()
{
    return readOnlyList(this, &m_calibrationLogList);
}

QQmlListProperty<MeasurementModel> DataManagerBase::measuresProperty()
{
    return readOnlyList(this, &m_measures);
}

#if VANTREL_HAS_LOG_LISTS_IN_ONE_CALL
template <typename T, typename Load>
QList<T *> DataManagerBase::readWholeLog(const char *where, const QString &query, const char *table, Load load)
{
    QSqlQuery q;
    QList<T *> fresh;
    if (q.exec(query)) {
        while (q.next())
            appendEntry(this, fresh, q.record(), load);
    } else if (PropertyRow::tableExists(QLatin1String(table))) {
        PropertyRow::logError(where, q);
    }
    return fresh;
}

template <typename T>
void DataManagerBase::putLogInPlace(QList<T *> &list, const QList<T *> &fresh)
{
    const QList<T *> former = list;
    list = fresh;
    emit valueChanged();
    qDeleteAll(former);
}

void DataManagerBase::getTitrationLogListFromDb()
{
    putLogInPlace(m_titrationLogList,
                  readWholeLog<TitrationLogModel>(
                      "DataManagerBase::getTitrationLogListFromDb",
                      QStringLiteral("SELECT * FROM titrationlogtable order by datetime(logCreatedAt) DESC"),
                      "titrationLogTable", [](TitrationLogModel *entry, const QSqlRecord &r) { entry->readRow(r); }));
}

void DataManagerBase::getStandardizationLogListFromDb()
{
    putLogInPlace(m_standLogList,
                  readWholeLog<StandardisationLogModel>(
                      "DataManagerBase::getStandardizationLogListFromDb",
                      QStringLiteral("SELECT * FROM standardisationLogTable order by datetime(logCreatedAt) DESC"),
                      "standardisationLogTable",
                      [](StandardisationLogModel *entry, const QSqlRecord &r) { entry->readRow(r); }));
}

void DataManagerBase::getcalibrationLogListFromDb()
{
    putLogInPlace(m_calibrationLogList,
                  readWholeLog<CalibrationLogModel>(
                      "DataManagerBase::getcalibrationLogListFromDb",
                      QStringLiteral("SELECT id,electrodeSetup_Name,electrodeSetup_Type,methodId,methodName,"
                                     "calibration_Id,calibration_ElectrodeName,calibration_ElectrodeType,"
                                     "logCreatedAt FROM calibrationLogTable order by datetime(logCreatedAt) DESC"),
                      "calibrationLogTable",
                      [](CalibrationLogModel *entry, const QSqlRecord &r) { entry->loadListEntry(r); }));
}

void DataManagerBase::getMeasurementLogListFromDb()
{
    QList<MeasurementModel *> fresh = readWholeLog<MeasurementModel>(
        "DataManagerBase::getMeasurementLogListFromDb",
        QStringLiteral("SELECT *  FROM measurementLogTable order  by datetime(logCreatedAt) DESC"),
        "measurementLogTable", [](MeasurementModel *entry, const QSqlRecord &r) { entry->loadFromLogRecord(r); });
    // Serial numbers count down from the number of entries, the newest first.
    for (int i = 0; i < fresh.size(); ++i)
        fresh.at(i)->setSno(fresh.size() - i);
    putLogInPlace(m_measures, fresh);
}
#else
int DataManagerBase::logKindOf(const QString &process)
{
    for (int kind = 0; kind < LogKinds; ++kind) {
        if (process == QLatin1String(LogKindInfos[kind].process))
            return kind;
    }
    return -1;
}

DataManagerBase::LogFetch &DataManagerBase::logFetch(int kind)
{
    LogFetch &fetch = m_logFetch[size_t(kind)];
    if (!fetch.timer) {
        fetch.timer = new QTimer(this);
        fetch.timer->setInterval(LogFetchIntervalMs);
        connect(fetch.timer, &QTimer::timeout, this, [this, kind] { logFetchStep(kind); });
    }
    return fetch;
}

bool DataManagerBase::isLogFetchRunning(const QString &process) const
{
    const int kind = logKindOf(process);
    if (kind < 0)
        return false;
    const LogFetch &fetch = m_logFetch[size_t(kind)];
    return fetch.timer && fetch.timer->isActive();
}

void DataManagerBase::startLogFetch(QString process)
{
    const int kind = logKindOf(process);
    if (kind < 0) {
        qDebug() << "Error::::Invalid Process Type Selected";
        return;
    }
    LogFetch &fetch = logFetch(kind);
    switch (kind) {
    case TitrationLog:
        setAsideAll(m_titrationLogList, fetch.setAside);
        break;
    case StandardisationLog:
        setAsideAll(m_standLogList, fetch.setAside);
        break;
    case CalibrationLog:
        setAsideAll(m_calibrationLogList, fetch.setAside);
        break;
    default:
        setAsideAll(m_measures, fetch.setAside);
        break;
    }

    fetch.rows.clear();
    fetch.next = 0;
    const QString statement = kind == CalibrationLog ? CalibrationLogModel::listQuery()
                              : kind == MeasurementLog
                                  ? MeasurementLogModel::listQuery()
                                  : logListQuery(LogKindInfos[kind].table);
    QSqlQuery q;
    if (q.exec(statement)) {
        while (q.next())
            fetch.rows << q.record();
    } else if (PropertyRow::tableExists(QLatin1String(LogKindInfos[kind].table))) {
        PropertyRow::logError("DataManagerBase::startLogFetch", q);
    }
    // One timer per log: a fetch started again restarts it, never adds a second step.
    fetch.timer->start();
}

void DataManagerBase::logFetchStep(int kind)
{
    LogFetch &fetch = logFetch(kind);
    if (fetch.next >= fetch.rows.size()) {
        fetch.timer->stop();
        fetch.rows.clear();
        fetch.next = 0;
        qDeleteAll(fetch.setAside);
        fetch.setAside.clear();
        return;
    }
    const QSqlRecord row = fetch.rows.at(fetch.next);
    const int total = fetch.rows.size();
    const int index = fetch.next++;
    const auto readRow = [](auto *entry, const QSqlRecord &r) { entry->readRow(r); };
    switch (kind) {
    case TitrationLog:
        appendEntry(this, m_titrationLogList, row, readRow);
        emit titrationLogListChanged();
        break;
    case StandardisationLog:
        appendEntry(this, m_standLogList, row, readRow);
        emit standLogListChanged();
        break;
    case CalibrationLog:
        appendEntry(this, m_calibrationLogList, row,
                    [](CalibrationLogModel *entry, const QSqlRecord &r) { entry->loadListEntry(r); });
        emit calibrationLogListChanged();
        break;
    default:
        appendEntry(this, m_measures, row, [total, index](MeasurementModel *entry, const QSqlRecord &r) {
            entry->loadFromLogRecord(r);
            entry->setSno(total - index);
        });
        emit measuresChanged();
        break;
    }
}

void DataManagerBase::cancelLogFetch(int kind)
{
    LogFetch &fetch = logFetch(kind);
    fetch.rows.clear();
    fetch.next = 0;
}
#endif

int DataManagerBase::logMethods(int kind)
{
    if (kind >= 1 && kind <= LogKinds)
        m_lastLogCount = tableRowCount(LogKindInfos[kind - 1].table);
    return m_lastLogCount;
}

bool DataManagerBase::checkDB()
{
    for (const LogKindInfo &info : LogKindInfos) {
        if (PropertyRow::tableExists(QLatin1String(info.table)) && tableRowCount(info.table) > 0)
            return true;
    }
    return false;
}

#if VANTREL_HAS_LOG_DELETE_RUN_RECORDS
namespace {
bool sequenceStatement(const char *where, const QString &sql, const QString &table,
                       const QVariant &seq = QVariant())
{
    QSqlQuery q;
    q.prepare(sql);
    q.bindValue(QStringLiteral(":name"), table);
    if (seq.isValid())
        q.bindValue(QStringLiteral(":seq"), seq);
    if (!q.exec()) {
        PropertyRow::logError(where, q);
        return false;
    }
    return true;
}

// sqlite_sequence keeps a table's name as it was created; the names asked for may differ in case.
const QString RemoveSequence = QStringLiteral("DELETE FROM sqlite_sequence WHERE name = :name COLLATE NOCASE");
} // namespace

bool DataManagerBase::resetSquenceIds(const QStringList &tables)
{
    if (!PropertyRow::tableExists(QStringLiteral("sqlite_sequence")))
        return true;
    for (const QString &table : tables) {
        if (!PropertyRow::tableExists(table))
            continue;
        QSqlQuery q;
        if (!q.exec(QStringLiteral("SELECT MAX(id) FROM %1").arg(table)) || !q.next()) {
            PropertyRow::logError("DataManagerBase::resetSquenceIds", q);
            return false;
        }
        const QVariant highest = q.value(0);
        const bool ok = highest.isNull()
                            ? sequenceStatement("DataManagerBase::resetSquenceIds", RemoveSequence, table)
                            : sequenceStatement("DataManagerBase::resetSquenceIds",
                                                QStringLiteral("UPDATE sqlite_sequence SET seq = :seq "
                                                               "WHERE name = :name COLLATE NOCASE"),
                                                table, highest);
        if (!ok)
            return false;
    }
    return true;
}

bool DataManagerBase::removeSequences(const QStringList &tables)
{
    if (!PropertyRow::tableExists(QStringLiteral("sqlite_sequence")))
        return true;
    for (const QString &table : tables) {
        if (!sequenceStatement("DataManagerBase::removeSequences", RemoveSequence, table))
            return false;
    }
    return true;
}

bool DataManagerBase::deleteLog(const char *where, int kind, const QVector<PropertyRow::Statement> &statements,
                                const QStringList &resetTables, const QStringList &emptiedTables)
{
    bool committed = false;
    {
        PropertyRow::Transaction transaction;
        if (PropertyRow::execAll(where, statements) && resetSquenceIds(resetTables)
            && removeSequences(emptiedTables)) {
            committed = transaction.commit();
            if (!committed)
                qWarning() << where << "could not commit the deletion";
        } else {
            qWarning() << where << "failed; nothing was deleted";
        }
    }
    // What a running load still had to read is gone now: it must not come back as entries.
    // A deletion that did not happen leaves the load to go on.
#if VANTREL_HAS_LOG_LISTS_IN_ONE_CALL
    Q_UNUSED(kind)
#else
    if (committed)
        cancelLogFetch(kind);
    logFetchStep(kind);
#endif
    return committed;
}

bool DataManagerBase::deleteTitrationLog()
{
    return deleteLog("DataManagerBase::deleteTitrationLog", TitrationLog,
              {{"titrationCycleTable",
                "DELETE FROM titrationCycleTable WHERE titrationId IN (SELECT titration_Id FROM "
                "titrationLogTable WHERE IFNULL(electrodeSetup_Type, '') != 'ISE-MKA')",
                {}},
               {"titrationTable",
                "DELETE FROM titrationTable WHERE titrationType IN ('Titration', 'Direct Blank', 'Back Blank')",
                {}},
               {"reportSetupTable", "DELETE FROM reportSetupTable WHERE reportType = 'Titration'", {}},
               {"titrationLogTable", "DELETE FROM titrationLogTable", {}},
               {"mkaAdditionTable", "DELETE FROM mkaAdditionTable", {}},
               {"mkaTitrationCycleTable", "DELETE FROM mkaTitrationCycleTable", {}}},
              {QStringLiteral("titrationTable"), QStringLiteral("titrationCycleTable"),
               QStringLiteral("reportSetupTable")},
              {QStringLiteral("titrationLogTable"), QStringLiteral("mkaAdditionTable"),
               QStringLiteral("mkaTitrationCycleTable")});
}

bool DataManagerBase::deleteTitrantLog()
{
    return deleteLog("DataManagerBase::deleteTitrantLog", StandardisationLog,
              {{"titrationCycleTable",
                "DELETE FROM titrationCycleTable WHERE titrationId IN (SELECT titration_Id FROM "
                "standardisationLogTable)",
                {}},
               {"titrationTable", "DELETE FROM titrationTable WHERE titrationType = 'Standardization'", {}},
               {"reportSetupTable", "DELETE FROM reportSetupTable WHERE reportType = 'Standardization'", {}},
               {"standardisationLogTable", "DELETE FROM standardisationLogTable", {}}},
              {QStringLiteral("titrationTable"), QStringLiteral("titrationCycleTable"),
               QStringLiteral("reportSetupTable")},
              {QStringLiteral("standardisationLogTable")});
}

bool DataManagerBase::deleteCalibrationLog()
{
    return deleteLog("DataManagerBase::deleteCalibrationLog", CalibrationLog,
              {{"calibrationLogTable", "DELETE FROM calibrationLogTable", {}},
               {"calibrationTable", "DELETE FROM calibrationTable", {}},
               {"calibrationCycleTable", "DELETE FROM calibrationCycleTable", {}},
               {"reportSetupTable", "DELETE FROM reportSetupTable WHERE reportType = 'Calibration'", {}}},
              {QStringLiteral("reportSetupTable")},
              {QStringLiteral("calibrationLogTable"), QStringLiteral("calibrationTable"),
               QStringLiteral("calibrationCycleTable")});
}

bool DataManagerBase::deleteMeasurementLog()
{
    return deleteLog("DataManagerBase::deleteMeasurementLog", MeasurementLog,
              {{"measurementLogTable", "DELETE FROM measurementLogTable", {}},
               {"reportSetupTable", "DELETE FROM reportSetupTable WHERE reportType = 'Measurement'", {}}},
              {QStringLiteral("reportSetupTable")}, {QStringLiteral("measurementLogTable")});
}
#else
bool DataManagerBase::deleteLogStatements(const QStringList &statements)
{
    QSqlQuery q;
    for (const QString &sql : statements) {
        q.prepare(sql);
        q.exec();
    }
    return true;
}

bool DataManagerBase::deleteTitrationLog()
{
    return deleteLogStatements({QStringLiteral("Delete FROM titrationLogTable"),
                                QStringLiteral("Delete FROM reportSetupTable where reportType LIKE 'Titration'")});
}

bool DataManagerBase::deleteTitrantLog()
{
    return deleteLogStatements({QStringLiteral("Delete FROM standardisationLogTable"),
                                QStringLiteral("Delete FROM reportSetupTable where reportType LIKE 'Standardization'")});
}

bool DataManagerBase::deleteCalibrationLog()
{
    return deleteLogStatements({QStringLiteral("Delete FROM calibrationLogTable"),
                                QStringLiteral("Delete FROM reportSetupTable where reportType LIKE 'Calibration'"),
                                QStringLiteral("Delete FROM calibrationTable"),
                                QStringLiteral("Delete FROM calibrationCycleTable")});
}

bool DataManagerBase::deleteMeasurementLog()
{
    return deleteLogStatements({QStringLiteral("Delete FROM measurementLogTable"),
                                QStringLiteral("Delete FROM reportSetupTable where reportType LIKE 'Measurement'")});
}
#endif

#if VANTREL_HAS_DIRECT_MEASURE_RECORDS
void DataManagerBase::deleteLogs()
{
    QSqlQuery q;
    for (const char *sql : {"DELETE FROM titrationLogTable", "DELETE FROM standardisationLogTable",
                            "DELETE FROM measurementLogTable"}) {
        q.prepare(QLatin1String(sql));
        q.exec();
    }
}
#endif
