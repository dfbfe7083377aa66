#pragma once

#include <QObject>

class USB;

// The USB host link: when a computer is on the instrument's device port, the connection
// manager's USB gadget network is switched on.
class USBHost : public QObject
{
    Q_OBJECT
public:
    explicit USBHost(USB *watcher, QObject *parent = nullptr);

public slots:
    void hostAttached();
    void hostDetached() {}

private:
    USB *m_watcher;
};
