// The Qt Quick Test runner: builds the back end in a fresh sandbox root, as far as the
// application's start-up goes, and gives every QML test file the pages' context properties.
// Test files are the runner's tests/qml folder by default, or any file or folder given with
// -input. A QML error ("ReferenceError", "TypeError", ...) fails the run.
// With VANTREL_QML_SIMULATOR set (the simulator's arguments, separated by "|"), the simulated
// slave runs on the sandbox's slave device before the back end is built, so that the test
// files can titrate, calibrate and measure through "tc" and "mc"; VANTREL_QML_SIMULATOR_CONTROL
// holds control commands (separated by "|") sent to it once it runs. "testDriver" gives the
// files X clicks and key presses (under xvfb-run), window pictures, the sandbox root and the
// simulator's control channel and transcript.
#include "appstartup.h"
#include "qmlerrorguard.h"
#include "sandboxfixture.h"
#include "slavesimharness.h"
#include "testdriver.h"

#include <QApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

#include <cstdio>
#include <memory>

class RunnerSetup : public QObject
{
    Q_OBJECT
public:
    RunnerSetup(AppStartup *startup, TestDriver *driver) : m_startup(startup), m_driver(driver) {}

public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        m_startup->setContextProperties(engine->rootContext());
        engine->rootContext()->setContextProperty(QStringLiteral("testDriver"), m_driver);
    }

private:
    AppStartup *m_startup;
    TestDriver *m_driver;
};

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    QmlErrorGuard::install();
    AppStartup::prepareProcess();
    QApplication app(argc, argv); // QtCharts needs the widgets application

    SandboxFixture sandbox;
    if (!sandbox.isValid()) {
        fprintf(stderr, "tst_qml: no sandbox root\n");
        return 2;
    }
    std::unique_ptr<SlaveSimHarness> simulator;
    if (qEnvironmentVariableIsSet("VANTREL_QML_SIMULATOR")) {
        simulator = std::make_unique<SlaveSimHarness>(sandbox.root());
        const QStringList arguments =
            QString::fromLocal8Bit(qgetenv("VANTREL_QML_SIMULATOR")).split(QLatin1Char('|'), Qt::SkipEmptyParts);
        if (!simulator->start(arguments)) {
            fprintf(stderr, "tst_qml: the simulated slave did not start\n");
            return 2;
        }
        const QStringList controls = QString::fromLocal8Bit(qgetenv("VANTREL_QML_SIMULATOR_CONTROL"))
                                         .split(QLatin1Char('|'), Qt::SkipEmptyParts);
        for (const QString &command : controls) {
            const QString reply = simulator->control(command);
            if (!reply.startsWith(QLatin1String("OK"))) {
                fprintf(stderr, "tst_qml: simulator control \"%s\": %s\n", qPrintable(command), qPrintable(reply));
                return 2;
            }
        }
    }
    AppStartup::selectStyle();
    AppStartup startup;
    startup.openDatabase();
    startup.createBackEnd();

    TestDriver driver(sandbox.root(), simulator.get());
    driver.setMainWindowConnector([&startup](QObject *window) { startup.connectMainWindow(window); });
    RunnerSetup setup(&startup, &driver);
    int rc = quick_test_main_with_setup(argc, argv, "vantrel_qml", QUICK_TEST_SOURCE_DIR, &setup);
    const QStringList errors = QmlErrorGuard::errors();
    if (!errors.isEmpty()) {
        fprintf(stderr, "tst_qml: %d QML error(s):\n", int(errors.size()));
        for (const QString &e : errors)
            fprintf(stderr, "  %s\n", qPrintable(e));
        if (rc == 0)
            rc = 1;
    }
    return rc;
}

#include "tst_qml_runner.moc"
