/*
 * Turns changes of the device folder and the USB bus folder into signals. A watcher tells only
 * that a folder changed, so the slots look again at what is there; for the stick and the printer
 * they compare it with a remembered flag. The static queries read the folders afresh at each call.
 */
#include "usb.h"

#include "platformroot.h"

#include <QDebug>
#include <QDir>
#include <QFileSystemWatcher>

static QStringList systemEntries(const QString &pattern)
{
    // Device nodes are neither regular files nor folders to QDir; without QDir::System they would
    // not be listed.
    return QDir(PlatformRoot::devFolder()).entryList({pattern}, QDir::System, QDir::Name | QDir::IgnoreCase);
}

static QString busFolder()
{
    return PlatformRoot::path(QStringLiteral("/dev/bus/usb"));
}

USB::USB(QObject *parent)
    : QObject(parent)
{
    m_devWatcher = new QFileSystemWatcher;
    qDebug() << "USB Module Loaded";
    m_busWatcher = new QFileSystemWatcher;
    m_devWatcher->addPath(PlatformRoot::devFolder() + QLatin1Char('/'));
    if (QDir(busFolder()).exists())
        m_busWatcher->addPath(busFolder());
    connect(m_devWatcher, &QFileSystemWatcher::directoryChanged, this, &USB::usbDevChanged);
    connect(m_busWatcher, &QFileSystemWatcher::directoryChanged, this, &USB::usbHostChanged);
}

USB::~USB()
{
    // The watchers were made without a parent, so they have to be deleted here.
    delete m_devWatcher;
    delete m_busWatcher;
}

bool USB::isDiskPresent()
{
    return !systemEntries(QStringLiteral("sd*1")).isEmpty();
}

QString USB::diskNode()
{
    const QStringList nodes = systemEntries(QStringLiteral("sd*1"));
    return nodes.isEmpty() ? QString() : QDir(PlatformRoot::devFolder()).absoluteFilePath(nodes.first());
}

bool USB::isPrinterPresent()
{
    return !systemEntries(QStringLiteral("ttyPOS")).isEmpty();
}

bool USB::isHostLinkPresent()
{
    return !QDir(busFolder()).exists(QStringLiteral("002"));
}

void USB::usbDevChanged()
{
    // The flag makes edges out of repeated calls: with sda1 in, the arrival of sdb1 emits nothing,
    // and the detach signal comes only when no sd*1 node is left.
    if (isDiskPresent() && !m_diskAttached) {
        m_diskAttached = true;
        emit usbDiskAttached();
        emit usbToggle();
    } else if (!isDiskPresent() && m_diskAttached) {
        m_diskAttached = false;
        emit usbDiskDetached();
        emit usbToggle();
    }
    if (isPrinterPresent() && !m_printerAttached) {
        m_printerAttached = true;
        emit usbPOSPrinterAttached();
    } else if (!isPrinterPresent() && m_printerAttached) {
        m_printerAttached = false;
        emit usbPOSPrinterDetached();
    }
    if (isNetworkDevicePresent())
        emit usbNetworkDeviceAttached();
}

void USB::usbHostChanged()
{
    // No flag is kept for the host link, so receivers can hear the same state several times in a
    // row.
    if (QDir(busFolder()).exists(QStringLiteral("002"))) {
        qDebug() << "Host Disconnected";
        emit usbHostDetached();
    } else {
        qDebug() << "Host Connected";
        emit usbHostAttached();
    }
}
