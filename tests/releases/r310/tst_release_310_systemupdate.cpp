// The ".tgz" system road of release 3.1.0 against the loader's OSTree fixture: a real signed
// repository, its static deltas in a gzip-compressed package on the stick, and a device
// sysroot deployed from the first commit. The application lists the package, offers it,
// extracts its superblocks one by one, applies them with the real ostree tool, checks each
// commit's signature through libostree, resets the branch, deploys and reboots.
#include "databaseconnection.h"
#include "datamanagerbase.h"
#include "loadertestutil.h"
#include "pausewatch.h"
#include "resourcemanager.h"
#include "softwareupdater.h"
#include "usbdisk.h"
#include "vantrel_release.h"

#include <QElapsedTimer>
#include <QMetaMethod>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace LoaderTest;

// Builds a signed package on a simulated stick, lets the application find and install it, and
// judges the outcome from the recorded commands, the repository's branch and the state shown to
// the user. Most tests run in the same order: buildFixture, then check, then updateSoftware,
// because the updater has to have accepted a package before it can install one. The resource
// manager and its updater are shared by all tests, so init puts their state back and restores the
// real ostree tool each time. Success ends in a reboot without a completion signal; failure ends
// in the signal with false.
class TestRelease310SystemUpdate : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void metaObject();
    void signedPackageIsInstalled();
    void forgedSignatureIsRefused();
    void failingDeploymentDoesNotReboot();
    void stepThatCannotStartFailsAtOnce();
    void nothingOffered_data();
    void nothingOffered();
    void checkHoldsNoPause();

private:
    bool buildFixture(const QByteArray &variant = {});
    void putPackage(const QString &name);
    void check();
    QString stickFolder() const { return m_sb->root() + QStringLiteral("/sticks/stick"); }
    QString repo() const { return m_sb->path(QStringLiteral("/sysroot/ostree/repo")); }
    QString branch() const { return output(QStringLiteral("ostree"), {"rev-parse", "--repo=" + repo(), "qt-os:linux/qt"}); }

    std::unique_ptr<SandboxFixture> m_sb;
    ResourceManager *m_rm = nullptr;
    SoftwareUpdater *m_updater = nullptr;
    QStringList m_commits;
};

// Runs the fixture script for the sandbox and packs its superblocks for the stick. A variant is
// the name of an environment variable that is set to 1 for the script; an empty one leaves the
// environment as it is. The commits come back oldest first: at(0) is what the device runs and
// at(2) is the target.
bool TestRelease310SystemUpdate::buildFixture(const QByteArray &variant)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!variant.isEmpty())
        env.insert(QString::fromLatin1(variant), QStringLiteral("1"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(LOADER_TEST_DIR "/make-ostree-fixture.sh"), {m_sb->root()});
    p.waitForFinished(120000);
    m_commits = QString::fromLatin1(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The script must succeed and print exactly three commits, since the tests index the list
    // without looking at its size again.
    if (p.exitCode() != 0 || m_commits.size() != 3) {
        qWarning().noquote() << "fixture failed:" << p.readAllStandardError();
        return false;
    }
    // The application's kind of package: the superblocks alone, gzip-compressed.
    QFile::remove(stickFolder() + "/pyxenLineQ5Updates_V3.5.0.swu");
    const QString package = m_sb->root() + "/fixture/package";
    QStringList members = QDir(package).entryList({"superblock_*"}, QDir::Files, QDir::Name);
    // Changing into the package folder stores bare member names without a path, and the double
    // dash keeps a name from being read as an option.
    return QProcess::execute("tar", QStringList{"-C", package, "-czf", stickFolder() + "/pyxenLineQ5Updates_V3.2.0.tgz", "--"} + members) == 0;
}

void TestRelease310SystemUpdate::initTestCase()
{
    m_sb = std::make_unique<SandboxFixture>();
    QVERIFY(m_sb->isValid());
    useRealOstree(*m_sb);
    insertStick(*m_sb);
    QVERIFY(DatabaseConnection::open());
    DataManagerBase::dmPtr();
    m_rm = ResourceManager::rmPtr();
    // Borrowed from the resource manager, so it is not deleted here.
    m_updater = m_rm->softwareUpdater;
}

void TestRelease310SystemUpdate::cleanupTestCase()
{
    DatabaseConnection::close();
}

void TestRelease310SystemUpdate::init()
{
    // Some tests swap the ostree tool for a failing or scripted one; without this the replacement
    // would reach the next test.
    useRealOstree(*m_sb);
    m_rm->setSystemUpdateAvail(false);
    m_rm->setCheckingUsb(false);
    m_rm->setPromptReboot(false);
    m_rm->setVersionStatusQml(QString());
    // Must come after any earlier activity, because the tests count the commands recorded from
    // here on.
    m_sb->clearRecordedCommands();
}

// Starts the stick check and returns when it is over. Neither condition is enough alone: the stick
// can be unmounted while the package is still being read, and the button text can change while the
// mount is still held.
void TestRelease310SystemUpdate::check()
{
    m_rm->checkUsbForUpdate();
    // The check runs once the command queue has mounted the stick.
    QVERIFY(SandboxFixture::waitForQueuedCommands());
    QVERIFY(waitFor([&]() { return !m_rm->usbDisk->isMounted() && m_rm->updateButtonStatus() != "Checking USB..."; }, 30000));
}

void TestRelease310SystemUpdate::metaObject()
{
    const QMetaObject *mo = m_updater->metaObject();
    QStringList methods;
    // Starts after the inherited methods, so just the updater's own are listed. The comparison
    // includes the order, so a method added, removed or moved in the class fails here.
    for (int i = mo->methodOffset(); i < mo->methodCount(); ++i)
        methods << QString::fromLatin1(mo->method(i).methodSignature());
    const QStringList expected{
        "softwareUpdateCompleted(QVariant)", "updateSoftware()", "checkForFirmwareUpdate()", "checkUSBForUpdates()",
        "updateFilesCopied(int)", "updateTarFilesListed(int)", "updateSuperblocksApplied(int)",
        "updateFirmwareStatusUpdate()", "updateFirmwareFinished(int)", "systemUpdateReady(int)",
        "applyNextSuperblock()", "checkSuperblock(int)", "deployNewImage()", "newImageDeployed()",
        "offlineUpdateProcessed(bool)", "updateSystemFinished(bool)", "updateOSTreeOffline2(int)",
        "updateOSTreeOffline3(int)", "updateOSTreeOfflineProgess()"};
    QCOMPARE(methods, expected);
}

void TestRelease310SystemUpdate::signedPackageIsInstalled()
{
    QVERIFY(buildFixture());
    check();
    QCOMPARE(m_rm->versionStatusQml(), QString("System Update Available"));
    QCOMPARE(m_rm->updateButtonStatus(), QString("Update System"));
    // Two superblocks lead from the first of the three commits to the last.
    QCOMPARE(m_updater->superblocks().size(), 2);

    QSignalSpy done(m_updater, &SoftwareUpdater::softwareUpdateCompleted);
    m_rm->updateSoftware();
    // Waits for either ending, so a failed installation is reported at once and not after two
    // minutes.
    QVERIFY(waitFor([&]() { return !callsOf(*m_sb, "reboot").isEmpty() || !done.isEmpty(); }, 120000));
    // Leaves time for a second reboot or a late completion signal, both of which the next lines
    // rule out.
    QTest::qWait(200);
    QCOMPARE(callsOf(*m_sb, "reboot").size(), 1);
    QVERIFY(done.isEmpty());
    QCOMPARE(m_rm->versionStatusQml(), QString("Rebooting System"));
    QCOMPARE(branch(), m_commits.at(2));
    // The superblocks were taken one at a time into a folder of their own.
    const QDir extracted(m_updater->extractionFolder());
    QVERIFY(extracted.absolutePath().startsWith(m_sb->path("/var/Vantrel/")));
    QCOMPARE(extracted.entryList(QDir::Files | QDir::NoDotAndDotDot).size(), 2);
    int tarExtractions = 0;
    for (const QStringList &c : callsOf(*m_sb, "tar")) {
        // The calls that test or list the archive have no -x and are passed over.
        if (c.contains("-x")) {
            ++tarExtractions;
            // Extracted files must not take the owner or the permissions recorded in the package.
            QVERIFY(c.contains("--no-same-owner") && c.contains("--no-same-permissions"));
            // The first argument after the double dash is also the last, which means one member
            // for each call.
            QCOMPARE(c.at(c.indexOf("--") + 1), c.last());
        }
    }
    QCOMPARE(tarExtractions, 2);
    // Element 0 is the program and element 1 the subcommand. The double dash just before the last
    // argument keeps a file name from being read as an option.
    for (const QStringList &c : callsOf(*m_sb, "ostree")) {
        if (c.size() > 1 && c.at(1) == "static-delta")
            QCOMPARE(c.at(c.size() - 2), QString("--"));
    }
}

void TestRelease310SystemUpdate::forgedSignatureIsRefused()
{
    // The last commit is unsigned and titled 'Good signature from "..."'.
    QVERIFY(buildFixture("FORGE"));
    // Makes sure that the misleading text really appears in the tool's printed log; otherwise a
    // check that merely searched that output would pass this test too.
    QVERIFY(output("ostree", {"log", "--repo=" + m_sb->root() + "/fixture/build", "linux/qt"}).contains("Good signature from"));
    check();
    QCOMPARE(m_rm->versionStatusQml(), QString("System Update Available"));
    QSignalSpy done(m_updater, &SoftwareUpdater::softwareUpdateCompleted);
    m_rm->updateSoftware();
    QVERIFY(waitFor([&]() { return !done.isEmpty(); }, 120000));
    // The signal's own parameter is a QVariant, so it is taken out as one before it is read as a
    // bool.
    QCOMPARE(done.first().first().value<QVariant>().toBool(), false);
    QCOMPARE(m_rm->versionStatusQml(), QString("System Update Failed"));
    QVERIFY(callsOf(*m_sb, "reboot").isEmpty());
    QVERIFY(branch() != m_commits.at(2));
    // Nothing is left ready: the next press does not take the system road again.
    QVERIFY(!m_updater->isSystemUpdateReady());
    // Cleared so that the calls seen below can come from the second press alone.
    m_sb->clearRecordedCommands();
    m_rm->updateSoftware();
    QTest::qWait(300);
    QVERIFY(callsOf(*m_sb, "ostree").isEmpty() && callsOf(*m_sb, "tar").isEmpty());
}

void TestRelease310SystemUpdate::failingDeploymentDoesNotReboot()
{
    QVERIFY(buildFixture());
    // The real tool, but its deployment fails.
    const QString bin = m_sb->root() + "/bin/ostree";
    QFile::remove(bin);
    // Passes each call on to the real tool except "admin deploy", which prints an error and exits
    // with 1, so that all steps before the deployment really happen.
    QVERIFY(writeFile(bin, "#!/bin/sh\nif [ \"$1\" = admin ] && [ \"$2\" = deploy ]; then echo 'deploy: no space' >&2; exit 1; fi\n"
                           "exec /usr/bin/ostree \"$@\"\n"));
    QFile::setPermissions(bin, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    check();
    QCOMPARE(m_rm->versionStatusQml(), QString("System Update Available"));
    QSignalSpy done(m_updater, &SoftwareUpdater::softwareUpdateCompleted);
    m_rm->updateSoftware();
    QVERIFY(waitFor([&]() { return !done.isEmpty(); }, 120000));
    QCOMPARE(done.first().first().value<QVariant>().toBool(), false);
    QCOMPARE(m_rm->versionStatusQml(), QString("System Update Failed"));
    QTest::qWait(300);
    QVERIFY(callsOf(*m_sb, "reboot").isEmpty());
    QCOMPARE(branch(), m_commits.at(2)); // moved, but not deployed
    QVERIFY(!m_updater->isSystemUpdateReady());
}

void TestRelease310SystemUpdate::stepThatCannotStartFailsAtOnce()
{
    QVERIFY(buildFixture());
    check();
    QCOMPARE(m_rm->versionStatusQml(), QString("System Update Available"));
    // From now on the OSTree tool cannot be started at all (its interpreter is missing).
    const QString bin = m_sb->root() + "/bin/ostree";
    // Replaced after the check, which itself needs a working tool to offer the package.
    QFile::remove(bin);
    // The file exists and is executable, but the system cannot run it. QProcess then reports an
    // error and never emits finished, so a step that waited for finished alone would hang; the
    // ten-second limit catches that.
    QVERIFY(writeFile(bin, "#!/nonexistent/interpreter\n"));
    QFile::setPermissions(bin, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QSignalSpy done(m_updater, &SoftwareUpdater::softwareUpdateCompleted);
    QElapsedTimer timer;
    timer.start();
    m_rm->updateSoftware();
    QVERIFY(waitFor([&]() { return !done.isEmpty(); }, 10000));
    QVERIFY2(timer.elapsed() < 10000, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(done.first().first().value<QVariant>().toBool(), false);
    QCOMPARE(m_rm->versionStatusQml(), QString("System Update Failed"));
    QVERIFY(callsOf(*m_sb, "reboot").isEmpty());
}

void TestRelease310SystemUpdate::nothingOffered_data()
{
    QTest::addColumn<QString>("name");
    // "copy" and "members" are not file content but tell the test how to make the package;
    // anything else is written to the file as it stands.
    QTest::addColumn<QByteArray>("content");
    // Begins with the two bytes that mark gzip data, so a look at the start of the file is not
    // enough to refuse it. The length is 2 + 16 = 18 bytes, without the closing null.
    QTest::newRow("damaged") << "pyxenLineQ5Updates_V3.2.0.tgz" << QByteArray("\x1f\x8b not really gzip", 18);
    // A valid package under the version already running, so there is nothing to update to.
    QTest::newRow("this release") << QString("pyxenLineQ5Updates_%1.tgz").arg(VANTREL_APP_VERSION) << QByteArray("copy");
    // The content is a good package, which leaves the name as the sole reason to refuse it.
    QTest::newRow("not of the name rule") << "pyxenLineQ5Updates_V3.2.0-x.tgz" << QByteArray("copy");
    QTest::newRow("no valid member") << "pyxenLineQ5Updates_V3.2.0.tgz" << QByteArray("members");
}

void TestRelease310SystemUpdate::nothingOffered()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    // Emptied first, because a package left by an earlier test would be offered in place of this
    // row's.
    QDir(stickFolder()).removeRecursively();
    QDir().mkpath(stickFolder());
    const QString file = stickFolder() + "/" + name;
    if (content == "copy") {
        QVERIFY(buildFixture());
        QVERIFY(QFile::rename(stickFolder() + "/pyxenLineQ5Updates_V3.2.0.tgz", file));
    } else if (content == "members") {
        const QString folder = m_sb->root() + "/odd";
        QDir().mkpath(folder + "/dir");
        writeFile(folder + "/superblock_1_zzzzzzzz", "x");
        writeFile(folder + "/notes.txt", "x");
        // tar stores this as a link and not as the file it points to, so the member has a
        // superblock's name without being a regular file.
        QFile::link("/etc/passwd", folder + "/superblock_2_abcdef12");
        QCOMPARE(QProcess::execute("tar", {"-C", folder, "-czf", file, "--", "superblock_1_zzzzzzzz", "notes.txt",
                                           "superblock_2_abcdef12", "dir"}),
                 0);
    } else {
        QVERIFY(writeFile(file, content));
    }
    const QString work = m_sb->path("/var/Vantrel");
    // Compared again at the end, so a refused package may not leave an extraction folder behind.
    const QStringList before = QDir(work).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    check();
    QVERIFY(!m_rm->systemUpdateAvail());
    QVERIFY(m_rm->versionStatusQml() != QString("System Update Available"));
    QVERIFY(!m_updater->isSystemUpdateReady());
    // Listing the archive is allowed, extracting from it is not.
    for (const QStringList &c : callsOf(*m_sb, "tar"))
        QVERIFY2(!c.contains("-x"), qPrintable(c.join(' ')));
    QCOMPARE(QDir(work).entryList(QDir::Dirs | QDir::NoDotAndDotDot), before);
}

// The check of a stick with a ".tgz" package, every stand-in taking a second: the copy, the
// package's test read and listing and the commit query leave the GUI thread free, in order.
void TestRelease310SystemUpdate::checkHoldsNoPause()
{
    QDir(stickFolder()).removeRecursively();
    QDir().mkpath(stickFolder());
    QVERIFY(buildFixture());
    useScriptedOstree(*m_sb);
    // The query answers with the commit that the device was deployed from, so the package still
    // counts as an update.
    scriptOstree(*m_sb, "rev-parse", 0, m_commits.at(0).toLatin1() + "\n");
    QVERIFY(writeFile(m_sb->root() + "/standin/delay", "1\n"));
    // Setting up the fixture may have left records, and the exact sequence is compared below.
    m_sb->clearRecordedCommands();
    PauseWatch pauses;
    pauses.start();
    check();
    pauses.stop();
    // Removed before the first check that can end the function, so that a failure does not slow
    // down later tests.
    QFile::remove(m_sb->root() + "/standin/delay");
    QVERIFY2(pauses.longestMs() < PauseWatch::LongestAllowedMs, qPrintable(QString::number(pauses.longestMs())));
    QStringList names;
    for (const QStringList &c : m_sb->recordedCommands())
        names << c.value(0);
    // The mount point is made read-only once the unmount's result shows it bare; the package's
    // reads go on meanwhile, so the chmod falls anywhere after the unmount.
    const int umountAt = names.indexOf("umount");
    QVERIFY2(umountAt >= 0 && names.lastIndexOf("chmod") > umountAt, qPrintable(names.join(' ')));
    names.removeAll("chmod");
    // The unmount comes before both tar calls, so the package is read from the copy and the stick
    // is held no longer than the copying takes.
    QCOMPARE(names.join(' '), QString("mount umount tar tar ostree"));
    QCOMPARE(m_rm->versionStatusQml(), QString("System Update Available"));
    QCOMPARE(m_updater->superblocks().size(), 2);
}

QTEST_MAIN(TestRelease310SystemUpdate)
#include "tst_release_310_systemupdate.moc"
