#pragma once

#include <QObject>

class QFileSystemWatcher;

// Tells when a USB stick, the receipt printer or the USB host link comes or goes, from the
// changes of /dev and /dev/bus/usb: edges for the stick and the printer, a level report for
// the host link. Nothing polls; the start-up calls usbDevChanged() once for what is already in.
// Used by the application and by the loader (which only reads the stick).
class USB : public QObject
{
    Q_OBJECT
public:
    // Which entries of /dev count as a stick or a printer: device nodes only (the application),
    // or plain files and folders of that name as well (the loader).
    enum class NodeFilter { DeviceNodes, AnyEntry };

    explicit USB(QObject *parent = nullptr);
    explicit USB(NodeFilter filter, QObject *parent = nullptr);
    ~USB() override;

    NodeFilter nodeFilter() const { return m_filter; }

    // A node /dev/sd*1 (first partition of a stick) exists.
    static bool isDiskPresent(NodeFilter filter = NodeFilter::DeviceNodes);
    // The first such node (name order, case ignored), absolute; empty when none.
    static QString diskNode(NodeFilter filter = NodeFilter::DeviceNodes);
    static bool isPrinterPresent(NodeFilter filter = NodeFilter::DeviceNodes);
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
    NodeFilter m_filter = NodeFilter::DeviceNodes;
    QFileSystemWatcher *m_devWatcher = nullptr;
    QFileSystemWatcher *m_busWatcher = nullptr;
    bool m_diskAttached = false;
    bool m_printerAttached = false;
    bool m_networkDeviceAttached = false;
};
