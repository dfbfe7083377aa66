#pragma once

#include "ostreeprogress.h"
#include "usbmount.h"

#include <QByteArray>
#include <QDir>
#include <QList>
#include <QObject>
#include <QStringList>

#include <functional>

class QProcess;
namespace OstreeChain {
class StepRunner;
}

// Finds a newer system package on the stick and installs its signed OSTree static deltas.
class SoftwareUpdater : public QObject
{
    Q_OBJECT
public:
    explicit SoftwareUpdater(QObject *parent = nullptr);
    ~SoftwareUpdater() override;

    // Name rules: only these names are ever handed to tar or ostree.
    static bool isPackageName(const QString &name);
    static bool isSuperblockName(const QString &name);

    using Answer = std::function<void(bool)>;
    using Done = std::function<void()>;

    // The questions below run their programs through the command queue and answer from the
    // event loop, never once this updater has gone.
    // An applied commit waits to be deployed: the branch's commit is not the default deployment.
    void deploymentRequired(Answer answer);
    // The branch's current commit (empty when the query fails).
    void askCurrentOstreeHash(std::function<void(const QString &)> answer);
    QString deployedHash();
    QString installedVersion();
    bool isNewerThanInstalled(const QString &name);
    static QString versionFromText(const QString &text);
    static bool isNewerVersion(const QString &a, const QString &b);
    // The superblocks of the chosen packages, from their listings.
    void listSuperblocks(Done done);
    // Drops the superblocks up to the one that made `currentHash` (all kept when unknown).
    void pruneAppliedSuperblocks(const QString &currentHash);
    static QString superblockHash(const QString &name);

    QString readmeText() const { return m_readme; }
    QString availableVersion() const { return m_availableVersion; }
    QString currentVersion() const { return m_currentVersion; }
    QList<QByteArray> superblocks() const { return m_superblocks; }
    bool superblocksExtracted() const { return m_superblocksExtracted; }
    // The folder the last extraction wrote to (empty before the first).
    QString extractionFolder() const { return m_extractDir; }

    static QString repoPath();
    static QString sysrootPath();

signals:
    void softwareUpdateCompleted(bool);
    void detailedStatusUpdate(QString);
    void statusUpdate(QString);

public slots:
    void updateSoftware();
    void updateSuperblocksApplied(int code);
    void applyNextSuperblock(int code);
    void checkSuperblock(int code);
    void deployNewImage();
    void newImageDeployed(int code);
    void updateOSTreeOfflineProgess();

public:
    // Chooses the newest package newer than the installed application and the superblocks it
    // still needs; true when there are any.
    void checkUSBForUpdates(Answer answer);
    // The release notes of the chosen package.
    void extractReadme(Done done);
    // A package to offer, or an applied commit that waits to be deployed.
    void updatesAvailable(Answer answer);

private:
    void listFrom(const QStringList &names, int index, Done done);
    void logOstreeVersion(const QString &repo);
    void extractSuperblocks();
    void extractMountedSuperblocks();
    void superblocksExtractedSlot(int code);
    void checkExtractedSuperblocks(int code);
    void failUpdate();
    void startProgressTimer();
    void stopProgressTimer();
    // Starts one step of the chain (through the shared step runner); its end, or its failure
    // to start, calls next exactly once.
    void startStep(QProcess *&slot, const QString &command, const QStringList &arguments,
                   void (SoftwareUpdater::*next)(int));

    QStringList m_updateFiles;
    QProcess *m_tarProcess = nullptr;
    QString m_updateFileName;
    bool m_deploymentRequired = false;
    QDir m_workDir;
    QList<QByteArray> m_superblocks;
    QByteArray m_currentSuperblock;
    QString m_targetHash;
    QString m_currentVersion;
    QString m_availableVersion;
    int m_updateStep = 0;
    int m_superblockCount = 0;
    QString m_readme;
    bool m_usbUpdateAvailable = false;
    QProcess *m_ostreeProcess = nullptr;
    OstreeProgress *pulse();
    OstreeProgress *m_pulse = nullptr;
    bool m_superblocksExtracted = false;
    QString m_extractDir;
    OstreeChain::StepRunner *m_steps = nullptr;
    // The stick held: by the look for a package until it answers, for the offered update once
    // its notes were read (until a pull), and by the extraction of the superblocks.
    USBMount m_checkMount;
    USBMount m_offerMount;
    USBMount m_extractMount;
};
