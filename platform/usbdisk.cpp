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
        if (m_node().isEmpty()) {
            qDebug() << "Mass storage no longer attached after debounce.";
            later(finished);
            return;
        }
        qDebug() << "Mass storage attached.  Testing...";
        const quint64 stick = m_stick;
        if (m_mounted || volumeUsable()) {
            // Held by a user, left mounted by a umount that failed, or mounted before us: in use.
            if (!m_mounted)
                qDebug() << "For some reason we already had the USB mounted";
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

bool USBDisk::volumeUsable() const
{
    const QString mountPoint = QDir::cleanPath(PlatformRoot::usbMountPoint());
    const QString devFolder = QDir::cleanPath(PlatformRoot::devFolder());
    for (const VolumeInfo::Volume &v : VolumeInfo::mountedVolumes()) {
        qDebug().noquote() << v.rootPath << "\n    is valid:" << v.valid << "\n  is ready:" << v.ready
                           << "\n  is read only:" << v.readOnly;
        // Only the stick itself counts: its partition node at exactly the mount point.
        const QFileInfo device(v.device);
        const bool stickNode = QDir::cleanPath(device.absolutePath()) == devFolder
                               && QDir::match(QStringLiteral("sd*1"), device.fileName());
        const bool writable = m_access == Access::ReadOnly || !v.readOnly;
        if (QDir::cleanPath(v.rootPath) == mountPoint && stickNode && v.valid && v.ready && writable)
            return true;
    }
    return false;
}

QStringList USBDisk::mountArguments(const QString &node) const
{
    return {node, PlatformRoot::usbMountPoint(), QStringLiteral("-o"), mountOptions(m_access)};
}

void USBDisk::mountNow(quint64 stick, std::function<void(bool mounted)> then)
{
    auto answer = [this, stick, then]() { then(stick == m_stick && m_mounted); };
    if (stick != m_stick || m_mounted) {
        // Pulled since it was asked for; or mounted already (held, or left by a failed umount).
        later(answer);
        return;
    }
    if (volumeUsable()) {
        m_mounted = true;
        m_error = false;
        qDebug() << "For some reason we already had the USB mounted";
        later(answer);
        return;
    }
    const QString node = m_node();
    if (node.isEmpty()) {
        // No stick to mount: no error of its own.
        later(answer);
        return;
    }
    const QString mountPoint = PlatformRoot::usbMountPoint();
    if (!QFileInfo::exists(mountPoint))
        QDir().mkpath(mountPoint);
    const QStringList args = mountArguments(node);
    CommandRunner::queue(QStringLiteral("mount"), args, CommandLimitMs, this,
                         [this, stick, args, then, answer](const CommandRunner::Result &r) {
        if (stick != m_stick) {
            // Pulled while it ran: a mount made of it goes again, nobody is told of one.
            if (r.ok())
                unmountNow([then]() { then(false); });
            else
                then(false);
            return;
        }
        if (r.ok()) {
            qDebug().noquote() << "usbflash mounted with: " << QStringLiteral("mount ") + args.join(QLatin1Char(' '));
            m_mounted = true;
            m_error = false;
        } else {
            qWarning().noquote() << "usbflash mount failed: " << r.standardError;
            qWarning().noquote() << r.standardOutput << r.standardError;
            qWarning() << "exit code" << r.exitCode << "started" << r.started << "timed out" << r.timedOut;
            setError(true);
        }
        if (m_mounted && !volumeUsable()) {
            // Read-only where it must be written, or gone right after the mount: not usable,
            // and the mount goes again.
            setError(true);
            unmountNow([then]() { then(false); });
            return;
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
            m_mounted = false;
        } else {
            const QString text = QString::fromLocal8Bit(r.standardError);
            qDebug().noquote() << "usbflash unmount failed: " << text;
            if (text.contains(QLatin1String("not mounted"))) {
                qDebug() << "nothing to see here move along";
                m_mounted = false;
            }
            // Otherwise (a busy file system) it stays mounted: the next mount counts it.
        }
    });
    // Right behind it in the command queue: the bare mount point read-only again.
    readonlyNow(done);
}

void USBDisk::readonlyNow(Done done)
{
    qDebug() << "USBDISK::setReadonly";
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
