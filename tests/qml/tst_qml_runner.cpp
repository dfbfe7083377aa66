// The Qt Quick Test runner: builds the back end in a fresh sandbox root, as far as the
// application's start-up goes, and gives every QML test file the pages' context properties.
// Test files are the runner's tests/qml folder by default, or any file or folder given with
// -input. A QML error ("ReferenceError", "TypeError", ...) fails the run.
#include "appstartup.h"
#include "qmlerrorguard.h"
#include "sandboxfixture.h"

#include <QApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

#include <cstdio>

class RunnerSetup : public QObject
{
    Q_OBJECT
public:
    explicit RunnerSetup(AppStartup *startup) : m_startup(startup) {}

public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        m_startup->setContextProperties(engine->rootContext());
    }

private:
    AppStartup *m_startup;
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
    AppStartup::selectStyle();
    AppStartup startup;
    startup.openDatabase();
    startup.createBackEnd();

    RunnerSetup setup(&startup);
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
