#include "softwareupdater.h"

#include "commandrunner.h"
#include "copyfromstick.h"
#include "datamanagerbase.h"
#include "folderhandle.h"
#include "platformroot.h"
#include "resourcemanager.h"
#include "sysinfomodel.h"
#include "updatesignature.h"
#include "usbdisk.h"
#include "volumeinfo.h"
#include "vantrel_release.h"
#include "wholefile.h"
#if VANTREL_HAS_TGZ_SYSTEM_UPDATE
#include "ostreechain.h"
#include "ostreeprogress.h"
#include "ostreequery.h"

#include <QTimer>
#endif

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <algorithm>
#include <cstdio>

static const QStringList &nameFilters()
{
    static const QStringList filters{QStringLiteral("Vantrel_V*"), QStringLiteral("VantrelSlave*.hex"),
#if VANTREL_HAS_TGZ_SYSTEM_UPDATE
                                     QStringLiteral("pyxenLineQ5Updates*.tgz"),
#endif
                                     QStringLiteral("pyxenLineQ5Updates*.swu")};
    return filters;
}

static QString factoryFirmwareFolder()
{
    return PlatformRoot::path(QStringLiteral("/usr/share/vantrel"));
}

static ResourceManager *rm()
{
    return ResourceManager::rmPtr();
}

SoftwareUpdater::SoftwareUpdater(QObject *parent)
    : QObject(parent)
    , m_workDir(PlatformRoot::workFolder() + QLatin1Char('/'))
{
    // What a copy cut short (the program's exit, a power loss) left in the work folder: its
    // temporary files (".NAME.copyN.part"), which no later copy would ever write again. Removed
    // as the updater is made, before any copy of this run can write there.
    WholeFile::removeStaleParts(m_workDir.absolutePath());
    m_copy = new CopyFromStick(this);
    connect(m_copy, &CopyFromStick::finished, this, [this](CopyFromStick::Outcome outcome) {
        if (outcome != CopyFromStick::Copied)
            qWarning() << "SW Updater: the copy from the stick ended as" << outcome;
        updateFilesCopied(outcome == CopyFromStick::Copied ? 0 : 1);
    });
}

QString SoftwareUpdater::firmwareFileVersion(const QString &name)
{
    static const QRegularExpression re(QStringLiteral("VantrelSlave_v(\\d+\\.\\d+)\\.hex"));
    const QRegularExpressionMatch m = re.match(name);
    return m.hasMatch() ? m.captured(1) : QStringLiteral("0.0");
}

QString SoftwareUpdater::normalizeVersion(const QString &text)
{
    static const QRegularExpression separators(QStringLiteral("[.\\-V]"));
    static const QRegularExpression digits(QStringLiteral("^\\d+$"));
    QStringList pieces;
    for (const QString &p : text.split(separators)) {
        if (digits.match(p).hasMatch())
            pieces << p;
    }
    if (pieces.size() < 3)
        return QStringLiteral("0.0.0.0");
    if (pieces.size() == 3)
        pieces << QStringLiteral("0");
    return pieces.join(QLatin1Char('.'));
}

bool SoftwareUpdater::isNewerVersion(const QString &a, const QString &b)
{
    static const QRegularExpression separators(QStringLiteral("[.\\-]"));
    const QStringList pa = a.split(separators);
    const QStringList pb = b.split(separators);
    if (pa.size() != pb.size() || pa.isEmpty())
        return false;
    // Piece by piece, each as a number (a piece that is not one counts 0): a large minor
    // number never outweighs the major one.
    for (int i = 0; i < pa.size(); ++i) {
        bool okA = false, okB = false;
        const quint64 na = pa.at(i).toULongLong(&okA);
        const quint64 nb = pb.at(i).toULongLong(&okB);
        const quint64 va = okA ? na : 0, vb = okB ? nb : 0;
        if (va != vb)
            return va > vb;
    }
    return false;
}

bool SoftwareUpdater::isFirmwareFileNewer(const QString &name) const
{
    return isNewerVersion(firmwareFileVersion(name), DataManagerBase::dmPtr()->mspVersion());
}

bool SoftwareUpdater::isApplicationFileNewer(const QString &name)
{
    return isNewerVersion(normalizeVersion(name), normalizeVersion(SysInfoModel::currentAppVersion));
}

// Update candidates in a folder: regular files only (no links, no folders, no signatures).
static QStringList candidates(const QDir &folder, const QStringList &filters)
{
    QStringList names;
    const QFileInfoList entries = folder.entryInfoList(filters, QDir::Files | QDir::NoSymLinks, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &e : entries) {
        if (e.isSymLink() || !e.isFile() || e.fileName().endsWith(QLatin1String(".sig")))
            continue;
        names << e.fileName();
    }
    return names;
}

void SoftwareUpdater::checkUSBForUpdates()
{
    // One check at a time, from the tap on: while a check waits for the stick's mount, looks at
    // the stick or copies from it, a second tap takes nothing.
    if (m_checking) {
        qDebug() << "SW Updater: a check of the stick is running; this request takes nothing";
        return;
    }
    // A copy given up whose thread is still inside a read of the stick holds its files: nothing
    // is copied again before that has ended.
    if (m_copy->isStillReading()) {
        qWarning() << "SW Updater: the copy given up still reads the stick; this request is refused";
        rm()->setVersionStatusQml(QStringLiteral(QT_TRANSLATE_NOOP("ResourceManager", "Update refused: the stick is still busy.")));
        return;
    }
    m_checking = true;
    rm()->setCheckingUsb(true);
    qDebug() << "Checking for USB Updates: Mounting USB Drive";
    rm()->usbDisk->mount(this, [this](USBMount stick) {
        if (!stick.isMounted()) {
            qDebug() << "checkUSBForUpdates: Unable to mount disk!";
            endCheck();
            return;
        }
        checkMountedStick(std::move(stick));
    });
}

void SoftwareUpdater::endCheck()
{
    m_checking = false;
    rm()->setCheckingUsb(false);
}

void SoftwareUpdater::checkMountedStick(USBMount held)
{
    // The status tells of this stick, not of one before.
    rm()->resetVersionStatus();
    // The stick's top folder, opened once and judged as opened; every look and read goes
    // through it.
    FolderHandle stick(PlatformRoot::usbMountPoint());
    if (!stick.isOpen() || !stick.isOnStick()) {
        qWarning() << "SW Updater: the stick's folder cannot be opened";
        endCheck();
        return;
    }
    // Regular files as opened (no links, no FIFOs, no folders), no signatures.
    QStringList found = stick.regularFiles(nameFilters());
    found.erase(std::remove_if(found.begin(), found.end(),
                               [](const QString &name) { return name.endsWith(QLatin1String(".sig")); }),
                found.end());
    qDebug() << "Potential Files Found:" << found;
    m_appUpdateFile.clear();
    m_firmwareUpdateFile.clear();
    // What this stick holds decides, not an earlier one.
    m_rebootRequired = false;
#if VANTREL_HAS_TGZ_SYSTEM_UPDATE
    m_systemUpdateFile.clear();
#endif
    for (const QString &name : found) {
        if (name.contains(QLatin1String("VantrelSlave")) && isFirmwareFileNewer(name)) {
            const QString current = m_firmwareUpdateFile.isEmpty() ? QStringLiteral("0.0") : firmwareFileVersion(m_firmwareUpdateFile);
            if (isNewerVersion(firmwareFileVersion(name), current))
                m_firmwareUpdateFile = name;
        } else if (name.contains(QLatin1String("Vantrel_V")) && isApplicationFileNewer(name)) {
            const QString current = m_appUpdateFile.isEmpty() ? QStringLiteral("0.0.0.0") : normalizeVersion(m_appUpdateFile);
            if (isNewerVersion(normalizeVersion(name), current))
                m_appUpdateFile = name;
#if VANTREL_HAS_TGZ_SYSTEM_UPDATE
        } else if (name.contains(QLatin1String("pyxenLineQ5Updates_"))) {
            // Only names of the package rule are ever handed on.
            if (!OstreeChain::isPackageName(name, OstreeChain::SwuPackage | OstreeChain::TgzPackage)) {
                qDebug().noquote() << "SW Updater: passed over a file that is no update package:" << name;
                continue;
            }
            const QString chosen = m_systemUpdateFile.isEmpty() ? QStringLiteral("0.0.0.0") : normalizeVersion(m_systemUpdateFile);
            if (!isApplicationFileNewer(name) || !isNewerVersion(normalizeVersion(name), chosen))
                continue;
            if (name.contains(QLatin1String("tgz")))
                m_systemUpdateFile = name;
            else if (name.contains(QLatin1String("swu")))
                m_rebootRequired = true;
        }
#else
        } else if (name.contains(QLatin1String("pyxenLineQ5Updates_")) && isApplicationFileNewer(name)) {
            if (isNewerVersion(normalizeVersion(name), QStringLiteral("0.0.0.0")) && name.contains(QLatin1String("swu")))
                m_rebootRequired = true;
        }
#endif
    }
    m_filesToCopy.clear();
    qint64 bytesToCopy = 0;
    const QStringList chosen{m_firmwareUpdateFile, m_appUpdateFile};
    for (const QString &name : chosen) {
        if (name.isEmpty())
            continue;
        // A file without its signature beside it (a plain file, no link) is never copied.
        const FolderHandle::Entry signature = stick.entry(name + QStringLiteral(".sig"));
        if (signature.kind() != FolderHandle::Entry::Regular || signature.size() != UpdateSignature::SignatureBytes) {
            refuse(name, QStringLiteral(QT_TRANSLATE_NOOP("ResourceManager", "Update refused: signature not valid.")));
            continue;
        }
        const qint64 size = stick.entry(name).size();
        static_assert(MaxUpdateFileBytes == qint64(256) << 20, "the refusal below names the cap");
        if (size > MaxUpdateFileBytes) {
            refuse(name, QStringLiteral(QT_TRANSLATE_NOOP("ResourceManager", "Update refused: the file is larger than 256 MB.")));
            continue;
        }
        bytesToCopy += size + signature.size();
        m_filesToCopy << name << name + QStringLiteral(".sig");
    }
#if VANTREL_HAS_TGZ_SYSTEM_UPDATE
    // A system package carries its signatures in its commits.
    if (!m_systemUpdateFile.isEmpty()) {
        bytesToCopy += stick.entry(m_systemUpdateFile).size();
        m_filesToCopy << m_systemUpdateFile;
    }
#endif
    // Nothing is copied that the work folder cannot hold whole.
    // (When the free space cannot be told, the copy itself fails cleanly on a full disk.)
    const qint64 freeBytes = VolumeInfo::freeBytes(m_workDir.absolutePath());
    if (!m_filesToCopy.isEmpty() && freeBytes >= 0 && bytesToCopy > freeBytes) {
        qWarning().noquote() << "SW Updater:" << bytesToCopy << "bytes to copy," << freeBytes << "free in" << m_workDir.absolutePath();
        for (const QString &name : chosen) {
            if (!name.isEmpty())
                refuse(name, QStringLiteral(QT_TRANSLATE_NOOP("ResourceManager", "Update refused: not enough free space for the update.")));
        }
#if VANTREL_HAS_TGZ_SYSTEM_UPDATE
        m_systemUpdateFile.clear();
        rm()->setVersionStatusQml(QStringLiteral(QT_TRANSLATE_NOOP("ResourceManager", "Update refused: not enough free space for the update.")));
#endif
        m_filesToCopy.clear();
    }
    // The stick is held for the copy; with nothing to copy it is given back as this ends.
    if (m_filesToCopy.isEmpty())
        endCheck();
    else
        copyUpdateFiles(std::move(held), std::move(stick), bytesToCopy);
    if (m_rebootRequired) {
        rm()->setVersionStatusQml(QStringLiteral(QT_TRANSLATE_NOOP("ResourceManager", "Reboot required to perform upgrade.")));
        rm()->setPromptReboot(true);
    }
}

// `name` by value: callers hand the member that is cleared here.
void SoftwareUpdater::refuse(QString name, const QString &why)
{
    qWarning().noquote() << "SW Updater: refused" << name << "-" << why;
    if (name == m_appUpdateFile)
        m_appUpdateFile.clear();
    if (name == m_firmwareUpdateFile)
        m_firmwareUpdateFile.clear();
    QFile::remove(m_workDir.filePath(name));
    QFile::remove(m_workDir.filePath(name + QStringLiteral(".sig")));
    rm()->setVersionStatusQml(why);
}

void SoftwareUpdater::installationFailed(const QString &what)
{
    qWarning().noquote() << "SW Updater: the installation failed:" << what;
    QFile::remove(m_workDir.filePath(m_appUpdateFile));
    QFile::remove(m_workDir.filePath(m_appUpdateFile + QStringLiteral(".sig")));
    m_appUpdateFile.clear();
    rm()->setVersionStatusQml(QStringLiteral(QT_TRANSLATE_NOOP("ResourceManager", "Installation failed: the current version is kept.")));
    rm()->setVersionProgressQml(0);
    rm()->setUpdateInProgress(false);
    rm()->setSystemUpdateAvail(false);
    rm()->setCheckingUsb(false);
    emit softwareUpdateCompleted(false);
}

void SoftwareUpdater::copyUpdateFiles(USBMount held, FolderHandle stick, qint64 bytes)
{
    m_copyMount = std::move(held);
    qDebug() << "Copying files:" << m_filesToCopy << "to" << m_workDir.absolutePath();
    const bool started = m_copy->start(std::move(stick), m_filesToCopy, m_workDir.absolutePath(), bytes);
    m_filesToCopy.clear();
    if (!started) {
        qWarning() << "SW Updater: the copy from the stick could not start";
        updateFilesCopied(1);
    }
}

bool SoftwareUpdater::copyIsSigned(const QString &name) const
{
    const QString file = m_workDir.filePath(name);
    const QFileInfo info(file);
    if (!info.isFile() || info.isSymLink())
        return false;
    return UpdateSignature::verify(file, file + QStringLiteral(".sig"));
}

void SoftwareUpdater::updateFilesCopied(int copyResult)
{
    m_copyMount.release();
    if (m_copy->isStillReading())
        qWarning() << "SW Updater: the stick is given back while the copy given up still holds its files;"
                      " its unmount may be refused as busy";
    else
        qDebug() << "SW Updater: Unmounted USB";
    qDebug() << "Copy Command returned:" << copyResult;
    if (copyResult > 0) {
        // A copy cut short (a stick pulled, a read error) leaves nothing half copied behind and
        // nothing to install.
        QList<QString *> copied{&m_firmwareUpdateFile, &m_appUpdateFile};
#if VANTREL_HAS_TGZ_SYSTEM_UPDATE
        copied << &m_systemUpdateFile;
#endif
        for (QString *name : copied) {
            if (name->isEmpty())
                continue;
            qWarning().noquote() << "SW Updater: the copy of" << *name << "failed";
            QFile::remove(m_workDir.filePath(*name));
            QFile::remove(m_workDir.filePath(*name + QStringLiteral(".sig")));
            name->clear();
        }
        rm()->setVersionStatusQml(QStringLiteral(QT_TRANSLATE_NOOP("ResourceManager", "Update failed: the files could not be copied from the stick.")));
        endCheck();
        return;
    }
#if VANTREL_HAS_TGZ_SYSTEM_UPDATE
    if (m_systemUpdateFile.contains(QLatin1String(".tgz")) || m_systemUpdateFile.contains(QLatin1String(".swu"))) {
        const QString package = m_workDir.filePath(m_systemUpdateFile);
        // The package must be sound as a whole before anything of it is listed or offered: a
        // test read of it from the queue, the listing once that has passed.
        const QFileInfo file(package);
        const QString name = m_systemUpdateFile;
        auto damaged = [this, name]() {
            qDebug().noquote() << "SW Updater: the system package is damaged:" << name;
            endCheck();
        };
        if (!file.isFile() || file.isSymLink()) {
            damaged();
            return;
        }
        CommandRunner::queue(QStringLiteral("tar"), OstreeChain::listArguments(package, true), 15000, this,
                             [this, package, damaged](const CommandRunner::Result &test) {
            if (!test.ok()) {
                damaged();
                return;
            }
            steps()->start(QStringLiteral("tar"), OstreeChain::listArguments(package, true),
                           [this](int code) { updateTarFilesListed(code); });
            m_tarProcess = steps()->process();
        });
        return;
    }
#endif
    if (!m_firmwareUpdateFile.isEmpty()) {
        if (copyIsSigned(m_firmwareUpdateFile)) {
            rm()->setMspUpdateAvail(true);
            rm()->setVersionStatusQml(QStringLiteral(QT_TRANSLATE_NOOP("ResourceManager", "New firmware available!")));
        } else {
            refuse(m_firmwareUpdateFile, QStringLiteral(QT_TRANSLATE_NOOP("ResourceManager", "Update refused: signature not valid.")));
        }
    }
    if (!m_appUpdateFile.isEmpty()) {
        if (copyIsSigned(m_appUpdateFile)) {
            rm()->setSystemUpdateAvail(true);
            rm()->setVersionStatusQml(QStringLiteral(QT_TRANSLATE_NOOP("ResourceManager", "New Application Available!")));
        } else {
            refuse(m_appUpdateFile, QStringLiteral(QT_TRANSLATE_NOOP("ResourceManager", "Update refused: signature not valid.")));
        }
    }
    // Something offered keeps the checking flag set (the button names the offer).
    m_checking = false;
    if (m_firmwareUpdateFile.isEmpty() && m_appUpdateFile.isEmpty())
        endCheck();
}

void SoftwareUpdater::updateSoftware()
{
#if VANTREL_HAS_TGZ_SYSTEM_UPDATE
    if (m_systemUpdateReady) {
        rm()->setVersionStatusQml(QStringLiteral(QT_TRANSLATE_NOOP("ResourceManager", "Updating System")));
        startProgressTimer();
        // Each needed member on its own into a folder of its own, beside nothing else.
        m_extractDir = OstreeChain::freshFolder(m_workDir.absolutePath(), QStringLiteral("superblocks"));
        m_toExtract.clear();
        for (const QByteArray &entry : qAsConst(m_superblocks))
            m_toExtract.append(QString::fromLatin1(entry));
        if (m_extractDir.isEmpty()) {
            qDebug() << "Software Update: no folder for the superblocks";
            systemUpdateFailed();
            return;
        }
        extractNextSuperblock();
        return;
    }
#endif
    rm()->backupDatabase();
    if (!m_firmwareUpdateFile.isEmpty()) {
        const bool fromStick = QFileInfo(m_workDir.filePath(m_firmwareUpdateFile)).isFile();
        const QString folder = fromStick ? m_workDir.absolutePath() : factoryFirmwareFolder();
        const QString path = QDir(folder).filePath(QFileInfo(m_firmwareUpdateFile).fileName());
        if (QFileInfo(path).isFile()) {
            // A file from the stick is checked again right before it is flashed.
            if (fromStick && !copyIsSigned(m_firmwareUpdateFile)) {
                refuse(m_firmwareUpdateFile, QStringLiteral(QT_TRANSLATE_NOOP("ResourceManager", "Update refused: signature not valid.")));
                emit softwareUpdateCompleted(false);
                return;
            }
            m_firmwareUpdateFile = path;
        } else {
            qWarning() << "Firmware update failed: couldn't find full path to file";
        }
        flashFirmware();
        m_firmwareUpdateFile.clear();
    } else if (!m_appUpdateFile.isEmpty() && QFileInfo(m_workDir.filePath(m_appUpdateFile)).isFile()) {
        installApplication();
        m_appUpdateFile.clear();
    }
}

bool SoftwareUpdater::installApplication()
{
    rm()->setVersionProgressQml(25);
    rm()->setVersionStatusQml(QStringLiteral(QT_TRANSLATE_NOOP("ResourceManager", "Updating Appication: Copying...")));
    rm()->setUpdateInProgress(true);
    const QString source = m_workDir.filePath(m_appUpdateFile);
    const QString target = PlatformRoot::path(QStringLiteral("/opt/Vantrel/bin/Vantrel"));
    const QString temporary = target + QStringLiteral(".new");
    if (!copyIsSigned(m_appUpdateFile)) {
        refuse(m_appUpdateFile, QStringLiteral(QT_TRANSLATE_NOOP("ResourceManager", "Update refused: signature not valid.")));
        rm()->setUpdateInProgress(false);
        rm()->setSystemUpdateAvail(false);
        rm()->setCheckingUsb(false);
        emit softwareUpdateCompleted(false);
        return false;
    }
    // Beside the program, synced, then in its place in one step, the folder synced before and
    // after: a write, copy or rename that fails (no room, no rights) or a power cut leaves the
    // old program or the new one whole.
    const WholeFile::Error error = WholeFile::copy(source, target,
                                                   QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                       | QFileDevice::ReadGroup | QFileDevice::ExeGroup
                                                       | QFileDevice::ReadOther | QFileDevice::ExeOther,
                                                   QFileInfo(temporary).fileName());
    // (A folder not synced after the rename has the new program in place all the same.)
    if (error != WholeFile::NoError && error != WholeFile::NotSynced) {
        installationFailed(QStringLiteral("cannot put the new program in place of ") + target);
        return false;
    }
    rm()->setVersionStatusQml(QStringLiteral(QT_TRANSLATE_NOOP("ResourceManager", "Updating Application: Restarting...")));
    rm()->restartApp();
    emit softwareUpdateCompleted(true);
    return true;
}

void SoftwareUpdater::flashFirmware()
{
    if (!QFileInfo(m_firmwareUpdateFile).isFile()) {
        qWarning() << "SW Update: Firmware update failed - No update file selected.";
        return;
    }
    rm()->setVersionProgressQml(0);
    rm()->setVersionStatusQml(QStringLiteral(QT_TRANSLATE_NOOP("ResourceManager", "Updating firmware: Starting...")));
    m_firmwareProcess = CommandRunner::start(
        QStringLiteral("python"),
        {QStringLiteral("-m"), QStringLiteral("msp430.bsl5.uart"), QStringLiteral("-p"),
         PlatformRoot::path(QStringLiteral("/dev/ttymxc1")), QStringLiteral("-e"), QStringLiteral("-P"),
         m_firmwareUpdateFile, QStringLiteral("-r")},
        this);
    if (!m_firmwareProcess) {
        updateFirmwareFinished(1);
        return;
    }
    connect(m_firmwareProcess, &QProcess::readyReadStandardError, this, &SoftwareUpdater::updateFirmwareStatusUpdate);
    connect(m_firmwareProcess, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            [this](int code, QProcess::ExitStatus status) { updateFirmwareFinished(status == QProcess::NormalExit ? code : 1); });
}

void SoftwareUpdater::updateFirmwareStatusUpdate()
{
    if (!m_firmwareProcess)
        return;
    QByteArray bytes = m_firmwareProcess->readAllStandardError();
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    const QString text = QString::fromLocal8Bit(bytes);
    qDebug().noquote() << "Got data from the firmware update tool: " << text;
    if (text.contains(QLatin1String("Erasing"))) {
        rm()->setVersionProgressQml(0);
        rm()->setVersionStatusQml(QStringLiteral(QT_TRANSLATE_NOOP("ResourceManager", "Updating firmware: Erasing...")));
    } else if (text.contains(QLatin1String("Programming..."))) {
        rm()->setVersionProgressQml(0);
        rm()->setVersionStatusQml(QStringLiteral(QT_TRANSLATE_NOOP("ResourceManager", "Updating firmware: Programming...")));
    } else if (text.contains(QLatin1Char('%'))) {
        bool ok = false;
        const int value = text.left(text.indexOf(QLatin1Char('%'))).trimmed().toInt(&ok);
        rm()->setVersionProgressQml(ok ? value : 0);
    } else if (text.contains(QLatin1String("Programming: OK"))) {
        rm()->setVersionStatusQml(QStringLiteral(QT_TRANSLATE_NOOP("ResourceManager", "Firmware Updated Successfully!")));
    }
}

void SoftwareUpdater::updateFirmwareFinished(int result)
{
    if (m_firmwareProcess) {
        m_firmwareProcess->disconnect(this);
        m_firmwareProcess->deleteLater();
        m_firmwareProcess = nullptr;
    }
    m_firmwareUpdateFile.clear();
    DataManagerBase::dmPtr()->getLoadedMspVersion();
    const bool ok = result == 0;
    if (ok) {
        rm()->setVersionStatusQml(QStringLiteral(QT_TRANSLATE_NOOP("ResourceManager", "Updating firmware: Rebooting")));
        rm()->reboot();
    } else {
        // Said, and the button back to its state: nothing waits to be flashed any more.
        qWarning() << "SW Updater: the firmware update failed with" << result;
        rm()->setVersionStatusQml(QStringLiteral(QT_TRANSLATE_NOOP("ResourceManager", "Firmware update failed.")));
        rm()->setVersionProgressQml(0);
        rm()->setMspUpdateAvail(false);
        rm()->setCheckingUsb(false);
    }
    emit softwareUpdateCompleted(ok);
}

void SoftwareUpdater::updateSystemFinished(bool success)
{
    rm()->setVersionStatusQml(success ? QStringLiteral(QT_TRANSLATE_NOOP("ResourceManager", "System Update Completed"))
                                       : QStringLiteral(QT_TRANSLATE_NOOP("ResourceManager", "System Update Failed!")));
    emit softwareUpdateCompleted(success);
}

void SoftwareUpdater::checkForFirmwareUpdate()
{
    const QStringList found = candidates(QDir(factoryFirmwareFolder()), {QStringLiteral("VantrelSlave*.hex")});
    m_firmwareUpdateFile.clear();
    for (const QString &name : found) {
        if (!name.contains(QLatin1String("VantrelSlave")) || !isFirmwareFileNewer(name))
            continue;
        const QString current = m_firmwareUpdateFile.isEmpty() ? QStringLiteral("0.0") : firmwareFileVersion(m_firmwareUpdateFile);
        if (isNewerVersion(firmwareFileVersion(name), current)) {
            m_firmwareUpdateFile = name;
            rm()->setMspUpdateAvail(true);
        }
    }
}

static QStringList ostreeHashArguments()
{
#if VANTREL_HAS_TGZ_SYSTEM_UPDATE
    return OstreeChain::revParseArguments(SoftwareUpdater::repoPath());
#else
    return {QStringLiteral("rev-parse"), QStringLiteral("qt-os:linux/qt")};
#endif
}

static QString ostreeHashOf(const CommandRunner::Result &r)
{
    return r.ok() ? QString::fromLocal8Bit(r.standardOutput).simplified() : QString();
}

void SoftwareUpdater::askCurrentOstreeHash(QObject *context, std::function<void(const QString &)> done) const
{
    CommandRunner::queue(QStringLiteral("ostree"), ostreeHashArguments(), 3000, context,
                         [done](const CommandRunner::Result &r) { done(ostreeHashOf(r)); });
}

#if VANTREL_HAS_TGZ_SYSTEM_UPDATE
// --- the ".tgz" system road --------------------------------------------------------------------

QString SoftwareUpdater::repoPath()
{
    return PlatformRoot::path(QStringLiteral("/sysroot/ostree/repo"));
}

QString SoftwareUpdater::sysrootPath()
{
    return PlatformRoot::path(QStringLiteral("/sysroot"));
}

OstreeChain::StepRunner *SoftwareUpdater::steps()
{
    if (!m_steps)
        m_steps = new OstreeChain::StepRunner(this);
    return m_steps;
}

void SoftwareUpdater::announceSystemUpdate()
{
    rm()->setVersionStatusQml(QStringLiteral(QT_TRANSLATE_NOOP("ResourceManager", "System Update Available")));
    rm()->setSystemUpdateAvail(true);
    m_systemUpdateReady = true;
}

void SoftwareUpdater::updateTarFilesListed(int code)
{
    if (code == 0) {
        QStringList passedOver;
        m_superblocks = OstreeChain::superblocksOfListing(steps()->readStandardOutput(), &passedOver, false);
        for (const QString &line : qAsConst(passedOver))
            qDebug().noquote() << "Software update: passed over archive member:" << line;
        steps()->cancel();
        m_tarProcess = nullptr;
        // What the system carries already is asked for from the queue; the check ends then.
        askCurrentOstreeHash(this, [this](const QString &current) {
            pruneAppliedSuperblocks(current);
            if (!m_superblocks.isEmpty())
                announceSystemUpdate();
            endCheck();
        });
        return;
    }
    qDebug() << "Software update: Tar file listing failed with status " << code;
    qDebug() << "Software update: Raw superblocks found" << m_superblocks;
    endCheck();
}

void SoftwareUpdater::pruneAppliedSuperblocks(const QString &currentHash)
{
    const QString current = currentHash.left(8);
    if (current.isEmpty()) {
        // Without the system's commit nothing can be judged: nothing is offered.
        qDebug() << "Software update: the current commit is unknown; nothing to apply";
        m_superblocks.clear();
        return;
    }
    int stop = -1;
    for (int i = m_superblocks.size() - 1; i >= 0; --i) {
        if (OstreeChain::superblockHash(QString::fromLatin1(m_superblocks.at(i))) == current) {
            stop = i;
            break;
        }
    }
    if (stop >= 0)
        m_superblocks.erase(m_superblocks.begin(), m_superblocks.begin() + stop + 1);
    if (!m_superblocks.isEmpty() && m_superblocks.first().isEmpty())
        m_superblocks.removeFirst();
}

void SoftwareUpdater::systemUpdateReady(int code)
{
    if (code == 0)
        announceSystemUpdate();
    else
        qDebug() << "Software Update: Failed to extract superblocks from tgz";
}

void SoftwareUpdater::offlineUpdateProcessed(bool ok)
{
    if (ok)
        announceSystemUpdate();
    else
        qDebug() << "Software Update: Offline superblock processing failed";
}

void SoftwareUpdater::extractNextSuperblock()
{
    if (m_toExtract.isEmpty()) {
        m_tarProcess = nullptr;
        applyNextSuperblock();
        return;
    }
    const QString member = m_toExtract.first();
    const QString package = m_workDir.filePath(m_systemUpdateFile);
    if (!OstreeChain::isSuperblockName(member) || !OstreeChain::isPackageName(m_systemUpdateFile, OstreeChain::TgzPackage)) {
        qDebug().noquote() << "Software Update: refused to extract" << member;
        systemUpdateFailed();
        return;
    }
    steps()->start(QStringLiteral("tar"), OstreeChain::extractArguments(package, true, m_extractDir, {member}),
                   [this, member](int code) {
        const QFileInfo file(m_extractDir + QLatin1Char('/') + member);
        if (code != 0 || !file.isFile() || file.isSymLink()) {
            qDebug().noquote() << "Software Update: Failed to extract superblocks from tgz:" << member << code;
            systemUpdateFailed();
            return;
        }
        // A delta is data: read and written by us only, whatever the archive said.
        QFile::setPermissions(file.filePath(), QFile::ReadOwner | QFile::WriteOwner);
        m_toExtract.removeFirst();
        extractNextSuperblock();
    });
    m_tarProcess = steps()->process();
}

void SoftwareUpdater::applyNextSuperblock()
{
    while (!m_superblocks.isEmpty() && m_superblocks.first().isEmpty())
        m_superblocks.removeFirst();
    if (!m_superblocks.isEmpty()) {
        const QString entry = QString::fromLatin1(m_superblocks.takeFirst());
        m_targetHash = OstreeChain::superblockHash(entry);
        steps()->start(QStringLiteral("ostree"),
                       OstreeChain::applyDeltaArguments(repoPath(), m_extractDir + QLatin1Char('/') + entry),
                       [this](int code) { checkSuperblock(code); });
        m_ostreeProcess = steps()->process();
        return;
    }
    if (m_targetHash.isEmpty()) {
        systemUpdateFailed();
        qDebug() << "OStree update: Failed due to lack of hash to switch to";
        return;
    }
    steps()->start(QStringLiteral("ostree"), OstreeChain::resetArguments(repoPath(), m_targetHash),
                   [this](int code) { updateSuperblocksApplied(code); });
    m_ostreeProcess = steps()->process();
}

void SoftwareUpdater::checkSuperblock(int code)
{
    if (code != 0) {
        systemUpdateFailed();
        qDebug() << "Ostree Update: Apply Delta failed with error code: " << code;
        m_targetHash.clear();
        return;
    }
    // libostree decides against the keys trusted for the remote; no text of the commit counts.
    const OstreeChain::SignatureCheck check = OstreeChain::checkSignature(repoPath(), m_targetHash);
    if (check.outcome == OstreeChain::SignatureCheck::NoCommit) {
        systemUpdateFailed();
        qDebug().noquote() << "Ostree Update: Failed because ostree show " + m_targetHash + " timed out" << check.error;
        m_targetHash.clear();
        return;
    }
    if (check.outcome != OstreeChain::SignatureCheck::Signed) {
        systemUpdateFailed();
        qDebug().noquote() << "Ostree Update: Missing signature on hash:" << m_targetHash << check.error;
        m_targetHash.clear();
        return;
    }
    m_targetHash = check.commit;
    applyNextSuperblock();
}

void SoftwareUpdater::updateSuperblocksApplied(int code)
{
    if (code != 0) {
        systemUpdateFailed();
        qDebug().noquote() << "Ostree update: Failed to reset branch to: " << m_targetHash;
        return;
    }
    deployNewImage();
}

void SoftwareUpdater::deployNewImage()
{
    QString osName;
    QString error;
    OstreeQuery::defaultDeployment(sysrootPath(), &osName, &error);
    m_deployExitCode = -1;
    steps()->start(QStringLiteral("ostree"), OstreeChain::deployArguments(sysrootPath(), osName), [this](int code) {
        m_deployExitCode = code;
        newImageDeployed();
    });
    m_ostreeProcess = steps()->process();
}

void SoftwareUpdater::newImageDeployed()
{
    steps()->cancel();
    m_ostreeProcess = nullptr;
    // Only a deployment that succeeded is booted into.
    if (m_deployExitCode != 0) {
        qDebug() << "Ostree update: Failed to deploy, exit code" << m_deployExitCode;
        systemUpdateFailed();
        return;
    }
    m_systemUpdateReady = false;
    rm()->setVersionStatusQml(QStringLiteral(QT_TRANSLATE_NOOP("ResourceManager", "Rebooting System")));
    rm()->reboot();
}

void SoftwareUpdater::systemUpdateFailed()
{
    // A failed attempt leaves nothing ready: a later press takes the firmware or application
    // road, and a new check of the stick lists the package afresh.
    m_systemUpdateReady = false;
    rm()->setVersionStatusQml(QStringLiteral(QT_TRANSLATE_NOOP("ResourceManager", "System Update Failed")));
    stopProgressTimer();
    rm()->setVersionProgressQml(0);
    emit softwareUpdateCompleted(QVariant(false));
}

void SoftwareUpdater::updateOSTreeOffline2(int code)
{
    // The repository-folder road: nothing in this release starts it.
    qDebug() << "Software Update: repository road step 2 ended with" << code;
}

void SoftwareUpdater::updateOSTreeOffline3(int code)
{
    qDebug() << "Software Update: repository road step 3 ended with" << code;
}

void SoftwareUpdater::startProgressTimer()
{
    pulse()->start();
}

void SoftwareUpdater::updateOSTreeOfflineProgess()
{
    pulse()->step();
}

void SoftwareUpdater::stopProgressTimer()
{
    pulse()->stop();
}

OstreeProgress *SoftwareUpdater::pulse()
{
    if (!m_pulse)
        m_pulse = new OstreeProgress([this](int value) { rm()->setVersionProgressQml(value); }, this);
    return m_pulse;
}
#endif
