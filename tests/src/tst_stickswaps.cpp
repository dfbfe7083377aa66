// What the instrument reads and writes on a stick, swapped for a link off the stick at the
// moment between the look at it and its open (the platform layer's hook before every open of a
// folder or an entry): the method import, the method export, the database copy and the move of
// reports, in a sandbox where the mount point is itself a link to the stick's folder. Nothing is
// read through the link, nothing is written or made off the stick, and what was not moved stays
// on the instrument.
#include "databaseconnection.h"
#include "datamanagerbase.h"
#include "folderhandle.h"
#include "methodmodel.h"
#include "reportcontroller.h"
#include "resourcemanager.h"
#include "sandboxfixture.h"
#include "stickmount.h"
#include "usb.h"
#include "usbdisk.h"
#include "usbhandler.h"

#include <QDir>
#include <QDirIterator>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

class TstStickSwaps : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void methodFileSwappedBeforeItsOpen();
    void folderSwappedBeforeItsOpen_data();
    void folderSwappedBeforeItsOpen();
    void reportFolderSwappedMidMove();
    void reportFolderExchangedMidExport();
    void unfinishedReportsNeverReachTheStick();
    void folderCopyOverAnExistingFile();

private:
    QString stick(const QString &rel = QString()) const { return m_sandbox->root() + "/sticks/lab/" + rel; }
    QString outside(const QString &rel = QString()) const { return m_sandbox->root() + "/outside/" + rel; }
    QStringList outsideEntries() const;
    // Swaps the stick's folder or file `rel` for a link to `target` the `nth` time a path whose
    // real location is that entry is about to be opened.
    void swapAtOpen(const QString &rel, const QString &target, int nth = 1);
    void exportMethods();
    // A report of the instrument's own (a PDF with its end mark) under `folder`.
    static bool putReport(const QString &folder, const QString &name, const QByteArray &body);

    std::unique_ptr<SandboxFixture> m_sandbox;
    ResourceManager *m_rm = nullptr;
    int m_swaps = 0;
};

void TstStickSwaps::initTestCase()
{
    m_sandbox = std::make_unique<SandboxFixture>();
    QVERIFY(m_sandbox->isValid());
    QVERIFY(DatabaseConnection::open());
    MethodModel *method = DataManagerBase::dmPtr()->methodModel();
    m_rm = ResourceManager::rmPtr();
    for (const QString &name : {QStringLiteral("Alpha"), QStringLiteral("Beta")}) {
        method->newTitration();
        QVERIFY(method->saveMethodValues(name));
    }
}

void TstStickSwaps::init()
{
    QDir(stick()).removeRecursively();
    QDir(outside()).removeRecursively();
    QDir(m_sandbox->path("/var/Vantrel/PyxenLine")).removeRecursively();
    QVERIFY(QDir().mkpath(stick()));
    QVERIFY(QDir().mkpath(outside()));
    QCOMPARE(::mkfifo(QFile::encodeName(m_sandbox->path("/dev/sda1")).constData(), 0600), 0);
    m_swaps = 0;
}

void TstStickSwaps::cleanup()
{
    FolderHandle::setBeforeOpenForTests({});
    QFile::remove(m_sandbox->path("/dev/sda1"));
    m_rm->usb->usbDevChanged();
    m_rm->usbDisk->resetState();
    QVERIFY(SandboxFixture::waitForQueuedCommands());
}

void TstStickSwaps::cleanupTestCase()
{
    DatabaseConnection::close();
}

QStringList TstStickSwaps::outsideEntries() const
{
    QStringList out;
    QDirIterator it(outside(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        out << it.next().mid(outside().size());
    out.sort();
    return out;
}

void TstStickSwaps::swapAtOpen(const QString &rel, const QString &target, int nth)
{
    const QString entry = stick(rel);
    const QString real = QFileInfo(entry).canonicalFilePath();
    QVERIFY2(!real.isEmpty(), qPrintable(entry));
    int seen = 0;
    FolderHandle::setBeforeOpenForTests([this, entry, real, target, nth, seen](const QString &path) mutable {
        if (QFileInfo(path).canonicalFilePath() != real || ++seen != nth)
            return;
        QVERIFY(QDir().rename(entry, entry + ".moved"));
        QCOMPARE(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(entry).constData()), 0);
        ++m_swaps;
    });
}

void TstStickSwaps::exportMethods()
{
    int exported = 0;
    QVERIFY(StickMount::run(m_rm->usbDisk, [&](bool) { exported = m_rm->methodExport(); }));
    QCOMPARE(exported, 1);
    QVERIFY(QFile::exists(stick("PyxenLine/methods_backup/Alpha.json")));
}

// A method file, listed as a plain file, swapped for a link to another method file off the
// stick just before it is opened: the link is not read through (it is counted among the entries
// not read), the other file is offered.
void TstStickSwaps::methodFileSwappedBeforeItsOpen()
{
    exportMethods();
    QJsonObject stolen = QJsonDocument::fromJson([this] {
        QFile f(stick("PyxenLine/methods_backup/Alpha.json"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }()).object();
    QVERIFY(!stolen.isEmpty());
    QFile off(outside("Stolen.json"));
    QVERIFY(off.open(QIODevice::WriteOnly));
    off.write(QJsonDocument(stolen).toJson());
    off.close();
    swapAtOpen("PyxenLine/methods_backup/Alpha.json", outside("Stolen.json"));

    bool offered = false;
    QVERIFY(StickMount::run(m_rm->usbDisk, [&](bool) { offered = m_rm->methodImport(); }));
    QCOMPARE(m_swaps, 1);
    QVERIFY(offered);
    MethodModel *method = DataManagerBase::dmPtr()->methodModel();
    QStringList names;
    for (const MethodModel *m : method->methods())
        names << m->methodName();
    QCOMPARE(names, QStringList{"Beta"});
    QCOMPARE(method->importRefusals(), QString("1 entries not read: links or unreadable names"));
}

void TstStickSwaps::folderSwappedBeforeItsOpen_data()
{
    QTest::addColumn<QString>("flow");
    QTest::addColumn<QString>("folder");    // on the stick, swapped for a link to outside/
    QTest::addColumn<int>("nth");           // which open of it: after the flow's own look at it
    QTest::addColumn<QString>("said");
    QTest::newRow("method import") << "import" << "PyxenLine/methods_backup" << 1
                                   << "Methods not read: a link on the stick leads off the stick.";
    // The first open clears what a cut-short write left; the second is the first file's.
    QTest::newRow("method export") << "export" << "PyxenLine/methods_backup" << 2
                                   << "Method export refused: a link on the stick leads off the stick.";
    QTest::newRow("database copy") << "copy" << "PyxenLine/database_backup" << 2
                                   << "Database copy refused: a link on the stick leads off the stick.";
}

// The folder of a flow, judged to be on the stick, swapped for a link off it just before it is
// opened to be read or written.
void TstStickSwaps::folderSwappedBeforeItsOpen()
{
    QFETCH(QString, flow);
    QFETCH(QString, folder);
    QFETCH(int, nth);
    QFETCH(QString, said);
    exportMethods();
    QVERIFY(QDir().mkpath(stick("PyxenLine/database_backup")));
    // What a link off the stick would find there: a method file of its own.
    QVERIFY(QFile::copy(stick("PyxenLine/methods_backup/Beta.json"), outside("Beta.json")));
    const QStringList before = outsideEntries();
    swapAtOpen(folder, outside(), nth);
    MethodModel *method = DataManagerBase::dmPtr()->methodModel();
    if (flow == "import") {
        bool offered = true;
        QVERIFY(StickMount::run(m_rm->usbDisk, [&](bool) { offered = m_rm->methodImport(); }));
        QVERIFY(!offered);
        QCOMPARE(method->importedMethodCount(), 0);
        QCOMPARE(method->importRefusals(), said);
    } else if (flow == "export") {
        int exported = 1;
        QVERIFY(StickMount::run(m_rm->usbDisk, [&](bool) { exported = m_rm->methodExport(); }));
        QCOMPARE(exported, 0);
        QCOMPARE(m_rm->transferFailure(), said);
    } else {
        m_rm->setVersionStatusQml(QString());
        m_rm->copyDatabaseToUsb();
        QTRY_COMPARE_WITH_TIMEOUT(m_rm->versionStatusQml(), said, 20000);
        QVERIFY(!QFile::exists(m_sandbox->path("/var/Vantrel/VantrelDB.tostick")));
    }
    QCOMPARE(m_swaps, 1);
    QCOMPARE(outsideEntries(), before);
}

// Reports moved one by one, and the report folder swapped for a link off the stick as the third
// file is read for the move: the folder was opened once before the move and every file goes
// through what was opened, so all five lie in it on the stick, nothing is off it, and nothing is
// left on the instrument.
void TstStickSwaps::reportFolderSwappedMidMove()
{
    const QString local = m_sandbox->path("/var/Vantrel/PyxenLine/TitrationReport/");
    QStringList reports;
    for (int i = 1; i <= 5; ++i) {
        reports << QString("12345_20240314_0905_%1_T.pdf").arg(i, 3, 10, QChar('0'));
        QVERIFY(putReport(local, reports.last(), QByteArray::number(i)));
    }
    QVERIFY(QDir().mkpath(stick("PyxenLine/TitrationReport")));
    const QString entry = stick("PyxenLine/TitrationReport");
    const QString third = local + reports.at(2);
    FolderHandle::setBeforeOpenForTests([this, entry, third](const QString &path) {
        if (path != third || m_swaps > 0)
            return;
        QVERIFY(QDir().rename(entry, entry + ".moved"));
        QCOMPARE(::symlink(QFile::encodeName(outside()).constData(), QFile::encodeName(entry).constData()), 0);
        ++m_swaps;
    });
    ReportController *rc = DataManagerBase::dmPtr()->reportController();
    bool moved = false;
    QVERIFY(StickMount::run(m_rm->usbDisk, [&](bool) { moved = rc->moveReportsToUSB("Titration Log"); }));
    QCOMPARE(m_swaps, 1);
    QVERIFY(moved);
    QCOMPARE(QDir(stick("PyxenLine/TitrationReport.moved")).entryList(QDir::Files | QDir::Hidden), reports);
    QCOMPARE(outsideEntries(), QStringList());
    QCOMPARE(QDir(local).entryList(QDir::Files), QStringList());
}

bool TstStickSwaps::putReport(const QString &folder, const QString &name, const QByteArray &body)
{
    QFile f(folder + name);
    const QByteArray bytes = "%PDF-1.4\n" + body + "\n%%EOF\n";
    return QDir().mkpath(folder) && f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// "All Logs" exported while the titrant reports' folder on the stick is exchanged in one step
// (a rename exchange: no real folder ever leaves the stick) for a link to a folder off it, as
// the titration reports' folder is opened: nothing lands off the stick, the export does not say
// it completed, and the reports not moved stay on the instrument.
void TstStickSwaps::reportFolderExchangedMidExport()
{
    const QString local = m_sandbox->path("/var/Vantrel/PyxenLine/");
    const QStringList titration{"12345_20240314_0905_001_T.pdf", "12345_20240314_0906_002_T.pdf"};
    const QStringList titrant{"12345_20240314_0907_001_S.pdf", "12345_20240314_0908_002_S.pdf"};
    for (const QString &name : titration)
        QVERIFY(putReport(local + "TitrationReport/", name, name.toUtf8()));
    for (const QString &name : titrant)
        QVERIFY(putReport(local + "StandardizationReport/", name, name.toUtf8()));
    for (const char *kind : {"Titration", "Standardization", "Calibration", "Measurement"})
        QVERIFY(QDir().mkpath(stick(QString("PyxenLine/%1Report").arg(kind))));
    const QByteArray swap = QFile::encodeName(stick("PyxenLine/.exchange"));
    const QByteArray folder = QFile::encodeName(stick("PyxenLine/StandardizationReport"));
    QCOMPARE(::symlink(QFile::encodeName(outside()).constData(), swap.constData()), 0);
    FolderHandle::setBeforeOpenForTests([this, swap, folder](const QString &path) {
        if (m_swaps == 0 && path.endsWith("/TitrationReport") && !path.startsWith(m_sandbox->path("/var"))) {
            QCOMPARE(::renameat2(AT_FDCWD, swap.constData(), AT_FDCWD, folder.constData(), RENAME_EXCHANGE), 0);
            ++m_swaps;
        }
    });
    ReportController *rc = DataManagerBase::dmPtr()->reportController();
    bool moved = true;
    QVERIFY(StickMount::run(m_rm->usbDisk, [&](bool) { moved = rc->moveReportsToUSB("All Logs"); }));
    QCOMPARE(m_swaps, 1);
    QCOMPARE(outsideEntries(), QStringList());
    QVERIFY(!moved);
    QCOMPARE(QDir(local + "StandardizationReport").entryList(QDir::Files), titrant);
    // What was moved lies whole in the stick's own folders.
    for (const QString &name : titration) {
        const bool here = QFile::exists(local + "TitrationReport/" + name);
        QCOMPARE(QFile::exists(stick("PyxenLine/TitrationReport/") + name), !here);
    }
}

// A report left under its name by a kill while it was written (empty, or a PDF cut short before
// its end mark) is never moved to the stick, where a whole report of the same name stays as it
// is; the next start clears it, and the temporary files a kill left, from the instrument.
void TstStickSwaps::unfinishedReportsNeverReachTheStick()
{
    const QString local = m_sandbox->path("/var/Vantrel/PyxenLine/TitrationReport/");
    const QString empty = "12345_20240314_0905_001_T.pdf";
    const QString cut = "12345_20240314_0905_002_T.pdf";
    const QString whole = "12345_20240314_0905_003_T.pdf";
    QVERIFY(putReport(stick("PyxenLine/TitrationReport/"), empty, "kept on the stick"));
    QVERIFY(putReport(local, whole, "whole"));
    for (const auto &[name, bytes] : {std::pair<QString, QByteArray>{empty, QByteArray()},
                                      {cut, QByteArray("%PDF-1.4\nhalf a page")},
                                      {"." + whole + ".part", QByteArray("%PDF-1.4\nhalf")}}) {
        QFile f(local + name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(bytes), bytes.size());
    }
    const QByteArray kept = [this, empty] {
        QFile f(stick("PyxenLine/TitrationReport/") + empty);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    ReportController *rc = DataManagerBase::dmPtr()->reportController();
    bool moved = false;
    QVERIFY(StickMount::run(m_rm->usbDisk, [&](bool) { moved = rc->moveReportsToUSB("Titration Log"); }));
    QVERIFY(moved);
    QCOMPARE(QDir(stick("PyxenLine/TitrationReport")).entryList(QDir::Files | QDir::Hidden), (QStringList{empty, whole}));
    QFile onStick(stick("PyxenLine/TitrationReport/") + empty);
    QVERIFY(onStick.open(QIODevice::ReadOnly));
    QCOMPARE(onStick.readAll(), kept);

    QCOMPARE(ReportController::clearUnfinishedReports(), 3);
    QCOMPARE(QDir(local).entryList(QDir::Files | QDir::Hidden), QStringList());
}


// The folder copy onto a tree that already holds a file of a name it copies: without overwrite
// the copy ends there with false and the file is kept; with it the file is replaced whole.
void TstStickSwaps::folderCopyOverAnExistingFile()
{
    const QString from = outside("copy-from/");
    const QString to = stick("copy-to/");
    QVERIFY(QDir().mkpath(from + "sub") && QDir().mkpath(to + "sub"));
    const auto put = [](const QString &path, const QByteArray &bytes) {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    };
    const auto read = [](const QString &path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    QVERIFY(put(from + "a.txt", "new a") && put(from + "sub/b.txt", "new b"));
    QVERIFY(put(to + "sub/b.txt", "old b"));

    QVERIFY(!UsbHandler::copyFolder(from, to, false));
    QCOMPARE(read(to + "sub/b.txt"), QByteArray("old b"));

    QVERIFY(UsbHandler::copyFolder(from, to, true));
    QCOMPARE(read(to + "a.txt"), QByteArray("new a"));
    QCOMPARE(read(to + "sub/b.txt"), QByteArray("new b"));
    QCOMPARE(QDir(to + "sub").entryList(QDir::Files | QDir::Hidden), QStringList{"b.txt"});
}

QTEST_GUILESS_MAIN(TstStickSwaps)
#include "tst_stickswaps.moc"
