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
#include "serialport.h"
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
    void queuedLinesWhenTheSlaveLinkGoes_data();
    void queuedLinesWhenTheSlaveLinkGoes();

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

    // A line the slave link refuses is answered on the port, and nothing of it goes: at its
    // zero byte the slave would have taken "BDS 5", a dose.
    m_slave.received();
    QVERIFY(m_tool.send(QByteArray("BDS 5\0" "0000\r", 11)));
    const QByteArray refused = m_tool.receivedUntil("ERROR zero byte inside the line: the slave would end the command there\r\n");
    QVERIFY2(!refused.startsWith("<timed out>"), refused.constData());
    QVERIFY(m_tool.send("VG\r"));
    const QByteArray after = m_slave.receivedUntil("VG\r");
    QVERIFY2(!after.startsWith("<timed out>") && !after.contains("BDS"), after.constData());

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

void TestAppStartup::queuedLinesWhenTheSlaveLinkGoes_data()
{
    QTest::addColumn<bool>("slaveTakesNoMore");
    // The lines wait for the line to carry the one before (a slow line: 1.2 s a line), or
    // behind the application's own bytes, which a slave that takes no more leaves unwritten.
    QTest::newRow("paced") << false;
    QTest::newRow("behind bytes the slave does not take") << true;
}

// A burst of lines for the slave sent just before the slave's link goes: every line reaches the
// slave or is answered on the port, by name, once.
void TestAppStartup::queuedLinesWhenTheSlaveLinkGoes()
{
    QFETCH(bool, slaveTakesNoMore);
    constexpr int Burst = 6;
    AppStartup startup;
    QVERIFY(startup.openDatabase());
    startup.createBackEnd();
    mspController *link = mspController::mspcPtr();
    // Both lines anew, once the ports have let go of what was there.
    m_slave.unlink();
    m_tool.unlink();
    QTRY_VERIFY_WITH_TIMEOUT(!link->port()->isOpen() && !startup.commandPort()->isOpen(), 20000);
    QVERIFY(m_slave.open(PlatformRoot::path(QStringLiteral("/dev/ttymxc2"))));
    QVERIFY(m_tool.open(PlatformRoot::path(QStringLiteral("/dev/ttyMFG"))));
    QTRY_VERIFY_WITH_TIMEOUT(link->port()->isOpen() && startup.commandPort()->isOpen(), 20000);
    QTRY_COMPARE_WITH_TIMEOUT(link->daqState(), int(mspController::DaqStopped), 20000);
    if (slaveTakesNoMore) {
        // The identity request, asked again each second of this silent slave, stays unwritten.
        QVERIFY(m_slave.holdOutput(true));
        QTRY_VERIFY_WITH_TIMEOUT(link->port()->port()->bytesToWrite() > 0, 20000);
    } else {
        link->port()->port()->setBaudRate(50);
    }
    m_slave.received();
    m_tool.received();
    QByteArray burst;
    for (int i = 1; i <= Burst; ++i)
        burst += "VG " + QByteArray::number(i) + "\r";
    QVERIFY(m_tool.send(burst));
    QTRY_VERIFY_WITH_TIMEOUT(link->msp->queuedRemoteLines() >= Burst - 1, 20000);
    m_slave.unlink();
    QTRY_VERIFY_WITH_TIMEOUT(!link->port()->isOpen(), 20000);
    QTRY_COMPARE(link->msp->queuedRemoteLines(), 0);
    const QByteArray sent = m_slave.received();
    QByteArray answers;
    const QByteArray refusal = "ERROR no slave link, not sent: VG ";
    QTRY_VERIFY2_WITH_TIMEOUT((answers += m_tool.received()).count(refusal) + sent.count("VG ") >= Burst,
                              qPrintable(QString("the slave got: %1; the tool got: %2").arg(QString(sent), QString(answers))), 20000);
    int answered = 0;
    for (int i = 1; i <= Burst; ++i) {
        const QByteArray line = "VG " + QByteArray::number(i);
        const int told = answers.count("ERROR no slave link, not sent: " + line + "\r\n");
        const bool went = sent.contains(line + "\r"); // with the link's own line end behind its own
        QVERIFY2(told + (went ? 1 : 0) == 1, qPrintable(QString("%1: answered %2 times, %3; the tool got: %4")
                                                            .arg(QString(line)).arg(told)
                                                            .arg(went ? "sent" : "not sent", QString(answers))));
        answered += told;
    }
    // Held behind the slave's unread bytes, none went.
    QVERIFY(answered >= (slaveTakesNoMore ? Burst : 1));
    if (slaveTakesNoMore)
        QVERIFY(m_slave.holdOutput(false));
    DataManagerBase::destroyInstance();
}

QTEST_MAIN(TestAppStartup)
#include "tst_appstartup.moc"
