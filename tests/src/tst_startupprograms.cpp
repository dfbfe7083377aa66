// The programs a start runs by itself (the bare mount point made read-only, the USB gadget
// network, the OSTree hash) run once: offscreen, and on an X display, where the main window's
// frames are swapped on the render thread and reach the start-up as queued calls.
#include "programrun.h"
#include "sandboxfixture.h"

#include <QFile>
#include <QProcess>
#include <QtTest>

#include <sys/stat.h>

class TestStartupPrograms : public QObject
{
    Q_OBJECT
private slots:
    void runOnce_data();
    void runOnce();
};

void TestStartupPrograms::runOnce_data()
{
    QTest::addColumn<QString>("platform");
    QTest::newRow("offscreen") << QStringLiteral("offscreen");
    QTest::newRow("display") << QStringLiteral("xcb");
}

static bool recorded(const SandboxFixture &sandbox, const QString &name)
{
    for (const QStringList &call : sandbox.recordedCommands())
        if (call.value(0) == name)
            return true;
    return false;
}

void TestStartupPrograms::runOnce()
{
    QFETCH(QString, platform);
    if (platform == QLatin1String("xcb") && qEnvironmentVariableIsEmpty("DISPLAY"))
        QSKIP("no X display (the test runs under xvfb-run)");
    SandboxFixture sandbox;
    QVERIFY(sandbox.isValid());
    QProcess program;
    QVERIFY(ProgramRun::start(program, QStringLiteral(VANTREL_PROGRAM), sandbox, platform));
    // The hash is asked for last.
    QTRY_VERIFY2_WITH_TIMEOUT(recorded(sandbox, "ostree"), qPrintable(program.readAll()), 60000);
    // A stick put in now is mounted through the same queue, behind whatever the start queued:
    // once its mount has run, so has every program of the start.
    QCOMPARE(mkfifo(QFile::encodeName(sandbox.path("/dev/sda1")).constData(), 0600), 0);
    QTRY_VERIFY2_WITH_TIMEOUT(recorded(sandbox, "mount"), qPrintable(program.readAll()), 60000);
    ProgramRun::stop(program);

    QList<QStringList> calls;
    for (const QStringList &call : sandbox.recordedCommands()) {
        if (call.value(0) == QLatin1String("mount"))
            break;
        calls << call;
    }
    const QList<QStringList> once = {
        {"chmod", "444", "--", sandbox.path("/media/usb")},
        {"connmanctl", "enable", "gadget"},
        {"ostree", "rev-parse", "qt-os:linux/qt"},
    };
    QCOMPARE(calls, once);
}

QTEST_GUILESS_MAIN(TestStartupPrograms)
#include "tst_startupprograms.moc"
