#pragma once

#include "commandrunner.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class USB;

// Mounts the stick's first partition at /media/usb while anybody needs it: every user takes a
// mount with mount() and gives it back with unmount(); the last one out unmounts and makes the
// bare mount point read-only. A newly attached stick is tried once after a 1000 ms debounce;
// the outcome is the error flag the pages see through the resource manager. That test, the
// unmount when the stick is pulled and the read-only mount point at start-up run their programs
// through the command queue: the GUI thread does not wait for them. So do the flows that use the
// stick: withMount() queues the mount and goes on from the event loop with it held, and the last
// unmount() queues the umount. mount() only counts one more user of a mount held already.
class USBDisk : public QObject
{
    Q_OBJECT
public:
    explicit USBDisk(USB *watcher, QObject *parent = nullptr);

    bool isMounted() const { return m_mounted; }
    bool hasError() const { return m_error; }
    int openMounts() const { return m_openMounts; }
    void setError(bool error);
    // Queues "chmod 444" of the bare mount point (start-up, once the first frame is out).
    void protectMountPoint();
    // True while the attach test's programs are still running.
    bool isTesting() const { return m_testing; }
    // A usable stick is mounted: the volume at exactly the mount point, on a /dev/sd*1 node,
    // valid, ready and writable.
    bool isVolumeWritable() const;

    using Then = std::function<void(bool mounted)>;
    // Takes one mount without waiting for a program: when the stick is not mounted, its mount
    // is queued after the programs queued before it (after the attach test, when one runs).
    // `then` is called from the event loop with whether the stick is mounted and usable; the
    // mount is held while it runs and given back when it returns (a user that keeps the stick
    // longer takes a mount of its own in it). Never called once `context` is gone; called
    // with false when the stick is pulled before its mount.
    void withMount(QObject *context, Then then);

signals:
    void usbHasError();
    void usbClearError();
    void usbDiskStatusChanged();

public slots:
    // Takes one more mount of a stick mounted already (by withMount()); false, with a warning,
    // when it is not: nothing is mounted here.
    bool mount();
    // Gives one mount back; when none is left, queues the umount and the read-only mount point.
    void unmount();
    void closeSlot() { unmount(); }
    void resetState();
    void testDevice();
    void startDebounceTimer();

private:
    using After = std::function<void(bool ok, const QString &error)>;
    void queueReadonly();
    void finishTest(bool mountedHere);
    void supersedeTest();
    void queueCommand(const QString &command, const QStringList &arguments, After after = {});
    void requestMount();
    void serveWaiting();
    void mountQueued(const CommandRunner::Result &r, const QString &node);
    void finishWaiting(bool mounted);

    USB *m_watcher;
    bool m_mounted = false;
    bool m_error = false;
    QString m_mountCommand;
    QString m_mountedNode;
    int m_openMounts = 0;
    bool m_debouncing = false;
    bool m_testing = false;
    int m_testGeneration = 0;
    QList<quint64> m_testJobs;   // the test's programs, for the pull that ends it
    struct Waiting { QPointer<QObject> context; bool hasContext; Then then; };
    QList<Waiting> m_waiting;    // withMount() callers; one queued mount serves them all
    quint64 m_mountJob = 0;      // that mount, while it is queued
    int m_mountGeneration = 0;   // a pull makes a queued mount's result void
};
