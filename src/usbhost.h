#pragma once

#include <QObject>

class USB;

// The USB host link: when a computer is on the instrument's device port, the connection
// manager's USB gadget network is switched on (queued: the GUI thread does not wait for it).
class USBHost : public QObject
{
    Q_OBJECT
public:
    explicit USBHost(USB *watcher, QObject *parent = nullptr);

    // A computer already on the port at start-up (called once the first frame is out).
    void checkHostLink();

public slots:
    void hostAttached();
    void hostDetached() {}

private:
    USB *m_watcher;
};
