// The GUI thread never waits for an external program: with every stand-in taking a second,
// a start, a stick's plug and pull and an export to it leave no pause of the event loop of
// about that length, and the programs still run, and answer, in their order.
#include "appstartup.h"
#include "datamanagerbase.h"
#include "pausewatch.h"
#include "platformroot.h"
#include "qmlerrorguard.h"
#include "resourcemanager.h"
#include "sandboxfixture.h"
#include "sysinfomodel.h"
#include "usb.h"
#include "usbdisk.h"

#include <QQmlApplicationEngine>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

class TstGuiPauses : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void startRunsItsProgramsAfterTheFirstFrame();
    void stickPlugAndPull();
    void exportToTheStick();

private:
    QStringList commandNames() const;

    std::unique_ptr<SandboxFixture> m_sandbox;
    std::unique_ptr<AppStartup> m_startup;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QTemporaryDir m_dir;
};

void TstGuiPauses::initTestCase()
{
    QmlErrorGuard::install();
    m_sandbox = std::make_unique<SandboxFixture>();
    QVERIFY(m_sandbox->isValid());
    QFile delay(m_sandbox->root() + "/standin/delay");
    QVERIFY(delay.open(QIODevice::WriteOnly));
    delay.write("1\n");
}

QStringList TstGuiPauses::commandNames() const
{
    QStringList names;
    for (const QStringList &c : m_sandbox->recordedCommands())
        names << c.value(0);
    return names;
}

void TstGuiPauses::startRunsItsProgramsAfterTheFirstFrame()
{
    const QString file = m_dir.filePath("window.qml");
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("import QtQuick 2.9\nimport QtQuick.Window 2.2\n"
                "Window { width: 64; height: 48; visible: true }\n");
    }
    m_sandbox->setStandInAnswer("ostree", "0123abcd\n");
    m_sandbox->clearRecordedCommands();
    PauseWatch pauses;
    pauses.start();
    bool shown = false;
    // Each step from the event loop, as the program's own start runs them.
    QTimer::singleShot(0, this, [&] {
        m_startup = std::make_unique<AppStartup>();
        QVERIFY(m_startup->openDatabase());
        QTimer::singleShot(0, this, [&] {
            m_startup->createBackEnd();
            QTimer::singleShot(0, this, [&] {
                m_engine = std::make_unique<QQmlApplicationEngine>();
                QVERIFY(m_startup->loadMainWindow(*m_engine, QUrl::fromLocalFile(file)));
                m_startup->finish();
                shown = true;
            });
        });
    });
    QTRY_VERIFY_WITH_TIMEOUT(shown, 20000);
    SysInfoModel *info = m_startup->dataManager()->sysInfoModel();
    QTRY_COMPARE_WITH_TIMEOUT(info->osTreeHash(), QString("0123abcd"), 20000);
    QVERIFY(SandboxFixture::waitForQueuedCommands());
    pauses.stop();
    // The mount point made read-only, the gadget network for a computer on the device port,
    // the system image's hash: in that order, one after the other.
    QCOMPARE(commandNames(), QStringList({"chmod", "connmanctl", "ostree"}));
    QVERIFY2(pauses.longestMs() < PauseWatch::LongestAllowedMs, qPrintable(QString::number(pauses.longestMs())));
}

void TstGuiPauses::stickPlugAndPull()
{
    ResourceManager *rm = ResourceManager::rmPtr();
    QVERIFY(QDir().mkpath(m_sandbox->root() + "/sticks/good"));
    m_sandbox->clearRecordedCommands();
    PauseWatch pauses;
    pauses.start();
    QSignalSpy tested(rm->usbDisk, &USBDisk::usbDiskStatusChanged);
    QCOMPARE(mkfifo(QFile::encodeName(m_sandbox->path("/dev/sda1")).constData(), 0600), 0);
    rm->usb->usbDevChanged();
    QTRY_COMPARE_WITH_TIMEOUT(tested.count(), 1, 20000);
    QVERIFY(rm->usbIsReady());
    QVERIFY(!rm->usbDisk->isMounted());
    QCOMPARE(commandNames(), QStringList({"mount", "umount", "chmod"}));
    QVERIFY(QFile::remove(m_sandbox->path("/dev/sda1")));
    rm->usb->usbDevChanged();
    QVERIFY(!rm->usbIsReady());
    QVERIFY(SandboxFixture::waitForQueuedCommands());
    pauses.stop();
    QCOMPARE(commandNames(), QStringList({"mount", "umount", "chmod", "umount", "chmod"}));
    QVERIFY2(pauses.longestMs() < PauseWatch::LongestAllowedMs, qPrintable(QString::number(pauses.longestMs())));
}

// The database copy to the stick: the mount it needs and the unmount after it are queued, the
// copy arrives whole, and the stick is left unmounted.
void TstGuiPauses::exportToTheStick()
{
    ResourceManager *rm = ResourceManager::rmPtr();
    QVERIFY(QDir().mkpath(m_sandbox->root() + "/sticks/good"));
    QSignalSpy tested(rm->usbDisk, &USBDisk::usbDiskStatusChanged);
    QCOMPARE(mkfifo(QFile::encodeName(m_sandbox->path("/dev/sda1")).constData(), 0600), 0);
    rm->usb->usbDevChanged();
    QTRY_COMPARE_WITH_TIMEOUT(tested.count(), 1, 20000);
    QVERIFY(SandboxFixture::waitForQueuedCommands());
    m_sandbox->clearRecordedCommands();
    rm->setVersionStatusQml(QString());
    PauseWatch pauses;
    pauses.start();
    rm->copyDatabaseToUsb();
    QTRY_COMPARE_WITH_TIMEOUT(rm->versionStatusQml(), QString("Process Complete"), 20000);
    QVERIFY(SandboxFixture::waitForQueuedCommands());
    pauses.stop();
    QCOMPARE(commandNames(), QStringList({"mount", "umount", "chmod"}));
    QVERIFY(!rm->usbDisk->isMounted());
    QCOMPARE(rm->usbDisk->openMounts(), 0);
    QVERIFY2(pauses.longestMs() < PauseWatch::LongestAllowedMs, qPrintable(QString::number(pauses.longestMs())));
    {
        QSqlDatabase copy = QSqlDatabase::addDatabase("QSQLITE", "stickcopy");
        copy.setDatabaseName(m_sandbox->root() + "/sticks/good/PyxenLine/database_backup/VantrelDB");
        QVERIFY(copy.open());
        QSqlQuery check(copy);
        QVERIFY(check.exec("PRAGMA integrity_check") && check.next());
        QCOMPARE(check.value(0).toString(), QString("ok"));
        QVERIFY(check.exec("SELECT count(*) FROM sqlite_master") && check.next());
        QVERIFY(check.value(0).toInt() > 0);
    }
    QSqlDatabase::removeDatabase("stickcopy");
}

QTEST_MAIN(TstGuiPauses)
#include "tst_guipauses.moc"
