#pragma once

#include "usb.h"

#include <QObject>

// Mounts the stick read-only at /media/usb, counting nested users.
class USBDisk : public QObject
{
    Q_OBJECT
public:
    explicit USBDisk(USB *usb, QObject *parent = nullptr);

    bool hasError() const { return m_error; }
    void setError(bool error);
    bool isMounted() const { return m_mounted; }
    int openMounts() const { return m_openMounts; }
    // chmod 444 on the mount point; true also when it is read-only already.
    bool setReadonly(const QString &path);

signals:
    void usbHasError();
    void usbClearError();

public slots:
    bool mount();
    void unmount();
    void closeSlot() { unmount(); }
    void resetState();
    void testDevice();

private:
    bool mountPointReady() const;

    USB *m_usb = nullptr;
    int m_openMounts = 0;
    bool m_error = false;
    bool m_mounted = false;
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
