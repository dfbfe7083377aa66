#pragma once

#include <QDir>

// A folder on the USB stick, holding one mount of it for its life. Paths are taken below the
// mount point. When the mount failed, or the path leads off the stick (a folder link on it
// pointing elsewhere), it creates nothing.
class USBDir : public QDir
{
public:
    USBDir();
    explicit USBDir(const QString &path);
    ~USBDir();

    bool isMounted() const { return m_mounted; }
    // True when the folder's path, every link followed, lies outside the stick's mount point
    // resolved: nothing may be read or written through it.
    bool leadsOffStick() const;
    void setPath(const QString &path);
    bool mkpath(const QString &path) const;

    // The folder rule: "/" put in front when missing, then "/media/usb" unless it is there.
    static QString toUsbPath(const QString &path);

private:
    USBDir(const USBDir &) = delete;
    USBDir &operator=(const USBDir &) = delete;
    bool m_mounted = false;
};
