#include "resourcemanager.h"

#include "beeper.h"
#include "commandrunner.h"
#include "datamanagerbase.h"
#include "datamigrator.h"
#include "filenames.h"
#include "folderhandle.h"
#include "importexport.h"
#include "methodbackup.h"
#include "methodmodel.h"
#include "networkdiscovery.h"
#include "platformroot.h"
#include "printer.h"
#include "setupmodel.h"
#include "showntext.h"
#include "softwareupdater.h"
#include "stickfailure.h"
#include "usb.h"
#include "usbdir.h"
#include "usbdisk.h"
#include "usbhost.h"
#include "vantrel_release.h"
#include "wholefile.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDirIterator>
#include <QFile>
#include <QHostAddress>
#include <QJSValue>
#include <QNetworkInterface>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSysInfo>
#include <QTimer>

#include <sqlite3.h>

ResourceManager *ResourceManager::rmPtr()
{
    static ResourceManager *instance = new ResourceManager;
    return instance;
}

ResourceManager::ResourceManager()
    : QObject(nullptr)
    , m_versionStatusQml(QStringLiteral(QT_TR_NOOP("No new software available.")))
{
    usb = new USB;
    usbDisk = new USBDisk(USBDisk::Access::ReadWrite, [usb = usb] { return USB::diskNode(usb->nodeFilter()); });
    usbHost = new USBHost(usb);
    softwareUpdater = new SoftwareUpdater;
    beeperObject = new Beeper(nullptr);
    printer = new Printer;
    importExport = new ImportExport(static_cast<QObject *>(nullptr));
    networkDiscovery = new NetworkDiscovery;

    connect(this, &ResourceManager::ipAddressChanged, networkDiscovery, &NetworkDiscovery::updateJSONDiscoveryFile);
    connect(usb, &USB::usbDiskDetached, usbDisk, &USBDisk::resetState);
    connect(usb, &USB::usbDiskDetached, this, &ResourceManager::usbIsReadyChanged);
    // The status tells of the stick that is in: what a pulled stick refused or offered goes
    // with it (its package to reboot into among them). What was taken from it into the work
    // folder (an update waiting) is still told.
    connect(usb, &USB::usbDiskDetached, this, [this] {
        resetPromptReboot();
        if (!m_updateInProgress && !m_systemUpdateAvail && !m_mspUpdateAvail && !m_checkingUsb)
            resetVersionStatus();
    });
    connect(usb, &USB::usbDiskAttached, usbDisk, &USBDisk::startDebounceTimer);
    connect(usbDisk, &USBDisk::usbDiskStatusChanged, this, &ResourceManager::usbIsReadyChanged);
    connect(usbDisk, &USBDisk::usbHasError, this, &ResourceManager::usbIsReadyChanged);
    connect(usbDisk, &USBDisk::usbClearError, this, &ResourceManager::usbIsReadyChanged);
    connect(usb, &USB::usbHostAttached, usbHost, &USBHost::hostAttached);
    connect(usb, &USB::usbHostAttached, networkDiscovery, &NetworkDiscovery::setupNetworkInterfaces);
    connect(usb, &USB::usbNetworkDeviceAttached, networkDiscovery, &NetworkDiscovery::setupNetworkInterfaces);
    connect(usb, &USB::usbHostDetached, usbHost, &USBHost::hostDetached);
    connect(usb, &USB::usbPOSPrinterAttached, printer, &Printer::printerAttached);
    connect(usb, &USB::usbPOSPrinterDetached, printer, &Printer::printerDetached);

    QTimer::singleShot(1000, this, &ResourceManager::refreshIpAddress);
}

// --- state for the pages --------------------------------------------------------------

bool ResourceManager::printerIsReady() const { return printer->isReady(); }
bool ResourceManager::usbIsReady() const { return USB::isDiskPresent() && !usbDisk->hasError(); }
bool ResourceManager::usbNoError() const { return !usbDisk->hasError(); }

// The button's text in English, the state it stands for.
static const char *updateButtonSource(bool inProgress, bool systemUpdate, bool mspUpdate, bool checkingUsb,
                                      bool promptReboot)
{
    if (inProgress)
        return QT_TRANSLATE_NOOP("ResourceManager", "Updating...");
    if (systemUpdate)
        return QT_TRANSLATE_NOOP("ResourceManager", "Update System");
    if (mspUpdate)
        return QT_TRANSLATE_NOOP("ResourceManager", "Update Firmware");
    if (checkingUsb)
        return QT_TRANSLATE_NOOP("ResourceManager", "Checking USB...");
    if (promptReboot)
        return QT_TRANSLATE_NOOP("ResourceManager", "Reboot and Update");
    return QT_TRANSLATE_NOOP("ResourceManager", "Check for Updates");
}

QString ResourceManager::updateButtonStatus() const
{
    return QString::fromLatin1(updateButtonSource(m_updateInProgress, m_systemUpdateAvail, m_mspUpdateAvail,
                                                  m_checkingUsb, m_promptReboot));
}

QVariant ResourceManager::updateButtonText() const
{
#if VANTREL_HAS_MSP_VERSION_TRANSLATED
    return ShownText("ResourceManager", updateButtonSource(m_updateInProgress, m_systemUpdateAvail, m_mspUpdateAvail,
                                                           m_checkingUsb, m_promptReboot))
        .toVariant();
#else
    // This release shows the button's texts as written.
    return updateButtonStatus();
#endif
}

void ResourceManager::setVersionStatusQml(const QString &text)
{
    m_versionStatusQml = text;
    emit versionStatusQmlChanged();
}

void ResourceManager::resetVersionStatus()
{
    setVersionStatusQml(QStringLiteral(QT_TR_NOOP("No new software available.")));
}

void ResourceManager::setVersionProgressQml(int value)
{
    m_versionProgressQml = value;
    emit versionProgressQmlChanged();
}

void ResourceManager::setIpAddress(const QString &address)
{
    if (address == m_ipAddress)
        return;
    m_ipAddress = address;
    emit ipAddressChanged();
}

void ResourceManager::setSystemUpdateAvail(bool value)
{
    m_systemUpdateAvail = value;
    emit updateButtonStatusChanged();
}

void ResourceManager::setMspUpdateAvail(bool value)
{
    m_mspUpdateAvail = value;
    emit updateButtonStatusChanged();
}

void ResourceManager::setUpdateInProgress(bool value)
{
    m_updateInProgress = value;
}

void ResourceManager::setCheckingUsb(bool value)
{
    m_checkingUsb = value;
    emit updateButtonStatusChanged();
}

void ResourceManager::setPromptReboot(bool value)
{
    m_promptReboot = value;
    emit updateButtonStatusChanged();
}

void ResourceManager::refreshIpAddress()
{
    QString text;
    for (const QHostAddress &a : QNetworkInterface::allAddresses()) {
        if (a.protocol() != QAbstractSocket::IPv4Protocol || a == QHostAddress(QHostAddress::LocalHost))
            continue;
        qDebug().noquote() << "Found IP Address:" << a.toString();
        if (!text.isEmpty())
            text += QLatin1Char(',');
        text += a.toString();
    }
    m_ipAddress = text;
    emit ipAddressChanged();
}

// --- tunes -----------------------------------------------------------------------------

void ResourceManager::playStarWars() { beeperObject->playFirstSong(); }
void ResourceManager::playNotify() { beeperObject->playNotifyTune(); }
void ResourceManager::playWarning() { beeperObject->playWarningTune(); }
void ResourceManager::beep(int freq_hz, int duration_ms) { beeperObject->beep(freq_hz, duration_ms); }
void ResourceManager::stopBeep() { beeperObject->stopBeeping(); }

void ResourceManager::titrationNotificationResponse(bool maxReached)
{
    const SetupModel *setup = DataManagerBase::dmPtr()->setupModel();
    const QString name = setup->instrumentName();
    if (name == QLatin1String("MV Halcyonite"))
        beeperObject->playSecondSong();
    else if (name == QLatin1String("Lunar Keel"))
        beeperObject->playFirstSong();
    else if (maxReached && setup->maxTitrantVolumeNotification())
        beeperObject->playWarningTune();
    else if (setup->titrationCycleCompleteNotification())
        beeperObject->beep(440, 1000);
}

// --- updates ---------------------------------------------------------------------------

void ResourceManager::updateFirmware()
{
    softwareUpdater->updateSoftware();
}

void ResourceManager::updateSoftware()
{
    setSystemUpdateAvail(false);
    softwareUpdater->updateSoftware();
}

void ResourceManager::checkUsbForUpdate()
{
    if (m_promptReboot)
        reboot();
    else
        softwareUpdater->checkUSBForUpdates();
}

QString ResourceManager::osVersion()
{
    qDebug().noquote() << QSysInfo::buildAbi() << QSysInfo::buildCpuArchitecture() << QSysInfo::currentCpuArchitecture()
                       << QSysInfo::kernelType() << QSysInfo::kernelVersion() << QSysInfo::machineHostName()
                       << QSysInfo::prettyProductName() << QSysInfo::productType() << QSysInfo::productVersion();
    return QSysInfo::kernelVersion();
}

// --- database and methods --------------------------------------------------------------

static QString backupFile()
{
    return PlatformRoot::path(QStringLiteral("/var/Vantrel/database_backup.json"));
}

bool ResourceManager::backupDatabase()
{
    ImportExport backup(backupFile());
    backup.removeFile();
    return backup.exportDatabase();
}

bool ResourceManager::restoreDatabase()
{
    ImportExport backup(backupFile());
    return backup.importAllTables(1, QString(), ImportExport::applicationTables());
}

void ResourceManager::wipeDatabase()
{
    qInfo() << "ResourceManager: wiping the database (backup first)";
    if (!backupDatabase())
        qWarning() << "ResourceManager: the backup before the wipe failed; the wipe goes on";
    // The graph images, found inside their folder only.
    QDirIterator it(PlatformRoot::homeFolder(), {QStringLiteral("*.png")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        if (!QFile::remove(file))
            qWarning() << "ResourceManager: could not remove" << file;
    }
    if (!DataMigrator::dmPtr()->wipeDatabaseRebuildSysInfo()) {
        qWarning() << "ResourceManager: the database wipe did not complete; the backup is kept";
        return;
    }
    // The erased data does not stay behind in the backup once the wipe has succeeded.
    if (QFile::exists(backupFile()) && !QFile::remove(backupFile()))
        qWarning() << "ResourceManager: could not remove" << backupFile();
}

// A consistent copy of the open database into `target` (on the instrument) through SQLite's
// online backup.
static bool backupDatabaseFile(const QString &target)
{
    QSqlDatabase db = QSqlDatabase::database();
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return false;
    sqlite3 *source = *static_cast<sqlite3 *const *>(handle.data());
    if (!source)
        return false;
    sqlite3 *copy = nullptr;
    QFile::remove(target);
    if (sqlite3_open(QFile::encodeName(target).constData(), &copy) != SQLITE_OK) {
        sqlite3_close(copy);
        return false;
    }
    sqlite3_backup *backup = sqlite3_backup_init(copy, "main", source, "main");
    bool ok = backup != nullptr;
    if (backup) {
        ok = sqlite3_backup_step(backup, -1) == SQLITE_DONE;
        ok = sqlite3_backup_finish(backup) == SQLITE_OK && ok;
    }
    ok = sqlite3_close(copy) == SQLITE_OK && ok;
    if (!ok)
        QFile::remove(target);
    return ok;
}

void ResourceManager::setTransferFailure(const QString &text)
{
    if (m_transferFailure == text)
        return;
    m_transferFailure = text;
    emit transferFailureChanged();
}

void ResourceManager::copyDatabaseToUsb()
{
    // Copied once the stick is mounted; the status tells the outcome.
    usbDisk->mount(this, [this](USBMount) { copyDatabaseToMountedUsb(); });
}

// The database copy made on the instrument before it goes to the stick.
static QString copyForStickFile()
{
    return PlatformRoot::path(QStringLiteral("/var/Vantrel/VantrelDB.tostick"));
}

void ResourceManager::removeStaleCopyForStick()
{
    // Left by a copy that was cut short (the program killed, the power lost): a whole database
    // that nothing reads; "VantrelDB.stickcopy" is the name earlier versions gave it.
    for (const QString &file : {copyForStickFile(), PlatformRoot::path(QStringLiteral("/var/Vantrel/VantrelDB.stickcopy"))}) {
        if (QFile::exists(file) && !QFile::remove(file))
            qWarning() << "ResourceManager: could not remove" << file;
    }
}

void ResourceManager::copyDatabaseToMountedUsb()
{
    // The copy is made here, then put on the stick whole (a stick is a file system of its own,
    // and SQLite's own writes there could leave half a database under the name).
    const QString local = copyForStickFile();
    QString failure;
    {
        USBDir folder(QStringLiteral("/PyxenLine/database_backup"));
        if (!folder.isMounted()) {
            failure = QStringLiteral(QT_TR_NOOP("Process Failed"));
        } else if (folder.leadsOffStick() || !(folder.exists() || folder.mkpath(folder.absolutePath()))) {
            failure = StickFailure::text(StickFailure::DatabaseCopy, folder.leadsOffStick()
                                                                         ? StickFailure::linkReason(folder.path())
                                                                         : StickFailure::NotWritten);
        } else if (!backupDatabaseFile(local)) {
            failure = QStringLiteral(QT_TR_NOOP("Process Failed"));
        } else {
            WholeFile::removeStaleParts(folder.absolutePath());
            const QString target = FileNames::pathInside(folder.absolutePath(), QStringLiteral("VantrelDB"));
            const WholeFile::Error error = target.isEmpty() ? WholeFile::WriteFailed : WholeFile::copy(local, target);
            if (target.isEmpty())
                failure = StickFailure::text(StickFailure::DatabaseCopy,
                                             StickFailure::linkReason(folder.filePath(QStringLiteral("VantrelDB"))));
            else if (error != WholeFile::NoError)
                failure = StickFailure::text(StickFailure::DatabaseCopy, StickFailure::reasonOf(error));
        }
    }
    QFile::remove(local);
    setVersionStatusQml(failure.isEmpty() ? QStringLiteral(QT_TR_NOOP("Process Complete")) : failure);
}

void ResourceManager::withStick(QObject *context, const QJSValue &then)
{
    if (!then.isCallable()) {
        qWarning() << "ResourceManager::withStick: no function to call";
        return;
    }
    usbDisk->mount(context, [then](USBMount stick) {
        QJSValue call = then;
        const QJSValue result = call.call({QJSValue(stick.isMounted())});
        if (result.isError())
            qWarning().noquote() << "ResourceManager::withStick:" << result.property(QStringLiteral("fileName")).toString()
                                 << result.property(QStringLiteral("lineNumber")).toInt() << result.toString();
    });
}

int ResourceManager::methodExport()
{
    setTransferFailure(QString());
    USBDir folder(QStringLiteral("PyxenLine/methods_backup/"));
    if (!folder.isMounted())
        return 0;
    if (folder.leadsOffStick()) {
        qWarning().noquote() << "ResourceManager: methods not exported -" << folder.path() << "leads off the stick";
        setTransferFailure(StickFailure::text(StickFailure::MethodExport, StickFailure::linkReason(folder.path())));
        return 0;
    }
    WholeFile::Error error = WholeFile::NoError;
    bool leadsOff = false;
    const int exported = MethodBackup::exportMethods(folder, QString(), &error, &leadsOff);
    if (error != WholeFile::NoError)
        setTransferFailure(StickFailure::text(StickFailure::MethodExport,
                                              leadsOff ? StickFailure::LeadsOff : StickFailure::reasonOf(error)));
    return exported;
}

bool ResourceManager::methodImport()
{
    MethodModel *model = DataManagerBase::dmPtr()->methodModel();
    USBDir folder(QStringLiteral("/PyxenLine/methods_backup/"));
    if (!folder.isMounted()) {
        // Nothing of an earlier stick is offered, or refused, again.
        model->clearMethodList();
        model->setImportRefusals({SHOWN_TEXT("ResourceManager", "Methods not read: the stick could not be mounted.")});
        return false;
    }
    // The folder is judged as opened, and read through what was opened.
    const FolderHandle files(folder.absolutePath());
    if (folder.leadsOffStick() || (files.isOpen() && !files.isOnStick())) {
        // Nothing is read through a folder link that points off the stick, or round in a loop.
        qWarning().noquote() << "ResourceManager: methods not read -" << folder.path() << "leads off the stick";
        model->clearMethodList();
        model->setImportRefusals({StickFailure::linkReason(folder.path()) == StickFailure::LinkLoop
                                      ? SHOWN_TEXT("ResourceManager", "Methods not read: a link on the stick leads in a loop.")
                                      : SHOWN_TEXT("ResourceManager", "Methods not read: a link on the stick leads off the stick.")});
        return false;
    }
    return MethodBackup::importMethods(files, false);
}

bool ResourceManager::backupMethods()
{
    const QDir folder(PlatformRoot::path(QStringLiteral("/var/Vantrel/methods_backup")));
    if (!folder.exists())
        QDir().mkpath(folder.absolutePath());
    return MethodBackup::exportMethods(folder) == 1;
}

bool ResourceManager::restoreMethods()
{
    const FolderHandle folder(PlatformRoot::path(QStringLiteral("/var/Vantrel/methods_backup")));
    if (!folder.isOpen() || !MethodBackup::importMethods(folder, true))
        return false;
    DataManagerBase::dmPtr()->methodModel()->installAllMethods();
    return true;
}

// --- restart and reboot ----------------------------------------------------------------

bool ResourceManager::restartApp()
{
    qInfo() << "ResourceManager: restarting the application";
    const QString command = QStringLiteral("systemctl");
    if (CommandRunner::resolve(command).isEmpty()) {
        qWarning() << "ResourceManager: the restart program cannot be run";
        return false;
    }
    CommandRunner::queueUrgent(command, {QStringLiteral("restart"), QStringLiteral("b2qt")}, 30000, this,
                               [this](const CommandRunner::Result &r) {
        if (!r.ok()) {
            qWarning() << "ResourceManager: the restart failed, exit code" << r.exitCode;
            emit restartFailed();
        }
    });
    return true;
}

void ResourceManager::reboot()
{
    qInfo() << "ResourceManager: rebooting the instrument";
    CommandRunner::queueUrgent(QStringLiteral("/sbin/reboot"), {}, 30000);
}
