/*
 * Turns change notices from two directory watchers into signals about a stick, a printer and the
 * host link. A notice on the device folder runs usbDevChanged(), which lists the folder again and
 * compares the result with the remembered attached flags. One on the bus folder runs
 * usbHostChanged(), which remembers nothing. The static queries read the folders directly and need
 * no object.
 */
#include "usb.h"

#include "platformroot.h"

#include <QDebug>
#include <QDir>
#include <QFileSystemWatcher>

static QStringList devEntries(const QString &pattern, USB::NodeFilter filter)
{
    // QDir::System alone leaves out regular files and folders, so a plain file named sda1 counts
    // only under AnyEntry.
    const QDir::Filters kinds = filter == USB::NodeFilter::AnyEntry
                                    ? QDir::System | QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot
                                    : QDir::Filters(QDir::System);
    return QDir(PlatformRoot::devFolder()).entryList({pattern}, kinds, QDir::Name | QDir::IgnoreCase);
}

static QString busFolder()
{
    return PlatformRoot::path(QStringLiteral("/dev/bus/usb"));
}

USB::USB(QObject *parent)
    : USB(NodeFilter::DeviceNodes, parent)
{
}

USB::USB(NodeFilter filter, QObject *parent)
    : QObject(parent)
    , m_filter(filter)
{
    m_devWatcher = new QFileSystemWatcher;
    qDebug() << "USB Module Loaded";
    m_busWatcher = new QFileSystemWatcher;
    m_devWatcher->addPath(PlatformRoot::devFolder() + QLatin1Char('/'));
    // A watcher cannot take a path that does not exist, so a missing bus folder is left out.
    if (QDir(busFolder()).exists())
        m_busWatcher->addPath(busFolder());
    connect(m_devWatcher, &QFileSystemWatcher::directoryChanged, this, &USB::usbDevChanged);
    connect(m_busWatcher, &QFileSystemWatcher::directoryChanged, this, &USB::usbHostChanged);
}

USB::~USB()
{
    delete m_devWatcher;
    delete m_busWatcher;
}

bool USB::isDiskPresent(NodeFilter filter)
{
    return !devEntries(QStringLiteral("sd*1"), filter).isEmpty();
}

QString USB::diskNode(NodeFilter filter)
{
    const QStringList nodes = devEntries(QStringLiteral("sd*1"), filter);
    return nodes.isEmpty() ? QString() : QDir(PlatformRoot::devFolder()).absoluteFilePath(nodes.first());
}

bool USB::isPrinterPresent(NodeFilter filter)
{
    return !devEntries(QStringLiteral("ttyPOS"), filter).isEmpty();
}

bool USB::isHostLinkPresent()
{
    return !QDir(busFolder()).exists(QStringLiteral("002"));
}

void USB::usbDevChanged()
{
    // Any change in the folder lands here, so the flag filters out repeats: with sda1 already in,
    // adding sdb1 emits nothing, and usbDiskDetached() waits until both are gone.
    const bool disk = isDiskPresent(m_filter);
    if (disk && !m_diskAttached) {
        m_diskAttached = true;
        emit usbDiskAttached();
        emit usbToggle();
    } else if (!disk && m_diskAttached) {
        m_diskAttached = false;
        emit usbDiskDetached();
        emit usbToggle();
    }
    const bool printer = isPrinterPresent(m_filter);
    if (printer && !m_printerAttached) {
        m_printerAttached = true;
        emit usbPOSPrinterAttached();
    } else if (!printer && m_printerAttached) {
        m_printerAttached = false;
        emit usbPOSPrinterDetached();
    }
    if (isNetworkDevicePresent())
        emit usbNetworkDeviceAttached();
}

void USB::usbHostChanged()
{
    // No earlier state is compared, so each change in the bus folder emits again, even when the
    // link is as before.
    if (QDir(busFolder()).exists(QStringLiteral("002"))) {
        qDebug() << "Host Disconnected";
        emit usbHostDetached();
    } else {
        qDebug() << "Host Connected";
        emit usbHostAttached();
    }
}
