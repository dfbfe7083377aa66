#pragma once

#include "systemservices.h"

#include <QObject>

class Beeper;

// The owner of the instrument's system services ("rm" for the pages). This part holds the
// beeper with the end-of-titration tunes, the database backup and wipe, and the restart and
// reboot of the instrument; one per process, created by rmPtr() on first use.
class ResourceManager : public QObject, public SystemServices
{
    Q_OBJECT
public:
    static ResourceManager *rmPtr();

    Beeper *beeper() const { return m_beeper; }

    // The JSON backup of the whole database in /var/Vantrel/database_backup.json.
    bool backupDatabase();
    // Backup, the graph images under /var/home/root removed, every table dropped and a fresh
    // system-information row, as the factory reset does.
    Q_INVOKABLE void wipeDatabase() override;
    // "systemctl restart b2qt", waited for up to 30 s.
    Q_INVOKABLE void restartApp();

public slots:
    void playStarWars();
    void playNotify();
    void playWarning();
    // A tone; none when the frequency is 0 or less or the duration negative.
    void beep(int freq_hz, int duration_ms) override;
    void stopBeep() override;
    // "/sbin/reboot", waited for up to 30 s.
    void reboot() override;
    // The end-of-titration notice by the instrument's notification settings.
    void titrationNotificationResponse(bool maxReached);

private:
    ResourceManager();

    Beeper *m_beeper = nullptr;
};
