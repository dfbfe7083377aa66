#pragma once

#include <QFile>

// A file on the USB stick. It holds one more mount of the stick from its construction to its
// destruction; the stick is mounted by USBDisk::withMount() beforehand (made without a mount
// held, the file is not mounted). Names without "/media/usb" are taken below the mount point.
// When not mounted it opens nothing, so nothing lands in the bare mount-point folder.
class USBFile : public QFile
{
    Q_OBJECT
public:
    USBFile();
    explicit USBFile(const QString &name);
    ~USBFile() override;

    void setFileName(const QString &name);
    bool isMounted() const { return m_mounted; }
    bool open(OpenMode mode) override;

    // The name rule: "/media/usb/" + name unless the name holds the mount point already.
    static QString toUsbName(const QString &name);

signals:
    void usbFileClosed();

private:
    bool m_mounted = false;
};
