#pragma once

#include "systemservices.h"

#include <QObject>
#include <QString>
#include <QVariant>

class Beeper;
class QJSValue;
class ImportExport;
class NetworkDiscovery;
class Printer;
class SoftwareUpdater;
class USB;
class USBDisk;
class USBHost;

// The owner of the instrument's system services ("rm" for the pages): the USB watcher, disk and
// host link, the software updater, the beeper, the receipt printer and network discovery. It
// publishes their state to the pages (stick and printer readiness, the update status, progress
// and button, the IP address) and offers the system actions: methods to and from the stick and
// the instrument, database backup, restore and wipe, restart and reboot, updates, tunes. One
// per process, created by rmPtr() on first use.
class ResourceManager : public QObject, public SystemServices
{
    Q_OBJECT
    Q_PROPERTY(bool printerIsReady READ printerIsReady)
    Q_PROPERTY(bool usbIsReady READ usbIsReady NOTIFY usbIsReadyChanged)
    Q_PROPERTY(bool usbNoError READ usbNoError NOTIFY usbIsReadyChanged)
    Q_PROPERTY(QString versionStatusQml READ versionStatusQml WRITE setVersionStatusQml NOTIFY versionStatusQmlChanged)
    Q_PROPERTY(int versionProgressQml READ versionProgressQml WRITE setVersionProgressQml NOTIFY versionProgressQmlChanged)
    Q_PROPERTY(QString ipAddress READ ipAddress WRITE setIpAddress NOTIFY ipAddressChanged)
    Q_PROPERTY(bool systemUpdateAvail READ systemUpdateAvail WRITE setSystemUpdateAvail NOTIFY updateButtonStatusChanged)
    Q_PROPERTY(bool mspUpdateAvail READ mspUpdateAvail WRITE setMspUpdateAvail NOTIFY updateButtonStatusChanged)
    // The update button's state, its English text ("Check for Updates", "Reboot and Update", ...),
    // and that text as the page shows it (ls.shown), in the language of the moment.
    Q_PROPERTY(QString updateButtonStatus READ updateButtonStatus NOTIFY updateButtonStatusChanged)
    Q_PROPERTY(QVariant updateButtonText READ updateButtonText NOTIFY updateButtonStatusChanged)
    Q_PROPERTY(bool updateInProgress READ updateInProgress WRITE setUpdateInProgress)
    Q_PROPERTY(bool promptReboot READ promptReboot WRITE setPromptReboot NOTIFY updateButtonStatusChanged)
    // Why the last method export or method report to the stick failed, in English (the page
    // translates it in this context); empty after one that did not fail.
    Q_PROPERTY(QString transferFailure READ transferFailure NOTIFY transferFailureChanged)
public:
    static ResourceManager *rmPtr();

    USB *usb = nullptr;
    USBDisk *usbDisk = nullptr;
    USBHost *usbHost = nullptr;
    SoftwareUpdater *softwareUpdater = nullptr;
    Beeper *beeperObject = nullptr;
    Printer *printer = nullptr;
    ImportExport *importExport = nullptr;
    NetworkDiscovery *networkDiscovery = nullptr;

    Beeper *beeper() const { return beeperObject; }

    bool printerIsReady() const;
    bool usbIsReady() const;
    bool usbNoError() const;
    QString versionStatusQml() const { return m_versionStatusQml; }
    int versionProgressQml() const { return m_versionProgressQml; }
    QString ipAddress() const { return m_ipAddress; }
    bool systemUpdateAvail() const { return m_systemUpdateAvail; }
    bool mspUpdateAvail() const { return m_mspUpdateAvail; }
    QString updateButtonStatus() const;
    QVariant updateButtonText() const;
    bool updateInProgress() const { return m_updateInProgress; }
    bool checkingUsb() const { return m_checkingUsb; }
    QString transferFailure() const { return m_transferFailure; }

    void setVersionStatusQml(const QString &text);
    // Back to the status of a stick that offers nothing ("No new software available.").
    void resetVersionStatus();
    void setVersionProgressQml(int value);
    void setIpAddress(const QString &address);
    void setSystemUpdateAvail(bool value);
    void setMspUpdateAvail(bool value);
    void setUpdateInProgress(bool value);
    void setCheckingUsb(bool value);
    void setPromptReboot(bool value);
    void setTransferFailure(const QString &text);

    // The JSON backup of the whole database in /var/Vantrel/database_backup.json.
    bool backupDatabase();
    // Reads that backup back into the application's own tables (rows of the same keys replaced).
    bool restoreDatabase();
    // Installs the methods a factory reset kept in /var/Vantrel/methods_backup (each file
    // removed once read); false when there were none.
    bool restoreMethods();
    // At start: removes the database copy for the stick that a cut-short copy left behind.
    void removeStaleCopyForStick();
    // Backup, the graph images under /var/home/root removed, every table dropped and a fresh
    // system-information row, as the factory reset does.
    Q_INVOKABLE void wipeDatabase() override;
    // The pages' way to the stick: `then` (a function) is called from the event loop with
    // whether the stick is mounted and usable, the mount held while it runs (USBDisk::mount),
    // so the stick's operations called in it (methodImport(), methodExport(), the method
    // report, the screenshot) find it mounted. Never called once `context` is gone.
    Q_INVOKABLE void withStick(QObject *context, const QJSValue &then);
    // Runs "systemctl restart b2qt" at once, behind no program of the queue (ended after 30 s);
    // false when it cannot be run at all.
    // A restart that fails later is told by restartFailed().
    Q_INVOKABLE bool restartApp();

signals:
    void restartFailed();
    void versionStatusQmlChanged();
    void versionProgressQmlChanged();
    void ipAddressChanged();
    void updateButtonStatusChanged();
    void usbIsReadyChanged();
    void systemUpdateAvailChanged();
    void mspUpdateAvailChanged();
    void updateInProgressChanged();
    void softwareUpdateCompleted(bool successful);
    void transferFailureChanged();

public slots:
    void refreshIpAddress();
    void playStarWars();
    void playNotify();
    void playWarning();
    // A tone; none when the frequency is 0 or less or the duration negative.
    void beep(int freq_hz, int duration_ms) override;
    void stopBeep() override;
    void updateSystem() { updateSoftware(); }
    void updateFirmware();
    void updateSoftware();
    // The end-of-titration notice by the instrument's notification settings.
    void titrationNotificationResponse(bool maxReached);
    // The database file copied to PyxenLine/database_backup on the stick (SQLite's online
    // backup to the instrument, then put on the stick whole); the status reads "Process
    // Complete", "Process Failed" (no stick, no copy) or why the stick refused it.
    void copyDatabaseToUsb();
    // All methods to PyxenLine/methods_backup on the stick, each file whole or not at all; 1
    // when every one was written, else 0 with transferFailure telling why (empty when there was
    // no stick or no method). Called with the stick's mount held (withStick()): without one
    // nothing is written.
    int methodExport();
    // The method files on the stick read into the method list (nothing stored); true when
    // any method was found, else the refusals say why (the stick not mounted among them).
    // Called with the stick's mount held, as methodExport().
    bool methodImport();
    // All methods to /var/Vantrel/methods_backup (kept through a factory reset).
    bool backupMethods();
    QString osVersion();
    void checkUsbForUpdate();
    bool promptReboot() const { return m_promptReboot; }
    void resetPromptReboot() { setPromptReboot(false); }
    // "/sbin/reboot", at once: it waits for no program of the queue (CommandRunner::queueUrgent).
    void reboot() override;

private:
    ResourceManager();

    QString m_versionStatusQml;
    int m_versionProgressQml = 0;
    QString m_ipAddress;
    bool m_systemUpdateAvail = false;
    bool m_mspUpdateAvail = false;
    bool m_updateInProgress = false;
    bool m_checkingUsb = false;
    bool m_promptReboot = false;
    QString m_transferFailure;

    void copyDatabaseToMountedUsb();
};
