#include "usbdisk.h"

#include "commandrunner.h"
#include "platformroot.h"
#include "volumeinfo.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>

#include <cstdio>
#include <sys/utsname.h>

static constexpr int CommandLimitMs = 2000;
static constexpr int DebounceMs = 1000;

// Whether a caller's context is still there (always true for a caller without one).
static std::function<bool()> aliveCheck(QObject *context)
{
    const QPointer<QObject> guard(context);
    const bool hasContext = context != nullptr;
    return [guard, hasContext]() { return !hasContext || guard; };
}

// A stick's links are not followed by the kernel either where it can refuse them (nosymfollow,
// Linux 5.10 on): a second wall behind the paths' own checks.
static QString mountOptions(USBDisk::Access access)
{
    QString options = QStringLiteral("nosuid,nodev,noexec");
    if (access == USBDisk::Access::ReadOnly)
        options.prepend(QStringLiteral("ro,"));
    utsname u {};
    int major = 0, minor = 0;
    if (::uname(&u) == 0 && std::sscanf(u.release, "%d.%d", &major, &minor) == 2 && (major > 5 || (major == 5 && minor >= 10)))
        options += QStringLiteral(",nosymfollow");
    return options;
}

USBDisk::USBDisk(Access access, NodeLookup node, QObject *parent)
    : QObject(parent)
    , m_access(access)
    , m_node(std::move(node))
{
}

void USBDisk::setError(bool error)
{
    m_error = error;
    if (error)
        emit usbHasError();
}

// --- Holds -----------------------------------------------------------------------------------

USBMount USBDisk::takeHold()
{
    ++m_openMounts;
    qDebug() << "USB mounted " << m_openMounts << " times";
    return USBMount(this, m_stick);
}

USBMount USBDisk::shareMount()
{
    if (!m_mounted || m_openMounts <= 0)
        return USBMount();
    return takeHold();
}

void USBDisk::giveBack(quint64 stick)
{
    if (stick != m_stick || m_openMounts <= 0) {
        // A hold of a stick pulled since: nothing of the stick that is in now is given back.
        qDebug() << "USB unmount request of a pulled stick: nothing to give back";
        return;
    }
    --m_openMounts;
    qDebug() << "USB unmount request. Open mounts: " << m_openMounts;
    if (m_openMounts > 0)
        return;
    addStep([this, stick](Done finished) {
        // Taken again meanwhile (a mount asked for before this step), or pulled: stays as it is.
        if (stick != m_stick || m_openMounts > 0 || !m_mounted) {
            later(finished);
            return;
        }
        unmountNow(finished);
    });
}

// --- Steps, one after the other --------------------------------------------------------------

void USBDisk::addStep(Step step)
{
    m_steps.append(std::move(step));
    runNextStep();
}

void USBDisk::runNextStep()
{
    if (m_running || m_steps.isEmpty())
        return;
    m_running = true;
    const Step step = m_steps.takeFirst();
    step([this]() {
        m_running = false;
        runNextStep();
    });
}

// What needs no program still answers from the event loop, never inside its caller's call.
void USBDisk::later(Done what)
{
    QTimer::singleShot(0, this, std::move(what));
}

void USBDisk::mount(QObject *context, Then then)
{
    const auto alive = aliveCheck(context);
    const quint64 stick = m_stick;
    addStep([this, alive, then, stick](Done finished) {
        mountNow(stick, [this, alive, then, finished](bool mounted) {
            USBMount hold = mounted ? takeHold() : USBMount();
            // Nobody left to hand it to: the hold goes here, and with it the mount.
            if (alive())
                then(std::move(hold));
            hold.release();
            finished();
        });
    });
}

void USBDisk::afterPending(QObject *context, Done then)
{
    const auto alive = aliveCheck(context);
    addStep([this, alive, then](Done finished) {
        later([alive, then, finished]() {
            if (alive())
                then();
            finished();
        });
    });
}

void USBDisk::protectMountPoint()
{
    addStep([this](Done finished) { readonlyNow(finished); });
}

void USBDisk::startDebounceTimer()
{
    if (m_debouncing)
        return;
    qDebug() << "Debouncing USB...";
    m_debouncing = true;
    QTimer::singleShot(DebounceMs, this, [this]() {
        qDebug() << "Debouncing complete.";
        m_debouncing = false;
        testDevice();
    });
}

void USBDisk::testDevice()
{
    addStep([this](Done finished) {
        qDebug() << "USBDISK::testDevice";
        const QString node = m_node();
        if (node.isEmpty()) {
            qDebug() << "Mass storage no longer attached after debounce.";
            later(finished);
            return;
        }
        qDebug() << "Mass storage attached.  Testing...";
        const quint64 stick = m_stick;
        if (m_openMounts > 0 || atMountPoint(node).usable) {
            // Held by a user, left mounted by a umount that failed, or mounted before us: in use.
            if (m_openMounts <= 0)
                qDebug() << "For some reason we already had the USB mounted";
            m_mounted = true;
            m_error = false;
            later([this, finished]() {
                emit usbDiskStatusChanged();
                finished();
            });
            return;
        }
        mountNow(stick, [this, stick, finished](bool mounted) {
            auto end = [this, stick, finished]() {
                // A stick pulled during its test has no outcome.
                if (stick == m_stick)
                    emit usbDiskStatusChanged();
                finished();
            };
            if (mounted)
                unmountNow(end);
            else
                end();
        });
    });
}

void USBDisk::resetState()
{
    qDebug() << "USBDISK::resetState";
    // The holds of the pulled stick end here; a step that runs for it now finds it gone.
    ++m_stick;
    if (m_openMounts > 0)
        qDebug() << "USBDISK: the pulled stick's" << m_openMounts << "open mounts end";
    m_openMounts = 0;
    m_mounted = false;
    m_error = false;
    emit usbClearError();
    // Its mount point goes first, before any step that waits (a mount for the next stick).
    m_steps.prepend([this](Done finished) { unmountNow(finished); });
    runNextStep();
}

// --- The programs ----------------------------------------------------------------------------

// The mount table, not what the last program seemed to say: a program given up at its limit
// may have done its work after all, or may still do it.
USBDisk::MountPointState USBDisk::atMountPoint(const QString &node) const
{
    MountPointState state;
    const QString mountPoint = QDir::cleanPath(PlatformRoot::usbMountPoint());
    const QString devFolder = QDir::cleanPath(PlatformRoot::devFolder());
    for (const VolumeInfo::Volume &v : VolumeInfo::mountedVolumes()) {
        if (QDir::cleanPath(v.rootPath) != mountPoint)
            continue;
        qDebug().noquote() << v.rootPath << v.device << "\n    is valid:" << v.valid << "\n  is ready:" << v.ready
                           << "\n  is read only:" << v.readOnly;
        state.mounted = true;
        const QFileInfo device(v.device);
        const bool stickNode = QDir::cleanPath(device.absolutePath()) == devFolder
                               && QDir::match(QStringLiteral("sd*1"), device.fileName());
        if (!stickNode)
            continue;
        // Only the stick that is in now counts: its partition node at exactly the mount point.
        if (!node.isEmpty() && QDir::cleanPath(v.device) == QDir::cleanPath(node)) {
            state.stick = true;
            const bool writable = m_access == Access::ReadOnly || !v.readOnly;
            state.usable = v.valid && v.ready && writable;
        } else {
            // A stick that is no longer in, left mounted by an unmount that failed or was given up.
            state.stale = true;
        }
    }
    return state;
}

QStringList USBDisk::mountArguments(const QString &node) const
{
    return {node, PlatformRoot::usbMountPoint(), QStringLiteral("-o"), mountOptions(m_access)};
}

void USBDisk::mountNow(quint64 stick, std::function<void(bool mounted)> then)
{
    auto answer = [this, stick, then]() { then(stick == m_stick && m_mounted); };
    const QString node = m_node();
    if (stick != m_stick || node.isEmpty()) {
        // Pulled since it was asked for, or no stick to mount (no error of its own).
        later(answer);
        return;
    }
    const MountPointState state = atMountPoint(node);
    if (state.usable) {
        // Held, left by a umount that failed or was given up, or mounted before us.
        if (m_openMounts <= 0)
            qDebug() << "For some reason we already had the USB mounted";
        m_mounted = true;
        m_error = false;
        later(answer);
        return;
    }
    m_mounted = false;
    if (state.stick || state.stale) {
        // This stick mounted but not usable (read-only where it must be written), or a pulled
        // stick's mount still there: it goes first; the stick is mounted anew only at a bare
        // mount point.
        unmountNow([this, stick, node, then]() {
            const MountPointState after = atMountPoint(node);
            if (stick != m_stick || after.mounted) {
                qWarning() << "usbflash: the mount point is still taken; the stick is not mounted";
                if (stick == m_stick)
                    setError(true);
                then(false);
                return;
            }
            mountNow(stick, then);
        });
        return;
    }
    const QString mountPoint = PlatformRoot::usbMountPoint();
    if (!QFileInfo::exists(mountPoint))
        QDir().mkpath(mountPoint);
    const QStringList args = mountArguments(node);
    CommandRunner::queue(QStringLiteral("mount"), args, CommandLimitMs, this,
                         [this, stick, node, args, then, answer](const CommandRunner::Result &r) {
        if (stick != m_stick) {
            // Pulled while it ran: a mount made of it goes again, nobody is told of one.
            if (r.ok() || atMountPoint(QString()).stale)
                unmountNow([then]() { then(false); });
            else
                then(false);
            return;
        }
        if (r.ok()) {
            qDebug().noquote() << "usbflash mounted with: " << QStringLiteral("mount ") + args.join(QLatin1Char(' '));
        } else {
            qWarning().noquote() << "usbflash mount failed: " << r.standardError;
            qWarning().noquote() << r.standardOutput << r.standardError;
            qWarning() << "exit code" << r.exitCode << "started" << r.started << "timed out" << r.timedOut;
        }
        // Whatever the program answered, the table tells whether the stick is there to use.
        const MountPointState state = atMountPoint(node);
        m_mounted = state.usable;
        m_error = !state.usable;
        if (!state.usable) {
            setError(true);
            if (state.stick) {
                // Read-only where it must be written, or gone right after the mount: not
                // usable, and the mount goes again.
                unmountNow([then]() { then(false); });
                return;
            }
        }
        answer();
    });
}

void USBDisk::unmountNow(Done done)
{
    const QString mountPoint = PlatformRoot::usbMountPoint();
    CommandRunner::queue(QStringLiteral("umount"), {mountPoint}, CommandLimitMs, this, [this, done](const CommandRunner::Result &r) {
        if (r.ok()) {
            qDebug() << "usbflash unmounted";
        } else {
            // Busy, killed at its limit, or given up still running: the table says what it left.
            qDebug().noquote() << "usbflash unmount failed: " << QString::fromLocal8Bit(r.standardError)
                               << (r.timedOut ? "(timed out)" : "");
        }
        m_mounted = atMountPoint(m_node()).stick;
        // Then the bare mount point read-only again (left as it is while anything is mounted).
        readonlyNow(done);
    });
}

void USBDisk::readonlyNow(Done done)
{
    qDebug() << "USBDISK::setReadonly";
    // The mode belongs to the bare mount point: a stick's own top folder mounted there (or, in
    // a sandbox, the link that shows it) keeps its mode.
    if (atMountPoint(QString()).mounted || QFileInfo(PlatformRoot::usbMountPoint()).isSymLink()) {
        qDebug() << "USBDISK: a volume is mounted at the mount point; its mode is left as it is";
        if (done)
            later(done);
        return;
    }
    CommandRunner::queue(QStringLiteral("chmod"), {QStringLiteral("444"), QStringLiteral("--"), PlatformRoot::usbMountPoint()},
                         CommandLimitMs, this, [done](const CommandRunner::Result &r) {
        // A mount point that is read-only already ("Read-only file system") is as it should be.
        if (!r.ok() && !r.standardError.contains("Read-only file system")) {
            qDebug().noquote() << "Error: Unable to set USB mount point to read-only " << r.standardError;
            qDebug().noquote() << r.standardOutput;
            qDebug() << r.exitCode << (r.started && !r.timedOut ? "NormalExit" : "CrashExit");
        }
        if (done)
            done();
    });
}
