/*
 * Keeps the state the core shares, such as the latest potential, temperature and stirrer choice,
 * and makes one object reachable through a process-wide pointer. Setters store first and then
 * emit, so a directly connected slot that reads back sees the new value. They do not compare with
 * the old value, so a repeated value is signalled again. Display values are worked out on reading,
 * through virtual getters a derived class can override.
 */
#include "datamanager.h"

#include <QDebug>

namespace {
// Not owned: whoever creates the object also destroys it.
DataManager *g_instance = nullptr;
}

DataManager::DataManager(QObject *parent)
    : QObject(parent)
{
    // A derived class is not built yet at this point, so virtual calls through instance() reach
    // this class's defaults until its own constructor runs.
    registerInstance();
}

DataManager::~DataManager()
{
    // A later object may have replaced this one, and its registration must survive this
    // destructor.
    if (g_instance == this)
        g_instance = nullptr;
}

DataManager *DataManager::instance()
{
    return g_instance;
}

void DataManager::registerInstance()
{
    g_instance = this;
}

// --- titration run state and results ---

void DataManager::setMultipleEndPointVolumes(const std::array<double, 3> &volumes)
{
    m_resultArray = volumes;
    // All three volumes are stored, but the log is limited to the array's size: the default count
    // of -999 gives 0 and logs nothing, 5 gives 3.
    const int count = qBound(0, getNoOfEndpoints(), 3);
    for (int n = 1; n <= count; ++n)
        qDebug() << "Endpoint " << n << ": " << volumes[size_t(n - 1)];
}

void DataManager::setDeviceMode(const QString &mode)
{
    qDebug() << "DeviceMode set to " << mode;
    m_deviceMode = mode;
}

void DataManager::setMillivolts(float mV)
{
    m_millivolts = mV;
    emit freshDataAvailable();
}

float DataManager::getScaledVal() const
{
    if (getElectrode() == 0) {
        // With the default conversion, 59.16 mV reads as pH 6; in any other display unit the
        // millivolts pass through.
        if (titrationDisplayUnits() == QLatin1String("pH"))
            return millivoltsToPH(m_millivolts);
        return m_millivolts;
    }
    if (getElectrode() != 1)
        qDebug() << "DataManagerBase::getScaledVal() ---  ERROR: Unhandled unit";
    return m_millivolts;
}

void DataManager::setQmlStirSpeed(int index)
{
    m_qmlStirSpeed = index;
    emit stirrerChanged();
    notifyValueChanged();
}

void DataManager::setQmlStirrerState(bool on)
{
    m_qmlStirrerState = on;
    emit stirrerChanged();
    notifyValueChanged();
}

void DataManager::setRinseCycles(int cycles)
{
    // The count at the rinse's start is held separately and stays as it was.
    m_rinseCycles = cycles;
    emit rinseCyclesChanged();
}

void DataManager::getSigMKAPointsToUI(const QVariant &volume, const QVariant &mV, const QVariant &calConc,
                                      const QVariant &precision, const QVariant &drift,
                                      const QVariant &slope, const QVariant &E0)
{
    qDebug() << "MKA point to UI:" << volume << mV << calConc << precision << drift << slope << E0;
    // QString::number keeps six significant digits, so 1234.5678 becomes "1234.57"; a variant that
    // does not convert becomes "0".
    emit sigMKAPointsToUI(QString::number(volume.toDouble()), QString::number(mV.toDouble()),
                          QString::number(calConc.toDouble()), QString::number(precision.toDouble()),
                          QString::number(drift.toDouble()), QString::number(slope.toDouble()),
                          QString::number(E0.toDouble()));
}

void DataManager::getMKATitrationCompleted(const QVariant &avgConc, const QVariant &slope, const QVariant &spike)
{
    qDebug() << "MKA titration completed:" << avgConc << slope << spike;
    emit mkaTitrationCompleted(QString::number(avgConc.toDouble()), QString::number(slope.toDouble()),
                               QString::number(spike.toDouble()));
}

// --- slave link, burette and probe state ---

int DataManager::buretteSize() const
{
    return 10;
}

int DataManager::tempDisplayBrightness() const
{
    return 5;
}

float DataManager::temperatureOffset() const
{
    return 0.0f;
}

float DataManager::manualTemperature() const
{
    return 25.0f;
}

void DataManager::setRawTemperatureCelcius(float raw)
{
    m_rawTemperature = raw;
    // Exactly 125 counts as no probe; temperatureDataAvailable is then not emitted, though the raw
    // value is still kept.
    if (!(raw < 125.0f)) { // also a value that is not a number: no usable probe
        m_temperature = manualTemperature();
        m_temperatureProbePresent = false;
        return;
    }
    m_temperature = raw + temperatureOffset();
    m_temperatureProbePresent = true;
    // Listeners get the reading without the offset; getTemperature() includes it.
    emit temperatureDataAvailable(raw);
}

void DataManager::sendToConsole(const QString &text)
{
    // No separator is added, and the text grows until clearConsole().
    m_console.append(text);
}

void DataManager::setMspVersion(const QString &version)
{
    m_mspVersion = version;
    emit mspVersionUpdated();
}

void DataManager::setMfgSerialNum(const QString &serial)
{
    m_mfgSerialNum = serial;
    emit mfgSerialNumChanged();
}

void DataManager::saveSlaveIdentity(const QString &, const QString &)
{
}
