#pragma once

#include <QList>
#include <QObject>
#include <QString>

class USB;

// Mounts the stick's first partition at /media/usb while anybody needs it: every user takes a
// mount with mount() and gives it back with unmount(); the last one out unmounts and makes the
// bare mount point read-only. A newly attached stick is tried once after a 1000 ms debounce;
// the outcome is the error flag the pages see through the resource manager. That test, the
// unmount when the stick is pulled and the read-only mount point at start-up run their programs
// through the command queue: the GUI thread does not wait for them.
class USBDisk : public QObject
{
    Q_OBJECT
public:
    explicit USBDisk(USB *watcher, QObject *parent = nullptr);

    bool isMounted() const { return m_mounted; }
    bool hasError() const { return m_error; }
    int openMounts() const { return m_openMounts; }
    void setError(bool error);
    // "chmod 444 PATH"; true when it succeeded.
    bool setReadonly(const QString &path);
    // Queues "chmod 444" of the bare mount point (start-up, once the first frame is out).
    void protectMountPoint();
    // True while the attach test's programs are still running.
    bool isTesting() const { return m_testing; }
    // A usable stick is mounted: the volume at exactly the mount point, on a /dev/sd*1 node,
    // valid, ready and writable.
    bool isVolumeWritable() const;

signals:
    void usbHasError();
    void usbClearError();
    void usbDiskStatusChanged();

public slots:
    // Takes one mount; true when the stick is mounted and usable afterwards.
    bool mount();
    // Gives one mount back; unmounts when none is left.
    void unmount();
    void closeSlot() { unmount(); }
    void resetState();
    void testDevice();
    void startDebounceTimer();

private:
    void queueReadonly();
    void finishTest(bool mountedHere);
    bool supersedeTest(bool waitForRunning);
    void queueCommand(const QString &command, const QStringList &arguments);
    void settleQueued();

    USB *m_watcher;
    bool m_mounted = false;
    bool m_error = false;
    QString m_mountCommand;
    QString m_mountedNode;
    int m_openMounts = 0;
    bool m_debouncing = false;
    bool m_testing = false;
    int m_testGeneration = 0;
    QList<quint64> m_testJobs;   // the test's programs, for a user that takes over
    struct Queued { quint64 job; QString command; QStringList arguments; };
    QList<Queued> m_queued;      // the pull's and start-up's programs not delivered yet
};
