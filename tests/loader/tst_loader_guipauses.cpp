// The loader's screen never waits for a program: with every stand-in taking a second, the look
// at the stick before the offer, the upgrade, a deployment with its reboot and the start-up
// scripts leave no pause of the event loop of about that length, and the programs still run
// in their order.
#include "loader.h"
#include "loadertestutil.h"
#include "pausewatch.h"
#include "resourcemanager.h"
#include "scriptrunner.h"
#include "softwareupdater.h"
#include "usbdisk.h"
#include "windows.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace LoaderTest;

class TestLoaderGuiPauses : public QObject
{
    Q_OBJECT

    SandboxFixture sb;
    QList<int> exits;
    QString stick() const { return sb.root() + QStringLiteral("/sticks/stick"); }

    QStringList commandNames() const
    {
        QStringList names;
        for (const QStringList &c : sb.recordedCommands())
            names << c.value(0) + (c.value(0) == QLatin1String("ostree") ? QLatin1Char(' ') + c.value(1) : QString());
        return names;
    }

    static QStringList texts(const QSignalSpy &spy)
    {
        QStringList out;
        for (const QList<QVariant> &a : spy)
            out.append(a.first().toString());
        return out;
    }

    static void checkPauses(PauseWatch &pauses)
    {
        pauses.stop();
        QVERIFY2(pauses.longestMs() < PauseWatch::LongestAllowedMs, qPrintable(QString::number(pauses.longestMs())));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(sb.isValid());
        useScriptedOstree(sb);
        scriptOstree(sb, QStringLiteral("rev-parse"), 0, QByteArray(64, '0') + "\n");
        QVERIFY(writeFile(sb.path(QStringLiteral("/opt/Vantrel/bin/Vantrel")), "ELF V3.4.0"));
        insertStick(sb);
        QCOMPARE(QProcess::execute(QStringLiteral(LOADER_TEST_DIR "/make-package.py"),
                                   {stick() + QStringLiteral("/pyxenLineQ5Updates_V3.5.0.swu"), "README.txt",
                                    "superblock_1_aaaaaaaa"}), 0);
        QVERIFY(writeFile(sb.root() + QStringLiteral("/standin/delay"), "1\n"));
        sb.clearRecordedCommands();
    }

    // The start: the loading screen is up and keeps animating while the mount point is made
    // read-only, the stick tested, its package listed, the notes read and the commits asked for.
    void startLooksAtTheStick()
    {
        LoadingScreen::animationStep = 0;
        LoadingScreen screen;
        screen.show();
        PauseWatch pauses;
        pauses.start();
        Loader *loader = Loader::loaderPtr();
        QStringList frames;
        QTimer frameLook;
        connect(&frameLook, &QTimer::timeout, this, [&]() {
            if (frames.isEmpty() || frames.last() != screen.ui->animationLabel->text())
                frames.append(screen.ui->animationLabel->text());
        });
        frameLook.start(50);
        QCOMPARE(answer([&](auto done) { loader->updatesAvailable(this, done); }), Yes);
        QVERIFY(SandboxFixture::waitForQueuedCommands(30000));
        checkPauses(pauses);
        QCOMPARE(commandNames(), (QStringList{"chmod", "ostree rev-parse", "mount", "umount", "chmod", "mount", "tar",
                                              "ostree rev-parse", "umount", "chmod", "mount", "tar", "ostree rev-parse"}));
        QCOMPARE(loader->availableVersion(), QStringLiteral("3.5.0"));
        QVERIFY(loader->getReadme().contains(QLatin1String("Release notes")));
        QVERIFY2(frames.size() >= 4, qPrintable(frames.join('|')));
    }

    // Upgrade: the superblock taken from the stick and applied as the window goes on showing the
    // steps (the signature cannot be checked in this sandbox, so the update fails there).
    void upgradeFromTheOffer()
    {
        MainWindow window;
        window.show();
        QSignalSpy done(Loader::loaderPtr(), &Loader::softwareUpdateCompleted);
        QSignalSpy status(Loader::loaderPtr(), &Loader::statusUpdate);
        QVERIFY(SandboxFixture::waitForQueuedCommands(10000));
        sb.clearRecordedCommands();
        PauseWatch pauses;
        pauses.start();
        QTest::mouseClick(window.ui->upgradeButton, Qt::LeftButton);
        QVERIFY(waitFor([&]() { return !done.isEmpty(); }, 30000));
        QVERIFY(SandboxFixture::waitForQueuedCommands(10000));
        checkPauses(pauses);
        QCOMPARE(done.first().first().toBool(), false);
        QCOMPARE(commandNames(), (QStringList{"tar", "ostree static-delta"}));
        const QStringList steps = texts(status);
        QVERIFY2(steps.indexOf(QStringLiteral("Extracting updates from USB.")) < steps.indexOf(QStringLiteral("Applying update 1 of 1")),
                 qPrintable(steps.join('|')));
        QVERIFY(steps.contains(QStringLiteral("System update failed.")));
    }

    // An applied commit waiting to be deployed: deployed, and the reboot asked for.
    void deploymentAndReboot()
    {
        QDir(stick()).removeRecursively();
        QDir().mkpath(stick());
        sb.clearRecordedCommands();
        PauseWatch pauses;
        pauses.start();
        SoftwareUpdater updater;
        QSignalSpy done(&updater, &SoftwareUpdater::softwareUpdateCompleted);
        QCOMPARE(answer([&](auto done) { updater.updatesAvailable(done); }), Yes);
        updater.updateSoftware();
        QVERIFY(waitFor([&]() { return !done.isEmpty(); }, 30000));
        QCOMPARE(done.first().first().toBool(), true);
        QVERIFY(SandboxFixture::waitForQueuedCommands(10000));
        checkPauses(pauses);
        const QStringList names = commandNames();
        QCOMPARE(names.mid(names.size() - 2), (QStringList{"ostree admin", "reboot"}));
    }

    // Remain: the loading screen, the scripts one after the other, then the end.
    void remainRunsTheScripts()
    {
        ScriptRunner::srPtr()->setExitHandler([this](int status) { exits.append(status); });
        for (const char *name : {"001_a.sh", "002_b.sh"}) {
            const QString path = sb.path(QStringLiteral("/opt/startup/")) + QLatin1String(name);
            QVERIFY(writeFile(path, "#!/bin/bash\nsleep 1\necho " + QByteArray(name) + " >> '" + sb.root().toUtf8() + "/ran.txt'\n"));
            QFile::setPermissions(path, QFile::Permissions(0x7755));
        }
        MainWindow window;
        window.show();
        QVERIFY(SandboxFixture::waitForQueuedCommands(10000));
        PauseWatch pauses;
        pauses.start();
        QTest::mouseClick(window.ui->skipButton, Qt::LeftButton);
        QVERIFY(window.loadingScreen()->isVisible());
        QVERIFY(waitFor([&]() { return !exits.isEmpty(); }, 30000));
        checkPauses(pauses);
        QCOMPARE(exits, QList<int>{0});
        QFile ran(sb.root() + QStringLiteral("/ran.txt"));
        QVERIFY(ran.open(QIODevice::ReadOnly));
        QCOMPARE(ran.readAll(), QByteArray("001_a.sh\n002_b.sh\n"));
    }
};

QTEST_MAIN(TestLoaderGuiPauses)
#include "tst_loader_guipauses.moc"
