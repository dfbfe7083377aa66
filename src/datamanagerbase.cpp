// DataManagerBase: the singleton, the one-time set-up of the owned objects and the pages' clock;
// the other concerns have files of their own (see datamanagerbase.h).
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
