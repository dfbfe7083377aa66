/*
 * Mounts the stick read-only for several users at once by running chmod, mount and umount one step
 * at a time. Requests such as mount or resetState only put a step into m_steps; runNextStep takes
 * one out, and the callback handed to that step starts the next. Inside a step, mountNow,
 * unmountNow and readonlyNow do the work on the shared m_openMounts, m_mounted and m_error. A step
 * has to call its `finished` exactly once on every path: without the call the queue stands still,
 * and a second call lets two steps overlap.
 */
#include "usbdisk.h"

#include "commandrunner.h"
#include "platformroot.h"
#include "usb.h"
#include "volumeinfo.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>

// Two seconds, handed over with each chmod, mount and umount.
static constexpr int CommandLimitMs = 2000;

// Whether a caller's context is still there (always true for a caller without one).
static std::function<bool()> aliveCheck(QObject *context)
{
    const QPointer<QObject> guard(context);
    // A QPointer whose object has died reads null, just as it does for a caller that passed no
    // context, so the difference has to be recorded now.
    const bool hasContext = context != nullptr;
    return [guard, hasContext]() { return !hasContext || guard; };
}

USBDisk::USBDisk(USB *usb, QObject *parent)
    : QObject(parent)
    , m_usb(usb)
{
    // Queued as the first step, so a mount asked for right after construction waits for this
    // chmod.
    setReadonly(PlatformRoot::usbMountPoint());
}

void USBDisk::setError(bool error)
{
    m_error = error;
    // Only a raised error is signalled here; the clearing signal comes from resetState.
    if (error)
        emit usbHasError();
}

// --- Steps, one after the other -----------------------------------------------------------------

void USBDisk::addStep(Step step)
{
    m_steps.append(std::move(step));
    runNextStep();
}

void USBDisk::runNextStep()
{
    if (m_running || m_steps.isEmpty())
        return;
    // Stays set until the step calls back. Steps added meanwhile, even from inside a caller's
    // callback, just join the end of the list.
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
    // The timer is bound to this object, so the callback is dropped when the USBDisk is destroyed
    // first.
    QTimer::singleShot(0, this, std::move(what));
}

void USBDisk::setReadonly(const QString &path, std::function<void(bool)> done)
{
    addStep([this, path, done](Done finished) {
        readonlyNow(path, [done, finished](bool ok) {
            if (done)
                done(ok);
            finished();
        });
    });
}

// `then` is called without a check, so it must not be empty. It runs before the step finishes: an
// unmount requested inside it waits behind the steps already queued.
void USBDisk::mount(QObject *context, Then then)
{
    const auto alive = aliveCheck(context);
    addStep([this, alive, then](Done finished) {
        mountNow([this, alive, then, finished](bool mounted) {
            if (alive()) {
                then(mounted);
            } else if (mounted) {
                // Nobody is left to give the mount back.
                unmountNow(finished);
                // unmountNow has taken over `finished`; falling through would call it a second
                // time.
                return;
            }
            finished();
        });
    });
}

void USBDisk::unmountThen(QObject *context, Done done)
{
    const auto alive = aliveCheck(context);
    addStep([this, alive, done](Done finished) {
        unmountNow([alive, done, finished]() {
            if (done && alive())
                done();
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

void USBDisk::resetState()
{
    addStep([this](Done finished) {
        qDebug() << "USBDISK::resetState";
        unmountNow([this, finished]() {
            m_openMounts = 0;
            m_error = false;
            m_mounted = false;
            emit usbClearError();
            finished();
        });
    });
}

// Mounting and unmounting form one step, so no other request can come between them. With one user
// already there the count goes 1, 2, 1 and the stick stays mounted. After a failed mount the
// unmount runs all the same, and m_error keeps the outcome for the receivers of deviceTested.
void USBDisk::testDevice()
{
    addStep([this](Done finished) {
        qDebug() << "USBDISK::testDevice";
        mountNow([this, finished](bool) {
            unmountNow([this, finished]() {
                emit deviceTested();
                finished();
            });
        });
    });
}

// --- The programs ---------------------------------------------------------------------------------

void USBDisk::readonlyNow(const QString &path, std::function<void(bool)> done)
{
    CommandRunner::queue(QStringLiteral("chmod"), {QStringLiteral("444"), QStringLiteral("--"), path}, CommandLimitMs, this,
                         [done](const CommandRunner::Result &r) {
        bool ok = r.ok();
        if (!ok) {
            qDebug().noquote() << "Error: Unable to set USB mount point to read-only " << r.standardError;
            qDebug().noquote() << r.standardOutput;
            qDebug() << r.exitCode << (r.started && !r.timedOut ? "NormalExit" : "CrashExit");
            // A file system that refuses the change because it is read-only already has the wanted
            // property, so this failure counts as success.
            ok = r.standardError.contains("Read-only file system");
        }
        done(ok);
    });
}

bool USBDisk::mountPointReady() const
{
    const QString mountPoint = QDir::cleanPath(PlatformRoot::usbMountPoint());
    for (const VolumeInfo::Volume &v : VolumeInfo::mountedVolumes()) {
        // Both paths are cleaned before comparing, so a trailing slash on either side makes no
        // difference.
        if (QDir::cleanPath(v.rootPath) == mountPoint && v.valid && v.ready)
            return true;
    }
    return false;
}

// A mount that does not show at the mount point is no mount.
bool USBDisk::settleMount()
{
    // Reached after a mount that claims success: the volume list has the last word, and a missing
    // entry drops the count to 0 and raises the error.
    if (m_mounted && !m_error && !mountPointReady()) {
        m_mounted = false;
        m_openMounts = 0;
        setError(true);
    }
    return m_mounted;
}

void USBDisk::mountNow(Then then)
{
    const QString mountPoint = PlatformRoot::usbMountPoint();
    // A mount not counted here, such as one made outside this class, is adopted with one user
    // instead of being mounted over.
    if (!m_mounted && mountPointReady()) {
        m_mounted = true;
        m_openMounts = 1;
        m_error = false;
        qDebug() << "For some reason we already had the USB mounted";
        later([this, then]() { then(settleMount()); });
        return;
    }
    if (m_mounted && QFileInfo::exists(mountPoint)) {
        ++m_openMounts;
        qDebug() << "USB mounted " << m_openMounts << " times";
        later([this, then]() { then(settleMount()); });
        return;
    }
    if (!QFileInfo::exists(mountPoint))
        QDir().mkpath(mountPoint);
    const QString node = USB::diskNode(m_usb->nodeFilter());
    // No stick is an ordinary answer of false: m_error stays as it was and no signal goes out.
    if (node.isEmpty()) {
        m_mounted = false;
        m_openMounts = 0;
        later([then]() { then(false); });
        return;
    }
    // Read-only: the loader never writes to the stick.
    const QStringList args{node, mountPoint, QStringLiteral("-o"), QStringLiteral("ro,nosuid,nodev,noexec")};
    CommandRunner::queue(QStringLiteral("mount"), args, CommandLimitMs, this, [this, args, then](const CommandRunner::Result &r) {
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
        then(settleMount());
    });
}

void USBDisk::unmountNow(Done done)
{
    --m_openMounts;
    qDebug() << "USB unmount request. Open mounts: " << m_openMounts;
    // Other users remain, so only the count changes. With two mounts open the first request goes
    // from 2 to 1 and ends here; the second reaches 0 and runs umount.
    if (m_openMounts >= 1) {
        later(done);
        return;
    }
    const QString mountPoint = PlatformRoot::usbMountPoint();
    CommandRunner::queue(QStringLiteral("umount"), {mountPoint}, CommandLimitMs, this, [this, mountPoint, done](const CommandRunner::Result &r) {
        if (r.ok()) {
            qDebug() << "usbflash unmounted";
            m_mounted = false;
        } else {
            const QString text = QString::fromLocal8Bit(r.standardError);
            qDebug().noquote() << "usbflash unmount failed: " << text;
            // Nothing was mounted, which is the state asked for. After other failures m_mounted
            // stays true, and the next mountNow counts a user on the mount that is still there.
            if (text.contains(QLatin1String("not mounted"))) {
                qDebug() << "nothing to see here move along";
                m_mounted = false;
            }
        }
        // Runs whether or not umount succeeded. The count is settled and `done` called only after
        // the chmod, so the next step cannot mount in between.
        readonlyNow(mountPoint, [this, done](bool) {
            m_openMounts = 0;
            done();
        });
    });
}
