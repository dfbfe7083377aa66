// Updates from the stick: the version rules of the file names, signed application and firmware
// files copied and offered, unsigned or badly signed ones refused, the firmware flashed first,
// the application replaced through a temporary file, the reboot prompt of a system package.
#include "commandrunner.h"
#include "databaseconnection.h"
#include "frametrace.h"
#include "datamanagerbase.h"
#include "resourcemanager.h"
#include "folderhandle.h"
#include "sandboxfixture.h"
#include "softwareupdater.h"
#include "copyfromstick.h"
#include "updatesignature.h"
#include "usb.h"
#include "usbdisk.h"

#include <QDir>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <memory>

class TstSoftwareUpdate : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void applicationVersions_data();
    void applicationVersions();
    void firmwareVersions_data();
    void firmwareVersions();
    void signedFilesAreCopiedAndOffered();
    void unsignedOrForgedFilesAreRefused_data();
    void unsignedOrForgedFilesAreRefused();
    void applicationIsReplaced();
    void systemPackageAsksForAReboot();
    void noKeyRefusesEverything();
    void failedInstallIsReported();
    void failedInstallKeepsTheProgram_data();
    void failedInstallKeepsTheProgram();
    void failedFlashIsSaid();
    void oversizedFilesAreRefusedBeforeTheCopy_data();
    void oversizedFilesAreRefusedBeforeTheCopy();
    void copyThatCannotEndGivesTheStickBack_data();
    void copyThatCannotEndGivesTheStickBack();
    void copyGivenUpLeavesALaterCopyAlone();
    void copyGivenUpAtItsRenamePutsNothingInPlace();

private:
    void putOnStick(const QString &name, const QByteArray &content, bool sign, EVP_PKEY *key = nullptr);
    QByteArray sign(const QByteArray &content, EVP_PKEY *key) const;
    QStringList commandNames() const;
    void runCheck();
    // The stick's "Vantrel_V3.4.1" copied into the work folder by `copy`, given `deadlineMs`:
    // its outcome once it has ended (Failed when it did not start or end).
    CopyFromStick::Outcome copyOffStick(CopyFromStick &copy, int deadlineMs);

    std::unique_ptr<SandboxFixture> m_sandbox;
    // What a test's hooks wait on before they let a copy's thread go on: set by cleanup(), so
    // that a test that failed half-way leaves no thread hung in a hook. A fresh one each test.
    std::shared_ptr<std::atomic<bool>> m_release;
    // The threads inside a test's hook, which cleanup() waits to see leave before the hooks go.
    std::shared_ptr<std::atomic<int>> m_inHook = std::make_shared<std::atomic<int>>(0);
    ResourceManager *m_rm = nullptr;
    SoftwareUpdater *m_updater = nullptr;
    EVP_PKEY *m_key = nullptr;
    EVP_PKEY *m_otherKey = nullptr;
};

namespace {
// A thread inside a test's hook, counted for as long as it is there.
class InHook
{
public:
    explicit InHook(std::shared_ptr<std::atomic<int>> count)
        : m_count(std::move(count))
    {
        ++*m_count;
    }
    ~InHook() { --*m_count; }

private:
    std::shared_ptr<std::atomic<int>> m_count;
};

// Called with each message: the test's moment to act (a file swapped once the copy is announced).
std::function<void(const QString &)> g_onMessage;
QtMessageHandler g_previousHandler = nullptr;
void watchMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (g_onMessage)
        g_onMessage(message);
    g_previousHandler(type, context, message);
}
} // namespace

static EVP_PKEY *newKey()
{
    EVP_PKEY *key = nullptr;
    EVP_PKEY_CTX *ctx = EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr);
    EVP_PKEY_keygen_init(ctx);
    EVP_PKEY_keygen(ctx, &key);
    EVP_PKEY_CTX_free(ctx);
    return key;
}

static QByteArray publicPem(EVP_PKEY *key)
{
    BIO *bio = BIO_new(BIO_s_mem());
    PEM_write_bio_PUBKEY(bio, key);
    char *data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    const QByteArray pem(data, int(size));
    BIO_free(bio);
    return pem;
}

void TstSoftwareUpdate::initTestCase()
{
    m_sandbox = std::make_unique<SandboxFixture>();
    QVERIFY(m_sandbox->isValid());
    QVERIFY(DatabaseConnection::open());
    DataManagerBase::dmPtr();
    m_rm = ResourceManager::rmPtr();
    m_updater = m_rm->softwareUpdater;
    m_key = newKey();
    m_otherKey = newKey();
    QVERIFY(m_key && m_otherKey);
    UpdateSignature::setPublicKeyPemForTests(publicPem(m_key));
    qRegisterMetaType<CopyFromStick::Outcome>();
}

void TstSoftwareUpdate::cleanupTestCase()
{
    EVP_PKEY_free(m_key);
    EVP_PKEY_free(m_otherKey);
    DatabaseConnection::close();
}

void TstSoftwareUpdate::init()
{
    m_release = std::make_shared<std::atomic<bool>>(false);
    QDir(m_sandbox->root() + "/sticks").removeRecursively();
    QVERIFY(QDir().mkpath(m_sandbox->root() + "/sticks/updates"));
    const QString node = m_sandbox->path("/dev/sda1");
    if (!QFileInfo::exists(node))
        QCOMPARE(mkfifo(QFile::encodeName(node).constData(), 0600), 0);
    for (const QString &f : QDir(m_sandbox->path("/var/Vantrel")).entryList({"Vantrel*"}, QDir::Files))
        QFile::remove(m_sandbox->path("/var/Vantrel/") + f);
    DataManagerBase::dmPtr()->setMspVersion("1.23");
    m_rm->setSystemUpdateAvail(false);
    m_rm->setMspUpdateAvail(false);
    m_rm->setCheckingUsb(false);
    m_rm->setPromptReboot(false);
    m_rm->setUpdateInProgress(false);
    m_rm->setVersionStatusQml(QString());
    m_sandbox->clearRecordedCommands();
}

// Every test hook is taken out here, whatever became of the test: a thread of a copy a failed
// test left hung in a hook is let go and seen out of it first, so that no hook goes while it runs.
void TstSoftwareUpdate::cleanup()
{
    *m_release = true;
    QTRY_COMPARE_WITH_TIMEOUT(m_inHook->load(), 0, 20000);
    if (const CopyFromStick *copy = m_updater->findChild<CopyFromStick *>())
        QTRY_VERIFY_WITH_TIMEOUT(!copy->isStillReading(), 20000);
    FolderHandle::setBeforeOpenForTests({});
    FolderHandle::setSyncForTests({});
    CopyFromStick::setDeadlineForTests(0);
    if (g_previousHandler)
        qInstallMessageHandler(g_previousHandler);
    g_onMessage = nullptr;
    g_previousHandler = nullptr;
    UpdateSignature::setPublicKeyPemForTests(publicPem(m_key));
}

void TstSoftwareUpdate::applicationVersions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("newer");
    QTest::newRow("patch") << "Vantrel_V3.4.1" << "3.4.1.0" << true;
    QTest::newRow("build") << "Vantrel_V3.4.0-5" << "3.4.0.5" << true;
    QTest::newRow("two pieces") << "Vantrel_V3.4" << "0.0.0.0" << false;
    QTest::newRow("five pieces") << "Vantrel_V3.4.1-2-7" << "3.4.1.2.7" << false;
    QTest::newRow("same") << "Vantrel_V3.4.0" << "3.4.0.0" << false;
    QTest::newRow("older") << "Vantrel_V3.3.9" << "3.3.9.0" << false;
    // Pieces compare one by one: a large minor number is no larger major number.
    QTest::newRow("large minor") << "Vantrel_V2.1500.0" << "2.1500.0.0" << false;
    QTest::newRow("large patch") << "Vantrel_V3.3.1001" << "3.3.1001.0" << false;
    QTest::newRow("large build") << "Vantrel_V3.4.0-99999" << "3.4.0.99999" << true;
}

void TstSoftwareUpdate::applicationVersions()
{
    QFETCH(QString, name);
    QFETCH(QString, version);
    QFETCH(bool, newer);
    QCOMPARE(SoftwareUpdater::normalizeVersion(name), version);
    QCOMPARE(SoftwareUpdater::isApplicationFileNewer(name), newer);
}

void TstSoftwareUpdate::firmwareVersions_data()
{
    QTest::addColumn<QString>("slave");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("newer");
    QTest::newRow("newer") << "1.23" << "VantrelSlave_v1.24.hex" << true;
    QTest::newRow("same") << "1.23" << "VantrelSlave_v1.23.hex" << false;
    QTest::newRow("no version in the name") << "1.23" << "VantrelSlave.hex" << false;
    QTest::newRow("three-piece slave version") << "1.2.3" << "VantrelSlave_v1.24.hex" << false;
    QTest::newRow("pieces above 999") << "1.1000" << "VantrelSlave_v2.1.hex" << true;
}

void TstSoftwareUpdate::firmwareVersions()
{
    QFETCH(QString, slave);
    QFETCH(QString, name);
    QFETCH(bool, newer);
    DataManagerBase::dmPtr()->setMspVersion(slave);
    QCOMPARE(m_updater->isFirmwareFileNewer(name), newer);
}

QByteArray TstSoftwareUpdate::sign(const QByteArray &content, EVP_PKEY *key) const
{
    unsigned char signature[64];
    size_t length = sizeof signature;
    EVP_MD_CTX *ctx = EVP_MD_CTX_new();
    EVP_DigestSignInit(ctx, nullptr, nullptr, nullptr, key);
    EVP_DigestSign(ctx, signature, &length, reinterpret_cast<const unsigned char *>(content.constData()), size_t(content.size()));
    EVP_MD_CTX_free(ctx);
    return QByteArray(reinterpret_cast<const char *>(signature), int(length));
}

void TstSoftwareUpdate::putOnStick(const QString &name, const QByteArray &content, bool signIt, EVP_PKEY *key)
{
    const QString dir = m_sandbox->root() + "/sticks/updates/";
    QFile f(dir + name);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
    f.close();
    if (signIt) {
        QFile s(dir + name + ".sig");
        QVERIFY(s.open(QIODevice::WriteOnly));
        s.write(sign(content, key ? key : m_key));
    }
}

QStringList TstSoftwareUpdate::commandNames() const
{
    QStringList names;
    for (const QStringList &c : m_sandbox->recordedCommands())
        names << c.value(0);
    return names;
}

void TstSoftwareUpdate::runCheck()
{
    m_rm->checkUsbForUpdate();
    // The check runs once the queued mount is in; the copy runs as a child process; the check
    // ends when the stick is given back.
    QVERIFY(SandboxFixture::waitForQueuedCommands());
    QTRY_VERIFY_WITH_TIMEOUT(!m_rm->usbDisk->isMounted(), 20000);
    QVERIFY(SandboxFixture::waitForQueuedCommands());
}

// A signed application and firmware, the slave at 1.23: both copied with their signatures,
// the application offered, and the first update flashes the firmware.
void TstSoftwareUpdate::signedFilesAreCopiedAndOffered()
{
    putOnStick("Vantrel_V3.4.1", "new application", true);
    putOnStick("VantrelSlave_v1.24.hex", ":10000000", true);
    putOnStick("vantrel_v9.9.9", "wrong case", true);
    runCheck();
    QTRY_COMPARE_WITH_TIMEOUT(m_rm->versionStatusQml(), QString("New Application Available!"), 20000);
    QVERIFY(m_rm->systemUpdateAvail());
    QVERIFY(m_rm->mspUpdateAvail());
    QCOMPARE(m_rm->updateButtonStatus(), QString("Update System"));
    const QDir work(m_sandbox->path("/var/Vantrel"));
    QVERIFY(work.exists("Vantrel_V3.4.1") && work.exists("Vantrel_V3.4.1.sig"));
    QVERIFY(work.exists("VantrelSlave_v1.24.hex"));
    QVERIFY(!work.exists("vantrel_v9.9.9"));

    m_sandbox->clearRecordedCommands();
    QSignalSpy done(m_updater, &SoftwareUpdater::softwareUpdateCompleted);
    m_rm->updateSoftware();
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 20000);
    const QList<QStringList> calls = m_sandbox->recordedCommands();
    QVERIFY(!calls.isEmpty());
    QCOMPARE(calls[0].mid(0, 7), QStringList({"python", "-m", "msp430.bsl5.uart", "-p", m_sandbox->path("/dev/ttymxc1"), "-e", "-P"}));
    QCOMPARE(calls[0].value(7), work.filePath("VantrelSlave_v1.24.hex"));
    // The reboot is queued as the update ends and runs after it.
    QVERIFY(SandboxFixture::waitForQueuedCommands());
    QVERIFY(commandNames().contains("reboot"));
    QVERIFY(QFile::exists(m_sandbox->path("/var/Vantrel/database_backup.json")));
}

void TstSoftwareUpdate::unsignedOrForgedFilesAreRefused_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("no signature") << "none";
    QTest::newRow("signed by another key") << "other";
    QTest::newRow("content changed after signing") << "changed";
    QTest::newRow("signature is a link") << "link";
}

void TstSoftwareUpdate::unsignedOrForgedFilesAreRefused()
{
    QFETCH(QString, how);
    const QString dir = m_sandbox->root() + "/sticks/updates/";
    if (how == "none") {
        putOnStick("Vantrel_V3.4.1", "app", false);
        putOnStick("VantrelSlave_v1.24.hex", "fw", false);
    } else if (how == "other") {
        putOnStick("Vantrel_V3.4.1", "app", true, m_otherKey);
        putOnStick("VantrelSlave_v1.24.hex", "fw", true, m_otherKey);
    } else if (how == "changed") {
        putOnStick("Vantrel_V3.4.1", "app", true);
        putOnStick("VantrelSlave_v1.24.hex", "fw", true);
        QFile f(dir + "Vantrel_V3.4.1");
        QVERIFY(f.open(QIODevice::Append));
        f.write("!");
        f.close();
        QFile g(dir + "VantrelSlave_v1.24.hex");
        QVERIFY(g.open(QIODevice::Append));
        g.write("!");
    } else {
        putOnStick("Vantrel_V3.4.1", "app", false);
        putOnStick("VantrelSlave_v1.24.hex", "fw", false);
        QVERIFY(QFile::link("/etc/hostname", dir + "Vantrel_V3.4.1.sig"));
    }
    runCheck();
    QTRY_COMPARE_WITH_TIMEOUT(m_rm->versionStatusQml(), QString("Update refused: signature not valid."), 20000);
    QTest::qWait(300);
    QVERIFY(!m_rm->systemUpdateAvail());
    QVERIFY(!m_rm->mspUpdateAvail());
    QVERIFY(!QFile::exists(m_sandbox->path("/var/Vantrel/Vantrel_V3.4.1")));
    m_sandbox->clearRecordedCommands();
    m_rm->updateSoftware();
    QVERIFY(!commandNames().contains("python"));
    QVERIFY(!commandNames().contains("systemctl"));
}

// The replacement goes through a temporary file beside the executable, then the service restarts.
void TstSoftwareUpdate::applicationIsReplaced()
{
    const QString target = m_sandbox->path("/opt/Vantrel/bin/Vantrel");
    QVERIFY(QDir().mkpath(QFileInfo(target).absolutePath()));
    QFile old(target);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    putOnStick("Vantrel_V3.5.0", "application 3.5.0", true);
    putOnStick("Vantrel_V3.4.9", "application 3.4.9", true);
    runCheck();
    QTRY_VERIFY_WITH_TIMEOUT(m_rm->systemUpdateAvail(), 20000);
    QVERIFY(!QFile::exists(m_sandbox->path("/var/Vantrel/Vantrel_V3.4.9")));
    m_sandbox->clearRecordedCommands();
    QSignalSpy done(m_updater, &SoftwareUpdater::softwareUpdateCompleted);
    m_rm->updateSoftware();
    QCOMPARE(done.count(), 1);
    QCOMPARE(done.first().first().toBool(), true);
    QFile replaced(target);
    QVERIFY(replaced.open(QIODevice::ReadOnly));
    QCOMPARE(replaced.readAll(), QByteArray("application 3.5.0"));
    QVERIFY(QFileInfo(target).isExecutable());
    QVERIFY(!QFile::exists(target + ".new"));
    QVERIFY(SandboxFixture::waitForQueuedCommands());
    QCOMPARE(m_sandbox->recordedCommands().value(0), QStringList({"systemctl", "restart", "b2qt"}));
}

// A newer system package on the stick asks for a reboot; a later stick without one does not.
void TstSoftwareUpdate::systemPackageAsksForAReboot()
{
    putOnStick("pyxenLineQ5Updates_V3.5.0.swu", "package", false);
    runCheck();
    QCOMPARE(m_rm->versionStatusQml(), QString("Reboot required to perform upgrade."));
    QVERIFY(m_rm->promptReboot());
    QCOMPARE(m_rm->updateButtonStatus(), QString("Reboot and Update"));
    QVERIFY(!commandNames().contains("cp"));
    m_rm->resetPromptReboot();
    QFile::remove(m_sandbox->root() + "/sticks/updates/pyxenLineQ5Updates_V3.5.0.swu");
    runCheck();
    QVERIFY(!m_updater->rebootRequired());
    QVERIFY(!m_rm->promptReboot());
    QCOMPARE(m_rm->updateButtonStatus(), QString("Check for Updates"));
}

void TstSoftwareUpdate::noKeyRefusesEverything()
{
    UpdateSignature::setPublicKeyPemForTests(" ");
    QVERIFY(!UpdateSignature::hasKey());
    putOnStick("Vantrel_V3.4.1", "app", true);
    runCheck();
    QTRY_COMPARE_WITH_TIMEOUT(m_rm->versionStatusQml(), QString("Update refused: signature not valid."), 20000);
    QVERIFY(!m_rm->systemUpdateAvail());
}

// A copy that cannot replace the executable (its folder missing) reports failure, leaves no
// temporary file, restarts nothing and lets the user try again.
void TstSoftwareUpdate::failedInstallIsReported()
{
    putOnStick("Vantrel_V3.6.0", "application 3.6.0", true);
    runCheck();
    QTRY_VERIFY_WITH_TIMEOUT(m_rm->systemUpdateAvail(), 20000);
    QVERIFY(QDir(m_sandbox->path("/opt/Vantrel/bin")).removeRecursively());
    m_sandbox->clearRecordedCommands();
    QSignalSpy done(m_updater, &SoftwareUpdater::softwareUpdateCompleted);
    m_rm->updateSoftware();
    QCOMPARE(done.count(), 1);
    QCOMPARE(done.first().first().toBool(), false);
    QVERIFY(!m_rm->updateInProgress());
    QVERIFY(!commandNames().contains("systemctl"));
    QVERIFY(QDir().mkpath(m_sandbox->path("/opt/Vantrel/bin")));
}

void TstSoftwareUpdate::failedInstallKeepsTheProgram_data()
{
    QTest::addColumn<QString>("blocked"); // made a folder with a file in it, under /opt/Vantrel/bin
    QTest::newRow("the copy beside the program cannot be written") << "Vantrel.new";
    QTest::newRow("the program cannot be replaced") << "Vantrel";
}

// A signed application whose installation fails after the signature was found good: said to
// have failed (not to be badly signed), nothing restarted, the program as it was, the copies
// gone, the button back to its first state.
void TstSoftwareUpdate::failedInstallKeepsTheProgram()
{
    QFETCH(QString, blocked);
    const QString bin = m_sandbox->path("/opt/Vantrel/bin");
    QVERIFY(QDir(bin).removeRecursively() && QDir().mkpath(bin));
    if (blocked != "Vantrel") {
        QFile program(bin + "/Vantrel");
        QVERIFY(program.open(QIODevice::WriteOnly));
        program.write("running program");
    }
    QVERIFY(QDir().mkpath(bin + "/" + blocked));
    QFile blocker(bin + "/" + blocked + "/blocker");
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    putOnStick("Vantrel_V3.6.1", "application 3.6.1", true);
    runCheck();
    QTRY_VERIFY_WITH_TIMEOUT(m_rm->systemUpdateAvail(), 5000);
    m_sandbox->clearRecordedCommands();
    QSignalSpy done(m_updater, &SoftwareUpdater::softwareUpdateCompleted);
    m_rm->updateSoftware();
    QCOMPARE(done.count(), 1);
    QCOMPARE(done.first().first().toBool(), false);
    QCOMPARE(m_rm->versionStatusQml(), QString("Installation failed: the current version is kept."));
    QCOMPARE(m_rm->updateButtonStatus(), QString("Check for Updates"));
    QVERIFY(!m_rm->updateInProgress());
    QVERIFY(!commandNames().contains("systemctl"));
    if (blocked != "Vantrel") {
        QFile program(bin + "/Vantrel");
        QVERIFY(program.open(QIODevice::ReadOnly));
        QCOMPARE(program.readAll(), QByteArray("running program"));
    } else {
        QVERIFY(QFile::exists(bin + "/Vantrel/blocker"));
        QVERIFY(!QFile::exists(bin + "/Vantrel.new"));
    }
    QVERIFY(!QFile::exists(m_sandbox->path("/var/Vantrel/Vantrel_V3.6.1")));
    QVERIFY(!QFile::exists(m_sandbox->path("/var/Vantrel/Vantrel_V3.6.1.sig")));
    QVERIFY(QDir(bin).removeRecursively() && QDir().mkpath(bin));
}

// A signed firmware whose flashing fails: said, no reboot, the button back to its state.
void TstSoftwareUpdate::failedFlashIsSaid()
{
    putOnStick("VantrelSlave_v1.25.hex", ":10000000", true);
    runCheck();
    QTRY_VERIFY_WITH_TIMEOUT(m_rm->mspUpdateAvail(), 5000);
    m_sandbox->setStandInAnswer("python", "flash failed\n", 1);
    m_sandbox->clearRecordedCommands();
    QSignalSpy done(m_updater, &SoftwareUpdater::softwareUpdateCompleted);
    m_rm->updateSoftware();
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 5000);
    QCOMPARE(done.first().first().toBool(), false);
    QCOMPARE(m_rm->versionStatusQml(), QString("Firmware update failed."));
    QCOMPARE(m_rm->updateButtonStatus(), QString("Check for Updates"));
    QVERIFY(!commandNames().contains("reboot"));
    m_sandbox->setStandInAnswer("python", QByteArray(), 0);
}

void TstSoftwareUpdate::oversizedFilesAreRefusedBeforeTheCopy_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("freeBytes"); // what the work folder's volume has; empty: as it is
    QTest::addColumn<QString>("status");
    QTest::newRow("1.5 GB, sparse") << qint64(1536) * 1024 * 1024 << QString()
                                    << "Update refused: the file is larger than 256 MB.";
    QTest::newRow("just over the cap") << SoftwareUpdater::MaxUpdateFileBytes + 1 << QString()
                                       << "Update refused: the file is larger than 256 MB.";
    QTest::newRow("more than the free space") << qint64(4096) << QString("4000")
                                              << "Update refused: not enough free space for the update.";
}

// An application file too large, or larger than the room left, is refused before a byte is
// copied, and checking it costs the program no memory that grows with the file.
void TstSoftwareUpdate::oversizedFilesAreRefusedBeforeTheCopy()
{
    QFETCH(qint64, size);
    QFETCH(QString, freeBytes);
    QFETCH(QString, status);
    const QString file = m_sandbox->root() + "/sticks/updates/Vantrel_V3.7.0";
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.resize(size));
        QFile sig(file + ".sig");
        QVERIFY(sig.open(QIODevice::WriteOnly));
        sig.write(QByteArray(UpdateSignature::SignatureBytes, 'j'));
    }
    const QString played = m_sandbox->root() + "/run/free-bytes";
    if (!freeBytes.isEmpty()) {
        QFile f(played);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(freeBytes.toLatin1());
    }
    // The peak starts anew at what the process holds now.
    QFile clear("/proc/self/clear_refs");
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
    clear.close();
    const qint64 before = FrameTrace::peakResidentKb();
    runCheck();
    QFile::remove(played);
    QCOMPARE(m_rm->versionStatusQml(), status);
    QVERIFY(!commandNames().contains("cp"));
    QVERIFY(!QFile::exists(m_sandbox->path("/var/Vantrel/Vantrel_V3.7.0")));
    QVERIFY(!m_rm->systemUpdateAvail());
    QVERIFY(!m_rm->checkingUsb());
    const qint64 grown = FrameTrace::peakResidentKb() - before;
    qInfo() << "peak memory grew by" << grown << "kB for a file of" << size << "bytes";
    QVERIFY2(grown < 50 * 1024, qPrintable(QString::number(grown)));
    QFile::remove(file);
    QFile::remove(file + ".sig");
}

void TstSoftwareUpdate::copyThatCannotEndGivesTheStickBack_data()
{
    QTest::addColumn<QString>("fault");
    // The update file swapped for a link to a FIFO off the stick, that no one writes, once it was
    // looked at and the copy announced.
    QTest::newRow("swapped for a link to a FIFO") << "fifo";
    // A read of the stick that never returns (a stick that no longer answers).
    QTest::newRow("a read that never returns") << "hang";
}

// A copy from the stick that cannot end: the check says so on the page within its time, the
// stick is given back, nothing is offered or left in the work folder, and a later tap starts a
// fresh check that offers the update. While the thread of the copy given up still hangs in its
// read, a tap is refused in words and copies nothing.
void TstSoftwareUpdate::copyThatCannotEndGivesTheStickBack()
{
    QFETCH(QString, fault);
    putOnStick("Vantrel_V3.4.1", "new application", true);
    const QString file = m_sandbox->root() + "/sticks/updates/Vantrel_V3.4.1";
    const QString pipe = m_sandbox->root() + "/outside/pipe";
    QVERIFY(QDir().mkpath(m_sandbox->root() + "/outside"));
    QFile::remove(pipe);
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    auto release = m_release;
    auto left = std::make_shared<std::atomic<bool>>(true);
    if (fault == "fifo") {
        g_onMessage = [file, pipe](const QString &message) {
            if (!message.startsWith("Copying files:") || QFileInfo(file).isSymLink())
                return;
            QDir().rename(file, file + ".moved");
            QFile::link(pipe, file);
        };
        g_previousHandler = qInstallMessageHandler(watchMessages);
    } else {
        CopyFromStick::setDeadlineForTests(5000);
        const QThread *gui = QThread::currentThread();
        auto hung = std::make_shared<std::atomic<QThread *>>(nullptr);
        FolderHandle::setBeforeOpenForTests([gui, file, release, left, hung, inHook = m_inHook](const QString &path) {
            if (QThread::currentThread() == gui || QFileInfo(path).fileName() != QFileInfo(file).fileName())
                return;
            const InHook inside(inHook);
            // Only the first copy's read hangs.
            QThread *none = nullptr;
            if (!hung->compare_exchange_strong(none, QThread::currentThread()))
                return;
            *left = false;
            while (!*release)
                QThread::msleep(5);
            *left = true;
        });
    }
    m_rm->checkUsbForUpdate();
    if (fault == "hang") {
        // A second tap while the copy hangs takes nothing.
        QTRY_VERIFY_WITH_TIMEOUT(!*left, 20000);
        CopyFromStick::setDeadlineForTests(0);
        const int mounts = m_sandbox->recordedCommands().size();
        m_rm->checkUsbForUpdate();
        QCOMPARE(m_sandbox->recordedCommands().size(), mounts);
        QVERIFY(m_rm->checkingUsb());
    }
    QTRY_COMPARE_WITH_TIMEOUT(m_rm->versionStatusQml(),
                              QString("Update failed: the files could not be copied from the stick."), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!m_rm->usbDisk->isMounted(), 20000);
    QVERIFY(SandboxFixture::waitForQueuedCommands());
    QVERIFY(!m_rm->checkingUsb());
    QVERIFY(!m_rm->systemUpdateAvail());
    QVERIFY(!QFile::exists(m_sandbox->path("/var/Vantrel/Vantrel_V3.4.1")));
    if (fault == "hang") {
        // The thread given up still holds the stick's files: a tap now is refused in words, and
        // neither mounts nor copies anything.
        const int commands = m_sandbox->recordedCommands().size();
        m_rm->checkUsbForUpdate();
        QCOMPARE(m_rm->versionStatusQml(), QString("Update refused: the stick is still busy."));
        QVERIFY(!m_rm->checkingUsb());
        QVERIFY(SandboxFixture::waitForQueuedCommands());
        QCOMPARE(m_sandbox->recordedCommands().size(), commands);
        QVERIFY(!QFile::exists(m_sandbox->path("/var/Vantrel/Vantrel_V3.4.1")));
    }
    *release = true;
    QTRY_VERIFY(*left);
    const CopyFromStick *copy = m_updater->findChild<CopyFromStick *>();
    QVERIFY(copy);
    QTRY_VERIFY_WITH_TIMEOUT(!copy->isStillReading(), 20000);
    if (g_previousHandler)
        qInstallMessageHandler(g_previousHandler);
    g_onMessage = nullptr;
    g_previousHandler = nullptr;
    CopyFromStick::setDeadlineForTests(0);
    FolderHandle::setBeforeOpenForTests({});
    if (fault == "fifo") {
        QVERIFY(QFile::remove(file));
        QVERIFY(QDir().rename(file + ".moved", file));
    }

    runCheck();
    QTRY_COMPARE_WITH_TIMEOUT(m_rm->versionStatusQml(), QString("New Application Available!"), 20000);
    QVERIFY(m_rm->systemUpdateAvail());
    QCOMPARE(QFile(m_sandbox->path("/var/Vantrel/Vantrel_V3.4.1")).size(), qint64(15));
}

CopyFromStick::Outcome TstSoftwareUpdate::copyOffStick(CopyFromStick &copy, int deadlineMs)
{
    CopyFromStick::setDeadlineForTests(deadlineMs);
    QSignalSpy ended(&copy, &CopyFromStick::finished);
    const bool started = copy.start(FolderHandle(m_sandbox->root() + "/sticks/updates"), {"Vantrel_V3.4.1"},
                                    m_sandbox->path("/var/Vantrel"), 1000);
    CopyFromStick::setDeadlineForTests(0);
    return started && ended.wait(30000) ? ended.at(0).at(0).value<CopyFromStick::Outcome>() : CopyFromStick::Failed;
}

// Two copies of the same names into the same folder, the first given up while its read hangs
// and woken while the second is about to put its file in place: the first removes only what it
// wrote itself and puts nothing in place, the second's file lands whole.
void TstSoftwareUpdate::copyGivenUpLeavesALaterCopyAlone()
{
    putOnStick("Vantrel_V3.4.1", "new application", true);
    const QString file = m_sandbox->path("/var/Vantrel/Vantrel_V3.4.1");
    const QThread *gui = QThread::currentThread();
    auto release = m_release;
    auto hung = std::make_shared<std::atomic<QThread *>>(nullptr);
    FolderHandle::setBeforeOpenForTests([gui, release, hung, inHook = m_inHook](const QString &path) {
        QThread *none = nullptr;
        if (QThread::currentThread() == gui || QFileInfo(path).fileName() != "Vantrel_V3.4.1"
            || !hung->compare_exchange_strong(none, QThread::currentThread()))
            return;
        const InHook inside(inHook);
        while (!*release)
            QThread::msleep(5);
    });
    CopyFromStick first;
    QCOMPARE(copyOffStick(first, 300), CopyFromStick::TimedOut);
    QVERIFY(first.isStillReading());

    // The second copy, right before its rename, wakes the first and waits until it has ended.
    const CopyFromStick *stale = &first;
    FolderHandle::setSyncForTests([gui, hung, release, stale, inHook = m_inHook](const QString &) {
        if (QThread::currentThread() == gui || *hung == QThread::currentThread() || *release)
            return true;
        const InHook inside(inHook);
        *release = true;
        QElapsedTimer waited;
        waited.start();
        while (stale->isStillReading() && waited.elapsed() < 20000)
            QThread::msleep(5);
        return true;
    });
    CopyFromStick second;
    const CopyFromStick::Outcome outcome = copyOffStick(second, 20000);
    QVERIFY(*release);
    QVERIFY(!first.isStillReading());
    QCOMPARE(outcome, CopyFromStick::Copied);
    QFile copied(file);
    QVERIFY(copied.open(QIODevice::ReadOnly));
    QCOMPARE(copied.readAll(), QByteArray("new application"));
    QCOMPARE(QDir(m_sandbox->path("/var/Vantrel")).entryList({"*.part"}, QDir::Files | QDir::Hidden), QStringList());
    QFile::remove(file);
}

// A copy given up while its last step (the folder's sync before the rename) hangs: once that
// returns, nothing is put in place and nothing of it stays in the work folder.
void TstSoftwareUpdate::copyGivenUpAtItsRenamePutsNothingInPlace()
{
    putOnStick("Vantrel_V3.4.1", "new application", true);
    const QThread *gui = QThread::currentThread();
    auto release = m_release;
    FolderHandle::setSyncForTests([gui, release, inHook = m_inHook](const QString &) {
        const InHook inside(inHook);
        while (QThread::currentThread() != gui && !*release)
            QThread::msleep(5);
        return true;
    });
    CopyFromStick copy;
    QCOMPARE(copyOffStick(copy, 300), CopyFromStick::TimedOut);
    *release = true;
    QTRY_VERIFY_WITH_TIMEOUT(!copy.isStillReading(), 20000);
    QVERIFY(!QFile::exists(m_sandbox->path("/var/Vantrel/Vantrel_V3.4.1")));
    QCOMPARE(QDir(m_sandbox->path("/var/Vantrel")).entryList({"*.part"}, QDir::Files | QDir::Hidden), QStringList());
}

QTEST_GUILESS_MAIN(TstSoftwareUpdate)
#include "tst_softwareupdate.moc"
