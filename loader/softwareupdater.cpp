/*
 * Looks on the USB stick for a package newer than the installed application and applies its
 * superblocks through tar and ostree. updatesAvailable picks the package, lists its superblocks,
 * drops those already applied and reads the release notes. updateSoftware then extracts what is
 * left and goes through apply, signature check, reset, deploy and reboot, each step started by the
 * end of the one before. m_superblocks is the work queue and m_targetHash the commit the branch
 * will be reset to, so the look must have answered before the update starts. Failures of the chain
 * end in failUpdate.
 */
#include "softwareupdater.h"

#include "folderhandle.h"

#include "commandrunner.h"
#include "ostreechain.h"
#include "ostreequery.h"
#include "platformroot.h"
#include "resourcemanager.h"
#include "usbdisk.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

namespace {
using OstreeChain::Branch;

ResourceManager *rm()
{
    return ResourceManager::rmPtr();
}

QString stickFile(const QString &name)
{
    return PlatformRoot::usbMountPoint() + QLatin1Char('/') + name;
}

// True when `name` at the top of the stick is, as opened through the folder (a link not
// followed, a FIFO never waited for), a regular file.
bool isPlainStickFile(const QString &name)
{
    const FolderHandle stick(PlatformRoot::usbMountPoint());
    // A folder that did not open, or that is not on the stick, gives false, the same answer as for
    // a missing file.
    return stick.isOpen() && stick.isOnStick() && stick.entry(name).kind() == FolderHandle::Entry::Regular;
}

// The update packages at the top of the stick: regular files as opened, no links.
QStringList stickPackages()
{
    const FolderHandle stick(PlatformRoot::usbMountPoint());
    if (!stick.isOpen() || !stick.isOnStick())
        return {};
    return stick.regularFiles({QStringLiteral("pyxenLineQ5Updates*.swu")});
}
} // namespace

SoftwareUpdater::SoftwareUpdater(QObject *parent)
    : QObject(parent)
{
    m_workDir = QDir(PlatformRoot::workFolder() + QLatin1Char('/'));
    // mkpath with "." creates the work folder itself, along with its missing parents.
    if (!m_workDir.exists())
        m_workDir.mkpath(QStringLiteral("."));
    logOstreeVersion(repoPath());
}

SoftwareUpdater::~SoftwareUpdater() = default;

QString SoftwareUpdater::repoPath()
{
    return PlatformRoot::path(QStringLiteral("/sysroot/ostree/repo"));
}

QString SoftwareUpdater::sysrootPath()
{
    return PlatformRoot::path(QStringLiteral("/sysroot"));
}

bool SoftwareUpdater::isPackageName(const QString &name)
{
    return OstreeChain::isPackageName(name, OstreeChain::SwuPackage);
}

bool SoftwareUpdater::isSuperblockName(const QString &name)
{
    return OstreeChain::isSuperblockName(name);
}

// --- Versions --------------------------------------------------------------------------------

QString SoftwareUpdater::versionFromText(const QString &text)
{
    // The number after the hyphen is optional: "V1.2.3-4" gives "1.2.3-4" and "V1.2.3" gives
    // "1.2.3". Text without a version gives "0.0.0-0", which ranks below every version with a part
    // above zero, so callers need no separate error case.
    static const QRegularExpression rule(QStringLiteral("V?(\\d+).(\\d+).(\\d+)-?(\\d+)?"));
    const QRegularExpressionMatch m = rule.match(text);
    if (!m.hasMatch())
        return QStringLiteral("0.0.0-0");
    QString v = m.captured(0);
    v.remove(QLatin1Char('V'));
    return v;
}

bool SoftwareUpdater::isNewerVersion(const QString &a, const QString &b)
{
    if (a == b)
        return false;
    static const QRegularExpression rule(QStringLiteral("^V?(\\d+).(\\d+).(\\d+)-?(\\d+)?"));
    const QRegularExpressionMatch ma = rule.match(a);
    const QRegularExpressionMatch mb = rule.match(b);
    if (!ma.hasMatch() || !mb.hasMatch())
        return false;
    for (int i = 1; i <= 4; ++i) {
        const qlonglong x = ma.captured(i).toLongLong();
        const qlonglong y = mb.captured(i).toLongLong();
        if (x != y)
            return x > y;
    }
    return false;
}

// The first V, 1-2 digits, ".", 1-2 digits, ".", 1-2 digits in a binary file (as grep -oaE finds it).
static QByteArray firstVersionText(const QByteArray &data)
{
    const int n = data.size();
    auto digits = [&](int at) {
        int k = 0;
        // Stops after two digits, which decides what the parts can look like: "V1.2.345" yields
        // "V1.2.34", while "V1.234.5" is no match, as a digit stands where the second dot is due.
        while (k < 2 && at + k < n && data[at + k] >= '0' && data[at + k] <= '9')
            ++k;
        return k;
    };
    // Each V is only a candidate. When the text behind it does not fit, the search goes on from
    // the byte after that V, so a V inside other data does not end it.
    for (int i = data.indexOf('V'); i >= 0; i = data.indexOf('V', i + 1)) {
        int p = i + 1;
        bool ok = true;
        for (int part = 0; part < 3 && ok; ++part) {
            const int d = digits(p);
            ok = d > 0;
            p += d;
            if (ok && part < 2) {
                ok = p < n && data[p] == '.';
                ++p;
            }
        }
        if (ok)
            return data.mid(i, p - i);
    }
    return QByteArray();
}

QString SoftwareUpdater::installedVersion()
{
    // The first V<d>.<d>.<d> text of the executable, read here rather than through a shell.
    QString result = QStringLiteral("V0.0.0");
    QFile exe(PlatformRoot::path(QStringLiteral("/opt/Vantrel/bin/Vantrel")));
    // On either failure below, the caller gets V0.0.0 and m_currentVersion keeps its earlier
    // value.
    if (!exe.open(QIODevice::ReadOnly)) {
        qDebug().noquote() << "Version grep failed: " << exe.errorString();
        return result;
    }
    // The whole executable is read into memory on each call, and isNewerThanInstalled makes one
    // such call per package name.
    const QByteArray found = firstVersionText(exe.readAll());
    if (found.isEmpty()) {
        qDebug() << "Version grep failed: no version text in" << exe.fileName();
        return result;
    }
    result = versionFromText(QString::fromLatin1(found));
    qDebug().noquote() << "Version grep succeeded: " << result;
    m_currentVersion = result;
    return result;
}

bool SoftwareUpdater::isNewerThanInstalled(const QString &name)
{
    return isNewerVersion(versionFromText(name), installedVersion());
}

// --- Detection -------------------------------------------------------------------------------

void SoftwareUpdater::checkUSBForUpdates(Answer answer)
{
    USBDisk *disk = rm()->m_usbDisk;
    qDebug() << "Checking for USB Updates: Mounting USB Drive";
    disk->mount(this, [this, disk, answer](USBMount stick) {
        if (!stick.isMounted()) {
            qDebug() << "checkUSBForUpdates: Unable to mount disk!";
            answer(false);
            return;
        }
        const QStringList found = stickPackages();
        qDebug() << "Potential Files Found:" << found;
        // The choice starts empty on each look. versionFromText turns the empty name into 0.0.0-0,
        // so the first package that passes the test against the installed version also wins the
        // comparison below.
        m_updateFileName.clear();
        for (const QString &name : found) {
            if (!isPackageName(name)) {
                qDebug().noquote() << "Passed over a file that is no update package:" << name;
                continue;
            }
            if (!isNewerThanInstalled(name))
                continue;
            // Keeps the highest version whatever the order of the files: with 1.2.0 installed and
            // 1.3.0, 1.5.0 and 1.4.0 on the stick, 1.3.0 is chosen, then replaced by 1.5.0, and
            // 1.4.0 changes nothing.
            if (isNewerVersion(versionFromText(name), versionFromText(m_updateFileName))) {
                m_updateFileName = name;
                m_availableVersion = versionFromText(name);
            }
        }
        // A second look must not list the same package twice (its members would be named twice).
        if (!m_updateFileName.isEmpty() && !m_updateFiles.contains(m_updateFileName))
            m_updateFiles.append(m_updateFileName);
        // The check holds the stick until it answers; it is given back before the answer, as
        // the next step mounts it afresh.
        m_checkMount = std::move(stick);
        auto finish = [this, disk, answer](bool found) {
            m_checkMount.release();
            disk->afterPending(this, [answer, found]() { answer(found); });
        };
        if (m_updateFiles.isEmpty()) {
            finish(false);
            return;
        }
        // The listing has to end before the pruning, which works on the list it fills. A package
        // whose superblocks have all been applied leaves that list empty, and the answer is then
        // false although the package is newer.
        listSuperblocks([this, finish]() {
            askCurrentOstreeHash([this, finish](const QString &current) {
                pruneAppliedSuperblocks(current);
                finish(!m_superblocks.isEmpty());
            });
        });
    });
}

void SoftwareUpdater::listSuperblocks(Done done)
{
    // listFrom only appends, so without this a second look would queue the superblocks twice.
    m_superblocks.clear();
    listFrom(m_updateFiles, 0, std::move(done));
}

// One package after the other, each listing from the queue.
void SoftwareUpdater::listFrom(const QStringList &names, int index, Done done)
{
    // Names that fail a rule are skipped without starting tar. Whether the file is a plain one on
    // the stick is asked again for each name, as the names were collected earlier.
    while (index < names.size()
           && (!names.at(index).contains(QLatin1String(".swu")) || !isPackageName(names.at(index))
               || !isPlainStickFile(names.at(index))))
        ++index;
    if (index >= names.size()) {
        done();
        return;
    }
    CommandRunner::queue(QStringLiteral("tar"), OstreeChain::listArguments(stickFile(names.at(index)), false), 30000, this,
                         [this, names, index, done](const CommandRunner::Result &r) {
        // A package that cannot be listed adds nothing, and the walk still goes on to the next, so
        // done is reached in either case.
        if (!r.ok()) {
            qDebug().noquote() << "Peek in tar file failed: " << r.standardError;
            qDebug().noquote() << r.standardOutput << r.standardError;
        } else {
            // Only regular files with a superblock name are taken; everything else is passed over.
            QStringList passedOver;
            m_superblocks.append(OstreeChain::superblocksOfListing(r.standardOutput, &passedOver, true));
            for (const QString &line : qAsConst(passedOver))
                qDebug().noquote() << "Passed over archive member:" << line;
        }
        listFrom(names, index + 1, done);
    });
}

QString SoftwareUpdater::superblockHash(const QString &name)
{
    return OstreeChain::superblockHash(name);
}

// Walks back from the newest entry and cuts the list behind the one that made the current commit.
// With entries A, B, C and the branch at B, the loop stops at index 1, A and B are erased and C
// remains; with the branch at C nothing remains. This relies on the entries standing in the order
// in which they are to be applied.
void SoftwareUpdater::pruneAppliedSuperblocks(const QString &currentHash)
{
    const QString current = currentHash.left(8);
    int stop = -1;
    for (int i = m_superblocks.size() - 1; i >= 0; --i) {
        if (!m_superblocks.at(i).contains("superblock")) {
            // Going backwards, a removal moves only entries that were already looked at, so the
            // lower indexes and a later stop stay valid.
            m_superblocks.removeAt(i);
            continue;
        }
        // Without the test for empty, a failed query would match a name whose hash is empty as
        // well, and superblocks still needed would be dropped.
        if (!current.isEmpty() && superblockHash(QString::fromLatin1(m_superblocks.at(i))) == current) {
            stop = i;
            break;
        }
    }
    if (stop >= 0) {
        m_superblocks.erase(m_superblocks.begin(), m_superblocks.begin() + stop + 1);
        if (!m_superblocks.isEmpty() && m_superblocks.first().isEmpty())
            m_superblocks.removeFirst();
    }
}

void SoftwareUpdater::updatesAvailable(Answer answer)
{
    checkUSBForUpdates([this, answer](bool found) {
        // Shared end of both paths. The deployment question is asked even when a package was
        // found, so that m_deploymentRequired is set for updateSoftware; either finding is enough
        // for a true answer.
        auto decide = [this, answer, found]() {
            deploymentRequired([this, answer, found](bool required) {
                if (required)
                    m_deploymentRequired = true;
                answer(required || found);
            });
        };
        if (!found) {
            decide();
            return;
        }
        m_usbUpdateAvailable = true;
        // The answer waits for the notes, so readmeText can be read as soon as it arrives.
        extractReadme(decide);
    });
}

void SoftwareUpdater::extractReadme(Done done)
{
    rm()->m_usbDisk->mount(this, [this, done](USBMount stick) {
        // Kept: the stick stays mounted for the update that is offered.
        m_offerMount = std::move(stick);
        emit statusUpdate(QStringLiteral("Extracting readme from USB."));
        // Needs the package chosen by checkUSBForUpdates. Without a usable one m_readme stays as
        // it was and done is still called, so missing notes do not hold back the offer.
        if (!isPackageName(m_updateFileName) || !isPlainStickFile(m_updateFileName)) {
            done();
            return;
        }
        // -O sends the member to standard output, so no file is written, and the double hyphen
        // ends the options before the member name.
        const QStringList args{QStringLiteral("-x"), QStringLiteral("-O"), QStringLiteral("-f"), stickFile(m_updateFileName),
                               QStringLiteral("--"), QStringLiteral("README.txt")};
        qDebug().noquote() << "Extracting readme file: " << QStringLiteral("tar ") + args.join(QLatin1Char(' '));
        CommandRunner::queue(QStringLiteral("tar"), args, 30000, this, [this, done](const CommandRunner::Result &r) {
            if (r.ok()) {
                QByteArray out = r.standardOutput;
                // The text ends at the first zero byte; whatever follows in the output is not
                // shown.
                const int zero = out.indexOf('\0');
                if (zero >= 0)
                    out.truncate(zero);
                m_readme = QString::fromUtf8(out).remove(QRegularExpression(QStringLiteral("README.txt$")));
            } else {
                qDebug().noquote() << "Extracting readme failed: " << r.standardError;
                qDebug().noquote() << r.standardOutput << r.standardError;
            }
            done();
        });
    });
}

// --- OSTree queries --------------------------------------------------------------------------

void SoftwareUpdater::askCurrentOstreeHash(std::function<void(const QString &)> answer)
{
    CommandRunner::queue(QStringLiteral("ostree"), OstreeChain::revParseArguments(repoPath()), 3000, this,
                         [answer](const CommandRunner::Result &r) {
        if (!r.ok()) {
            qDebug().noquote() << "OSTree Current Hash:" << r.standardError;
            answer(QString());
            return;
        }
        // simplified() strips the line end that ostree prints, which would otherwise become part
        // of the hash.
        answer(QString::fromUtf8(r.standardOutput.simplified()));
    });
}

QString SoftwareUpdater::deployedHash()
{
    // The default deployment, asked for by name: the first deployment reference in a listing
    // is the rollback after any update.
    QString error;
    const QString hash = OstreeQuery::defaultDeployment(sysrootPath(), nullptr, &error);
    if (hash.isEmpty())
        qDebug().noquote() << "Get current hash function failed: " << error;
    return hash;
}

// Compares the first eight characters of the branch's commit with those of the default deployment.
// They differ after a reset whose deploy step did not succeed, and updateSoftware can then deploy
// without a package. When both queries fail, both texts are empty and the answer is false.
void SoftwareUpdater::deploymentRequired(Answer answer)
{
    askCurrentOstreeHash([this, answer](const QString &hash) {
        const QString current = hash.left(8);
        const QString deployed = deployedHash().left(8);
        qDebug().noquote() << "Current hash: " + current + " Deployed hash: " + deployed;
        if (current == deployed) {
            qDebug() << "Deployment not required";
            answer(false);
            return;
        }
        qDebug() << "Deployment required";
        answer(true);
    });
}

void SoftwareUpdater::logOstreeVersion(const QString &repo)
{
    CommandRunner::queue(QStringLiteral("ostree"), OstreeChain::revParseArguments(repo), 2000, this,
                         [](const CommandRunner::Result &r) {
        if (!r.ok())
            qDebug().noquote() << "OSTree Version Error:" << r.standardError;
        else
            qDebug().noquote() << "OSTree Version: " << r.standardOutput;
    });
}

// --- The update chain ------------------------------------------------------------------------

void SoftwareUpdater::startStep(QProcess *&slot, const QString &command, const QStringList &arguments,
                                void (SoftwareUpdater::*next)(int))
{
    // Created at the first step and used again for the later ones; as a child of this object it is
    // deleted with it.
    if (!m_steps)
        m_steps = new OstreeChain::StepRunner(this);
    // Both pointers are cleared before slot is set, because slot is a reference to one of them.
    // Afterwards only the pointer of the step just started can be set.
    m_tarProcess = nullptr;
    m_ostreeProcess = nullptr;
    m_steps->start(command, arguments, [this, next](int code) { (this->*next)(code); });
    slot = m_steps->process();
}

// A package from the stick goes before a waiting deployment, as its chain ends in a deployment
// too. Both of these paths start the progress display, which runs until failUpdate stops it or the
// system restarts.
void SoftwareUpdater::updateSoftware()
{
    if (m_usbUpdateAvailable) {
        rm()->setVersionStatusQml(QStringLiteral("Updating System"));
        startProgressTimer();
        // Taken before the queue shrinks, so that the total in "Applying update 2 of 5" stays the
        // same while entries are removed.
        m_superblockCount = m_superblocks.size();
        if (m_superblocks.isEmpty()) {
            // Everything was extracted and applied before: go on with what is left (the reset).
            applyNextSuperblock(0);
            return;
        }
        extractSuperblocks();
    } else if (m_deploymentRequired) {
        emit statusUpdate(QStringLiteral("Deploying update.  This will take several minutes."));
        startProgressTimer();
        deployNewImage();
    } else {
        // Nothing to do (a deployment failed before): say so and let the user remain.
        emit detailedStatusUpdate(QStringLiteral("Nothing left to update."));
        failUpdate();
    }
}

void SoftwareUpdater::extractSuperblocks()
{
    rm()->m_usbDisk->mount(this, [this](USBMount stick) {
        // Held in a member because tar reads the package after this callback has returned;
        // superblocksExtractedSlot releases it.
        m_extractMount = std::move(stick);
        extractMountedSuperblocks();
    });
}

void SoftwareUpdater::extractMountedSuperblocks()
{
    emit statusUpdate(QStringLiteral("Extracting updates from USB."));
    // A fresh folder of its own for each extraction, beside nothing else.
    m_extractDir = OstreeChain::freshFolder(m_workDir.absolutePath(), QStringLiteral("superblocks"));
    // tar is given the exact member names left after pruning, so superblocks that are already
    // applied are not unpacked.
    QStringList members;
    for (const QByteArray &entry : qAsConst(m_superblocks))
        members.append(QString::fromLatin1(entry));
    const QStringList args = OstreeChain::extractArguments(stickFile(m_updateFileName), false, m_extractDir, members);
    qDebug().noquote() << "Extracting needed superblocks: " << QStringLiteral("tar ") + args.join(QLatin1Char(' '));
    // Covers a fresh folder that could not be made and a package that is gone or no longer a plain
    // file. The failure is reported with -1 from the event loop through the usual slot, so the
    // stick is released here as it is after a tar run.
    if (m_extractDir.isEmpty() || !isPackageName(m_updateFileName) || !isPlainStickFile(m_updateFileName)) {
        QTimer::singleShot(0, this, [this]() { superblocksExtractedSlot(-1); });
        return;
    }
    startStep(m_tarProcess, QStringLiteral("tar"), args, &SoftwareUpdater::superblocksExtractedSlot);
}

void SoftwareUpdater::superblocksExtractedSlot(int code)
{
    // The stick is given back first; the chain goes on once that has ended.
    m_extractMount.release();
    rm()->m_usbDisk->afterPending(this, [this, code]() { checkExtractedSuperblocks(code); });
}

void SoftwareUpdater::checkExtractedSuperblocks(int code)
{
    // An exit code of 0 from tar is not enough: each requested superblock must be there as a
    // regular file. isFile() follows a link to its target, so links need the test of their own.
    // The loop goes on after a miss, so that each missing entry is logged, and the changed code
    // then ends the update in applyNextSuperblock.
    if (code == 0) {
        for (const QByteArray &entry : qAsConst(m_superblocks)) {
            const QFileInfo file(m_extractDir + QLatin1Char('/') + QString::fromLatin1(entry));
            if (!file.isFile() || file.isSymLink()) {
                qDebug().noquote() << "Missing from the package:" << QString::fromLatin1(entry);
                code = 1;
            } else {
                // No permissions from the archive: a delta is data, read and written by us only.
                QFile::setPermissions(file.filePath(), QFile::ReadOwner | QFile::WriteOwner);
            }
        }
    }
    applyNextSuperblock(code);
}

// Entered once after the extraction and again after each superblock that passes its check, taking
// one entry per call. With two superblocks the first call applies number 1, the second number 2,
// and the third finds the queue empty and starts the reset.
void SoftwareUpdater::applyNextSuperblock(int code)
{
    if (code != 0) {
        emit detailedStatusUpdate(QStringLiteral("Failed to copy updates from USB."));
        failUpdate();
        return;
    }
    m_superblocksExtracted = true;
    while (!m_superblocks.isEmpty() && m_superblocks.first().isEmpty())
        m_superblocks.removeFirst();
    if (!m_superblocks.isEmpty()) {
        ++m_updateStep;
        emit statusUpdate(QStringLiteral("Applying update %1 of %2").arg(m_updateStep).arg(m_superblockCount));
        m_currentSuperblock = m_superblocks.takeFirst();
        const QString entry = QString::fromLatin1(m_currentSuperblock.constData());
        // Taken from the file name for now; checkSuperblock looks the commit up by it and then
        // replaces it with the commit the check reports.
        m_targetHash = superblockHash(entry);
        startStep(m_ostreeProcess, QStringLiteral("ostree"),
                  OstreeChain::applyDeltaArguments(repoPath(), m_extractDir + QLatin1Char('/') + entry),
                  &SoftwareUpdater::checkSuperblock);
        qDebug().noquote() << "Applying superblock: " << entry;
        emit detailedStatusUpdate(QStringLiteral("Applying superblock: %1").arg(entry));
        return;
    }
    emit statusUpdate(QStringLiteral("Deploying latest update."));
    // Empty when no superblock was applied or when the last one failed its check; without a commit
    // to point to, the branch is left alone.
    if (m_targetHash.isEmpty()) {
        failUpdate();
        qDebug() << "OStree update: Failed due to lack of hash to switch to";
        return;
    }
    startStep(m_ostreeProcess, QStringLiteral("ostree"), OstreeChain::resetArguments(repoPath(), m_targetHash),
              &SoftwareUpdater::updateSuperblocksApplied);
}

// Runs after each applied delta and decides whether the chain goes on. The failure branches return
// without calling applyNextSuperblock, so neither the next superblock nor the reset is started
// from them.
void SoftwareUpdater::checkSuperblock(int code)
{
    if (code != 0) {
        failUpdate();
        qDebug() << "Ostree Update: Apply Delta failed with error code: " << code;
        emit detailedStatusUpdate(QStringLiteral("Ostree Update: Apply Delta failed with error code: %1").arg(code));
        // Cleared in each failure branch here, so that a later run with an empty queue cannot
        // reset the branch to a commit that was not accepted.
        m_targetHash.clear();
        return;
    }
    emit statusUpdate(QStringLiteral("Checking superblock signature..."));
    // The signature is checked by libostree against the keys trusted for the remote; no text
    // of the commit (its message is the package's own) takes part in the decision.
    const OstreeChain::SignatureCheck check = OstreeChain::checkSignature(repoPath(), m_targetHash);
    const QString &error = check.error;
    if (check.outcome == OstreeChain::SignatureCheck::NoCommit) {
        failUpdate();
        qDebug().noquote() << "Ostree Update: Failed because ostree show " + m_targetHash + " timed out" << error;
        emit statusUpdate(QStringLiteral("Ostree Update: Failed because ostree show %1 timed out.").arg(m_targetHash));
        m_targetHash.clear();
        return;
    }
    // Any outcome other than Signed is a refusal, so an outcome added to the check later is
    // refused too until it is handled here.
    if (check.outcome != OstreeChain::SignatureCheck::Signed) {
        emit statusUpdate(QStringLiteral("Superblock application failed.  Exiting."));
        failUpdate();
        qDebug().noquote() << "Ostree Update: Missing signature on hash:" << m_targetHash << error;
        emit detailedStatusUpdate(error);
        m_targetHash.clear();
        return;
    }
    // The reset names the commit that was checked, not the hash read from the file name.
    m_targetHash = check.commit;
    emit statusUpdate(QStringLiteral("Superblock was applied successfully."));
    applyNextSuperblock(0);
}

void SoftwareUpdater::updateSuperblocksApplied(int code)
{
    // m_targetHash is kept on this failure. The queue is empty by now, so calling updateSoftware
    // again goes straight back to the reset with the same commit.
    if (code != 0) {
        failUpdate();
        qDebug().noquote() << "Ostree update: Failed to reset branch to: " << m_targetHash;
        emit statusUpdate(QStringLiteral("Ostree update: Failed to reset branch to: %1").arg(m_targetHash));
        return;
    }
    deployNewImage();
}

// Reached after a successful reset and directly from updateSoftware when an applied commit is
// waiting. The query is made for the name of the operating system, which the deploy command needs;
// the hash it returns is not used.
void SoftwareUpdater::deployNewImage()
{
    QString osName;
    QString error;
    OstreeQuery::defaultDeployment(sysrootPath(), &osName, &error);
    startStep(m_ostreeProcess, QStringLiteral("ostree"), OstreeChain::deployArguments(sysrootPath(), osName),
              &SoftwareUpdater::newImageDeployed);
    emit statusUpdate(QStringLiteral("Deploying new image."));
}

void SoftwareUpdater::newImageDeployed(int code)
{
    if (m_steps)
        m_steps->cancel();
    m_ostreeProcess = nullptr;
    // Cleared on failure too, so without a package from the stick a second updateSoftware reports
    // that nothing is left instead of deploying again.
    m_deploymentRequired = false;
    if (code == 0) {
        // Sent before the reboot is asked for, so that listeners hear of the success while the
        // program still runs.
        emit softwareUpdateCompleted(true);
        rm()->setVersionStatusQml(QStringLiteral("Rebooting System"));
        emit statusUpdate(QStringLiteral("Rebooting System"));
        rm()->reboot();
        return;
    }
    failUpdate();
    qDebug() << "Ostree update: Failed to deploy";
}

// Common end of the failed paths: resets the progress and reports false. It does not touch the
// queue or m_targetHash; callers clear the hash where it must not be used again.
void SoftwareUpdater::failUpdate()
{
    m_superblocksExtracted = false;
    rm()->setVersionStatusQml(QStringLiteral("System Update Failed"));
    stopProgressTimer();
    // Set once more after the timer has stopped, so the display ends at zero.
    rm()->setVersionProgressQml(0);
    emit softwareUpdateCompleted(false);
    emit statusUpdate(QStringLiteral("System update failed."));
}

// --- Progress --------------------------------------------------------------------------------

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
    rm()->setVersionProgressQml(0);
    // pulse() creates the object when there is none, so stopping works without an earlier start,
    // as when updateSoftware finds nothing to do.
    pulse()->stop();
}

// Created at first use and owned by this object. Its values reach the display through the
// callback, which asks for the resource manager each time instead of keeping a pointer.
OstreeProgress *SoftwareUpdater::pulse()
{
    if (!m_pulse)
        m_pulse = new OstreeProgress([this](int value) { rm()->setVersionProgressQml(value); }, this);
    return m_pulse;
}
