#pragma once

#include <QPointer>

class USBDisk;

// One user's hold on the mounted stick, handed out by USBDisk: while it lives the stick stays
// mounted; it gives its mount back when it goes (or on release()), once. It is bound to the
// stick it was taken on: once that stick is pulled it holds nothing, and giving it back then
// touches no other stick's mount. Moved, never copied: a flow keeps it as long as it needs the
// stick (in a member, or moved into the callback that goes on with the flow).
class USBMount
{
public:
    USBMount() = default;
    ~USBMount();
    USBMount(USBMount &&other) noexcept;
    USBMount &operator=(USBMount &&other) noexcept;
    USBMount(const USBMount &) = delete;
    USBMount &operator=(const USBMount &) = delete;

    // The stick it was taken on is still in and mounted: files and folders on it may be used.
    bool isMounted() const;
    // Gives the mount back now (nothing when it holds none).
    void release();

private:
    friend class USBDisk;
    USBMount(USBDisk *disk, quint64 stick);

    QPointer<USBDisk> m_disk;
    quint64 m_stick = 0;
};
