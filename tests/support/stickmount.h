#pragma once

#include "commandrunner.h"
#include "usbdisk.h"

#include <QObject>
#include <QtTest>

// The stick as the application's users reach it: through USBDisk::mount(), whose mount is
// queued and handed over from the event loop as a hold.
namespace StickMount {

// Runs fn(mounted) with the stick's mount held and returns once it has run (false when it did
// not within the limit; then it never runs).
template <class F>
inline bool run(USBDisk *disk, F fn, int timeoutMs = 20000)
{
    QObject context;
    bool done = false;
    disk->mount(&context, [&](USBMount mount) {
        fn(mount.isMounted());
        done = true;
    });
    return QTest::qWaitFor([&] { return done; }, timeoutMs);
}

// Waits until every step of the disk asked for before has ended (an attach test, the unmount
// after the last hold, the unmount after a pull) and the command queue is empty.
inline bool settled(USBDisk *disk, int timeoutMs = 20000)
{
    QObject context;
    bool done = false;
    disk->afterPending(&context, [&] { done = true; });
    return QTest::qWaitFor([&] { return done; }, timeoutMs)
           && QTest::qWaitFor([] { return CommandRunner::queuedCount() == 0; }, timeoutMs);
}

// A hold of the caller's own, kept until it goes; it holds nothing when the stick could not be
// mounted and used.
inline USBMount take(USBDisk *disk, int timeoutMs = 20000)
{
    QObject context;
    USBMount held;
    bool done = false;
    disk->mount(&context, [&](USBMount mount) {
        held = std::move(mount);
        done = true;
    });
    QTest::qWaitFor([&] { return done; }, timeoutMs);
    return held;
}

} // namespace StickMount
