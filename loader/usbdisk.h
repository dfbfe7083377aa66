#pragma once

#include "usb.h"

#include <QList>
#include <QObject>

#include <functional>

// Mounts the stick read-only at /media/usb, counting nested users. Its programs (mount, umount,
// chmod) go through the command queue, so the loader's screen never waits for them: each step
// (a mount, an unmount, the attach test, the read-only mount point) runs once the steps asked
// for before it have ended, in the order they were asked for, and its outcome comes from the
// event loop.
class USBDisk : public QObject
{
    Q_OBJECT
public:
    using Then = std::function<void(bool mounted)>;
    using Done = std::function<void()>;

    explicit USBDisk(USB *usb, QObject *parent = nullptr);

    bool hasError() const { return m_error; }
    void setError(bool error);
    bool isMounted() const { return m_mounted; }
    int openMounts() const { return m_openMounts; }
    // No step asked for is still waiting or running.
    bool isIdle() const { return !m_running && m_steps.isEmpty(); }
    // chmod 444 on the mount point; `done` gets true also when it is read-only already.
    void setReadonly(const QString &path, std::function<void(bool)> done = {});
    // Takes one mount; `then` gets whether the stick is mounted. Never called once `context`
    // has gone (a mount taken for it is given back).
    void mount(QObject *context, Then then);
    // Gives one mount back; `done` once that has ended (after the umount when it was the last).
    void unmountThen(QObject *context, Done done);
    // Calls `then` once every step asked for before has ended (the attach test among them).
    void afterPending(QObject *context, Done then);

signals:
    void usbHasError();
    void usbClearError();
    // The attach test has ended; its outcome is the error flag.
    void deviceTested();

public slots:
    void unmount() { unmountThen(nullptr, {}); }
    void closeSlot() { unmount(); }
    void resetState();
    void testDevice();

private:
    using Step = std::function<void(Done finished)>;
    void addStep(Step step);
    void runNextStep();
    void later(Done what);
    void mountNow(Then then);
    void unmountNow(Done done);
    void readonlyNow(const QString &path, std::function<void(bool)> done);
    bool settleMount();
    bool mountPointReady() const;

    USB *m_usb = nullptr;
    int m_openMounts = 0;
    bool m_error = false;
    bool m_mounted = false;
    QList<Step> m_steps;
    bool m_running = false;
};

// The loader leaves the host port alone.
class USBHost : public QObject
{
    Q_OBJECT
public:
    explicit USBHost(USB *usb, QObject *parent = nullptr) : QObject(parent), m_usb(usb) {}

public slots:
    void hostAttached() {}
    void hostDetached() {}

private:
    USB *m_usb = nullptr;
};
