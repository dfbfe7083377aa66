#include "usbfile.h"

#include "platformroot.h"
#include "resourcemanager.h"
#include "usbdisk.h"

#include <QDebug>

USBFile::USBFile()
    : m_mounted(ResourceManager::rmPtr()->usbDisk->mount())
{
}

USBFile::USBFile(const QString &name)
    : USBFile()
{
    setFileName(name);
}

USBFile::~USBFile()
{
    // Everything written reaches the stick before the mount is given back.
    if (isOpen()) {
        flush();
        close();
    }
    if (m_mounted)
        ResourceManager::rmPtr()->usbDisk->unmount();
}

QString USBFile::toUsbName(const QString &name)
{
    const QString mountPoint = PlatformRoot::usbMountPoint();
    return name.contains(mountPoint) ? name : mountPoint + QLatin1Char('/') + name;
}

void USBFile::setFileName(const QString &name)
{
    QFile::setFileName(toUsbName(name));
}

bool USBFile::open(OpenMode mode)
{
    if (!m_mounted) {
        qWarning().noquote() << "USBFile: the stick is not mounted; not opening" << fileName();
        setErrorString(QStringLiteral("USB stick not mounted"));
        return false;
    }
    return QFile::open(mode);
}
