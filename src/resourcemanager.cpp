#include "resourcemanager.h"

#include "beeper.h"
#include "commandrunner.h"
#include "datamanagerbase.h"
#include "datamigrator.h"
#include "importexport.h"
#include "platformroot.h"
#include "setupmodel.h"

#include <QDebug>
#include <QDirIterator>
#include <QFile>

ResourceManager *ResourceManager::rmPtr()
{
    static ResourceManager *instance = new ResourceManager;
    return instance;
}

ResourceManager::ResourceManager()
    : QObject(nullptr)
    , m_beeper(new Beeper(nullptr))
{
}

void ResourceManager::playStarWars()
{
    m_beeper->playFirstSong();
}

void ResourceManager::playNotify()
{
    m_beeper->playNotifyTune();
}

void ResourceManager::playWarning()
{
    m_beeper->playWarningTune();
}

void ResourceManager::beep(int freq_hz, int duration_ms)
{
    m_beeper->beep(freq_hz, duration_ms);
}

void ResourceManager::stopBeep()
{
    m_beeper->stopBeeping();
}

void ResourceManager::titrationNotificationResponse(bool maxReached)
{
    const SetupModel *setup = DataManagerBase::dmPtr()->setupModel();
    const QString name = setup->instrumentName();
    if (name == QLatin1String("MV Halcyonite"))
        m_beeper->playSecondSong();
    else if (name == QLatin1String("Lunar Keel"))
        m_beeper->playFirstSong();
    else if (maxReached && setup->maxTitrantVolumeNotification())
        m_beeper->playWarningTune();
    else if (setup->titrationCycleCompleteNotification())
        m_beeper->beep(440, 1000);
}

bool ResourceManager::backupDatabase()
{
    ImportExport backup(PlatformRoot::path(QStringLiteral("/var/Vantrel/database_backup.json")));
    backup.removeFile();
    return backup.exportDatabase();
}

void ResourceManager::wipeDatabase()
{
    qInfo() << "ResourceManager: wiping the database (backup first)";
    if (!backupDatabase())
        qWarning() << "ResourceManager: the backup before the wipe failed; the wipe goes on";
    // The graph images, found inside their folder only.
    QDirIterator it(PlatformRoot::path(QStringLiteral("/var/home/root")), {QStringLiteral("*.png")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        if (!QFile::remove(file))
            qWarning() << "ResourceManager: could not remove" << file;
    }
    if (!DataMigrator::dmPtr()->wipeDatabaseRebuildSysInfo())
        qWarning() << "ResourceManager: the database wipe did not complete";
}

void ResourceManager::restartApp()
{
    qInfo() << "ResourceManager: restarting the application";
    CommandRunner::run(QStringLiteral("systemctl"), {QStringLiteral("restart"), QStringLiteral("b2qt")}, 30000);
}

void ResourceManager::reboot()
{
    qInfo() << "ResourceManager: rebooting the instrument";
    CommandRunner::run(QStringLiteral("/sbin/reboot"), {}, 30000);
}
