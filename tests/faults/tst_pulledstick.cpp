// A stick pulled in the middle of an export, an import or an update copy: its folder and device
// node go (and, for the update, the files being read are cut short, as a stick's reads fail)
// while the files are written or read. The call ends (no hang, no crash), nothing stored
// changes, no update is offered or installed from a half copy, and the next stick works: a
// full export of whole files, a full import, a whole update.
#include "commandrunner.h"
#include "databaseconnection.h"
#include "folderhandle.h"
#include "datamanagerbase.h"
#include "methodmodel.h"
#include "resourcemanager.h"
#include "platformroot.h"
#include "sandboxfixture.h"
#include "softwareupdater.h"
#include "copyfromstick.h"
#include "stickmount.h"
#include "updatesigner.h"
#include "usb.h"
#include "usbdisk.h"

#include <QDir>
#include <QDirIterator>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSqlQuery>
#include <QtTest>

#include <sys/stat.h>
#include <chrono>
#include <memory>
#include <thread>

class TstPulledStick : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void pulledDuringExport_data();
    void pulledDuringExport();
    void pulledDuringImport_data();
    void pulledDuringImport();
    void pulledDuringUpdateCopy_data();
    void pulledDuringUpdateCopy();
    void refusedMountLeavesTheMountPointFree();
    void failedCopyLeavesNoUpdateBehind();

private:
    // An application update of `version` and `size` bytes, signed, on the stick.
    void layUpdate(const QString &stick, int version, int size);
    // Offers what the stick holds (the copy runs off the GUI thread); true when it ended.
    bool copyUpdate();
    // Installs the offered update; whether it was reported done.
    bool install();
    void plugIn(const QString &stick);
    // Pulls the stick after `us` microseconds, from another thread, while the caller works.
    std::thread pullAfter(int us);
    void verifyWholeExport(const QString &stick);
    static int storedMethods();
    // Every method to the stick, its mount asked for as the library page does.
    int exportMethods();

    std::unique_ptr<SandboxFixture> m_sandbox;
    std::unique_ptr<Signer> m_signer;
    int m_version = 0;
    ResourceManager *m_rm = nullptr;
    MethodModel *m_method = nullptr;
    int m_methods = 0;
};

void TstPulledStick::initTestCase()
{
    m_sandbox = std::make_unique<SandboxFixture>();
    QVERIFY(m_sandbox->isValid());
    QVERIFY(DatabaseConnection::open());
    m_method = DataManagerBase::dmPtr()->methodModel();
    m_rm = ResourceManager::rmPtr();
    // Enough methods that an export or import takes a while.
    for (int i = 0; i < 150; ++i)
        QVERIFY(m_method->saveMethodValues(QStringLiteral("Pulled %1").arg(i)));
    m_methods = storedMethods();
    QCOMPARE(m_methods, 150);
    m_signer = std::make_unique<Signer>();
    const QString application = m_sandbox->path("/opt/Vantrel/bin/Vantrel");
    QVERIFY(QDir().mkpath(QFileInfo(application).path()));
    QFile f(application);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QVERIFY(f.write(fakeApplication(0, 1 << 20)) > 0);
}

void TstPulledStick::init()
{
    QFile::remove(m_sandbox->path("/dev/sda1"));
    m_rm->usb->usbDevChanged();
    QDir(m_sandbox->path("/sticks")).removeRecursively();
    QFile::remove(m_sandbox->root() + "/standin/stick");
}

int TstPulledStick::exportMethods()
{
    int exported = -1;
    StickMount::run(m_rm->usbDisk, [&](bool) { exported = m_rm->methodExport(); });
    return exported;
}

int TstPulledStick::storedMethods()
{
    QSqlQuery q(QStringLiteral("SELECT COUNT(*) FROM methodSetupTable WHERE id != 99999"));
    return q.next() ? q.value(0).toInt() : -1;
}

void TstPulledStick::plugIn(const QString &stick)
{
    QVERIFY(QDir().mkpath(m_sandbox->root() + "/sticks/" + stick));
    // The mount shows this stick, whatever a write cut short left in the sandbox's sticks/.
    QFile name(m_sandbox->root() + "/standin/stick");
    QVERIFY(name.open(QIODevice::WriteOnly | QIODevice::Truncate));
    name.write(stick.toUtf8());
    name.close();
    QCOMPARE(mkfifo(QFile::encodeName(m_sandbox->path("/dev/sda1")).constData(), 0600), 0);
}

std::thread TstPulledStick::pullAfter(int us)
{
    const QString root = m_sandbox->root();
    return std::thread([root, us] {
        std::this_thread::sleep_for(std::chrono::microseconds(us));
        // Reads from a pulled stick fail: what was not read yet is not there.
        QDirIterator files(root + "/sticks", QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile f(files.next());
            if (f.fileName().contains("Vantrel_V") && f.size() > 4096)
                f.resize(f.size() / 2);
        }
        QFile::remove(root + "/dev/sda1");
        QDir(root + "/sticks").removeRecursively();
    });
}

void TstPulledStick::verifyWholeExport(const QString &stick)
{
    const QDir folder(m_sandbox->root() + "/sticks/" + stick + "/PyxenLine/methods_backup");
    const QFileInfoList files = folder.entryInfoList({"*.json"}, QDir::Files);
    if (files.size() != m_methods) {
        QDirIterator it(m_sandbox->root() + "/sticks", QDirIterator::Subdirectories);
        int n = 0;
        while (it.hasNext() && n++ < 5)
            qWarning() << it.next();
        QFile mounts(m_sandbox->path("/run/mounts"));
        mounts.open(QIODevice::ReadOnly);
        qWarning() << "mounts:" << mounts.readAll() << QFileInfo(m_sandbox->path("/media/usb")).symLinkTarget();
    }
    QCOMPARE(files.size(), m_methods);
    for (const QFileInfo &file : files) {
        QFile f(file.absoluteFilePath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY2(QJsonDocument::fromJson(f.readAll()).object().contains("methodSetupTable"),
                 qPrintable(file.fileName()));
    }
}

void TstPulledStick::pulledDuringExport_data()
{
    QTest::addColumn<int>("us");
    for (int us : {0, 2000, 10000, 40000, 120000})
        QTest::addRow("after %d us", us) << us;
}

void TstPulledStick::pulledDuringExport()
{
    QFETCH(int, us);
    plugIn("first");
    std::thread pull = pullAfter(us);
    int result = -1;
    QVERIFY(StickMount::run(m_rm->usbDisk, [&](bool) { result = m_rm->methodExport(); }));
    pull.join();
    QVERIFY(result == 0 || result == 1);
    QCOMPARE(storedMethods(), m_methods);
    // The next stick gets every method, each file whole.
    m_rm->usb->usbDevChanged();
    plugIn("second");
    QCOMPARE(exportMethods(), 1);
    verifyWholeExport("second");
}

void TstPulledStick::pulledDuringImport_data()
{
    pulledDuringExport_data();
}

void TstPulledStick::pulledDuringImport()
{
    QFETCH(int, us);
    // A stick with every method on it.
    plugIn("first");
    QCOMPARE(exportMethods(), 1);
    std::thread pull = pullAfter(us);
    QVERIFY(StickMount::run(m_rm->usbDisk, [&](bool) { m_rm->methodImport(); }));
    pull.join();
    // Read into the list only: nothing is installed, nothing stored changes.
    QCOMPARE(storedMethods(), m_methods);
    QVERIFY(m_method->importedMethodCount() <= m_methods);
    // The next stick is read whole.
    m_rm->usb->usbDevChanged();
    plugIn("second");
    QCOMPARE(exportMethods(), 1);
    bool found = false;
    QVERIFY(StickMount::run(m_rm->usbDisk, [&](bool) { found = m_rm->methodImport(); }));
    QVERIFY(found);
    QCOMPARE(m_method->importedMethodCount(), m_methods);
    QCOMPARE(storedMethods(), m_methods);
}

void TstPulledStick::layUpdate(const QString &stick, int version, int size)
{
    const QString name = m_sandbox->root() + "/sticks/" + stick + QString("/Vantrel_V9.0.%1").arg(version);
    const QByteArray content = fakeApplication(version, size);
    QFile f(name), sig(name + ".sig");
    QVERIFY(f.open(QIODevice::WriteOnly) && f.write(content) == content.size());
    QVERIFY(sig.open(QIODevice::WriteOnly) && sig.write(m_signer->sign(content)) == 64);
}

bool TstPulledStick::copyUpdate()
{
    m_rm->setSystemUpdateAvail(false);
    m_rm->checkUsbForUpdate();
    // The check has ended once it offers the update or no longer says it checks (it runs once
    // its queued mount is in), its copy has ended and the stick is unmounted.
    return QTest::qWaitFor(
        [this] {
            for (const CopyFromStick *copy : m_rm->softwareUpdater->findChildren<CopyFromStick *>()) {
                if (copy->isRunning())
                    return false;
            }
            const QList<QProcess *> children = m_rm->softwareUpdater->findChildren<QProcess *>();
            for (const QProcess *p : children) {
                if (p->state() != QProcess::NotRunning)
                    return false;
            }
            return (m_rm->systemUpdateAvail() || !m_rm->checkingUsb()) && CommandRunner::queuedCount() == 0
                   && !m_rm->usbDisk->isMounted();
        },
        20000);
}

bool TstPulledStick::install()
{
    QSignalSpy completed(m_rm->softwareUpdater, &SoftwareUpdater::softwareUpdateCompleted);
    m_rm->updateSoftware();
    if (completed.isEmpty() && !completed.wait(20000))
        return false;
    return completed.first().first().toBool();
}

void TstPulledStick::pulledDuringUpdateCopy_data()
{
    QTest::addColumn<int>("us");
    for (int us : {0, 1000, 5000, 15000, 40000, 100000})
        QTest::addRow("after %d us", us) << us;
}

void TstPulledStick::pulledDuringUpdateCopy()
{
    QFETCH(int, us);
    const QString application = m_sandbox->path("/opt/Vantrel/bin/Vantrel");
    const int before = wholeApplication(application);
    QVERIFY(before >= 0);
    const int version = ++m_version * 2;
    plugIn("first");
    layUpdate("first", version, 64 << 20);
    std::thread pull = pullAfter(us);
    const bool ended = copyUpdate();
    pull.join();
    QVERIFY(ended);
    QTRY_VERIFY(!m_rm->usbDisk->isMounted());
    // Offered only for a whole, signed copy; an install of anything else is refused.
    const QString copied = PlatformRoot::workFolder() + QString("/Vantrel_V9.0.%1").arg(version);
    if (m_rm->systemUpdateAvail())
        QCOMPARE(wholeApplication(copied), version);
    const bool installed = m_rm->systemUpdateAvail() && install();
    // The application is the old one or the new one, whole.
    QCOMPARE(wholeApplication(application), installed ? version : before);
    // No half copy stays behind in the work folder.
    const int left = wholeApplication(copied);
    QVERIFY2(!QFile::exists(copied) || left == version, "a half update file stays in the work folder");

    // The next stick: its update is offered and installed whole.
    m_rm->usb->usbDevChanged();
    plugIn("second");
    layUpdate("second", version + 1, 1 << 20);
    QVERIFY(copyUpdate());
    QVERIFY(m_rm->systemUpdateAvail());
    QTRY_VERIFY(!m_rm->usbDisk->isMounted());
    QVERIFY(install());
    QCOMPARE(wholeApplication(application), version + 1);
}

void TstPulledStick::refusedMountLeavesTheMountPointFree()
{
    // A stick that mounts but is not a writable volume (read-only, or pulled right after the
    // mount) is refused; the next stick still mounts.
    plugIn("first");
    QFile readonly(m_sandbox->root() + "/sticks/first.readonly");
    QVERIFY(readonly.open(QIODevice::WriteOnly));
    readonly.close();
    QVERIFY(!StickMount::take(m_rm->usbDisk).isMounted());
    QVERIFY(SandboxFixture::waitForQueuedCommands());
    QVERIFY(!QFileInfo(m_sandbox->path("/media/usb")).isSymLink());
    m_rm->usb->usbDevChanged();
    init();
    plugIn("second");
    QVERIFY(StickMount::take(m_rm->usbDisk).isMounted());
}

void TstPulledStick::failedCopyLeavesNoUpdateBehind()
{
    // The copy fails after part of the file landed in the work folder: that part goes, nothing
    // is offered, and an install does nothing.
    const QString application = m_sandbox->path("/opt/Vantrel/bin/Vantrel");
    const int before = wholeApplication(application);
    const int version = ++m_version * 2;
    plugIn("first");
    layUpdate("first", version, 1 << 20);
    const QString copied = PlatformRoot::workFolder() + QString("/Vantrel_V9.0.%1").arg(version);
    QFile half(copied);
    QVERIFY(half.open(QIODevice::WriteOnly));
    half.write(fakeApplication(version, 1 << 20).left(4096));
    half.close();
    // The work folder cannot be synced before the copy's rename (a device that could not write
    // it): the copy cannot be put in place.
    const QString work = QDir(PlatformRoot::workFolder()).absolutePath();
    FolderHandle::setSyncForTests([work](const QString &path) { return QDir(path).absolutePath() != work; });
    const bool ended = copyUpdate();
    FolderHandle::setSyncForTests({});
    QVERIFY(ended);
    QVERIFY(!m_rm->systemUpdateAvail());
    QVERIFY(!QFile::exists(copied));
    QSignalSpy completed(m_rm->softwareUpdater, &SoftwareUpdater::softwareUpdateCompleted);
    m_rm->updateSoftware();
    QVERIFY(completed.isEmpty() || !completed.first().first().toBool());
    QCOMPARE(wholeApplication(application), before);
}

QTEST_GUILESS_MAIN(TstPulledStick)
#include "tst_pulledstick.moc"
