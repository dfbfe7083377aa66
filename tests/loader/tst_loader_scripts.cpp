// The every-boot road: the start-up scripts in numeric order under the watchdog, and the
// loading screen's frames.
#include "loadertestutil.h"
#include "platformroot.h"
#include "scriptrunner.h"
#include "windows.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

using namespace LoaderTest;

// Writes small bash scripts into a sandboxed start-up folder, lets ScriptRunner work through them
// and compares the names they logged, in order, with the exit statuses the runner asked for.
// script() and run() carry that path: the one prepares a script that logs itself, the other swaps
// in an exit handler that collects statuses and then reads the log back. init() empties the folder
// and the log first, so cases don't see each other's scripts. The last cases start the built
// loader as a process of its own and step through the loading screen's frames, by hand and by its
// timer.
class TestLoaderScripts : public QObject
{
    Q_OBJECT

    SandboxFixture sb;
    QString runLog() const { return sb.root() + QStringLiteral("/ran.txt"); }
    QString folder() const { return sb.path(QStringLiteral("/opt/startup")); }

    // The name is logged before the body runs, so a script that fails or is killed still counts as
    // started. Qt's permission digits are hexadecimal and stand for owner, current user, group and
    // others: 0x7755 is what a shell calls 0755.
    void script(const QString &name, const QByteArray &body, QFile::Permissions mode = QFile::Permissions(0x7755))
    {
        const QString path = folder() + QLatin1Char('/') + name;
        writeFile(path, "#!/bin/bash\necho \"" + name.toUtf8() + "\" >> '" + runLog().toUtf8() + "'\n" + body);
        QFile::setPermissions(path, mode);
    }

    // Runs a fresh runner to its end; the exit statuses it asked for land in exits.
    QStringList run(QList<int> *exits, int limitMs = 20000)
    {
        ScriptRunner runner;
        // Set before the start, so that a request made while runStartupScripts() is still running
        // is caught too.
        runner.setExitHandler([exits](int status) { exits->append(status); });
        runner.runStartupScripts();
        // The result is not looked at: after a timeout exits stays empty, and the callers'
        // comparison with {0} fails.
        waitFor([exits]() { return !exits->isEmpty(); }, limitMs);
        QFile f(runLog());
        // When no script ran there is no log and the open fails; readAll() then gives nothing and
        // the list comes out empty, which the empty-folder case counts on.
        f.open(QIODevice::ReadOnly);
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private slots:
    // QtTest calls this before each test function and each data row, so a case that changes the
    // watchdog needs no clean-up of its own.
    void init()
    {
        QDir(folder()).removeRecursively();
        QDir().mkpath(folder());
        QFile::remove(runLog());
        qputenv("VANTREL_LOADER_WATCHDOG_MS", "400");
    }

    void numericOrderAndFilter()
    {
        script(QStringLiteral("010_b.sh"), "");
        script(QStringLiteral("002_a.sh"), "");
        script(QStringLiteral("abc_x.sh"), "");
        script(QStringLiteral("100_c.sh"), "");
        // Starts with a number but has two digits and two underscores: it must be missing from the
        // run, although compareNames() below still orders it as 12.
        script(QStringLiteral("12__x.sh"), "");
        script(QStringLiteral("005_b.sh"), "");
        script(QStringLiteral("005_a.sh"), "");
        QList<int> exits;
        const QStringList ran = run(&exits);
        QCOMPARE(ran, (QStringList{"002_a.sh", "005_a.sh", "005_b.sh", "010_b.sh", "100_c.sh"}));
        QCOMPARE(exits, QList<int>{0});
        // Each script is made owner-only before it starts.
        QCOMPARE(int(QFile::permissions(folder() + "/002_a.sh") & 0x0777), 0x0700);
        // The mask drops the owner digit and keeps user, group and others. A script the filter
        // leaves out keeps the mode it was written with.
        QCOMPARE(int(QFile::permissions(folder() + "/abc_x.sh") & 0x0777), 0x0755);
    }

    void compareNames_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("before");
        QTest::newRow("numbers") << "002_a.sh" << "010_b.sh" << true;
        // As text "100_c.sh" would come first, since '0' sorts before '2' in the second place; as
        // numbers 12 is less than 100.
        QTest::newRow("numeric not textual") << "12__x.sh" << "100_c.sh" << true;
        // Equal numbers are not "before" each other, so 005_a.sh running ahead of 005_b.sh in the
        // case above cannot come from this comparison.
        QTest::newRow("equal") << "005_a.sh" << "005_b.sh" << false;
        QTest::newRow("numbered first") << "100_c.sh" << "abc_x.sh" << true;
        QTest::newRow("unnumbered last") << "abc_x.sh" << "100_c.sh" << false;
    }
    void compareNames()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, before);
        QCOMPARE(ScriptRunner::compareNames(a, b), before);
    }

    void failingAndHangingScriptsDoNotStopTheRest()
    {
        script(QStringLiteral("001_fail.sh"), "exit 3\n");
        // Had it been left to finish, "finished" would stand in the log as an extra line and the
        // comparison of the list would fail.
        script(QStringLiteral("002_hang.sh"), "sleep 30\necho finished >> '" + runLog().toUtf8() + "'\n");
        script(QStringLiteral("003_last.sh"), "sleep 0.6\necho last-done >> '" + runLog().toUtf8() + "'\n");
        QList<int> exits;
        QElapsedTimer t;
        t.start();
        const QStringList ran = run(&exits);
        // The hanging one is killed at the (scaled) watchdog; the next one still runs to its own
        // end although it takes longer than the limit left over.
        QCOMPARE(ran, (QStringList{"001_fail.sh", "002_hang.sh", "003_last.sh"}));
        QCOMPARE(exits, QList<int>{0});
        // Well under the 30 seconds the script would sleep, so waiting it out cannot pass.
        QVERIFY2(t.elapsed() < 10000, "the watchdog did not cut the hanging script short");
    }

    void lastScriptKilledByWatchdogEndsOnce()
    {
        script(QStringLiteral("001_hang.sh"), "sleep 30\n");
        QList<int> exits;
        run(&exits);
        QTest::qWait(2500); // a second advance (watchdog and finish both) would exit again
        QCOMPARE(exits, QList<int>{0});
    }

    void scriptThatCannotStartFailsAtOnce()
    {
        // No interpreter: the start fails. The next script runs at once, not after the watchdog.
        qputenv("VANTREL_LOADER_WATCHDOG_MS", "60000");
        const QString broken = folder() + QStringLiteral("/001_broken.sh");
        // Written directly, as script() would put a working bash line first. It cannot log its
        // name, so only 002_next.sh is expected.
        writeFile(broken, "#!/nonexistent/interpreter\n");
        QFile::setPermissions(broken, QFile::Permissions(0x7755));
        script(QStringLiteral("002_next.sh"), "");
        QList<int> exits;
        QElapsedTimer t;
        t.start();
        const QStringList ran = run(&exits, 10000);
        QCOMPARE(ran, QStringList{"002_next.sh"});
        QCOMPARE(exits, QList<int>{0});
        // Far below the 60 second watchdog set above: only a runner that reacts to the failed
        // start itself gets here in time.
        QVERIFY(t.elapsed() < 8000);
    }

    void emptyOrUnnumberedFolderEndsAtOnce_data()
    {
        QTest::addColumn<bool>("withUnnumbered");
        QTest::newRow("empty") << false;
        QTest::newRow("only abc_x.sh") << true;
    }
    void emptyOrUnnumberedFolderEndsAtOnce()
    {
        QFETCH(bool, withUnnumbered);
        if (withUnnumbered)
            script(QStringLiteral("abc_x.sh"), "");
        QList<int> exits;
        // With nothing to run the exit must still be asked for, and within these two seconds.
        const QStringList ran = run(&exits, 2000);
        QVERIFY(ran.isEmpty());
        QCOMPARE(exits, QList<int>{0});
    }

    void watchdogScaledOnlyInSandbox()
    {
        qputenv("VANTREL_LOADER_WATCHDOG_MS", "400");
        QCOMPARE(ScriptRunner::watchdogLimit(), 400);
        const QByteArray root = qgetenv("VANTREL_SANDBOX_ROOT");
        qunsetenv("VANTREL_SANDBOX_ROOT");
        PlatformRoot::reload();
        // The 400 ms are still in the environment here; without a sandbox root they must be
        // ignored and the full ten minutes apply.
        const int onInstrument = ScriptRunner::watchdogLimit();
        qputenv("VANTREL_SANDBOX_ROOT", root);
        PlatformRoot::reload();
        // Compared only after the root is back: a failing QCOMPARE leaves the function at once,
        // and the later cases would otherwise run without their sandbox.
        QCOMPARE(onInstrument, 600000);
    }

    // The program itself on the every-boot road: no update, so the loading screen, the scripts
    // in order, and exit status 0 after the last one.
    void programRunsTheScriptsAndEnds_data()
    {
        QTest::addColumn<QString>("stickPackage");
        QTest::newRow("no stick") << QString();
        QTest::newRow("stick with an older package") << QStringLiteral("pyxenLineQ5Updates_V3.3.0.swu");
    }
    void programRunsTheScriptsAndEnds()
    {
        QFETCH(QString, stickPackage);
        // The installed version is read out of this file. 3.4.0 is newer than the 3.3.0 package,
        // so the second row finds a stick but no update.
        writeFile(sb.path(QStringLiteral("/opt/Vantrel/bin/Vantrel")), "ELF V3.4.0");
        if (!stickPackage.isEmpty()) {
            const QString stick = insertStick(sb);
            QCOMPARE(QProcess::execute(QStringLiteral(LOADER_TEST_DIR "/make-package.py"),
                                       {stick + QLatin1Char('/') + stickPackage, "README.txt", "superblock_1_aaaaaaaa"}), 0);
        }
        script(QStringLiteral("002_b.sh"), "");
        // The status 5 must neither stop 002_b.sh nor become the program's own exit status.
        script(QStringLiteral("001_a.sh"), "exit 5\n");
        // Drops what was recorded so far, as the check for "mount" below must see only this run.
        sb.clearRecordedCommands();
        QProcess loader;
        // A copy of the environment as it is now, so the child also gets the watchdog limit set in
        // init().
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        loader.setProcessEnvironment(env);
        loader.start(QStringLiteral(VANTREL_LOADER_EXECUTABLE), QStringList());
        QVERIFY(loader.waitForFinished(30000));
        const QByteArray log = loader.readAllStandardError();
        QCOMPARE(loader.exitStatus(), QProcess::NormalExit);
        QCOMPARE(loader.exitCode(), 0);
        QVERIFY2(log.contains("No updates found, running startup scripts."), log.constData());
        QFile f(runLog());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("001_a.sh\n002_b.sh\n"));
        // Without a stick nothing is mounted, whatever the repository holds.
        bool mounted = false;
        for (const QStringList &c : sb.recordedCommands())
            mounted = mounted || c.value(0) == QLatin1String("mount");
        QCOMPARE(mounted, !stickPackage.isEmpty());
        pullStick(sb);
    }

    void loadingScreenFrames()
    {
        {
        // The step is shared by all screens, so it is put back to 0 before each screen whose
        // frames are compared.
        LoadingScreen::animationStep = 0;
        LoadingScreen screen;
        QCOMPARE(screen.ui->animationLabel->text(), QStringLiteral("..."));
        QCOMPARE(screen.objectName(), QStringLiteral("Loading"));
        QCOMPARE(screen.size(), QSize(640, 480));
        const QStringList expected{"   ", ".  ", ".. ", "...", "   ", ".  "};
        QStringList seen;
        // update() is called directly and the loop never returns to the event loop, so the
        // screen's own timer cannot slip in a frame. Four frames make a round: the fifth is blank
        // again, like the first.
        for (int i = 0; i < expected.size(); ++i) {
            screen.update();
            seen.append(screen.ui->animationLabel->text());
        }
        QCOMPARE(seen, expected);
        }
        // The timer drives it once a second from construction on, shown or not.
        LoadingScreen::animationStep = 0;
        LoadingScreen timed;
        QElapsedTimer t;
        t.start();
        QVERIFY(waitFor([&]() { return timed.ui->animationLabel->text() != QLatin1String("..."); }, 3000));
        QCOMPARE(timed.ui->animationLabel->text(), QStringLiteral("   "));
        // Less than a full second, because the screen and its timer exist before t starts and Qt's
        // default timers may fire up to 5% early.
        QVERIFY(t.elapsed() >= 900);
        QVERIFY(waitFor([&]() { return timed.ui->animationLabel->text() == QLatin1String(".  "); }, 3000));
    }
};

QTEST_MAIN(TestLoaderScripts)
#include "tst_loader_scripts.moc"
