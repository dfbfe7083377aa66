#include "resourcemanager.h"

#include "commandrunner.h"
#include "platformroot.h"
#include "softwareupdater.h"
#include "usb.h"
#include "usbdisk.h"
#include "usbhost.h"

#include <QDebug>
#include <QHostAddress>
#include <QNetworkInterface>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSysInfo>

ResourceManager *ResourceManager::rmPtr()
{
    static ResourceManager *instance = new ResourceManager;
    return instance;
}

ResourceManager::ResourceManager(QObject *parent)
    : QObject(parent)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
        db.setDatabaseName(PlatformRoot::databaseFile());
        db.open();
    }
    m_versionStatusQml = QStringLiteral("No new software available.");
    m_updateButtonStatus = QStringLiteral("Check for Updates");

    // The loader takes a plain entry named like a stick node for a stick as well.
    m_usb = new USB(USB::NodeFilter::AnyEntry);
    // Read-only: the loader never writes to the stick.
    m_usbDisk = new USBDisk(USBDisk::Access::ReadOnly, [usb = m_usb] { return USB::diskNode(usb->nodeFilter()); });
    m_usbDisk->protectMountPoint();
    m_usbHost = new USBHost(m_usb);
    m_softwareUpdater = new SoftwareUpdater;

    // A pull ends the pulled stick's holds and unmounts it.
    connect(m_usb, &USB::usbDiskDetached, m_usbDisk, &USBDisk::resetState);
    connect(m_usb, &USB::usbDiskDetached, this, &ResourceManager::usbIsReadyChanged);
    connect(m_usb, &USB::usbDiskAttached, m_usbDisk, &USBDisk::testDevice);
    // An attached stick is ready (or not) once its test has ended.
    connect(m_usbDisk, &USBDisk::usbDiskStatusChanged, this, &ResourceManager::usbIsReadyChanged);
    connect(m_usbDisk, &USBDisk::usbHasError, this, &ResourceManager::usbIsReadyChanged);
    connect(m_usb, &USB::usbHostAttached, m_usbHost, &USBHost::hostAttached);
    connect(m_usb, &USB::usbHostDetached, m_usbHost, &USBHost::hostDetached);
    connect(m_softwareUpdater, &SoftwareUpdater::statusUpdate, this, &ResourceManager::statusUpdate);
    connect(m_softwareUpdater, &SoftwareUpdater::detailedStatusUpdate, this, &ResourceManager::detailedStatusUpdate);
    connect(m_softwareUpdater, &SoftwareUpdater::softwareUpdateCompleted, this, &ResourceManager::softwareUpdateCompleted);
    // The watcher reports edges only: take in a stick that is already there.
    m_usb->usbDevChanged();
}

bool ResourceManager::usbIsReady() const
{
    return USB::isDiskPresent(m_usb->nodeFilter()) && !m_usbDisk->hasError();
}

bool ResourceManager::usbNoError() const
{
    return !m_usbDisk->hasError();
}

void ResourceManager::setVersionStatusQml(const QString &text)
{
    m_versionStatusQml = text;
    emit versionStatusQmlChanged();
}

void ResourceManager::setVersionProgressQml(int percent)
{
    m_versionProgressQml = percent;
    emit versionProgressQmlChanged();
}

void ResourceManager::setIpAddress(const QString &text)
{
    if (m_ipAddress == text)
        return;
    m_ipAddress = text;
    emit ipAddressChanged();
}

void ResourceManager::updatesAvailable(std::function<void(bool)> answer)
{
    m_softwareUpdater->updatesAvailable(std::move(answer));
}

void ResourceManager::updateSoftware()
{
    setSystemUpdateAvail(false);
    m_softwareUpdater->updateSoftware();
}

void ResourceManager::updateFirmware()
{
    m_softwareUpdater->updateSoftware();
}

void ResourceManager::reboot()
{
    CommandRunner::queueUrgent(QStringLiteral("/sbin/reboot"), {}, 30000, this, [](const CommandRunner::Result &r) {
        if (!r.ok())
            qWarning().noquote() << "Reboot failed:" << r.exitCode << r.standardError;
    });
}

void ResourceManager::restartApp()
{
    CommandRunner::queueUrgent(QStringLiteral("systemctl"), {QStringLiteral("restart"), QStringLiteral("b2qt")}, 30000,
                               this, [](const CommandRunner::Result &r) {
        if (!r.ok())
            qWarning().noquote() << "Restarting the application failed:" << r.exitCode << r.standardError;
    });
}

QString ResourceManager::osVersion()
{
    qDebug() << QSysInfo::buildAbi();
    qDebug() << QSysInfo::buildCpuArchitecture();
    qDebug() << QSysInfo::currentCpuArchitecture();
    qDebug() << QSysInfo::kernelType();
    qDebug() << QSysInfo::kernelVersion();
    qDebug() << QSysInfo::machineHostName();
    qDebug() << QSysInfo::prettyProductName();
    qDebug() << QSysInfo::productType();
    qDebug() << QSysInfo::productVersion();
    return QSysInfo::kernelVersion();
}

QString ResourceManager::ipv4Addresses()
{
    QString text;
    for (const QHostAddress &a : QNetworkInterface::allAddresses()) {
        if (a.protocol() != QAbstractSocket::IPv4Protocol || a == QHostAddress(QHostAddress::LocalHost))
            continue;
        qDebug() << "Found IP Address:" << a.toString();
        if (!text.isEmpty())
            text += QLatin1Char(',');
        text += a.toString();
    }
    return text;
}

void ResourceManager::refreshIpAddress()
{
    m_ipAddress = ipv4Addresses();
    emit ipAddressChanged();
}

bool ResourceManager::wipeDatabase()
{
    QSqlQuery q;
    q.prepare(QStringLiteral("SELECT name from sqlite_master WHERE type='table'"));
    bool result = q.exec();
    QStringList names;
    while (q.next()) {
        const QString name = q.value(QStringLiteral("name")).toString();
        if (!name.contains(QLatin1String("systemInfo")))
            names.append(name);
    }
    for (const QString &name : names) {
        QSqlQuery drop;
        // The name comes from sqlite_master; quoted as an identifier all the same.
        QString quoted = name;
        quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
        drop.prepare(QStringLiteral("DROP TABLE \"%1\"").arg(quoted));
        const bool ok = drop.exec();
        result = result && ok;
        qDebug().noquote() << drop.lastQuery() << " Result: " << drop.lastError().text();
    }
    return result;
}
