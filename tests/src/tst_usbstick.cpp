// The USB stick in a sandbox root: a partition node (a FIFO) appearing under /dev, the stick a
// folder under sticks/ that the mount stand-in shows at /media/usb. The watcher's edges, the
// debounce test, the mount count shared by files and folders, and sticks that cannot be used.
#include "commandrunner.h"
#include "databaseconnection.h"
#include "datamanagerbase.h"
#include "resourcemanager.h"
#include "sandboxfixture.h"
#include "stickmount.h"
#include "usb.h"
#include "usbdir.h"
#include "usbdisk.h"
#include "usbfile.h"

#include <QDir>
#include <QProcess>
#include <QSignalSpy>
#include <QSysInfo>
#include <QVersionNumber>
#include <QtTest>

#include <sys/stat.h>
#include <memory>

class TstUsbStick : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void attachedStickIsTestedAndReady();
    void watcherEdges();
    void unusableSticks_data();
    void unusableSticks();
    void fileAndFolderShareOneMount();
    void holdsEndWithTheirStick();
    void mountAskedBeforeAPullHoldsNothing();
    void noMountCreatesNothing_data();
    void noMountCreatesNothing();
    void pathRules();
    void databaseCopyToTheStick();
    void holdsFollowTheMountTable_data();
    void holdsFollowTheMountTable();
    void onlyTheBareMountPointIsMadeReadOnly_data();
    void onlyTheBareMountPointIsMadeReadOnly();

private:
    void plugIn(const QString &node, const QString &stick);
    void pullOut(const QString &node);
    // A stick put in (its folder `stick`, shown by the next mount) and its attach test over.
    void plugInTested(const QString &stick);
    QStringList commandNames() const;
    // The next mount shows the stick folder `stick`.
    void showStick(const QString &stick);
    // The hold given back with an umount that outlives its kill: it is given up at its limit
    // and unmounts the stick by itself later; returns once it has.
    void releaseWithUnmountGivenUp(USBMount &held);
    // The umount stand-in answers "target is busy" (refused) or works again.
    void refuseUnmountAsBusy(bool refuse);

    std::unique_ptr<SandboxFixture> m_sandbox;
    ResourceManager *m_rm = nullptr;
};

void TstUsbStick::initTestCase()
{
    m_sandbox = std::make_unique<SandboxFixture>();
    QVERIFY(m_sandbox->isValid());
    QVERIFY(DatabaseConnection::open());
    DataManagerBase::dmPtr();
    m_rm = ResourceManager::rmPtr();
}

void TstUsbStick::init()
{
    // No stick, nothing mounted, an empty command log.
    for (const QString &n : QDir(m_sandbox->path("/dev")).entryList({"sd*"}, QDir::System))
        QFile::remove(m_sandbox->path("/dev/") + n);
    m_rm->usb->usbDevChanged();
    QDir(m_sandbox->path("/sticks")).removeRecursively();
    for (const QString &name : {"mount.exit", "umount.exit", "umount.out", "umount.delay", "stick"})
        QFile::remove(m_sandbox->root() + "/standin/" + name);
    CommandRunner::setKillForTests({});
    QFile::remove(m_sandbox->root() + "/run/mounts");
    const QString mp = m_sandbox->path("/media/usb");
    if (QFileInfo(mp).isSymLink())
        QFile::remove(mp);
    QDir().mkpath(mp);
    // What the last case left to the disk (its pull's unmount, an attach test) ends before this
    // case begins.
    QVERIFY(StickMount::settled(m_rm->usbDisk));
    m_sandbox->clearRecordedCommands();
}

void TstUsbStick::cleanupTestCase()
{
    DatabaseConnection::close();
}

void TstUsbStick::plugIn(const QString &node, const QString &stick)
{
    if (!stick.isEmpty())
        QVERIFY(QDir().mkpath(m_sandbox->root() + "/sticks/" + stick));
    QCOMPARE(mkfifo(QFile::encodeName(m_sandbox->path("/dev/" + node)).constData(), 0600), 0);
}

void TstUsbStick::pullOut(const QString &node)
{
    QVERIFY(QFile::remove(m_sandbox->path("/dev/" + node)));
}

void TstUsbStick::showStick(const QString &stick)
{
    QVERIFY(QDir().mkpath(m_sandbox->root() + "/sticks/" + stick));
    QFile which(m_sandbox->root() + "/standin/stick");
    QVERIFY(which.open(QIODevice::WriteOnly | QIODevice::Truncate));
    which.write(stick.toUtf8());
    which.close();
}

void TstUsbStick::releaseWithUnmountGivenUp(USBMount &held)
{
    QFile delay(m_sandbox->root() + "/standin/umount.delay");
    QVERIFY(delay.open(QIODevice::WriteOnly));
    delay.write("3.5\n");
    delay.close();
    CommandRunner::setKillForTests([](QProcess *) {});
    held.release();
    QVERIFY(StickMount::settled(m_rm->usbDisk));
    QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo(m_sandbox->path("/media/usb")).isSymLink(), 20000);
    QFile::remove(delay.fileName());
    CommandRunner::setKillForTests({});
}

void TstUsbStick::refuseUnmountAsBusy(bool refuse)
{
    if (refuse) {
        m_sandbox->setStandInAnswer("umount", "umount: target is busy.\n", 32);
    } else {
        QFile::remove(m_sandbox->root() + "/standin/umount.exit");
        QFile::remove(m_sandbox->root() + "/standin/umount.out");
    }
}

void TstUsbStick::plugInTested(const QString &stick)
{
    showStick(stick);
    QSignalSpy tested(m_rm->usbDisk, &USBDisk::usbDiskStatusChanged);
    plugIn("sda1", QString());
    m_rm->usb->usbDevChanged();
    QTRY_COMPARE_WITH_TIMEOUT(tested.count(), 1, 20000);
    QVERIFY(StickMount::settled(m_rm->usbDisk));
}

QStringList TstUsbStick::commandNames() const
{
    QStringList names;
    for (const QStringList &c : m_sandbox->recordedCommands())
        names << c.value(0);
    return names;
}

// A good stick: about a second after its node appears it is mounted, tested, unmounted and the
// mount point made read-only again; the pages then see it ready.
void TstUsbStick::attachedStickIsTestedAndReady()
{
    QSignalSpy ready(m_rm, &ResourceManager::usbIsReadyChanged);
    plugIn("sda1", "good");
    QVERIFY(!m_rm->usbIsReady() || ready.isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(!ready.isEmpty(), 20000);
    QVERIFY(m_rm->usbIsReady());
    const QList<QStringList> calls = m_sandbox->recordedCommands();
    QCOMPARE(commandNames(), QStringList({"mount", "umount", "chmod"}));
    // Links on the stick are not followed by the kernel where it can refuse them (Linux 5.10 on).
    const bool noSymFollow = QVersionNumber::fromString(QSysInfo::kernelVersion()) >= QVersionNumber(5, 10);
    QCOMPARE(calls[0], QStringList({"mount", m_sandbox->path("/dev/sda1"), m_sandbox->path("/media/usb"), "-o",
                                    noSymFollow ? "nosuid,nodev,noexec,nosymfollow" : "nosuid,nodev,noexec"}));
    QCOMPARE(calls[2], QStringList({"chmod", "444", "--", m_sandbox->path("/media/usb")}));
    QVERIFY(!m_rm->usbDisk->isMounted());
    pullOut("sda1");
    m_rm->usb->usbDevChanged();
    QVERIFY(!m_rm->usbIsReady());
}

void TstUsbStick::watcherEdges()
{
    QSignalSpy attached(m_rm->usb, &USB::usbDiskAttached);
    QSignalSpy detached(m_rm->usb, &USB::usbDiskDetached);
    QSignalSpy toggled(m_rm->usb, &USB::usbToggle);
    plugIn("sda", QString());               // no partition: not a stick
    m_rm->usb->usbDevChanged();
    QCOMPARE(attached.count(), 0);
    plugIn("sda1", "a");
    plugIn("sdb1", QString());
    m_rm->usb->usbDevChanged();
    m_rm->usb->usbDevChanged();
    QCOMPARE(attached.count(), 1);
    pullOut("sdb1");
    m_rm->usb->usbDevChanged();
    QCOMPARE(detached.count(), 0);          // one stick is still there
    pullOut("sda1");
    m_rm->usb->usbDevChanged();
    QCOMPARE(detached.count(), 1);
    QCOMPARE(toggled.count(), 2);
    pullOut("sda");
}

// Sticks that must not count as ready: write-protected, a failing mount, and a volume at the
// mount point that is not the stick's partition.
void TstUsbStick::unusableSticks_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("write-protected") << "readonly";
    QTest::newRow("mount fails") << "mountfails";
    QTest::newRow("something else at the mount point") << "foreign";
}

void TstUsbStick::unusableSticks()
{
    QFETCH(QString, kind);
    plugIn("sda1", "stick");
    if (kind == "readonly")
        QVERIFY(QFile(m_sandbox->root() + "/sticks/stick.readonly").open(QIODevice::WriteOnly));
    if (kind == "mountfails")
        m_sandbox->setStandInAnswer("mount", "mount: bad superblock\n", 32);
    if (kind == "foreign") {
        // Another device already sits at /media/usb: it is not taken for the stick.
        QDir().mkpath(m_sandbox->root() + "/run");
        QFile table(m_sandbox->root() + "/run/mounts");
        QVERIFY(table.open(QIODevice::WriteOnly));
        table.write(QString("/dev/mmcblk0p3\t%1\trw\n").arg(m_sandbox->path("/media/usb")).toUtf8());
        table.close();
        m_sandbox->setStandInAnswer("mount", "mount: busy\n", 32);
    }
    QSignalSpy error(m_rm->usbDisk, &USBDisk::usbHasError);
    QVERIFY(!StickMount::take(m_rm->usbDisk).isMounted());
    QCOMPARE(error.count(), 1);
    QVERIFY(!m_rm->usbIsReady());
    QVERIFY(!m_rm->usbNoError());
    m_rm->usbDisk->resetState();
    QVERIFY(m_rm->usbNoError());
}

// A folder and a file held at once, with the caller's mount, mount the stick once and unmount
// it once, after the last.
void TstUsbStick::fileAndFolderShareOneMount()
{
    // (its attach test over first: what follows is the flow's own)
    plugInTested("stick");
    m_sandbox->clearRecordedCommands();
    USBMount held = StickMount::take(m_rm->usbDisk);
    QVERIFY(held.isMounted());
    {
        USBDir folder("/PyxenLine/");
        QVERIFY(folder.isMounted());
        QVERIFY(folder.mkpath(folder.absolutePath()));
        {
            USBFile file("PyxenLine/note.txt");
            QCOMPARE(m_rm->usbDisk->openMounts(), 3);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("kept");
            // Left open on purpose: it is flushed and closed before the mount goes.
        }
        QCOMPARE(commandNames().count("umount"), 0);
    }
    QCOMPARE(commandNames().count("umount"), 0);
    held.release();
    QVERIFY(StickMount::settled(m_rm->usbDisk));
    QCOMPARE(commandNames().count("mount"), 1);
    QCOMPARE(commandNames().count("umount"), 1);
    QFile kept(m_sandbox->root() + "/sticks/stick/PyxenLine/note.txt");
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("kept"));
}

// Two flows hold the stick with one mount; a pull ends every hold of that stick, and giving
// them back later touches nothing of the stick put in after it, whose own flow keeps it mounted.
void TstUsbStick::holdsEndWithTheirStick()
{
    USBDisk *disk = m_rm->usbDisk;
    plugInTested("first");
    USBMount flow = StickMount::take(disk);
    USBMount other = StickMount::take(disk);
    QVERIFY(flow.isMounted() && other.isMounted());
    USBMount file = disk->shareMount();
    QVERIFY(file.isMounted());
    QCOMPARE(disk->openMounts(), 3);
    QCOMPARE(commandNames().count("mount"), 2);   // the test's and the first flow's

    pullOut("sda1");
    m_rm->usb->usbDevChanged();
    QVERIFY(!flow.isMounted() && !other.isMounted() && !file.isMounted());
    QCOMPARE(disk->openMounts(), 0);
    QVERIFY(!disk->shareMount().isMounted());
    other.release();
    QCOMPARE(disk->openMounts(), 0);

    plugInTested("second");
    USBMount next = StickMount::take(disk);
    QVERIFY(next.isMounted());
    QCOMPARE(disk->openMounts(), 1);
    m_sandbox->clearRecordedCommands();
    flow.release();
    file = USBMount();
    QCOMPARE(disk->openMounts(), 1);
    QVERIFY(StickMount::settled(m_rm->usbDisk));
    QVERIFY(commandNames().isEmpty());
    QVERIFY(next.isMounted());
    QVERIFY(QFileInfo(m_sandbox->path("/media/usb")).isSymLink());
    next.release();
    QVERIFY(StickMount::settled(m_rm->usbDisk));
    QCOMPARE(commandNames(), QStringList({"umount", "chmod"}));
    QCOMPARE(disk->openMounts(), 0);
    QVERIFY(!disk->isMounted());
}

// A mount asked for while the queue is busy and the stick pulled before its turn: the flow gets
// a hold of nothing, no mount is made for it, and the pulled stick's mount point goes first.
void TstUsbStick::mountAskedBeforeAPullHoldsNothing()
{
    USBDisk *disk = m_rm->usbDisk;
    plugInTested("first");
    QFile delay(m_sandbox->root() + "/standin/delay");
    QVERIFY(delay.open(QIODevice::WriteOnly));
    delay.write("0.3\n");
    delay.close();
    m_sandbox->clearRecordedCommands();
    disk->protectMountPoint();
    QObject context;
    bool answered = false;
    bool mounted = true;
    disk->mount(&context, [&](USBMount hold) {
        mounted = hold.isMounted();
        answered = true;
    });
    pullOut("sda1");
    m_rm->usb->usbDevChanged();
    QTRY_VERIFY_WITH_TIMEOUT(answered, 20000);
    QVERIFY(!mounted);
    QVERIFY(StickMount::settled(m_rm->usbDisk));
    QFile::remove(delay.fileName());
    QCOMPARE(commandNames(), QStringList({"chmod", "umount", "chmod"}));
    QCOMPARE(disk->openMounts(), 0);
}

void TstUsbStick::noMountCreatesNothing_data()
{
    QTest::addColumn<bool>("attached");
    QTest::newRow("no stick") << false;
    QTest::newRow("a stick, no mount held") << true;
}

// Without a mount held (no stick, or nobody asked for one) nothing is mounted in place,
// and nothing is opened or created in the bare mount-point folder.
void TstUsbStick::noMountCreatesNothing()
{
    QFETCH(bool, attached);
    if (attached)
        plugIn("sda1", "stick");
    {
        USBDir folder("/PyxenLine/methods_backup/");
        QVERIFY(!folder.isMounted());
        QVERIFY(!folder.mkpath(folder.absolutePath()));
        USBFile file("PyxenLine/x.json");
        QVERIFY(!file.open(QIODevice::WriteOnly));
    }
    QVERIFY(QDir(m_sandbox->path("/media/usb")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    QCOMPARE(m_rm->usbDisk->openMounts(), 0);
    QVERIFY(StickMount::settled(m_rm->usbDisk));
    QVERIFY(commandNames().isEmpty());
}

void TstUsbStick::pathRules()
{
    const QString mp = m_sandbox->path("/media/usb");
    QCOMPARE(USBDir::toUsbPath("PyxenLine/methods_backup/"), mp + "/PyxenLine/methods_backup/");
    QCOMPARE(USBDir::toUsbPath("/PyxenLine/methods_backup/"), mp + "/PyxenLine/methods_backup/");
    QCOMPARE(USBDir::toUsbPath(""), mp + "/");
    QCOMPARE(USBFile::toUsbName("PyxenLine/methods_backup.json"), mp + "/PyxenLine/methods_backup.json");
    QCOMPARE(USBFile::toUsbName(mp + "/x.json"), mp + "/x.json");
}

// The database reaches the stick as a whole SQLite file (online backup); "Process Complete" only
// then, "Process Failed" without a usable stick.
void TstUsbStick::databaseCopyToTheStick()
{
    m_rm->copyDatabaseToUsb();
    QTRY_COMPARE_WITH_TIMEOUT(m_rm->versionStatusQml(), QString("Process Failed"), 20000);
    plugIn("sda1", "stick");
    m_rm->copyDatabaseToUsb();
    QTRY_COMPARE_WITH_TIMEOUT(m_rm->versionStatusQml(), QString("Process Complete"), 20000);
    const QString copy = m_sandbox->root() + "/sticks/stick/PyxenLine/database_backup/VantrelDB";
    QFile file(copy);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.read(16).startsWith("SQLite format 3"));
    QVERIFY(StickMount::settled(m_rm->usbDisk));
    QVERIFY(!m_rm->usbDisk->isMounted());
    QVERIFY(QFile(m_sandbox->root() + "/sticks/stick.readonly").open(QIODevice::WriteOnly));
    m_rm->usbDisk->resetState();
    m_rm->setVersionStatusQml(QString());
    m_rm->copyDatabaseToUsb();
    QTRY_COMPARE_WITH_TIMEOUT(m_rm->versionStatusQml(), QString("Process Failed"), 20000);
}

void TstUsbStick::holdsFollowTheMountTable_data()
{
    QTest::addColumn<QString>("unmount");
    // An unmount stuck in the kernel outlives its kill, is given up, and then ends.
    QTest::newRow("unmount given up, then done") << "given up";
    // A pulled stick's mount left by an unmount refused as busy; the next stick gets sdb1.
    QTest::newRow("pulled stick's mount left by a busy unmount") << "busy";
}

// Whatever a program given up or refused left, the next flow's hold holds the stick that is in
// now, mounted: the database copy lands on that stick, nothing in the bare mount point and
// nothing on the stick before it.
void TstUsbStick::holdsFollowTheMountTable()
{
    QFETCH(QString, unmount);
    USBDisk *disk = m_rm->usbDisk;
    plugInTested("first");
    const QString mp = m_sandbox->path("/media/usb");
    USBMount held = StickMount::take(disk);
    QVERIFY(held.isMounted());
    if (unmount == "given up") {
        releaseWithUnmountGivenUp(held);
    } else {
        refuseUnmountAsBusy(true);
        pullOut("sda1");
        m_rm->usb->usbDevChanged();
        QVERIFY(StickMount::settled(disk));
        QVERIFY(QFileInfo(mp).isSymLink());
        refuseUnmountAsBusy(false);
        showStick("second");
        plugIn("sdb1", QString());
        m_rm->usb->usbDevChanged();
    }
    m_rm->setVersionStatusQml(QString());
    m_rm->copyDatabaseToUsb();
    QTRY_VERIFY_WITH_TIMEOUT(!m_rm->versionStatusQml().isEmpty(), 20000);
    QCOMPARE(m_rm->versionStatusQml(), QString("Process Complete"));
    const QString in = unmount == "given up" ? "first" : "second";
    QFile copy(m_sandbox->root() + "/sticks/" + in + "/PyxenLine/database_backup/VantrelDB");
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QVERIFY(copy.read(16).startsWith("SQLite format 3"));
    if (unmount == "busy")
        QVERIFY(!QFile::exists(m_sandbox->root() + "/sticks/first/PyxenLine"));
    QVERIFY(StickMount::settled(disk));
    QVERIFY(!QFileInfo(mp).isSymLink());
    QVERIFY(QDir(mp).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    QCOMPARE(disk->openMounts(), 0);
    if (unmount == "busy")
        pullOut("sdb1");
}

void TstUsbStick::onlyTheBareMountPointIsMadeReadOnly_data()
{
    QTest::addColumn<QString>("when");
    // A start-up after a power loss that left the stick mounted.
    QTest::newRow("start-up with the stick mounted") << "protect";
    QTest::newRow("unmount refused as busy") << "busy";
    QTest::newRow("unmount given up") << "given up";
}

// "chmod 444" is for the bare mount point: with a stick mounted there (in a sandbox, the mount
// point a link to the stick's folder) the stick's own top folder keeps its mode; once nothing
// is mounted the mount point is made read-only again.
void TstUsbStick::onlyTheBareMountPointIsMadeReadOnly()
{
    QFETCH(QString, when);
    USBDisk *disk = m_rm->usbDisk;
    plugInTested("own");
    const QString top = m_sandbox->root() + "/sticks/own";
    const auto modeOf = [](const QString &path) {
        struct stat st {};
        return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 07777u;
    };
    QCOMPARE(::chmod(QFile::encodeName(top).constData(), 0755), 0);
    USBMount held = StickMount::take(disk);
    QVERIFY(held.isMounted());
    if (when == "protect") {
        disk->protectMountPoint();
        QVERIFY(StickMount::settled(disk));
        held.release();
    } else if (when == "busy") {
        refuseUnmountAsBusy(true);
        held.release();
        QVERIFY(StickMount::settled(disk));
        QVERIFY(QFileInfo(m_sandbox->path("/media/usb")).isSymLink());
        refuseUnmountAsBusy(false);
        // The next flow takes the mount that was left, and unmounts it.
        QVERIFY(StickMount::take(disk).isMounted());
    } else {
        releaseWithUnmountGivenUp(held);
    }
    QVERIFY(StickMount::settled(disk));
    QCOMPARE(modeOf(top), 0755u);
    // The bare mount point, once nothing is mounted, is read-only (the next unmount's step).
    QVERIFY(StickMount::take(disk).isMounted());
    QVERIFY(StickMount::settled(disk));
    QCOMPARE(modeOf(top), 0755u);
    QVERIFY(!QFileInfo(m_sandbox->path("/media/usb")).isSymLink());
    QCOMPARE(modeOf(m_sandbox->path("/media/usb")), 0444u);
}

QTEST_GUILESS_MAIN(TstUsbStick)
#include "tst_usbstick.moc"
