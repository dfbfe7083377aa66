// Failures of the update with a scripted ostree stand-in: hostile names on the stick and in the
// package, steps that fail or cannot start, a failed deployment, a pulled stick, and packages
// that are not offered.
#include "loader.h"
#include "loadertestutil.h"
#include "softwareupdater.h"
#include "windows.h"

#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace LoaderTest;

class TestLoaderFailures : public QObject
{
    Q_OBJECT

    SandboxFixture sb;
    // The folder that insertStick() creates, so files written here are what the mounted stick
    // shows.
    QString stick() const { return sb.root() + QStringLiteral("/sticks/stick"); }
    // The sandbox's /var/Vantrel, where the updater creates its superblocks- extraction folder.
    QString work() const { return sb.path(QStringLiteral("/var/Vantrel")); }

    // Empties the stick but leaves the device node /dev/sda1 alone, so a stick that was pulled
    // needs insertStick() as well.
    void clearStick()
    {
        QDir(stick()).removeRecursively();
        // removeRecursively() deletes the folder itself too, so it has to be created again before
        // a test writes into it.
        QDir().mkpath(stick());
    }

    // Builds a package on the stick through the script, the target path first and the members
    // after it. A failed QCOMPARE here records the failure but returns from this helper alone; the
    // calling test runs on.
    void package(const QString &name, const QStringList &members)
    {
        QCOMPARE(QProcess::execute(QStringLiteral(LOADER_TEST_DIR "/make-package.py"),
                                   QStringList{stick() + QLatin1Char('/') + name} + members), 0);
    }

    // The first argument of each recorded emission, in order of emission, which is the message
    // text for the status signals.
    static QStringList texts(const QSignalSpy &spy)
    {
        QStringList out;
        for (const QList<QVariant> &a : spy)
            out.append(a.first().toString());
        return out;
    }

    // Sets what "ostree rev-parse" answers. An empty hash stands for a failing query: exit code 1
    // and no output. Otherwise the hash is printed with a newline and the exit code is 0.
    void currentCommit(const QByteArray &hash)
    {
        scriptOstree(sb, QStringLiteral("rev-parse"), hash.isEmpty() ? 1 : 0, hash.isEmpty() ? QByteArray() : hash + "\n");
    }

private slots:
    void initTestCase()
    {
        QVERIFY(sb.isValid());
        useScriptedOstree(sb);
        // The installed application, from which the current version 3.4.0 is read; the later
        // V9.9.9 must not win. The length 25 is given because the text holds NUL bytes that would
        // end it early. "\x7f" stands apart from "ELF" because E is a hex digit and would be drawn
        // into the escape.
        QVERIFY(writeFile(sb.path(QStringLiteral("/opt/Vantrel/bin/Vantrel")), QByteArray("\x7f" "ELF\0\0junk V3.4.0\0V9.9.9", 25)));
        insertStick(sb);
    }

    // First, because it works through the process-wide loader: an applied commit waits to be
    // deployed, the deployment fails, and a second Upgrade must not leave the window stuck.
    void failedDeploymentThenUpgradeAgain()
    {
        clearStick();
        currentCommit(QByteArray(64, 'a')); // the branch; the sandbox has no deployment at all
        // Only the deploy step is scripted to fail.
        scriptOstree(sb, QStringLiteral("admin-deploy"), 1);
        Loader *loader = Loader::loaderPtr();
        // The stick is empty, so this Yes comes from the applied commit that still waits for its
        // deployment.
        QCOMPARE(answer([&](auto done) { loader->updatesAvailable(this, done); }), Yes);
        MainWindow window;
        // No package was found, so no version follows the words on the button.
        QCOMPARE(window.ui->upgradeButton->text(), QStringLiteral("Upgrade to "));
        QSignalSpy done(loader, &Loader::softwareUpdateCompleted);
        QSignalSpy status(loader, &Loader::statusUpdate);
        // The spies collect over both presses, so completion is awaited by count and the newest
        // entry is compared: one emission after the first press, two after the second.
        for (int attempt = 1; attempt <= 2; ++attempt) {
            QTest::mouseClick(window.ui->upgradeButton, Qt::LeftButton);
            QVERIFY(waitFor([&]() { return done.size() == attempt; }, 10000));
            QCOMPARE(done.last().first().toBool(), false);
            QCOMPARE(texts(status).last(), QStringLiteral("System update failed."));
            // The window must be usable again after a failure: the user can skip, or press Upgrade
            // once more.
            QVERIFY(window.ui->skipButton->isEnabled());
            QCOMPARE(window.ui->upgradeButton->text(), QStringLiteral("Upgrade to "));
        }
        QVERIFY(texts(status).contains(QStringLiteral("Deploying update.  This will take several minutes.")));
        int deploys = 0;
        // value() gives an empty string when a call has fewer arguments, so short ostree calls
        // count as 0 instead of asserting.
        for (const QStringList &c : callsOf(sb, QStringLiteral("ostree")))
            deploys += c.value(1) == QLatin1String("admin") && c.value(2) == QLatin1String("deploy");
        QCOMPARE(deploys, 1); // the second press has nothing to deploy and says so
    }

    void hostileNamesArePassedOver()
    {
        clearStick();
        // This commit matches no member's hash, so no superblock is dropped as already applied and
        // the list below shows the name and type checks alone.
        currentCommit(QByteArray(64, '0'));
        // A stick file name that would add a tar option, and a package whose members try to
        // leave the folder, to be links, to be options or to be something else.
        QVERIFY(writeFile(stick() + QStringLiteral("/pyxenLineQ5Updates_V9.9.9 --checkpoint=1 --checkpoint-action=exec=touch PWNED.swu"), "x"));
        package(QStringLiteral("pyxenLineQ5Updates_V3.5.0.swu"),
                {"README.txt", "superblock_1_aaaaaaaa", "superblock_2_bbbbbbbb=>/etc/passwd", "superblock_3_cccccccc",
                 "../superblock_5_eeeeeeee", "sub/superblock_6_ffffffff", "--to-command=touch PWNED", "superblock_7_1234567/",
                 "superblock_8_123456789", "evil.sh"});
        SoftwareUpdater updater;
        QCOMPARE(answer([&](auto done) { updater.checkUSBForUpdates(done); }), Yes);
        QCOMPARE(updater.availableVersion(), QStringLiteral("3.5.0"));
        // Left out are the link (2), the path that climbs out (5), the one in a subfolder (6), the
        // folder (7), number 8 and the names that are no superblocks. The two good members keep
        // their order.
        QCOMPARE(updater.superblocks(), (QList<QByteArray>{"superblock_1_aaaaaaaa", "superblock_3_cccccccc"}));
        for (const QStringList &c : callsOf(sb, QStringLiteral("tar")))
            QVERIFY2(!c.join(' ').contains(QLatin1String("checkpoint")), qPrintable(c.join(' ')));

        // Only the validated members, as plain files, into a fresh folder of their own, with
        // the folder before the members.
        QSignalSpy done(&updater, &SoftwareUpdater::softwareUpdateCompleted);
        // Taken after the check and before the update, so a difference later on is the work of the
        // update itself.
        const QStringList before = QDir(work()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        // Forgets the tar calls of the check, so that the searches below see the calls of this
        // run.
        sb.clearRecordedCommands();
        QCOMPARE(answer([&](auto done) { updater.updatesAvailable(done); }), Yes);
        updater.updateSoftware();
        QVERIFY(waitFor([&]() { return !done.isEmpty(); }, 10000));
        const QString folder = updater.extractionFolder();
        QVERIFY(folder.startsWith(work() + QStringLiteral("/superblocks-")));
        // Hidden and System make the listing include dot files and special files such as FIFOs,
        // which would otherwise go unnoticed.
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden),
                 (QStringList{"superblock_1_aaaaaaaa", "superblock_3_cccccccc"}));
        for (const QString &f : QDir(folder).entryList(QDir::Files)) {
            const QFileInfo info(folder + QLatin1Char('/') + f);
            // Qt's permission digits are owner, user, group, other. The mask skips the user digit,
            // which describes the process running the test, and the rest must be 0x6000: read and
            // write for the owner, nothing for group or others.
            QCOMPARE(int(info.permissions() & 0x7077), int(QFile::ReadOwner | QFile::WriteOwner));
            // The files belong to whoever owns the extraction folder, not to an owner named in the
            // archive.
            QCOMPARE(info.ownerId(), QFileInfo(folder).ownerId());
        }
        QStringList after = QDir(work()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        // Apart from the new folder, the working folder must hold the same entries as before the
        // update.
        after.removeAll(QFileInfo(folder).fileName());
        QCOMPARE(after, before);
        QVERIFY(!QFile::exists(sb.root() + QStringLiteral("/PWNED")));
        QStringList extract;
        // Picks out the extracting call: -x without -O, since -O writes a member to standard
        // output instead of to a file.
        for (const QStringList &c : callsOf(sb, QStringLiteral("tar")))
            if (c.contains(QStringLiteral("-x")) && !c.contains(QStringLiteral("-O")))
                extract = c;
        // After "--" tar takes words as member names, so a -C placed there would no longer choose
        // the target folder.
        QVERIFY(extract.indexOf(QStringLiteral("-C")) < extract.indexOf(QStringLiteral("--")));
        QCOMPARE(extract.mid(extract.indexOf(QStringLiteral("--")) + 1), (QStringList{"superblock_1_aaaaaaaa", "superblock_3_cccccccc"}));
        // The applications name the extracted files after "--".
        const QList<QStringList> apply = callsOf(sb, QStringLiteral("ostree"));
        // Without this flag the loop would also pass if no delta had been applied at all.
        bool applied = false;
        for (const QStringList &c : apply)
            if (c.value(1) == QLatin1String("static-delta")) {
                applied = true;
                QCOMPARE(c.at(c.size() - 2), QStringLiteral("--"));
                // Every static-delta call has to name the first superblock, so a call for
                // superblock_3 would fail here.
                QCOMPARE(c.last(), folder + QStringLiteral("/superblock_1_aaaaaaaa"));
            }
        QVERIFY(applied);
    }

    void stepFailures_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("expectedDetail");
        QTest::newRow("delta not applied") << "apply" << "Ostree Update: Apply Delta failed with error code: 1";
        // A program that cannot start is reported as -1, apart from the exit code 1 of one that
        // ran and failed.
        QTest::newRow("ostree cannot start") << "nostart" << "Ostree Update: Apply Delta failed with error code: -1";
        QTest::newRow("member missing from the package") << "missing" << "Failed to copy updates from USB.";
        QTest::newRow("stick pulled") << "pulled" << "Failed to copy updates from USB.";
        // This fault changes nothing in the setup: the delta applies with exit code 0 and the
        // chain has to end at the signature check. The empty detail makes the test look for the
        // status text instead.
        QTest::newRow("signature cannot be checked") << "verify" << "";
    }
    void stepFailures()
    {
        QFETCH(QString, fault);
        QFETCH(QString, expectedDetail);
        clearStick();
        // Earlier rows may have pulled the stick or replaced the ostree program, so both are put
        // back before this row.
        insertStick(sb);
        useScriptedOstree(sb);
        currentCommit(QByteArray(64, '0'));
        scriptOstree(sb, QStringLiteral("static-delta"), fault == QLatin1String("apply") ? 1 : 0);
        package(QStringLiteral("pyxenLineQ5Updates_V3.5.0.swu"), {"README.txt", "superblock_1_aaaaaaaa", "superblock_2_bbbbbbbb"});
        SoftwareUpdater updater;
        QSignalSpy done(&updater, &SoftwareUpdater::softwareUpdateCompleted);
        QSignalSpy status(&updater, &SoftwareUpdater::statusUpdate);
        QSignalSpy details(&updater, &SoftwareUpdater::detailedStatusUpdate);
        // The check passes while everything is still in order; the fault is made afterwards, so it
        // meets updateSoftware() and not the search for packages.
        QCOMPARE(answer([&](auto done) { updater.updatesAvailable(done); }), Yes);
        if (fault == QLatin1String("nostart")) {
            // bin/ostree is a link to the script in the test folder. Unless it is removed first,
            // the write below would go through the link and overwrite that script.
            QFile::remove(sb.root() + QStringLiteral("/bin/ostree"));
            // The file exists and is executable, but its interpreter does not exist, so starting
            // it fails.
            QVERIFY(writeFile(sb.root() + QStringLiteral("/bin/ostree"), "#!/nonexistent/interpreter\n"));
            QFile::setPermissions(sb.root() + QStringLiteral("/bin/ostree"), QFile::Permissions(0x7755));
        } else if (fault == QLatin1String("missing")) {
            package(QStringLiteral("pyxenLineQ5Updates_V3.5.0.swu"), {"README.txt", "superblock_2_bbbbbbbb"});
        } else if (fault == QLatin1String("pulled")) {
            // Both traces of the stick go, the device node and the files.
            pullStick(sb);
            QDir(stick()).removeRecursively();
        }
        QElapsedTimer t;
        t.start();
        updater.updateSoftware();
        QVERIFY(waitFor([&]() { return !done.isEmpty(); }, 10000));
        // Stricter than the 10 seconds of the wait: a chain that ends between 8 and 10 seconds
        // still fails the row.
        QVERIFY(t.elapsed() < 8000);
        QCOMPARE(done.size(), 1);
        QCOMPARE(done.first().first().toBool(), false);
        if (!expectedDetail.isEmpty())
            QVERIFY2(texts(details).contains(expectedDetail), qPrintable(texts(details).join('|')));
        else
            QVERIFY(texts(status).contains(QStringLiteral("Checking superblock signature...")));
        QVERIFY(!updater.superblocksExtracted());
        // A failed update may neither move the branch with "ostree reset" nor reboot the machine.
        for (const QStringList &c : callsOf(sb, QStringLiteral("ostree")))
            QVERIFY(c.value(1) != QLatin1String("reset"));
        QVERIFY(callsOf(sb, QStringLiteral("reboot")).isEmpty());
        // Keeps the event loop running for a moment, so that a late second completion would still
        // be counted.
        QTest::qWait(300);
        QCOMPARE(done.size(), 1); // the failed step ended the chain exactly once
    }

    void notOffered_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QByteArray>("current");
        QTest::newRow("no packages") << QStringList{"notes.txt"} << QByteArray();
        QTest::newRow("older package") << QStringList{"pyxenLineQ5Updates_V3.3.9.swu"} << QByteArray();
        // Build 0 equals no build number, so 3.4.0-0 is not newer than the installed 3.4.0.
        QTest::newRow("same version") << QStringList{"pyxenLineQ5Updates_V3.4.0-0.swu"} << QByteArray();
        QTest::newRow("prefix in other case") << QStringList{"PyxenLineQ5Updates_V3.5.0.swu"} << QByteArray();
        QTest::newRow("no underscore") << QStringList{"pyxenLineQ5UpdatesV3.5.0.swu"} << QByteArray();
        // "truncated:" and "link:" are instructions to the test body, which strips them before it
        // uses the name.
        QTest::newRow("truncated archive") << QStringList{"truncated:pyxenLineQ5Updates_V3.5.0.swu"} << QByteArray();
        // The commit begins with cccccccc, the hash of the last superblock, so none remains to be
        // applied.
        QTest::newRow("all applied") << QStringList{"pyxenLineQ5Updates_V3.5.0.swu"} << QByteArray("cccccccc1234");
        // A sound newer package off the stick, the stick holding a link to it.
        QTest::newRow("link to a package off the stick") << QStringList{"link:pyxenLineQ5Updates_V9.9.9.swu"} << QByteArray();
    }
    void notOffered()
    {
        QFETCH(QStringList, names);
        QFETCH(QByteArray, current);
        clearStick();
        insertStick(sb);
        useScriptedOstree(sb);
        // With an empty commit the query fails and all superblocks count as needed, as pruning()
        // shows, so the No has to come from the package itself.
        currentCommit(current);
        for (QString name : names) {
            const bool truncate = name.startsWith(QLatin1String("truncated:"));
            name.remove(QStringLiteral("truncated:"));
            if (name.startsWith(QLatin1String("link:"))) {
                name.remove(QStringLiteral("link:"));
                const QString off = sb.root() + QStringLiteral("/outside/") + name;
                QVERIFY(QDir().mkpath(sb.root() + QStringLiteral("/outside")));
                QFile::remove(off);
                QCOMPARE(QProcess::execute(QStringLiteral(LOADER_TEST_DIR "/make-package.py"),
                                           QStringList{off, "README.txt", "superblock_1_aaaaaaaa"}), 0);
                // The package behind the link is complete and newer; what rules it out is that the
                // stick holds a link.
                QVERIFY(QFile::link(off, stick() + QLatin1Char('/') + name));
                continue;
            }
            if (name.endsWith(QLatin1String(".swu")))
                package(name, {"README.txt", "superblock_1_aaaaaaaa", "superblock_2_bbbbbbbb", "superblock_3_cccccccc"});
            else
                writeFile(stick() + QLatin1Char('/') + name, "x");
            if (truncate) {
                QFile f(stick() + QLatin1Char('/') + name);
                // Cut after it was built, so the name still fits and only the content is broken.
                QVERIFY(f.resize(700));
            }
        }
        SoftwareUpdater updater;
        QCOMPARE(answer([&](auto done) { updater.checkUSBForUpdates(done); }), No);
    }

    void pruning_data()
    {
        QTest::addColumn<QByteArray>("current");
        QTest::addColumn<QList<QByteArray>>("needed");
        // The commit begins with bbbbbbbb, the hash of superblock 2, so 1 and 2 count as applied
        // and 3 is left.
        QTest::newRow("second applied") << QByteArray("bbbbbbbb99") << QList<QByteArray>{"superblock_3_cccccccc"};
        QTest::newRow("unknown commit") << QByteArray("12345678aa")
                                        << QList<QByteArray>{"superblock_1_aaaaaaaa", "superblock_2_bbbbbbbb", "superblock_3_cccccccc"};
        // When the commit cannot be read, nothing is taken as applied and the whole list stays.
        QTest::newRow("query fails") << QByteArray()
                                     << QList<QByteArray>{"superblock_1_aaaaaaaa", "superblock_2_bbbbbbbb", "superblock_3_cccccccc"};
    }
    void pruning()
    {
        QFETCH(QByteArray, current);
        QFETCH(QList<QByteArray>, needed);
        clearStick();
        insertStick(sb);
        useScriptedOstree(sb);
        currentCommit(current);
        package(QStringLiteral("pyxenLineQ5Updates_V3.5.0.swu"),
                {"README.txt", "superblock_1_aaaaaaaa", "superblock_2_bbbbbbbb", "superblock_3_cccccccc"});
        SoftwareUpdater updater;
        QCOMPARE(answer([&](auto done) { updater.checkUSBForUpdates(done); }), Yes);
        QCOMPARE(updater.superblocks(), needed);
    }

    // Among several newer packages the highest version is offered: 3.5.0 is chosen over 3.4.0-1,
    // which also is newer than 3.4.0. The device node is still there from initTestCase() or a
    // later insertStick().
    void choiceOfPackage()
    {
        clearStick();
        useScriptedOstree(sb);
        currentCommit(QByteArray());
        for (const char *n : {"pyxenLineQ5Updates_V3.4.0-1.swu", "pyxenLineQ5Updates_V3.5.0.swu", "pyxenLineQ5Updates_3.5.0.swu"})
            package(QString::fromLatin1(n), {"README.txt", "superblock_1_aaaaaaaa"});
        SoftwareUpdater updater;
        QCOMPARE(answer([&](auto done) { updater.checkUSBForUpdates(done); }), Yes);
        QCOMPARE(updater.availableVersion(), QStringLiteral("3.5.0"));
        // Read from the application file that initTestCase() wrote.
        QCOMPARE(updater.currentVersion(), QStringLiteral("3.4.0"));
    }

    void versions_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("newer");
        QTest::newRow("build") << "3.4.0-2" << "3.4.0" << true;
        QTest::newRow("build 0") << "3.4.0-0" << "3.4.0" << false;
        // The parts compare as numbers: 10 is above 9, although as text "3.10.0" sorts before
        // "3.9.9".
        QTest::newRow("numeric minor") << "3.10.0" << "3.9.9" << true;
        QTest::newRow("leading V") << "V3.4.1" << "3.4.0" << true;
        QTest::newRow("equal") << "3.4.0" << "3.4.0" << false;
        QTest::newRow("older") << "3.3.9" << "3.4.0" << false;
    }
    void versions()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, newer);
        QCOMPARE(SoftwareUpdater::isNewerVersion(a, b), newer);
        // These checks do not use the row's data and run again with each row.
        QCOMPARE(SoftwareUpdater::versionFromText(QStringLiteral("pyxenLineQ5Updates_V3.4.0-2.swu")), QStringLiteral("3.4.0-2"));
        // Text without a version yields the lowest one rather than an empty string.
        QCOMPARE(SoftwareUpdater::versionFromText(QStringLiteral("none")), QStringLiteral("0.0.0-0"));
        QVERIFY(SoftwareUpdater::isPackageName(QStringLiteral("pyxenLineQ5Updates_V3.4.0-2.swu")));
        // The whole name has to match: text after .swu, or a space after the hash as below, is
        // enough to refuse it.
        QVERIFY(!SoftwareUpdater::isPackageName(QStringLiteral("pyxenLineQ5Updates_V3.4.0.swu -x")));
        QVERIFY(!SoftwareUpdater::isSuperblockName(QStringLiteral("superblock_1_aaaaaaaa ")));
        // The hash is what follows the second underscore, whatever the number of digits before it;
        // here both 12 and a hash of 12 characters are taken.
        QCOMPARE(SoftwareUpdater::superblockHash(QStringLiteral("superblock_12_abcdef123456")), QStringLiteral("abcdef123456"));
    }
};

// MainWindow is a widget, so the test needs the application object that QTEST_MAIN creates; the
// guiless variant would not do.
QTEST_MAIN(TestLoaderFailures)
#include "tst_loader_failures.moc"
