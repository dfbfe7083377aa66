#pragma once

#include "usbmount.h"

#include <QFile>

// A file on the USB stick. It holds one more mount of the stick from its construction to its
// destruction, shared from the flow that holds the stick (USBDisk::mount()); made without one
// held, the file is not mounted. Names without "/media/usb" are taken below the mount point.
// When not mounted (or once its stick was pulled) it opens nothing, so nothing lands in the
// bare mount-point folder.
class USBFile : public QFile
{
    Q_OBJECT
public:
    USBFile();
    explicit USBFile(const QString &name);
    ~USBFile() override;

    void setFileName(const QString &name);
    bool isMounted() const { return m_mount.isMounted(); }
    bool open(OpenMode mode) override;

    // The name rule: "/media/usb/" + name unless the name holds the mount point already.
    static QString toUsbName(const QString &name);

signals:
    void usbFileClosed();

private:
    USBMount m_mount;
};
