#include "resourcemanager.h"

#include "beeper.h"
#include "commandrunner.h"
#include "datamanagerbase.h"
#include "datamigrator.h"
#include "importexport.h"
#include "platformroot.h"
#include "setupmodel.h"

#include <QDebug>

namespace {
constexpr int CommandTimeoutMs = 30000;
constexpr int NoticeHz = 440;
constexpr int NoticeMs = 1000;
} // namespace

ResourceManager *ResourceManager::rmPtr()
{
    static ResourceManager *instance = new ResourceManager;
    return instance;
}

ResourceManager::ResourceManager(QObject *parent)
    : QObject(parent)
    , beeper(new Beeper(this))
{
}

ResourceManager::~ResourceManager() = default;

void ResourceManager::beep(int freq_hz, int duration_ms)
{
    beeper->beep(freq_hz, duration_ms);
}

void ResourceManager::stopBeep()
{
    beeper->stopBeeping();
}

void ResourceManager::titrationNotificationResponse(bool maxReached)
{
    const SetupModel *setup = DataManagerBase::dmPtr()->setupModel();
    if (!setup)
        return;
    const QString name = setup->instrumentName();
    if (name == QLatin1String("MV Halcyonite"))
        beeper->playSecondSong();
    else if (name == QLatin1String("Lunar Keel"))
        beeper->playFirstSong();
    else if (maxReached && setup->maxTitrantVolumeNotification())
        beeper->playWarningTune();
    else if (setup->titrationCycleCompleteNotification())
        beeper->beep(NoticeHz, NoticeMs);
}

bool ResourceManager::backupDatabase()
{
    ImportExport backup(DataMigrator::backupFile());
    backup.removeFile();
    return backup.exportDatabase();
}

void ResourceManager::wipeDatabase()
{
    qWarning() << "ResourceManager: wiping the database (backup in" << DataMigrator::backupFile() << ")";
    if (!backupDatabase())
        qWarning() << "ResourceManager: the backup before the wipe failed";
    CommandRunner::run(QStringLiteral("find"),
                       {PlatformRoot::homeFolder(), QStringLiteral("-name"), QStringLiteral("*.png"),
                        QStringLiteral("-type"), QStringLiteral("f"), QStringLiteral("-delete")},
                       CommandTimeoutMs);
    if (!DataMigrator::dmPtr()->wipeDatabaseRebuildSysInfo())
        qWarning() << "ResourceManager: the database wipe did not complete";
}

void ResourceManager::reboot()
{
    qWarning() << "ResourceManager: rebooting the instrument";
    CommandRunner::run(QStringLiteral("/sbin/reboot"), {}, CommandTimeoutMs);
}
