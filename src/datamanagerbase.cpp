#include "datamanagerbase.h"

#include "clock.h"
#include "dbtext.h"
#include "electrodesetupmodel.h"
#include "methodmodel.h"
#include "setupmodel.h"
#include "sysinfomodel.h"
#include "titrantsetupmodel.h"
#include "titrationsetupmodel.h"

#include <QCoreApplication>
#include <QDebug>
#include <QRegularExpression>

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
}

DataManagerBase::~DataManagerBase()
{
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
    //    (created here by the run records)

    // 4. The live direct-measurement record.
    //    (created here by the run records)

    // 5. The live calibration point.
    //    (created here by the run records)

    // 6. Start values.
    m_temperature = 25.0f;
    m_mspVersion = QStringLiteral("Unknown Version");
    m_mfgSerialNum = QStringLiteral("Unknown");

    // 7. The titration log files ("logFiles/titrationLogs", "logFiles/rawTitrationLogs").
    //    (created here with the log manager)

    // 8. The version of the page set.
    m_titrationQmlVersion = QStringLiteral(VANTREL_APP_VERSION);

    // 9. The current method and the method list.
    loadStartupMethod();
    getMethodsFromDB();

    // 10. The build number.
    m_buildNumber = QStringLiteral(VANTREL_BUILD_NUMBER);

    // 11. The instrument model.
    updateProdType(m_sysInfoModel->productType());

    // 12. The report controller.
    //    (created here by the report generation)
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
    return QCoreApplication::translate("DataManagerBase", m_mspVersion.toUtf8().constData());
}

void DataManagerBase::setMspVersion(const QString &version)
{
    m_mspVersion = version;
    emit mspVersionUpdated();
}

void DataManagerBase::getLoadedMspVersion()
{
    m_mspQmlVersion = getMspVersion();
    emit valueChanged();
}

void DataManagerBase::setMfgSerialNum(const QString &serial)
{
    m_mfgSerialNum = serial;
    if (m_setupModel)
        m_setupModel->setMfgSerialNo(serial);
    emit mfgSerialNumChanged();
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
    // The live measurement record creates its table and loads its row here, and the report
    // controller takes the model text (with the run records and the report generation).
}

// --- Probe temperature ---------------------------------------------------------------------

void DataManagerBase::setRawTemperatureCelcius(float celsius)
{
    if (celsius >= NoProbeThreshold) {
        m_probePresent = false;
        m_temperature = m_setupModel ? m_setupModel->temperatureInput() : 25.0f;
        return;
    }
    m_probePresent = true;
    m_temperature = celsius + (m_setupModel ? m_setupModel->getTemperatureOffset() : 0.0f);
    emit temperatureDataAvailable(celsius);
}

float DataManagerBase::getTemperature() const
{
    if (!m_probePresent && m_setupModel)
        return m_setupModel->temperatureInput();
    return m_temperature;
}

void DataManagerBase::qmlTemperatureDataAvailable(float celsius)
{
    m_probeTemp = celsius;
    emit probeTempChanged();
}

// --- Burette rinse -------------------------------------------------------------------------

void DataManagerBase::setRinseCycles(int cycles)
{
    m_rinseCycles = cycles;
    emit rinseCyclesChanged();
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
