#include "usbdisk.h"

#include "commandrunner.h"
#include "platformroot.h"
#include "usb.h"
#include "volumeinfo.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

static constexpr int CommandLimitMs = 2000;

USBDisk::USBDisk(USB *usb, QObject *parent)
    : QObject(parent)
    , m_usb(usb)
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
    const CommandRunner::Result r = CommandRunner::run(QStringLiteral("chmod"), {QStringLiteral("444"), QStringLiteral("--"), path}, CommandLimitMs);
    if (r.ok())
        return true;
    qDebug().noquote() << "Error: Unable to set USB mount point to read-only " << r.standardError;
    qDebug().noquote() << r.standardOutput;
    qDebug() << r.exitCode << (r.started && !r.timedOut ? "NormalExit" : "CrashExit");
    return r.standardError.contains("Read-only file system");
}

bool USBDisk::mountPointReady() const
{
    const QString mountPoint = QDir::cleanPath(PlatformRoot::usbMountPoint());
    for (const VolumeInfo::Volume &v : VolumeInfo::mountedVolumes()) {
        if (QDir::cleanPath(v.rootPath) == mountPoint && v.valid && v.ready)
            return true;
    }
    return false;
}

bool USBDisk::mount()
{
    const QString mountPoint = PlatformRoot::usbMountPoint();
    if (!m_mounted && mountPointReady()) {
        m_mounted = true;
        m_openMounts = 1;
        m_error = false;
        qDebug() << "For some reason we already had the USB mounted";
    } else if (m_mounted && QFileInfo::exists(mountPoint)) {
        ++m_openMounts;
        qDebug() << "USB mounted " << m_openMounts << " times";
    } else {
        if (!QFileInfo::exists(mountPoint))
            QDir().mkpath(mountPoint);
        const QString node = USB::diskNode(m_usb->nodeFilter());
        if (node.isEmpty()) {
            m_mounted = false;
            m_openMounts = 0;
            return false;
        }
        // Read-only: the loader never writes to the stick.
        const QStringList args{node, mountPoint, QStringLiteral("-o"), QStringLiteral("ro,nosuid,nodev,noexec")};
        const CommandRunner::Result r = CommandRunner::run(QStringLiteral("mount"), args, CommandLimitMs);
        if (r.ok()) {
            qDebug().noquote() << "usbflash mounted with: " << QStringLiteral("mount ") + args.join(QLatin1Char(' '));
            m_openMounts = 1;
            m_error = false;
            m_mounted = true;
        } else {
            qDebug().noquote() << "usbflash mount failed: " << r.standardError << r.standardOutput << r.exitCode
                               << (r.started && !r.timedOut ? "NormalExit" : "CrashExit");
            m_openMounts = 0;
            m_mounted = false;
            setError(true);
        }
    }
    if (m_mounted && !m_error && !mountPointReady()) {
        m_mounted = false;
        m_openMounts = 0;
        setError(true);
    }
    return m_mounted;
}

void USBDisk::unmount()
{
    --m_openMounts;
    qDebug() << "USB unmount request. Open mounts: " << m_openMounts;
    if (m_openMounts >= 1)
        return;
    const QString mountPoint = PlatformRoot::usbMountPoint();
    const CommandRunner::Result r = CommandRunner::run(QStringLiteral("umount"), {mountPoint}, CommandLimitMs);
    if (r.ok()) {
        qDebug() << "usbflash unmounted";
        m_mounted = false;
    } else {
        const QString text = QString::fromLocal8Bit(r.standardError);
        qDebug().noquote() << "usbflash unmount failed: " << text;
        if (text.contains(QLatin1String("not mounted"))) {
            qDebug() << "nothing to see here move along";
            m_mounted = false;
        }
    }
    setReadonly(mountPoint);
    m_openMounts = 0;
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

void USBDisk::testDevice()
{
    qDebug() << "USBDISK::testDevice";
    mount();
    unmount();
}
