#pragma once

#include <QDir>
#include <QObject>

#include <functional>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "folderhandle.h"
#include "usbmount.h"
#include "vantrel_release.h"

#if VANTREL_HAS_TGZ_SYSTEM_UPDATE
#include <QByteArray>
#include <QList>
class OstreeProgress;
namespace OstreeChain {
class StepRunner;
}
#endif

class QProcess;
class CopyFromStick;

// Finds application, slave-firmware and system-update files on the USB stick, copies the
// newer application and firmware files (with their signatures) into /var/Vantrel, and on the
// user's word replaces the application or flashes the slave. Every application or firmware
// file needs a valid detached signature; a system-update package only asks for a reboot, the
// boot-time loader installs it. Reports through the resource manager's status properties.
class SoftwareUpdater : public QObject
{
    Q_OBJECT
public:
    // The largest application or firmware file taken from a stick; a larger one, or files
    // that the free space of the work folder cannot hold, are refused before any copy.
    static constexpr qint64 MaxUpdateFileBytes = qint64(256) << 20;

    // Removes the stale temporary files of the work folder (a copy cut short by the program's
    // exit or a power loss).
    explicit SoftwareUpdater(QObject *parent = nullptr);

    // Version rules of the update file names.
    static QString firmwareFileVersion(const QString &name);
    static QString normalizeVersion(const QString &text);
    static bool isNewerVersion(const QString &a, const QString &b);
    bool isFirmwareFileNewer(const QString &name) const;
    static bool isApplicationFileNewer(const QString &name);

    // The system's current OSTree commit, from the command queue: `done` gets the hash (empty
    // when unknown) unless `context` has gone.
    void askCurrentOstreeHash(QObject *context, std::function<void(const QString &)> done) const;
    bool rebootRequired() const { return m_rebootRequired; }
    QString appUpdateFile() const { return m_appUpdateFile; }
    QString firmwareUpdateFile() const { return m_firmwareUpdateFile; }

signals:
    void softwareUpdateCompleted(QVariant successful);

#if VANTREL_HAS_TGZ_SYSTEM_UPDATE
    // A ".tgz" system package is installed by the application itself: copied into the work
    // folder, listed, its superblocks extracted one by one into a fresh folder, applied as
    // static deltas, each commit's signature checked by libostree, the branch reset, the image
    // deployed, and the instrument rebooted when the deployment succeeded.
public:
    QString systemUpdateFile() const { return m_systemUpdateFile; }
    bool isSystemUpdateReady() const { return m_systemUpdateReady; }
    QList<QByteArray> superblocks() const { return m_superblocks; }
    QString extractionFolder() const { return m_extractDir; }
    static QString repoPath();
    static QString sysrootPath();

public slots:
    void updateSoftware();
    void checkForFirmwareUpdate();
    void checkUSBForUpdates();
    void updateFilesCopied(int copyResult);
    void updateTarFilesListed(int code);
    void updateSuperblocksApplied(int code);
    void updateFirmwareStatusUpdate();
    void updateFirmwareFinished(int result);
    void systemUpdateReady(int code);
    void applyNextSuperblock();
    void checkSuperblock(int code);
    void deployNewImage();
    void newImageDeployed();
    void offlineUpdateProcessed(bool ok);
    void updateSystemFinished(bool success);
    void updateOSTreeOffline2(int code);
    void updateOSTreeOffline3(int code);
    void updateOSTreeOfflineProgess();
#else
public slots:
    void checkUSBForUpdates();
    void updateFilesCopied(int copyResult);
    void updateSoftware();
    void checkForFirmwareUpdate();
    void updateFirmwareStatusUpdate();
    void updateFirmwareFinished(int result);
    void updateSystemFinished(bool success);
#endif

private:
    // The update check on the stick it holds; the hold goes with the copy, or ends here when
    // nothing is copied.
    void checkMountedStick(USBMount held);
    // The copy of m_filesToCopy (`bytes` in all, as looked at) from the stick's top folder held
    // open, off this thread, within a time that follows the bytes.
    void copyUpdateFiles(USBMount held, FolderHandle stick, qint64 bytes);
    // The check is over: a new one may start, the button no longer says it checks.
    void endCheck();
    bool installApplication();
    void flashFirmware();
    // The copy in the work folder and its signature beside it are sound.
    bool copyIsSigned(const QString &name) const;
    // Drops a file of the stick (and any copy of it) with the status `why`.
    void refuse(QString name, const QString &why);
    // An installation that failed after a good signature: said, the copies removed, the
    // button back to its state; the instrument keeps what it runs.
    void installationFailed(const QString &what);

    QStringList m_filesToCopy;
    // A check runs: from the request until nothing is copied, or the copy (and a system
    // package's listing) has ended.
    bool m_checking = false;
    // The copy off the stick, one for the updater's life: it knows whether the thread of a copy
    // given up still reads the stick.
    CopyFromStick *m_copy = nullptr;
    // The stick, held while the copy reads it.
    USBMount m_copyMount;
    QString m_appUpdateFile;
    QString m_firmwareUpdateFile;
    QProcess *m_firmwareProcess = nullptr;
    QDir m_workDir;
    bool m_rebootRequired = false;
#if VANTREL_HAS_TGZ_SYSTEM_UPDATE
    // Drops the superblocks up to the one that made `currentHash` (none offered when unknown).
    void pruneAppliedSuperblocks(const QString &currentHash);
    void extractNextSuperblock();
    void systemUpdateFailed();
    void announceSystemUpdate();
    void startProgressTimer();
    void stopProgressTimer();
    OstreeChain::StepRunner *steps();

    QString m_systemUpdateFile;
    bool m_systemUpdateReady = false;
    QList<QByteArray> m_superblocks;
    QStringList m_toExtract;
    QString m_extractDir;
    QString m_targetHash;
    QProcess *m_tarProcess = nullptr;
    QProcess *m_ostreeProcess = nullptr;
    OstreeProgress *pulse();
    OstreeProgress *m_pulse = nullptr;
    int m_deployExitCode = -1;
    OstreeChain::StepRunner *m_steps = nullptr;
#endif
};
