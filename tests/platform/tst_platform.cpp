#include "clock.h"
#include "commandrunner.h"
#include "platformroot.h"
#include "sandboxfixture.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <QtTest>

class TestPlatform : public QObject
{
    Q_OBJECT
private slots:
    void pathsMapUnderTheRoot();
    void commandsRunRecordedStandIns();
    void unknownAndMissingProgramsAreRefused();
    void fileToolsStayInsideTheRoot();
    void clockCanBeFixed();
    void queuedProgramOfAHeldUpThread();
};

void TestPlatform::pathsMapUnderTheRoot()
{
    SandboxFixture sandbox;
    QVERIFY(sandbox.isValid());
    QCOMPARE(PlatformRoot::databaseFile(), sandbox.root() + "/var/VantrelDB");
    QCOMPARE(PlatformRoot::path("/dev/ttymxc2"), sandbox.root() + "/dev/ttymxc2");
    // Mapping is idempotent and reversible.
    QCOMPARE(PlatformRoot::path(PlatformRoot::path("/media/usb")), sandbox.root() + "/media/usb");
    QCOMPARE(PlatformRoot::instrumentPath(sandbox.root() + "/var/Vantrel/log"), QString("/var/Vantrel/log"));
    QCOMPARE(PlatformRoot::path("relative/file"), QString("relative/file"));
}

void TestPlatform::commandsRunRecordedStandIns()
{
    SandboxFixture sandbox;
    auto r = CommandRunner::run("systemctl", {"restart", "b2qt"});
    QVERIFY(r.ok());
    r = CommandRunner::run("date", {"-s", "21 Dec 2026 19:45:00"});
    QVERIFY(r.ok());
    r = CommandRunner::run("/sbin/reboot", {});
    QVERIFY(r.ok());
    const auto calls = sandbox.recordedCommands();
    QCOMPARE(calls.size(), 3);
    QCOMPARE(calls[0], QStringList({"systemctl", "restart", "b2qt"}));
    QCOMPARE(calls[1], QStringList({"date", "-s", "21 Dec 2026 19:45:00"}));
    QCOMPARE(calls[2], QStringList({"reboot"}));
    QFile clock(sandbox.root() + "/clock-set.txt");
    QVERIFY(clock.open(QIODevice::ReadOnly));
    QCOMPARE(clock.readAll().trimmed(), QByteArray("21 Dec 2026 19:45:00"));

    sandbox.setStandInAnswer("ostree", "abc123\n", 0);
    r = CommandRunner::run("ostree", {"rev-parse", "qt-os:linux/qt"});
    QCOMPARE(r.standardOutput, QByteArray("abc123\n"));
    sandbox.setStandInAnswer("mount", "", 32);
    QCOMPARE(CommandRunner::run("mount", {"/dev/sda1"}).exitCode, 32);
}

void TestPlatform::unknownAndMissingProgramsAreRefused()
{
    SandboxFixture sandbox;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("refused.*unknown program"));
    QVERIFY(!CommandRunner::run("shutdown", {"-h", "now"}).started);
    QFile::remove(sandbox.root() + "/bin/connmanctl");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("refused.*no stand-in"));
    QVERIFY(!CommandRunner::run("connmanctl", {"enable", "gadget"}).started);
    QVERIFY(sandbox.recordedCommands().isEmpty());
}

void TestPlatform::fileToolsStayInsideTheRoot()
{
    SandboxFixture sandbox;
    const QString inside = PlatformRoot::path("/var/Vantrel/newfolder");
    QVERIFY(CommandRunner::run("mkdir", {"-p", inside}).ok());
    QVERIFY(QFileInfo(inside).isDir());
    const auto outside = CommandRunner::run("rm", {"-rf", "/var/should-not-be-touched"});
    QVERIFY(outside.started);
    QCOMPARE(outside.exitCode, 126);
    QVERIFY(!CommandRunner::run("bash", {"-c", "echo hi"}).ok());
}

void TestPlatform::clockCanBeFixed()
{
    const QDateTime at(QDate(2026, 3, 4), QTime(19, 45, 0));
    Clock::setFixed(at);
    QCOMPARE(Clock::now(), at);
    QCOMPARE(Clock::today(), QDate(2026, 3, 4));
    Clock::clearFixed();
    QVERIFY(qAbs(Clock::now().secsTo(QDateTime::currentDateTime())) < 5);
}

// A thread held up past a program's limit (a long report on a slow board) does not take a
// program that ended within it for one that ran out of time.
void TestPlatform::queuedProgramOfAHeldUpThread()
{
    SandboxFixture sandbox;
    const int limitMs = 300;
    bool delivered = false;
    CommandRunner::Result result;
    CommandRunner::queue("systemctl", {"restart", "b2qt"}, limitMs, this, [&](const CommandRunner::Result &r) {
        delivered = true;
        result = r;
    });
    QCoreApplication::processEvents();   // the queue starts the program
    // Held up, without the event loop, until the program has run and its limit has passed.
    QElapsedTimer held;
    held.start();
    while (held.elapsed() < 5000 && (sandbox.recordedCommands().isEmpty() || held.elapsed() < 3 * limitMs))
        QThread::msleep(10);
    QVERIFY(!sandbox.recordedCommands().isEmpty());
    QTRY_VERIFY(delivered);
    QVERIFY(!result.timedOut);
    QCOMPARE(result.exitCode, 0);
}

QTEST_GUILESS_MAIN(TestPlatform)
#include "tst_platform.moc"
