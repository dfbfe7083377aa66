#include "usbhost.h"

#include "commandrunner.h"
#include "usb.h"

#include <QDebug>

USBHost::USBHost(USB *watcher, QObject *parent)
    : QObject(parent)
    , m_watcher(watcher)
{
    if (USB::isHostLinkPresent())
        hostAttached();
    else
        hostDetached();
}

void USBHost::hostAttached()
{
    const CommandRunner::Result r = CommandRunner::run(QStringLiteral("connmanctl"),
                                                       {QStringLiteral("enable"), QStringLiteral("gadget")}, 5000);
    if (!r.ok())
        qDebug() << "USBHost: enabling the gadget network gave" << r.exitCode;
}
