#pragma once

#include "usbdisk.h"

#include <QObject>
#include <QtTest>

// The stick as the application's users reach it: through USBDisk::withMount(), whose mount is
// queued and delivered from the event loop.
namespace StickMount {

// Runs fn(mounted) with the stick's mount held and returns once it has run (false when it did
// not within the limit; then it never runs).
template <class F>
inline bool run(USBDisk *disk, F fn, int timeoutMs = 20000)
{
    QObject context;
    bool done = false;
    disk->withMount(&context, [&](bool mounted) {
        fn(mounted);
        done = true;
    });
    return QTest::qWaitFor([&] { return done; }, timeoutMs);
}

// Takes a mount of the caller's own: true when the stick is mounted and usable; the caller
// gives it back with unmount().
inline bool take(USBDisk *disk)
{
    bool mounted = false;
    run(disk, [&](bool m) { mounted = m && disk->mount(); });
    return mounted;
}

} // namespace StickMount
