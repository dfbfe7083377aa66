#pragma once

#include "usbmount.h"

#include <QDir>

// A folder on the USB stick, holding one more mount of it for its life, shared from the flow
// that holds the stick (USBDisk::mount()): made without one held, the folder is not mounted (it
// mounts nothing itself). Paths are taken below the mount point. When not mounted (or once its
// stick was pulled), or when the path leads off the stick (a folder link on it pointing
// elsewhere, or links in a loop), it creates nothing.
class USBDir : public QDir
{
public:
    USBDir();
    explicit USBDir(const QString &path);
    ~USBDir();

    bool isMounted() const { return m_mount.isMounted(); }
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
    USBMount m_mount;
};
