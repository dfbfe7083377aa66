#pragma once

#include <QObject>

class QFileSystemWatcher;

// Tells when a USB stick, the receipt printer or the USB host link comes or goes, from the
// changes of /dev and /dev/bus/usb: edges for the stick and the printer, a level report for
// the host link. Nothing polls; the start-up calls usbDevChanged() once for what is already in.
class USB : public QObject
{
    Q_OBJECT
public:
    explicit USB(QObject *parent = nullptr);
    ~USB() override;

    // A node /dev/sd*1 (first partition of a stick) exists.
    static bool isDiskPresent();
    // The first such node (name order, case ignored), or empty.
    static QString diskNode();
    static bool isPrinterPresent();
    // No entry "002" in /dev/bus/usb (also when that folder is missing).
    static bool isHostLinkPresent();
    static bool isNetworkDevicePresent() { return false; }

signals:
    void usbDiskAttached();
    void usbDiskDetached();
    void usbPOSPrinterAttached();
    void usbPOSPrinterDetached();
    void usbNetworkDeviceAttached();
    void usbNetworkDeviceDetached();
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
    bool m_networkDeviceAttached = false;
};
