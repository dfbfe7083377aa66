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
}

void USBDisk::protectMountPoint()
{
    queueReadonly();
}

void USBDisk::queueReadonly()
{
    queueCommand(QStringLiteral("chmod"), {QStringLiteral("444"), PlatformRoot::usbMountPoint()});
}

void USBDisk::queueCommand(const QString &command, const QStringList &arguments, After after)
{
    auto done = [command, after](const CommandRunner::Result &r) {
        const QString error = QString::fromLocal8Bit(r.standardError);
        if (after)
            after(r.ok(), error);
        else if (!r.ok() && !error.contains(QLatin1String("not mounted")))
            qWarning().noquote() << "usbflash:" << command << "failed:" << r.standardError << r.standardOutput
                                 << "exit code" << r.exitCode;
    };
    CommandRunner::queue(command, arguments, CommandLimitMs, this, done);
}

void USBDisk::setError(bool error)
{
    m_error = error;
    if (error)
        emit usbHasError();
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

// The pull ends the attach test: its programs not started yet are dropped, a running one is
// not waited for, and its results no longer count.
void USBDisk::supersedeTest()
{
    if (!m_testing)
        return;
    for (quint64 job : qAsConst(m_testJobs))
        CommandRunner::cancel(job);
    m_testJobs.clear();
    ++m_testGeneration;
    m_testing = false;
    qDebug() << "usbflash: the attach test gives way to the pull";
}

bool USBDisk::mount()
{
    // Only counted: the mount itself is queued by withMount(), and nothing here waits for a program.
    if (!m_mounted) {
        qWarning() << "usbflash: the stick is not mounted - a user that needs it asks withMount() first";
        return false;
    }
    ++m_openMounts;
    qDebug() << "USB mounted " << m_openMounts << " times";
    return true;
}

void USBDisk::withMount(QObject *context, Then then)
{
    m_waiting.append({QPointer<QObject>(context), context != nullptr, std::move(then)});
    requestMount();
}

void USBDisk::requestMount()
{
    // The attach test's end, or the mount queued already, serves the callers.
    if (m_testing || m_mountJob || m_waiting.isEmpty())
        return;
    if (m_mounted) {
        QTimer::singleShot(0, this, &USBDisk::serveWaiting);
        return;
    }
    const QString node = USB::diskNode();
    if (node.isEmpty()) {
        // No stick to mount: no error of its own. Told from the event loop, to those waiting
        // then, unless a stick came meanwhile (its test or mount serves them).
        QTimer::singleShot(0, this, [this] {
            if (m_testing || m_mountJob || m_mounted || !USB::diskNode().isEmpty())
                requestMount();
            else
                finishWaiting(false);
        });
        return;
    }
    const QString mountPoint = PlatformRoot::usbMountPoint();
    if (!QFileInfo::exists(mountPoint))
        QDir().mkpath(mountPoint);
    const QStringList args{node, mountPoint, QStringLiteral("-o"), mountOptions()};
    m_mountCommand = QStringLiteral("mount ") + args.join(QLatin1Char(' '));
    const int generation = m_mountGeneration;
    m_mountJob = CommandRunner::queue(QStringLiteral("mount"), args, CommandLimitMs, this,
                                      [this, generation, node](const CommandRunner::Result &r) {
        m_mountJob = 0;
        if (generation == m_mountGeneration)
            mountQueued(r, node);
        else
            requestMount();   // the stick was pulled meanwhile; those who came since ask anew
    });
}

// Still mounted when the callers' turn comes (the last mount may have been given back
// meanwhile): served, else the mount is asked for anew.
void USBDisk::serveWaiting()
{
    if (m_mounted)
        finishWaiting(true);
    else
        requestMount();
}

void USBDisk::mountQueued(const CommandRunner::Result &r, const QString &node)
{
    bool mountedHere = false;
    if (r.ok()) {
        qDebug().noquote() << "usbflash mounted with: " << m_mountCommand;
        mountedHere = true;
        m_mounted = true;
        m_error = false;
        m_mountedNode = node;
    } else if (m_mounted || isVolumeWritable()) {
        // Left mounted by a umount that failed.
        qDebug() << "For some reason we already had the USB mounted";
        m_mounted = true;
        m_error = false;
    } else {
        qWarning().noquote() << "usbflash mount failed: " << r.standardError;
        qWarning().noquote() << r.standardOutput << r.standardError;
        qWarning() << "exit code" << r.exitCode << "started" << r.started << "timed out" << r.timedOut;
        m_mounted = false;
        setError(true);
    }
    if (m_mounted && !isVolumeWritable()) {
        // Read-only or pulled right after the mount: not usable, and a mount made here goes again.
        if (mountedHere && m_openMounts <= 0) {
            queueCommand(QStringLiteral("umount"), {PlatformRoot::usbMountPoint()});
            queueReadonly();
        }
        m_mounted = false;
        m_openMounts = 0;
        setError(true);
    }
    finishWaiting(m_mounted);
}

void USBDisk::finishWaiting(bool mounted)
{
    const QList<Waiting> waiting = std::exchange(m_waiting, {});
    if (mounted) {
        m_openMounts = qMax(0, m_openMounts) + waiting.size();
        qDebug() << "USB mounted " << m_openMounts << " times";
    }
    for (const Waiting &w : waiting) {
        if (!w.hasContext || w.context)
            w.then(mounted);
        if (mounted)
            unmount();
    }
}

void USBDisk::unmount()
{
    --m_openMounts;
    qDebug() << "USB unmount request. Open mounts: " << m_openMounts;
    if (m_openMounts > 0)
        return;
    m_openMounts = 0;
    // Given back now, unmounted from the queue: a user after this one mounts after the umount.
    m_mounted = false;
    queueCommand(QStringLiteral("umount"), {PlatformRoot::usbMountPoint()}, [this](bool ok, const QString &error) {
        if (ok) {
            qDebug() << "usbflash unmounted";
            return;
        }
        qWarning().noquote() << "usbflash unmount failed: " << error;
        if (error.contains(QLatin1String("not mounted")))
            qDebug() << "nothing to see here move along";
        else
            m_mounted = true;   // still mounted (a busy file system): the next mount counts it
    });
    queueReadonly();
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
    m_debouncing = false;
    if (!USB::isDiskPresent()) {
        qDebug() << "Mass storage no longer attached after debounce.";
        return;
    }
    qDebug() << "Mass storage attached.  Testing...";
    if (m_testing)
        return;
    if (m_mounted || m_mountJob || isVolumeWritable()) {
        // Somebody holds the stick already, its mount is queued (its result sets the error
        // flag), or it was mounted before us: it is in use.
        if (!m_mounted)
            qDebug() << "For some reason we already had the USB mounted";
        m_error = false;
        emit usbDiskStatusChanged();
        return;
    }
    const QString mountPoint = PlatformRoot::usbMountPoint();
    if (!QFileInfo::exists(mountPoint))
        QDir().mkpath(mountPoint);
    const QString node = USB::diskNode();
    if (node.isEmpty()) {
        emit usbDiskStatusChanged();
        return;
    }
    // mount, see that it is usable, umount, chmod: one after the other, as the queue runs them.
    m_testing = true;
    const int generation = ++m_testGeneration;
    const QStringList args{node, mountPoint, QStringLiteral("-o"), mountOptions()};
    m_mountCommand = QStringLiteral("mount ") + args.join(QLatin1Char(' '));
    m_testJobs = {CommandRunner::queue(QStringLiteral("mount"), args, CommandLimitMs, this,
                                       [this, generation](const CommandRunner::Result &r) {
        if (generation != m_testGeneration)
            return;   // a user took over
        if (!r.ok()) {
            qWarning().noquote() << "usbflash mount failed: " << r.standardError;
            qWarning().noquote() << r.standardOutput << r.standardError;
            qWarning() << "exit code" << r.exitCode << "started" << r.started << "timed out" << r.timedOut;
            setError(true);
            finishTest(false);
            return;
        }
        qDebug().noquote() << "usbflash mounted with: " << m_mountCommand;
        // A stick read-only or pulled right after the mount is not usable.
        if (isVolumeWritable())
            m_error = false;
        else
            setError(true);
        finishTest(true);
    })};
}

void USBDisk::finishTest(bool mountedHere)
{
    const int generation = m_testGeneration;
    m_testJobs.clear();
    if (mountedHere) {
        m_testJobs << CommandRunner::queue(QStringLiteral("umount"), {PlatformRoot::usbMountPoint()}, CommandLimitMs,
                                           this, [](const CommandRunner::Result &r) {
            if (r.ok())
                qDebug() << "usbflash unmounted";
            else
                qWarning().noquote() << "usbflash unmount failed: " << QString::fromLocal8Bit(r.standardError);
        });
    }
    m_testJobs << CommandRunner::queue(QStringLiteral("chmod"), {QStringLiteral("444"), PlatformRoot::usbMountPoint()},
                                       CommandLimitMs, this, [this, generation](const CommandRunner::Result &r) {
        if (!r.ok())
            qWarning().noquote() << "Error: Unable to set USB mount point to read-only" << r.standardError
                                 << r.standardOutput << "exit code" << r.exitCode;
        if (generation != m_testGeneration)
            return;
        m_testJobs.clear();
        m_testing = false;
        emit usbDiskStatusChanged();
        requestMount();   // users that asked during the test
    });
}

void USBDisk::resetState()
{
    qDebug() << "USBDISK::resetState";
    // The stick is gone: the test's steps not started are dropped, a running one is not waited for,
    // and so is a user's mount: its callers hear that there is no stick.
    supersedeTest();
    ++m_mountGeneration;
    if (m_mountJob && CommandRunner::cancel(m_mountJob))
        m_mountJob = 0;
    // The stick is gone: its mount goes (unless somebody still holds it open), queued.
    --m_openMounts;
    qDebug() << "USB unmount request. Open mounts: " << m_openMounts;
    if (m_openMounts <= 0) {
        queueCommand(QStringLiteral("umount"), {PlatformRoot::usbMountPoint()});
        queueReadonly();
    }
    m_openMounts = 0;
    m_error = false;
    m_mounted = false;
    emit usbClearError();
    finishWaiting(false);
}
