#include "usbdisk.h"

#include "commandrunner.h"
#include "platformroot.h"
#include "usb.h"
#include "volumeinfo.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include <cstdio>
#include <sys/utsname.h>

static constexpr int CommandLimitMs = 2000;

// A stick's links are not followed by the kernel either where it can refuse them (nosymfollow,
// Linux 5.10 on): a second wall behind the paths' own check.
static QString mountOptions()
{
    QString options = QStringLiteral("nosuid,nodev,noexec");
    utsname u {};
    int major = 0, minor = 0;
    if (::uname(&u) == 0 && std::sscanf(u.release, "%d.%d", &major, &minor) == 2 && (major > 5 || (major == 5 && minor >= 10)))
        options += QStringLiteral(",nosymfollow");
    return options;
}

USBDisk::USBDisk(USB *watcher, QObject *parent)
    : QObject(parent)
    , m_watcher(watcher)
{
    setReadonly(PlatformRoot::usbMountPoint());
}

void USBDisk::setError(bool error)
{
    m_error = error;
    if (error)
        emit usbHasError();
}

bool USBDisk::setReadonly(const QString &path)
{
    qDebug() << "USBDISK::setReadonly";
    const CommandRunner::Result r = CommandRunner::run(QStringLiteral("chmod"), {QStringLiteral("444"), path}, CommandLimitMs);
    if (!r.ok()) {
        qWarning().noquote() << "Error: Unable to set USB mount point to read-only" << r.standardError
                             << r.standardOutput << "exit code" << r.exitCode;
        return false;
    }
    return true;
}

bool USBDisk::isVolumeWritable() const
{
    const QString mountPoint = QDir::cleanPath(PlatformRoot::usbMountPoint());
    for (const VolumeInfo::Volume &v : VolumeInfo::mountedVolumes()) {
        qDebug().noquote() << v.rootPath << "\n    is valid:" << v.valid << "\n  is ready:" << v.ready
                           << "\n  is read only:" << v.readOnly;
        // Only the stick itself counts: its partition node at exactly our mount point.
        const QString node = QFileInfo(v.device).fileName();
        const bool stickNode = QDir::cleanPath(QFileInfo(v.device).absolutePath()) == QDir::cleanPath(PlatformRoot::devFolder())
                               && QDir::match(QStringLiteral("sd*1"), node);
        if (QDir::cleanPath(v.rootPath) == mountPoint && stickNode && v.valid && v.ready && !v.readOnly)
            return true;
    }
    return false;
}

bool USBDisk::mount()
{
    bool mountedHere = false;
    if (m_mounted) {
        ++m_openMounts;
        qDebug() << "USB mounted " << m_openMounts << " times";
    } else if (isVolumeWritable()) {
        m_mounted = true;
        m_openMounts = 1;
        m_error = false;
        qDebug() << "For some reason we already had the USB mounted";
    } else {
        const QString mountPoint = PlatformRoot::usbMountPoint();
        if (!QFileInfo::exists(mountPoint))
            QDir().mkpath(mountPoint);
        const QString node = USB::diskNode();
        if (node.isEmpty()) {
            m_openMounts = 0;
            m_mounted = false;
            return false;
        }
        const QStringList args{node, mountPoint, QStringLiteral("-o"), mountOptions()};
        m_mountCommand = QStringLiteral("mount ") + args.join(QLatin1Char(' '));
        const CommandRunner::Result r = CommandRunner::run(QStringLiteral("mount"), args, CommandLimitMs);
        mountedHere = r.ok();
        if (r.ok()) {
            qDebug().noquote() << "usbflash mounted with: " << m_mountCommand;
            m_openMounts = 1;
            m_error = false;
            m_mounted = true;
            m_mountedNode = node;
        } else {
            qWarning().noquote() << "usbflash mount failed: " << r.standardError;
            qWarning().noquote() << r.standardOutput << r.standardError;
            qWarning() << "exit code" << r.exitCode << "started" << r.started << "timed out" << r.timedOut;
            m_openMounts = 0;
            m_mounted = false;
            setError(true);
        }
    }
    if (m_mounted && !m_error && !isVolumeWritable()) {
        // A stick read-only or pulled right after the mount: the mount made here goes again,
        // or the mount point stays taken and no later stick could be mounted.
        if (mountedHere)
            CommandRunner::run(QStringLiteral("umount"), {PlatformRoot::usbMountPoint()}, CommandLimitMs);
        m_mounted = false;
        setError(true);
        m_openMounts = 0;
    }
    return m_mounted;
}

void USBDisk::unmount()
{
    --m_openMounts;
    qDebug() << "USB unmount request. Open mounts: " << m_openMounts;
    if (m_openMounts > 0)
        return;
    const QString mountPoint = PlatformRoot::usbMountPoint();
    const CommandRunner::Result r = CommandRunner::run(QStringLiteral("umount"), {mountPoint}, CommandLimitMs);
    if (r.ok()) {
        qDebug() << "usbflash unmounted";
        m_mounted = false;
    } else {
        const QString text = QString::fromLocal8Bit(r.standardError);
        qWarning().noquote() << "usbflash unmount failed: " << text;
        if (text.contains(QLatin1String("not mounted"))) {
            qDebug() << "nothing to see here move along";
            m_mounted = false;
        } else {
            m_mounted = true;
        }
    }
    setReadonly(mountPoint);
    m_openMounts = 0;
}

void USBDisk::startDebounceTimer()
{
    if (m_debouncing)
        return;
    qDebug() << "Debouncing USB...";
    m_debouncing = true;
    QTimer::singleShot(1000, this, &USBDisk::testDevice);
}

void USBDisk::testDevice()
{
    qDebug() << "Debouncing complete.";
    qDebug() << "USBDISK::testDevice";
    if (USB::isDiskPresent()) {
        qDebug() << "Mass storage attached.  Testing...";
        mount();
        unmount();
        emit usbDiskStatusChanged();
    } else {
        qDebug() << "Mass storage no longer attached after debounce.";
    }
    m_debouncing = false;
}

void USBDisk::resetState()
{
    qDebug() << "USBDISK::resetState";
    unmount();
    m_openMounts = 0;
    m_error = false;
    m_mounted = false;
    emit usbClearError();
}
