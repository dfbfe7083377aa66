/*
 * Ties file access on the stick to a held mount: construction takes the share, naming maps the
 * path, and opening checks the share first.
 */
#include "usbfile.h"

#include "platformroot.h"
#include "resourcemanager.h"
#include "usbdisk.h"

#include <QDebug>

USBFile::USBFile()
    : m_mount(ResourceManager::rmPtr()->usbDisk->shareMount())
{
}

USBFile::USBFile(const QString &name)
    : USBFile()
{
    setFileName(name);
}

USBFile::~USBFile()
{
    // Everything written reaches the stick before the mount is given back (the member goes
    // after this).
    if (isOpen()) {
        flush();
        close();
    }
}

QString USBFile::toUsbName(const QString &name)
{
    const QString mountPoint = PlatformRoot::usbMountPoint();
    return name.contains(mountPoint) ? name : mountPoint + QLatin1Char('/') + name;
}

void USBFile::setFileName(const QString &name)
{
    // QFile::setFileName() is not virtual, so a call through a QFile pointer skips this mapping.
    QFile::setFileName(toUsbName(name));
}

bool USBFile::open(OpenMode mode)
{
    if (!isMounted()) {
        qWarning().noquote() << "USBFile: the stick is not mounted; not opening" << fileName();
        // Only the text is set here; error() does not change.
        setErrorString(QStringLiteral("USB stick not mounted"));
        return false;
    }
    return QFile::open(mode);
}
