#pragma once

#include <QObject>

class USB;

// The loader leaves the host port alone.
class USBHost : public QObject
{
    Q_OBJECT
public:
    explicit USBHost(USB *usb, QObject *parent = nullptr) : QObject(parent), m_usb(usb) {}

public slots:
    void hostAttached() {}
    void hostDetached() {}

private:
    USB *m_usb = nullptr;
};
