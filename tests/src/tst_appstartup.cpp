#include "appstartup.h"
#include "calibrationlogmodel.h"
#include "cmdserialport.h"
#include "datamanagerbase.h"
#include "mspcontroller.h"
#include "titrationcontrollerbase.h"
#include "platformroot.h"
#include "ptyline.h"
#include "qmlerrorguard.h"
#include "sandboxfixture.h"
#include "setupmodel.h"
#include "beeper.h"

#include <QDeadlineTimer>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

class TestAppStartup : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void contextPropertiesAndWiring();
    void commandPortWiring();

private:
    SandboxFixture *m_sandbox = nullptr;
    PtyLine m_slave;   // the slave's end of its link
    PtyLine m_tool;    // a manufacturing tool on the command port
};

void TestAppStartup::initTestCase()
{
    QmlErrorGuard::install();
    m_sandbox = new SandboxFixture;
    QVERIFY(m_sandbox->isValid());
    QVERIFY(m_slave.open(PlatformRoot::path(QStringLiteral("/dev/ttymxc2"))));
    QVERIFY(m_tool.open(PlatformRoot::path(QStringLiteral("/dev/ttyMFG"))));
}

void TestAppStartup::contextPropertiesAndWiring()
{
    QTemporaryDir dir;
    const QString file = dir.filePath("window.qml");
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("import QtQuick 2.9\nimport QtQuick.Window 2.2\n"
                "Window {\n"
                "  visible: true; width: 64; height: 48\n"
                "  property var codes: []\n"
                "  property string seen: [typeof dm, typeof setup, typeof ls, typeof measurement,\n"
                "      typeof measurementTemp, typeof calibrationCycleModel, typeof measurementLogModel,\n"
                "      typeof calibrationLogModel].join(',')\n"
                "  function calibrationNotificationQmlSlot(etype) { codes = codes.concat([etype]) }\n"
                "}\n");
    }
    AppStartup startup;
    QVERIFY(startup.openDatabase());
    QQmlApplicationEngine engine;
    startup.showStartupScreen(engine);
    // The start-up screen is in the main window's engine, shown while the back end is built.
    QPointer<QQuickWindow> screen = engine.findChild<QQuickWindow *>(QStringLiteral("startupWindow"));
    QVERIFY(screen);
    QVERIFY(screen->isVisible());
    QVERIFY(engine.rootObjects().isEmpty());
    startup.createBackEnd();
    QVERIFY(startup.loadMainWindow(engine, QUrl::fromLocalFile(file)));
    startup.finish();
    QObject *window = startup.mainWindow();
    QVERIFY(window);
    QCOMPARE(engine.rootObjects(), QList<QObject *>({window}));
    // Off the screen as the main window loads, taken down once the main window has drawn.
    QVERIFY(!screen || !screen->isVisible());
    QTRY_VERIFY(!screen);
    QCOMPARE(window->property("seen").toString(),
             QString("object,object,object,object,object,object,object,object"));
    for (const QString &name : AppStartup::contextPropertyNames())
        QVERIFY2(engine.rootContext()->contextProperty(name).value<QObject *>(), qPrintable(name));
    for (const QString &name : AppStartup::pendingContextPropertyNames())
        QVERIFY(!AppStartup::contextPropertyNames().contains(name));
    QCOMPARE(AppStartup::contextPropertyNames().size() + AppStartup::pendingContextPropertyNames().size(), 21);

    // The settings' and the logs' notices reach the window's function.
    emit startup.dataManager()->setupModel()->notificationSignal(9);
    emit startup.calibrationLogModel()->notificationSignal(8);
    const QVariantList codes = window->property("codes").toList();
    QCOMPARE(codes, QVariantList({9, 8}));
    QVERIFY2(QmlErrorGuard::errors().isEmpty(), qPrintable(QmlErrorGuard::errors().join('\n')));
    DataManagerBase::destroyInstance();
}

void TestAppStartup::commandPortWiring()
{
    AppStartup startup;
    QVERIFY(startup.openDatabase());
    startup.createBackEnd();
    mspController *link = mspController::mspcPtr();
    QVERIFY(startup.commandPort());

    // The open command port stops acquisition.
    QTRY_COMPARE_WITH_TIMEOUT(link->daqState(), int(mspController::DaqStopped), 20000);
    QVERIFY(startup.commandPort()->isOpen());

    // A line for the slave goes out on the slave's link with the link's own line end. The
    // application goes on with its own commands meanwhile (this slave never answers them), so
    // they may come before it, never in it.
    m_slave.received();
    QVERIFY(m_tool.send("VG\r"));
    QByteArrayList ownCommands;
    QDeadlineTimer deadline(20000);
    QByteArray line;
    while (!deadline.hasExpired()) {
        line = m_slave.receivedUntil("\r\n", int(std::max<qint64>(deadline.remainingTime(), 1)));
        if (line == "VG\r" || line.startsWith("<timed out>"))
            break;
        QVERIFY2(!line.contains("VG"), line.constData());
        ownCommands.append(line);
    }
    QVERIFY2(line == "VG\r", qPrintable(QString("%1 after %2").arg(QString(line), QString(ownCommands.join(" | ")))));

    // What the slave sends is mirrored to the tool.
    m_tool.received();
    QVERIFY(m_slave.send("BBG,10\r"));
    QCOMPARE(m_tool.receivedUntil("\r"), QByteArray("BBG,10"));

    // "daq on" from the tool restarts acquisition; the node going away does too.
    QVERIFY(m_tool.send("daq off\r"));
    QVERIFY(m_tool.send("daq on\r"));
    QTRY_COMPARE_WITH_TIMEOUT(link->daqState(), int(mspController::DaqRunning), 20000);
    QVERIFY(m_tool.send("daq\r"));
    QTRY_COMPARE_WITH_TIMEOUT(link->daqState(), int(mspController::DaqStopped), 20000);
    m_tool.unlink();
    QTRY_COMPARE_WITH_TIMEOUT(link->daqState(), int(mspController::DaqRunning), 20000);
    QVERIFY(!startup.commandPort()->isOpen());

    // The end of a titration reaches the beeper.
    QVERIFY(QDir().mkpath(PlatformRoot::path(QStringLiteral("/sys/class/pwm/pwmchip0")) + "/pwm0"));
    SetupModel *setup = startup.dataManager()->setupModel();
    setup->setInstrumentName("Bench");
    setup->setTitrationCycleCompleteNotification(true);
    emit startup.titrationController()->titrationNotification(false);
    QFile enable(PlatformRoot::path(QStringLiteral("/sys/class/pwm/pwmchip0")) + "/pwm0/enable");
    QVERIFY(enable.open(QIODevice::ReadOnly));
    QCOMPARE(enable.readAll().trimmed(), QByteArray("1"));
    DataManagerBase::destroyInstance();
}

QTEST_MAIN(TestAppStartup)
#include "tst_appstartup.moc"
