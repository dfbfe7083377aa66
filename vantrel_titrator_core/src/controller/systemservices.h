#pragma once

// What the instrument link needs of the system services (beeper, factory wipe, reboot). The
// application's resource manager implements it; the link's tests give a recording one.
class SystemServices
{
public:
    virtual ~SystemServices() = default;

    // Sounds the beeper at frequencyHz for durationMs; 0 ms leaves the tone on until
    // stopBeep(). Returns at once.
    virtual void beep(int frequencyHz, int durationMs) = 0;
    virtual void stopBeep() = 0;
    // Backs the database up, deletes the graph images and rebuilds an empty database.
    virtual void wipeDatabase() = 0;
    virtual void reboot() = 0;
};
