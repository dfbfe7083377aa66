#pragma once

#include <QObject>

class QFileSystemWatcher;

// The loader's view of the USB ports: edges of the stick and the receipt printer from the changes
// of /dev, and the host link from /dev/bus/usb. The loader only reads the stick.
class USB : public QObject
{
    Q_OBJECT
public:
    explicit USB(QObject *parent = nullptr);
    ~USB() override;

    // A node /dev/sd*1 exists (device nodes count).
    static bool isDiskPresent();
    // The first such node (name order, case ignored), absolute; empty when none.
    static QString diskNode();

signals:
    void usbDiskAttached();
    void usbDiskDetached();
    void usbPOSPrinterAttached();
    void usbPOSPrinterDetached();
    void usbNetworkDeviceAttached();
    void usbHostAttached();
    void usbHostDetached();
    void usbToggle();

public slots:
    void usbDevChanged();
    void usbHostChanged();

private:
    QFileSystemWatcher *m_devWatcher = nullptr;
    QFileSystemWatcher *m_busWatcher = nullptr;
    bool m_diskAttached = false;
    bool m_printerAttached = false;
};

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
