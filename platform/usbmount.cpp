/*
 * Carries one hold on the mounted stick from owner to owner and hands it back to the disk on
 * release, reassignment or destruction.
 */
#include "usbmount.h"

#include "usbdisk.h"

USBMount::USBMount(USBDisk *disk, quint64 stick)
    : m_disk(disk)
    , m_stick(stick)
{
}

USBMount::~USBMount()
{
    release();
}

USBMount::USBMount(USBMount &&other) noexcept
    : m_disk(other.m_disk)
    , m_stick(other.m_stick)
{
    other.m_disk.clear();
}

USBMount &USBMount::operator=(USBMount &&other) noexcept
{
    if (this != &other) {
        release();
        m_disk = other.m_disk;
        m_stick = other.m_stick;
        other.m_disk.clear();
    }
    return *this;
}

bool USBMount::isMounted() const
{
    return m_disk && m_disk->holds(m_stick);
}

void USBMount::release()
{
    if (USBDisk *disk = m_disk.data()) {
        // Cleared before the call, so a later release() or the destructor finds null.
        m_disk.clear();
        disk->giveBack(m_stick);
    }
}
