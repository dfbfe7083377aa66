/*
 * Checks the host link once per call and, when it is present, queues a connmanctl command that
 * enables the gadget network.
 */
#include "usbhost.h"

#include "commandrunner.h"
#include "usb.h"

#include <QDebug>

USBHost::USBHost(USB *watcher, QObject *parent)
    : QObject(parent)
    , m_watcher(watcher)
{
}

void USBHost::checkHostLink()
{
    if (USB::isHostLinkPresent())
        hostAttached();
    else
        hostDetached();
}

void USBHost::hostAttached()
{
    CommandRunner::queue(QStringLiteral("connmanctl"), {QStringLiteral("enable"), QStringLiteral("gadget")}, 5000, this,
                         [](const CommandRunner::Result &r) {
        // A failed command is only logged; nothing here retries it.
        if (!r.ok())
            qDebug() << "USBHost: enabling the gadget network gave" << r.exitCode;
    });
}
