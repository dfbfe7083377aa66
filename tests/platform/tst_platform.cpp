#include "clock.h"
#include "commandrunner.h"
#include "platformroot.h"
#include "sandboxfixture.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <QtTest>

#include <csignal>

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
    void programStartingAtItsLimit();
    void programThatOutlivesItsKill();
    void urgentProgramWaitsForNone();

private:
    static void standIn(const SandboxFixture &sandbox, const QString &name, const QByteArray &script);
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

// A stand-in of the sandbox replaced by a script of the test's own.
void TestPlatform::standIn(const SandboxFixture &sandbox, const QString &name, const QByteArray &script)
{
    const QString path = sandbox.root() + "/bin/" + name;
    QFile::remove(path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n" + script + "\n");
    file.close();
    QVERIFY(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
}

// A limit of 0 ms comes while the program is still starting (its exec not yet told): it is
// killed all the same, not left to run its minute unlimited.
void TestPlatform::programStartingAtItsLimit()
{
    SandboxFixture sandbox;
    standIn(sandbox, "mount", "exec sleep 60");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("CommandRunner: \"mount\" did not end within 0 ms"));
    bool delivered = false;
    CommandRunner::Result result;
    CommandRunner::queue("mount", {"/dev/sda1", "/media/usb"}, 0, this, [&](const CommandRunner::Result &r) {
        delivered = true;
        result = r;
    });
    QTRY_VERIFY_WITH_TIMEOUT(delivered, 20000);
    QVERIFY(result.timedOut);
    QVERIFY(!result.ok());
}

// A mount stuck in the kernel outlives SIGKILL. No process can be made to do that here, so the
// queue's kill is withheld (its seam for tests): the stand-in then goes on running past its
// kill exactly as such a mount would. The job is delivered as timed out once the short grace
// after the kill is over, the programs queued behind it run, and the program, once it ends at
// last, is reaped and let go without anything waiting for it.
void TestPlatform::programThatOutlivesItsKill()
{
    SandboxFixture sandbox;
    standIn(sandbox, "mount", "exec sleep 60");
    QList<qint64> killed;
    CommandRunner::setKillForTests([&killed](QProcess *p) { killed << p->processId(); });
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("\"mount\" did not end within 300 ms"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("\"mount\" did not end after it was killed; given up"));
    QStringList delivered;
    CommandRunner::Result mount;
    CommandRunner::Result chmod;
    CommandRunner::queue("mount", {"/dev/sda1", "/media/usb"}, 300, this, [&](const CommandRunner::Result &r) {
        delivered << "mount";
        mount = r;
    });
    CommandRunner::queue("chmod", {"444", sandbox.root() + "/media/usb"}, 2000, this, [&](const CommandRunner::Result &r) {
        delivered << "chmod";
        chmod = r;
    });
    QTRY_COMPARE_WITH_TIMEOUT(delivered, (QStringList{"mount", "chmod"}), 20000);
    CommandRunner::setKillForTests({});
    QVERIFY(mount.timedOut);
    QVERIFY(!mount.ok());
    QVERIFY(chmod.ok());
    QCOMPARE(CommandRunner::queuedCount(), 0);
    QCOMPARE(killed.size(), 1);
    const pid_t stuck = pid_t(killed.first());
    QCOMPARE(::kill(stuck, 0), 0);   // still there when it was given up
    // The kernel lets it go at last: it is reaped (no zombie is left).
    QCOMPARE(::kill(stuck, SIGKILL), 0);
    QTRY_VERIFY_WITH_TIMEOUT(::kill(stuck, 0) != 0, 20000);
}

// A reboot the user asked for runs while a stick's mount hangs and more of the stick's programs
// wait behind it.
void TestPlatform::urgentProgramWaitsForNone()
{
    SandboxFixture sandbox;
    const QString pidFile = sandbox.root() + "/mount.pid";
    standIn(sandbox, "mount", "echo $$ > '" + QFile::encodeName(pidFile) + "'; exec sleep 60");
    QStringList delivered;
    CommandRunner::queue("mount", {"/dev/sda1", "/media/usb"}, 30000, this,
                         [&](const CommandRunner::Result &) { delivered << "mount"; });
    CommandRunner::queue("chmod", {"444", sandbox.root() + "/media/usb"}, 2000, this,
                         [&](const CommandRunner::Result &) { delivered << "chmod"; });
    CommandRunner::Result reboot;
    CommandRunner::queueUrgent("/sbin/reboot", {}, 30000, this, [&](const CommandRunner::Result &r) {
        delivered << "reboot";
        reboot = r;
    });
    QTRY_COMPARE_WITH_TIMEOUT(delivered, QStringList{"reboot"}, 20000);
    QVERIFY(reboot.ok());
    QCOMPARE(CommandRunner::queuedCount(), 2);
    // The mount ends (here by a kill of the test's own): the queue goes on in its order.
    QList<QStringList> calls = sandbox.recordedCommands();
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.first(), QStringList{"reboot"});
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(pidFile), 20000);
    QFile pid(pidFile);
    QVERIFY(pid.open(QIODevice::ReadOnly));
    QCOMPARE(::kill(pid_t(pid.readAll().trimmed().toLongLong()), SIGKILL), 0);
    QTRY_COMPARE_WITH_TIMEOUT(delivered, (QStringList{"reboot", "mount", "chmod"}), 20000);
}

QTEST_GUILESS_MAIN(TestPlatform)
#include "tst_platform.moc"
