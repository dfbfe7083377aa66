#pragma once

#include "systemservices.h"

#include <QObject>

class Beeper;

// The process-wide owner of the instrument's system services. This part holds the beeper,
// the end-of-titration notification, the database wipe and the reboot, which the remote
// command port and the titration controller use; the USB, printer, update and network
// services join it with their parts.
class ResourceManager : public QObject, public SystemServices
{
    Q_OBJECT
public:
    // The singleton, created on first use and kept for the life of the process.
    static ResourceManager *rmPtr();

    // Tests build their own; the application uses rmPtr().
    explicit ResourceManager(QObject *parent = nullptr);
    ~ResourceManager() override;

    Beeper *beeper = nullptr;

    // Whole database into /var/Vantrel/database_backup.json (an older backup replaced).
    bool backupDatabase();
    // Starts /sbin/reboot and waits for it up to 30 s.
    void reboot() override;

    // Backup, the graph images (*.png) under /var/home/root deleted, every table dropped and
    // the system information rebuilt. Neither restarts nor reboots.
    Q_INVOKABLE void wipeDatabase() override;

public slots:
    // A tone; 0 ms lasts until stopBeep(). Returns at once.
    void beep(int freq_hz, int duration_ms) override;
    void stopBeep() override;
    // The end-of-titration notice as the instrument settings ask for it.
    void titrationNotificationResponse(bool maxReached);
};
