// Files written whole in a folder held by its descriptor: a folder sync that fails before or
// after the rename, the temporary files a cut-short write left behind, and a stick folder
// swapped for a link off the stick at the moment between a look at it and its open.
#include "folderhandle.h"
#include "platformroot.h"
#include "sandboxfixture.h"
#include "wholefile.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <unistd.h>

class TstWholeFile : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void folderSyncFails_data();
    void folderSyncFails();
    void staleTemporaryFilesGo();
    void stickFolderSwappedBeforeItsOpen_data();
    void stickFolderSwappedBeforeItsOpen();

private:
    static QByteArray read(const QString &path);
    static bool write(const QString &path, const QByteArray &bytes);

    std::unique_ptr<SandboxFixture> m_sandbox;
};

void TstWholeFile::init()
{
    m_sandbox = std::make_unique<SandboxFixture>();
    QVERIFY(m_sandbox->isValid());
}

void TstWholeFile::cleanup()
{
    FolderHandle::setBeforeOpenForTests({});
    FolderHandle::setSyncForTests({});
    m_sandbox.reset();
}

QByteArray TstWholeFile::read(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
}

bool TstWholeFile::write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

void TstWholeFile::folderSyncFails_data()
{
    QTest::addColumn<int>("failingSync");   // 1: the sync before the rename, 2: the one after
    QTest::addColumn<int>("error");
    QTest::addColumn<QByteArray>("underTheName");
    QTest::newRow("before the rename") << 1 << int(WholeFile::WriteFailed) << QByteArray("older report");
    // The older file is gone by then: the new one stays, and the failure is told.
    QTest::newRow("after the rename") << 2 << int(WholeFile::NotSynced) << QByteArray("new report");
}

void TstWholeFile::folderSyncFails()
{
    QFETCH(int, failingSync);
    QFETCH(int, error);
    QFETCH(QByteArray, underTheName);
    const QString folder = m_sandbox->path("/var/Vantrel/PyxenLine/TitrationReport");
    const QString target = folder + "/12345_20240314_0905_007_T.pdf";
    QVERIFY(write(target, "older report"));
    int syncs = 0;
    FolderHandle::setSyncForTests([&](const QString &) { return ++syncs != failingSync; });
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("WholeFile: .*(syncing the folder|could not be synced)"));
    QCOMPARE(int(WholeFile::write(target, "new report")), error);
    QCOMPARE(read(target), underTheName);
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(target).fileName()});
}

// What a pull or a power cut left in a folder the instrument writes goes before the next
// write; what is not the instrument's own stays.
void TstWholeFile::staleTemporaryFilesGo()
{
    const QString folder = m_sandbox->path("/var/Vantrel/stick/PyxenLine/TitrationReport");
    const QString outside = m_sandbox->path("/var/Vantrel/outside.txt");
    QVERIFY(write(outside, "kept"));
    for (const char *name : {".12345_20240314_0905_007_T.pdf.part", ".Alpha.json.part", ".VantrelDB.part",
                             ".my notes.part", "report.part", ".part", "12345_20240314_0905_008_T.pdf"})
        QVERIFY(write(folder + "/" + name, "x"));
    QVERIFY(QDir(folder).mkdir(".Folder.part"));
    QCOMPARE(::symlink(QFile::encodeName(outside).constData(), QFile::encodeName(folder + "/.Link.txt.part").constData()), 0);

    QCOMPARE(WholeFile::removeStaleParts(folder), 3);
    QStringList left = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    left.sort();
    QCOMPARE(left, (QStringList{".Folder.part", ".Link.txt.part", ".my notes.part", ".part", "12345_20240314_0905_008_T.pdf",
                                "report.part"}));
    QCOMPARE(read(outside), QByteArray("kept"));
    QCOMPARE(WholeFile::removeStaleParts(folder), 0);
}

void TstWholeFile::stickFolderSwappedBeforeItsOpen_data()
{
    QTest::addColumn<QString>("through");   // how the target's folder is named
    QTest::newRow("the mount point") << "/media/usb/PyxenLine/TitrationReport";
    // A path resolved beforehand names the stick's own folder: the mount point's link is not in it.
    QTest::newRow("the stick's folder") << "/sticks/lab/PyxenLine/TitrationReport";
}

// The stick is a folder shown at the mount point through a link, as in every sandbox. Its report
// folder, judged to be on the stick, is swapped for a link off the stick at the moment the
// file's folder is opened: nothing is written off the stick, and why is told.
void TstWholeFile::stickFolderSwappedBeforeItsOpen()
{
    QFETCH(QString, through);
    const QString stick = m_sandbox->path("/sticks/lab");
    const QString reports = stick + "/PyxenLine/TitrationReport";
    const QString elsewhere = m_sandbox->path("/var/Vantrel/elsewhere");
    QVERIFY(QDir().mkpath(reports));
    QVERIFY(QDir().mkpath(elsewhere));
    const QString mountPoint = PlatformRoot::usbMountPoint();
    QVERIFY(QDir(mountPoint).removeRecursively());
    QCOMPARE(::symlink(QFile::encodeName(stick).constData(), QFile::encodeName(mountPoint).constData()), 0);
    const QString folder = m_sandbox->path(through);
    QVERIFY(FolderHandle::namesStickPath(folder));

    // A look first: the folder is on the stick.
    QVERIFY(FolderHandle(folder).isOnStick());
    QCOMPARE(WholeFile::write(folder + "/first.pdf", "on the stick"), WholeFile::NoError);
    QCOMPARE(read(reports + "/first.pdf"), QByteArray("on the stick"));

    int swaps = 0;
    FolderHandle::setBeforeOpenForTests([&](const QString &path) {
        if (path != QDir::cleanPath(folder) || swaps++ > 0)
            return;
        QVERIFY(QDir().rename(reports, reports + ".moved"));
        QCOMPARE(::symlink(QFile::encodeName(elsewhere).constData(), QFile::encodeName(reports).constData()), 0);
    });
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("WholeFile: refused .* lies off the stick"));
    QCOMPARE(WholeFile::write(folder + "/second.pdf", "must stay on the instrument"), WholeFile::OffStick);
    QCOMPARE(swaps, 1);
    QVERIFY(QDir(elsewhere).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
    // Nor is a folder made through it.
    QVERIFY(!FolderHandle::makePath(folder + "/Sub"));
    QVERIFY(QDir(elsewhere).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}

QTEST_GUILESS_MAIN(TstWholeFile)
#include "tst_wholefile.moc"
