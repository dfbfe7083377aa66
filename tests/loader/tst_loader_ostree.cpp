// The update against a real OSTree repository built in the sandbox: an archive repository with
// three signed commits, static deltas in a package on the stick, and a device sysroot deployed
// from the first commit. The loader runs the real ostree tool and checks signatures through
// libostree.
#include "loader.h"
#include "loadertestutil.h"
#include "softwareupdater.h"
#include "windows.h"

#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <unistd.h>

using namespace LoaderTest;

class TestLoaderOstree : public QObject
{
    Q_OBJECT

    SandboxFixture sb;
    QStringList commits;
    bool boundReadOnly = false;

    QString stick() const { return sb.root() + QStringLiteral("/sticks/stick"); }
    QString repo() const { return sb.path(QStringLiteral("/sysroot/ostree/repo")); }
    QString sysroot() const { return sb.path(QStringLiteral("/sysroot")); }
    QString branch() const { return output(QStringLiteral("ostree"), {"rev-parse", "--repo=" + repo(), "qt-os:linux/qt"}); }
    QString adminStatus() const { return output(QStringLiteral("ostree"), {"admin", "status", "--sysroot=" + sysroot()}); }

    // Deployment checksums as `ostree admin status` lists them, the default first.
    QStringList deployments() const
    {
        QStringList out;
        for (const QString &line : adminStatus().split(QLatin1Char('\n'))) {
            const QStringList f = line.simplified().remove(QLatin1Char('*')).simplified().split(QLatin1Char(' '));
            if (f.size() == 2 && f.at(0) == QLatin1String("qt-os"))
                out.append(f.at(1).section(QLatin1Char('.'), 0, 0));
        }
        return out;
    }

    void releaseStick()
    {
        if (boundReadOnly)
            QProcess::execute(QStringLiteral("umount"), {stick()});
        boundReadOnly = false;
    }

    // As root in a private mount namespace the stick folder is bound read-only, so a write to
    // it really fails.
    void protectStick()
    {
        if (qgetenv("VANTREL_PRIVATE_MOUNTS") != "1" || geteuid() != 0)
            return;
        boundReadOnly = QProcess::execute(QStringLiteral("mount"), {"--bind", stick(), stick()}) == 0
                        && QProcess::execute(QStringLiteral("mount"), {"-o", "remount,ro,bind", stick()}) == 0;
    }

    bool buildFixture(const QByteArray &variant = {})
    {
        releaseStick();
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (!variant.isEmpty())
            env.insert(QString::fromLatin1(variant), QStringLiteral("1"));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(LOADER_TEST_DIR "/make-ostree-fixture.sh"), {sb.root()});
        p.waitForFinished(120000);
        const QByteArray err = p.readAllStandardError();
        commits = QString::fromLatin1(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        if (p.exitCode() != 0 || commits.size() != 3) {
            qWarning().noquote() << "fixture failed:" << err;
            return false;
        }
        protectStick();
        return true;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(sb.isValid());
        useRealOstree(sb);
        // The installed application is the real one built beside this test.
        const QString exe = sb.path(QStringLiteral("/opt/Vantrel/bin/Vantrel"));
        QFile::remove(exe);
        QVERIFY(QFile::copy(QStringLiteral(VANTREL_APP_EXECUTABLE), exe));
        insertStick(sb);
        QVERIFY(buildFixture());
    }

    void cleanupTestCase()
    {
        releaseStick();
        // Deployments are immutable: clear that so that the sandbox can go.
        QProcess::execute(QStringLiteral("chattr"), {"-R", "-i", sysroot()});
    }

    void stickIsReadOnly()
    {
        if (!boundReadOnly)
            QSKIP("needs root and a private mount namespace");
        QFile f(stick() + QStringLiteral("/written-by-loader"));
        QVERIFY(!f.open(QIODevice::WriteOnly));
    }

    void detection()
    {
        Loader *loader = Loader::loaderPtr();
        QCOMPARE(answer([&](auto done) { loader->updatesAvailable(this, done); }), Yes);
        QCOMPARE(loader->availableVersion(), QStringLiteral("3.5.0"));
        // Read from the real executable: its version is a plain 8-bit text.
        QCOMPARE(loader->currentVersion(), QStringLiteral("3.4.0"));
        QString hash = QStringLiteral("none yet");
        loader->askCurrentOstreeHash(this, [&hash](const QString &h) { hash = h; });
        QVERIFY(waitFor([&]() { return hash != QLatin1String("none yet"); }, 10000));
        QCOMPARE(hash, commits.at(0));
        const QList<QByteArray> expected{"superblock_1_" + commits.at(1).left(8).toLatin1(),
                                         "superblock_2_" + commits.at(2).left(8).toLatin1()};
        QCOMPARE(loader->availableSuperblocks(), expected);
        QVERIFY(loader->getReadme().contains(QLatin1String("Faster titrations")));
        // The device runs what its branch holds: nothing waits to be deployed.
        SoftwareUpdater fresh;
        QCOMPARE(answer([&](auto done) { fresh.deploymentRequired(done); }), No);
    }

    void fullSignedUpdate()
    {
        MainWindow window;
        Loader *loader = Loader::loaderPtr();
        QSignalSpy status(loader, &Loader::statusUpdate);
        QSignalSpy details(loader, &Loader::detailedStatusUpdate);
        QSignalSpy done(loader, &Loader::softwareUpdateCompleted);
        QCOMPARE(window.ui->upgradeButton->text(), QStringLiteral("Upgrade to 3.5.0"));
        QCOMPARE(window.ui->skipButton->text(), QStringLiteral("Remain at 3.4.0"));
        sb.clearRecordedCommands();
        QTest::mouseClick(window.ui->upgradeButton, Qt::LeftButton);
        QCOMPARE(window.ui->upgradeButton->text(), QStringLiteral("View Details"));
        QVERIFY(!window.ui->skipButton->isEnabled());
        QVERIFY(waitFor([&]() { return !callsOf(sb, QStringLiteral("reboot")).isEmpty() || !done.isEmpty(); }, 120000));
        QVERIFY(waitFor([&]() { return !callsOf(sb, QStringLiteral("reboot")).isEmpty(); }, 5000));
        QCOMPARE(done.size(), 1);
        QCOMPARE(done.first().first().toBool(), true);

        QStringList texts;
        for (const QList<QVariant> &a : status)
            texts.append(a.first().toString());
        const QStringList road{"Updating System", "Extracting updates from USB.", "Applying update 1 of 2",
                               "Checking superblock signature...", "Superblock was applied successfully.",
                               "Applying update 2 of 2", "Checking superblock signature...",
                               "Superblock was applied successfully.", "Deploying latest update.",
                               "Deploying new image.", "Rebooting System", "Rebooting System"};
        QCOMPARE(texts, road);
        QCOMPARE(details.first().first().toString(),
                 QStringLiteral("Applying superblock: superblock_1_") + commits.at(1).left(8));

        // ostree itself: the branch holds the third commit and that is the default deployment.
        QCOMPARE(branch(), commits.at(2));
        QCOMPARE(deployments(), (QStringList{commits.at(2), commits.at(0)}));
        // Asked afresh, nothing waits to be deployed. The first deployment reference a listing
        // gives is the rollback, which would have made a deployment "required" at every boot.
        SoftwareUpdater fresh;
        QCOMPARE(answer([&](auto done) { fresh.deploymentRequired(done); }), No);
        QStringList refs;
        for (const QString &r : output(QStringLiteral("ostree"), {"refs", "--repo=" + repo()}).split(QLatin1Char('\n')))
            if (r.contains(QLatin1String("ostree")))
                refs.append(r);
        QVERIFY(!refs.isEmpty());
        QCOMPARE(output(QStringLiteral("ostree"), {"rev-parse", "--repo=" + repo(), refs.first()}), commits.at(0));

        // The superblocks went into a fresh folder of their own, and nothing else did.
        const QDir work(sb.path(QStringLiteral("/var/Vantrel")));
        const QStringList folders = work.entryList({QStringLiteral("superblocks-*")}, QDir::Dirs);
        QCOMPARE(folders.size(), 1);
        QCOMPARE(QDir(work.filePath(folders.first())).entryList(QDir::Files | QDir::NoDotAndDotDot).size(), 2);
        QVERIFY(!work.exists(QStringLiteral("README.txt")));
    }

    void refusals_data()
    {
        QTest::addColumn<QByteArray>("variant");
        QTest::newRow("commit message forges a good signature") << QByteArray("FORGE");
        QTest::newRow("signed by a key the device does not trust") << QByteArray("UNTRUSTED");
    }
    void refusals()
    {
        QFETCH(QByteArray, variant);
        QVERIFY(buildFixture(variant));
        if (variant == "FORGE")
            QVERIFY(output(QStringLiteral("ostree"), {"log", "--repo=" + sb.root() + "/fixture/build", "linux/qt"})
                        .contains(QLatin1String("Good signature from")));
        SoftwareUpdater updater;
        QSignalSpy status(&updater, &SoftwareUpdater::statusUpdate);
        QSignalSpy done(&updater, &SoftwareUpdater::softwareUpdateCompleted);
        QCOMPARE(answer([&](auto done) { updater.updatesAvailable(done); }), Yes);
        sb.clearRecordedCommands();
        updater.updateSoftware();
        QVERIFY(waitFor([&]() { return !done.isEmpty(); }, 120000));
        QCOMPARE(done.first().first().toBool(), false);
        QStringList texts;
        for (const QList<QVariant> &a : status)
            texts.append(a.first().toString());
        QVERIFY2(texts.contains(QStringLiteral("Superblock application failed.  Exiting.")), qPrintable(texts.join('|')));
        QCOMPARE(texts.last(), QStringLiteral("System update failed."));
        // The first (good) step was applied, the second refused: the branch never moved.
        QCOMPARE(texts.count(QStringLiteral("Superblock was applied successfully.")), 1);
        QCOMPARE(branch(), commits.at(0));
        QCOMPARE(deployments(), QStringList{commits.at(0)});
        QVERIFY(callsOf(sb, QStringLiteral("reboot")).isEmpty());
        for (const QStringList &c : callsOf(sb, QStringLiteral("ostree")))
            QVERIFY(!c.contains(QStringLiteral("reset")));
    }
};

QTEST_MAIN(TestLoaderOstree)
#include "tst_loader_ostree.moc"
