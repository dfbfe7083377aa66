// DataManagerBase: versions, the slave's identity, the instrument model and the probe
// temperature (the class and the other files: datamanagerbase.h).
#include "datamanagerbase.h"

#include "vantrel_release.h"
#include "reportcontroller.h"
#include "measurementlogmodel.h"
#include "setupmodel.h"
#include "sysinfomodel.h"

#include <QCoreApplication>
#include <QDebug>
#include <QRegularExpression>

namespace {
const QString ModelNo = QStringLiteral("Q5d");
const QString ModelString = QStringLiteral("Pyxen Line Q5d All-in-One");
} // namespace

// --- Versions, identity and instrument model -----------------------------------------------

QString DataManagerBase::appVersionNumber() const
{
    QString number = QStringLiteral(VANTREL_BUILD_NUMBER);
    // Cuts the commit suffix and all that follows it: "1.4.2-17-g3ab91c" becomes "1.4.2-17". A
    // number without "-g" stays whole.
    number.remove(QRegularExpression(QStringLiteral("-g.*")));
    return number;
}

QString DataManagerBase::getMspVersion() const
{
#if VANTREL_HAS_MSP_VERSION_TRANSLATED
    // The version text itself is the translation key; a text with no translation comes back
    // unchanged.
    return QCoreApplication::translate("DataManagerBase", mspVersion().toUtf8().constData());
#else
    return mspVersion();
#endif
}

void DataManagerBase::getLoadedMspVersion()
{
    // Keeps a copy for the pages, which stays as it is until this is called again, even if the
    // version changes in between.
    m_mspQmlVersion = getMspVersion();
    emit valueChanged();
}

// The setup record gets the serial number when there is one; the base class gets it in both cases.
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

// The model is the same whatever the slave reports: another type is only logged, and an empty one
// is passed over silently. The two signals are sent on a change only, but the measurement record
// is loaded and the report parameters are set at every call.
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
    // Without a setup record 25 degrees stands in for the manual input, while the offset above
    // falls back to 0, which leaves a reading as it is.
    return m_setupModel ? m_setupModel->temperatureInput() : 25.0f;
}

// Here and for the brightness the base class supplies the value when there is no setup record.
int DataManagerBase::buretteSize() const
{
    return m_setupModel ? m_setupModel->buretteSize() : DataManager::buretteSize();
}

int DataManagerBase::tempDisplayBrightness() const
{
    return m_setupModel ? m_setupModel->tempDisplayBrightness() : DataManager::tempDisplayBrightness();
}

// The signal goes out for each reading, even when the temperature is the same as before.
void DataManagerBase::qmlTemperatureDataAvailable(float celsius)
{
    m_probeTemp = celsius;
    emit probeTempChanged();
}
