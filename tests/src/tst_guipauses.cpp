// The GUI thread never waits for an external program: with every stand-in taking a second,
// a start, a stick's plug and pull, the database copy, the method export, import and report and
// a screenshot leave no pause of the event loop of about that length, and the programs still
// run, and answer, in their order.
#include "appstartup.h"
#include "datamanagerbase.h"
#include "pausewatch.h"
#include "platformroot.h"
#include "qmlerrorguard.h"
#include "reportcontroller.h"
#include "resourcemanager.h"
#include "sandboxfixture.h"
#include "sysinfomodel.h"
#include "usb.h"
#include "usbdisk.h"

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickWindow>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

// What a page's function given to rm.withStick() answers.
class Answer : public QObject
{
    Q_OBJECT
public:
    QVariant value;
    bool given = false;
    Q_INVOKABLE void give(const QVariant &v)
    {
        value = v;
        given = true;
    }
};

class TstGuiPauses : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void startRunsItsProgramsAfterTheFirstFrame();
    void stickPlugAndPull();
    void exportToTheStick();
    void pagesReachTheStick_data();
    void pagesReachTheStick();

private:
    QStringList commandNames() const;
    void attachStick();
    QVariant evaluate(const QString &script, QQmlContext *context = nullptr);

    std::unique_ptr<SandboxFixture> m_sandbox;
    std::unique_ptr<AppStartup> m_startup;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QTemporaryDir m_dir;
    bool m_methodStored = false;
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

// A stick attached and its test over, the recorded programs cleared.
void TstGuiPauses::attachStick()
{
    ResourceManager *rm = ResourceManager::rmPtr();
    QVERIFY(QDir().mkpath(m_sandbox->root() + "/sticks/good"));
    if (!QFileInfo::exists(m_sandbox->path("/dev/sda1"))) {
        QSignalSpy tested(rm->usbDisk, &USBDisk::usbDiskStatusChanged);
        QCOMPARE(mkfifo(QFile::encodeName(m_sandbox->path("/dev/sda1")).constData(), 0600), 0);
        rm->usb->usbDevChanged();
        QTRY_COMPARE_WITH_TIMEOUT(tested.count(), 1, 20000);
    }
    QVERIFY(rm->usbIsReady());
    QVERIFY(SandboxFixture::waitForQueuedCommands());
    m_sandbox->clearRecordedCommands();
}

// A page's script, in the main window's context (its back-end names) or a context below it.
QVariant TstGuiPauses::evaluate(const QString &script, QQmlContext *context)
{
    QQmlExpression expression(context ? context : m_engine->rootContext(), nullptr, script);
    const QVariant result = expression.evaluate();
    if (expression.hasError())
        qWarning().noquote() << expression.error().toString();
    return result;
}

// The database copy to the stick: the mount it needs and the unmount after it are queued, the
// copy arrives whole, and the stick is left unmounted.
void TstGuiPauses::exportToTheStick()
{
    ResourceManager *rm = ResourceManager::rmPtr();
    attachStick();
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
        QSqlDatabase copy = QSqlDatabase::addDatabase("QSQLITE", "copyonstick");
        copy.setDatabaseName(m_sandbox->root() + "/sticks/good/PyxenLine/database_backup/VantrelDB");
        QVERIFY(copy.open());
        QSqlQuery check(copy);
        QVERIFY(check.exec("PRAGMA integrity_check") && check.next());
        QCOMPARE(check.value(0).toString(), QString("ok"));
        QVERIFY(check.exec("SELECT count(*) FROM sqlite_master") && check.next());
        QVERIFY(check.value(0).toInt() > 0);
    }
    QSqlDatabase::removeDatabase("copyonstick");
}

void TstGuiPauses::pagesReachTheStick_data()
{
    QTest::addColumn<QString>("call");     // what the page calls with the mount held
    QTest::addColumn<QVariant>("answer");  // what that call answers
    QTest::addColumn<QString>("file");     // the file it leaves on the stick (a wildcard)
    QTest::newRow("method export") << "rm.methodExport()" << QVariant(1) << "methods_backup/Alpha.json";
    QTest::newRow("method import") << "rm.methodImport() && method.importedMethodCount" << QVariant(1) << "";
    QTest::newRow("method report")
        << "reportController.methodTextReport(1, '{\"electrodeType\":\"pH\",\"resolution\":0.01}',"
           " '{\"titrantName\":\"NaOH\"}', '{}', '{}', '{}', '{\"1\":{\"heading\":\"Titrant Name\",\"index\":2,"
           "\"value\":\"titrantName\"}}', new Date(2024, 2, 14, 9, 5), 'Acid')"
        << QVariant(true) << "MethodReport/*_Acid_method.csv";
    QTest::newRow("screenshot") << "reportController.handleScreenShotImage()" << QVariant(true) << "Screenshots/*.jpg";
}

// The library's import and export, the method report and the screenshot go on once the stick's
// queued mount is in (rm.withStick), as the pages call them: no pause while its programs run, the
// mount and the unmount after it in their order, and the result as it was.
void TstGuiPauses::pagesReachTheStick()
{
    QFETCH(QString, call);
    QFETCH(QVariant, answer);
    QFETCH(QString, file);
    QVERIFY(m_engine && !m_engine->rootObjects().isEmpty());
    auto *window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().first());
    QVERIFY(window);
    DataManagerBase *dm = m_startup->dataManager();
    dm->reportController()->loadImageCapturingWindow(window);
    if (QTest::currentDataTag() == QLatin1String("screenshot")
        && evaluate("reportController.grabScreenShot()").toBool() != true)
        QSKIP("this platform gives no window pictures (the click path takes one under X)");
    if (!m_methodStored)
        QVERIFY(evaluate("method.saveMethodValues('Alpha', '')").toBool());
    m_methodStored = true;
    evaluate("reportController.isCSV = true");
    attachStick();
    PauseWatch pauses;
    pauses.start();
    Answer given;
    QQmlContext page(m_engine->rootContext());
    page.setContextProperty("answer", &given);
    evaluate("rm.withStick(null, function () { answer.give(" + call + ") })", &page);
    QVERIFY(!given.given);
    QTRY_VERIFY_WITH_TIMEOUT(given.given, 20000);
    QVERIFY(SandboxFixture::waitForQueuedCommands());
    pauses.stop();
    QCOMPARE(given.value.toString(), answer.toString());
    QCOMPARE(commandNames(), QStringList({"mount", "umount", "chmod"}));
    QVERIFY(!ResourceManager::rmPtr()->usbDisk->isMounted());
    QCOMPARE(ResourceManager::rmPtr()->usbDisk->openMounts(), 0);
    QVERIFY2(pauses.longestMs() < PauseWatch::LongestAllowedMs, qPrintable(QString::number(pauses.longestMs())));
    if (!file.isEmpty()) {
        const QFileInfo where(m_sandbox->root() + "/sticks/good/PyxenLine/" + file);
        QVERIFY2(!QDir(where.path()).entryList({where.fileName()}, QDir::Files).isEmpty(), qPrintable(file));
    }
    dm->reportController()->loadImageCapturingWindow(nullptr);
}

QTEST_MAIN(TstGuiPauses)
#include "tst_guipauses.moc"
