/*
 * Keeps the paths given to a stick folder below the mount point, and creates folders only while
 * the stick is mounted.
 */
#include "usbdir.h"

#include "filenames.h"
#include "folderhandle.h"
#include "platformroot.h"
#include "resourcemanager.h"
#include "usbdisk.h"

#include <QDebug>

// The resource manager and its usbDisk must exist before a USBDir is made.
USBDir::USBDir()
    : m_mount(ResourceManager::rmPtr()->usbDisk->shareMount())
{
}

USBDir::USBDir(const QString &path)
    : USBDir()
{
    setPath(path);
}

USBDir::~USBDir() = default;

QString USBDir::toUsbPath(const QString &path)
{
    QString p = path;
    if (!p.startsWith(QLatin1Char('/')))
        p.prepend(QLatin1Char('/'));
    const QString mountPoint = PlatformRoot::usbMountPoint();
    // With the mount point at /media/usb, "reports" becomes "/reports" and then
    // "/media/usb/reports"; "/media/usb/reports" stays as it is.
    if (!p.contains(mountPoint))
        p.prepend(mountPoint);
    return p;
}

void USBDir::setPath(const QString &path)
{
    QDir::setPath(toUsbPath(path));
}

bool USBDir::mkpath(const QString &path) const
{
    // Checked first, because without the mount the folder would land on the instrument's own disk,
    // under the mount point.
    if (!isMounted()) {
        qWarning().noquote() << "USBDir: the stick is not mounted; not creating" << path;
        return false;
    }
    const QString target = toUsbPath(path);
    // Every folder made inside one opened and judged to be on the stick.
    if (!FileNames::onStick(target) || !FolderHandle::makePath(target)) {
        qWarning().noquote() << "USBDir: refused" << path << "- it leads off the stick or cannot be made";
        return false;
    }
    return true;
}

bool USBDir::leadsOffStick() const
{
    return !FileNames::onStick(path());
}
