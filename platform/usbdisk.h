#pragma once

#include "usbmount.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

// Mounts the USB stick's first partition at /media/usb while anybody needs it, for the
// application (which writes to it) and for the loader (which only reads it). Every step (a
// mount, the unmount after the last user, the attach test, the read-only mount point, the
// reset after a pull) runs in one ordered queue, once the steps asked for before it have ended,
// and runs its programs through the command queue: no caller waits for a program, and every
// answer comes from the event loop. A user holds the stick through a USBMount, which gives its
// mount back when it goes, so the count of users never goes below zero; the last one out has
// the stick unmounted and the bare mount point made read-only. A pull ends the holds taken on
// the pulled stick and never touches the mount of a stick put in after it.
class USBDisk : public QObject
{
    Q_OBJECT
public:
    enum class Access { ReadWrite, ReadOnly };
    // The stick's first partition node, absolute; empty when no stick is in.
    using NodeLookup = std::function<QString()>;
    using Then = std::function<void(USBMount mount)>;
    using Done = std::function<void()>;

    USBDisk(Access access, NodeLookup node, QObject *parent = nullptr);

    bool isMounted() const { return m_mounted; }
    bool hasError() const { return m_error; }
    void setError(bool error);
    int openMounts() const { return m_openMounts; }

    // Takes a mount of the stick that is in now: `then` gets the hold from the event loop once
    // the steps asked for before have ended. The hold holds nothing when there is no usable
    // stick, or when that stick was pulled before its turn. Never called once `context` has
    // gone (a mount taken for it is given back at once).
    void mount(QObject *context, Then then);
    // One more hold of the stick for a user inside a flow that holds it already (a file or a
    // folder on it); it holds nothing when nobody holds the stick.
    USBMount shareMount();
    // `then` once every step asked for before has ended (the attach test among them).
    void afterPending(QObject *context, Done then);
    // "chmod 444" of the bare mount point, as a step (nothing when a volume is mounted there).
    void protectMountPoint();

signals:
    void usbHasError();
    void usbClearError();
    // An attach test of a stick still there has ended; its outcome is the error flag.
    void usbDiskStatusChanged();

public slots:
    // The attach test 1000 ms after the stick's node appeared (one test for several edges).
    void startDebounceTimer();
    // The attach test: the stick mounted, judged usable or not, and unmounted again.
    void testDevice();
    // The stick was pulled: its holds end, its error goes, its mount point is unmounted first
    // of everything still waiting.
    void resetState();

private:
    friend class USBMount;
    using Step = std::function<void(Done finished)>;

    // Whether a hold taken on `stick` still holds the mounted stick.
    bool holds(quint64 stick) const { return stick == m_stick && m_mounted; }
    void giveBack(quint64 stick);
    USBMount takeHold();

    void addStep(Step step);
    void runNextStep();
    void later(Done what);
    void mountNow(quint64 stick, std::function<void(bool mounted)> then);
    void unmountNow(Done done);
    // "chmod 444" of the mount point once nothing is mounted there.
    void readonlyNow(Done done);
    // What the mount table shows at the mount point: anything at all, the partition `node` (the
    // stick that is in now) and whether it is usable as this disk needs it, or another stick's
    // partition (a pulled stick's mount left behind).
    struct MountPointState {
        bool mounted = false;
        bool stick = false;
        bool usable = false;
        bool stale = false;
    };
    MountPointState atMountPoint(const QString &node) const;
    QStringList mountArguments(const QString &node) const;

    Access m_access;
    NodeLookup m_node;
    quint64 m_stick = 1;   // the stick that is in; one more at every pull
    bool m_mounted = false;
    bool m_error = false;
    int m_openMounts = 0;
    bool m_debouncing = false;
    QList<Step> m_steps;
    bool m_running = false;
};
