#include "datamanager.h"

namespace {
DataManager *g_instance = nullptr;
}

DataManager::DataManager(QObject *parent)
    : QObject(parent)
{
    registerInstance();
}

DataManager::~DataManager()
{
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
    if (!(raw < 125.0f)) { // also a value that is not a number: no usable probe
        m_temperature = manualTemperature();
        m_temperatureProbePresent = false;
        return;
    }
    m_temperature = raw + temperatureOffset();
    m_temperatureProbePresent = true;
    emit temperatureDataAvailable(raw);
}

void DataManager::sendToConsole(const QString &text)
{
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
