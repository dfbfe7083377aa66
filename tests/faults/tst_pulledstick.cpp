// A stick pulled in the middle of an export or an import: its folder and device node go while
// the files are written or read. The call ends (no hang, no crash), nothing stored changes,
// and the next stick works: a full export of whole files, a full import.
#include "databaseconnection.h"
#include "datamanagerbase.h"
#include "methodmodel.h"
#include "resourcemanager.h"
#include "sandboxfixture.h"
#include "usb.h"

#include <QDir>
#include <QDirIterator>
#include <QJsonDocument>
#include <QJsonObject>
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

private:
    void plugIn(const QString &stick);
    // Pulls the stick after `us` microseconds, from another thread, while the caller works.
    std::thread pullAfter(int us);
    void verifyWholeExport(const QString &stick);
    static int storedMethods();

    std::unique_ptr<SandboxFixture> m_sandbox;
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
}

void TstPulledStick::init()
{
    QFile::remove(m_sandbox->path("/dev/sda1"));
    m_rm->usb->usbDevChanged();
    QDir(m_sandbox->path("/sticks")).removeRecursively();
    QFile::remove(m_sandbox->root() + "/standin/stick");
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
    const int result = m_rm->methodExport();
    pull.join();
    QVERIFY(result == 0 || result == 1);
    QCOMPARE(storedMethods(), m_methods);
    // The next stick gets every method, each file whole.
    m_rm->usb->usbDevChanged();
    plugIn("second");
    QCOMPARE(m_rm->methodExport(), 1);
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
    QCOMPARE(m_rm->methodExport(), 1);
    std::thread pull = pullAfter(us);
    m_rm->methodImport();
    pull.join();
    // Read into the list only: nothing is installed, nothing stored changes.
    QCOMPARE(storedMethods(), m_methods);
    QVERIFY(m_method->importedMethodCount() <= m_methods);
    // The next stick is read whole.
    m_rm->usb->usbDevChanged();
    plugIn("second");
    QCOMPARE(m_rm->methodExport(), 1);
    QVERIFY(m_rm->methodImport());
    QCOMPARE(m_method->importedMethodCount(), m_methods);
    QCOMPARE(storedMethods(), m_methods);
}

QTEST_GUILESS_MAIN(TstPulledStick)
#include "tst_pulledstick.moc"
