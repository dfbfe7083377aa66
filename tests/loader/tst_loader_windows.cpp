// The update window, the details dialog and the developer tools, driven by clicks, with
// pictures of each.
#include "loader.h"
#include "loadertestutil.h"
#include "scriptrunner.h"
#include "softwareupdater.h"
#include "windows.h"

#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStringListModel>
#include <QTextBrowser>
#include <QtTest>

using namespace LoaderTest;

// Drives one MainWindow by clicks and by Loader signals, and checks its texts, its dialogs and the
// files it touches. The cases run in the order they are declared and share the window, the sandbox
// and the objects behind loaderPtr() and srPtr(), so each starts from what the one before left.
// The tap gesture leaves the developer tools open, the database case uses and then hides them, and
// the failed upgrade has to bring the offer back before Remain can be clicked. Moving or removing
// a case therefore changes what the later ones find.
class TestLoaderWindows : public QObject
{
    Q_OBJECT

    SandboxFixture sb;
    // Made in initTestCase() once the update has been found, since offer() expects the versions
    // and superblocks of that search.
    MainWindow *window = nullptr;
    // Filled by the exit handler from initTestCase(), which stands in for ending the process.
    QList<int> exits;
    // What the scripted rev-parse answers: 40 characters, of which the developer tools show the
    // first eight, "01234567".
    const QByteArray hash = "0123456789abcdef0123456789abcdef01234567";

    QString stick() const { return sb.root() + QStringLiteral("/sticks/stick"); }
    QString db() const { return sb.path(QStringLiteral("/var/VantrelDB")); }

    // Saves into LOADER_PICTURES, or the current folder when that is unset; the folder has to
    // exist, or the save fails. The suffix keeps pictures taken under X11 from overwriting those
    // of another platform. A failing QVERIFY marks the test as failed but returns only from this
    // helper, so the calling case goes on.
    void picture(QWidget *w, const QString &name)
    {
        const QString folder = qEnvironmentVariable("LOADER_PICTURES", QDir::currentPath());
        const QString suffix = QGuiApplication::platformName() == QLatin1String("xcb") ? QStringLiteral("-xvfb") : QString();
        QVERIFY(w->grab().save(folder + QLatin1Char('/') + name + suffix + QStringLiteral(".png")));
    }

    // Usable only while a question is open. The click that asked has already returned by then, so
    // the box is reached through confirmation() and answered here. Events are processed before
    // returning, so that the caller can look at the files straight away.
    static void confirm(DeveloperTools *tools, QMessageBox::StandardButton answer)
    {
        QVERIFY(tools->confirmation());
        QTest::mouseClick(tools->confirmation()->button(answer), Qt::LeftButton);
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(sb.isValid());
        useScriptedOstree(sb);
        scriptOstree(sb, QStringLiteral("rev-parse"), 0, hash + "\n");
        // Text follows the version on purpose: the reading has to stop after 3.4.0, which offer()
        // checks on the Remain button.
        QVERIFY(writeFile(sb.path(QStringLiteral("/opt/Vantrel/bin/Vantrel")), "ELF V3.4.0 more"));
        insertStick(sb);
        QStringList members{"README.txt"};
        // Gives superblock_1_aaaaaaaa up to superblock_8_22222222: the number counts up and one
        // letter or digit is repeated eight times as the hash part.
        for (int i = 1; i <= 8; ++i)
            members.append(QStringLiteral("superblock_%1_%2").arg(i).arg(QString(8, QLatin1Char("abcdef12"[i - 1]))));
        QCOMPARE(QProcess::execute(QStringLiteral(LOADER_TEST_DIR "/make-package.py"),
                                   QStringList{stick() + QStringLiteral("/pyxenLineQ5Updates_V3.5.0.swu")} + members), 0);
        ScriptRunner::srPtr()->setExitHandler([this](int status) { exits.append(status); });
        QCOMPARE(answer([&](auto done) { Loader::loaderPtr()->updatesAvailable(this, done); }), Yes);
        window = new MainWindow;
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }

    void offer()
    {
        QCOMPARE(window->ui->upgradeButton->text(), QStringLiteral("Upgrade to 3.5.0"));
        QCOMPARE(window->ui->skipButton->text(), QStringLiteral("Remain at 3.4.0"));
        QCOMPARE(window->ui->statusLabelButton->text(), QStringLiteral("3.5.0"));
        QVERIFY(window->ui->readme->toPlainText().contains(QLatin1String("Release notes")));
        QCOMPARE(window->ui->updateProgress->format(), QString());
        QCOMPARE(window->size(), QSize(650, 482));
        picture(window, QStringLiteral("update-window"));

        DeveloperTools *tools = window->devTools();
        QCOMPARE(tools->ui->loaderVersionLabel->text(), QStringLiteral("V1.1.3"));
        QCOMPARE(tools->ui->currentVersionLabel->text(), QStringLiteral("3.4.0"));
        QCOMPARE(tools->ui->availableVersionLabel->text(), QStringLiteral("3.5.0"));
        // The hash is asked for when the window is made and shown when it comes.
        QVERIFY(waitFor([&]() { return tools->ui->ostreeHashLabel->text() == QString::fromLatin1(hash.left(8)); }, 10000));
        const auto *model = qobject_cast<QStringListModel *>(tools->ui->superblockListView->model());
        QCOMPARE(model->rowCount(), 8);
        QCOMPARE(model->stringList().first(), QStringLiteral("superblock_1_aaaaaaaa"));
        QCOMPARE(tools->ui->superblockListView->height(), 100);
        // Shorter than the eight characters a hash is cut to: it must be shown whole.
        tools->setOstreeHash(QStringLiteral("abcde"));
        QCOMPARE(tools->ui->ostreeHashLabel->text(), QStringLiteral("abcde"));
        QVERIFY(!tools->ipAddresses().contains(QLatin1String("127.0.0.1")));
        QVERIFY(!tools->ipAddresses().contains(QLatin1Char(' ')));
    }

    void statusTextsReachTheBarAndTheLog()
    {
        // The status text becomes the bar's format, where Qt puts the percentage in place of %p;
        // format() gives it back unreplaced.
        emit Loader::loaderPtr()->statusUpdate(QStringLiteral("Step %p"));
        QCOMPARE(window->ui->updateProgress->format(), QStringLiteral("Step %p"));
        emit Loader::loaderPtr()->detailedStatusUpdate(QStringLiteral("only in the log"));
        // Still the earlier text: a detailed status goes to the log and leaves the bar alone.
        QCOMPARE(window->ui->updateProgress->format(), QStringLiteral("Step %p"));
        const QString log = window->detailsPopup()->ui->detailsTextBox->toPlainText();
        QVERIFY(log.contains(QLatin1String("Step %p")) && log.contains(QLatin1String("only in the log")));
    }

    void stickRemovedAndReinserted()
    {
        QSignalSpy status(Loader::loaderPtr(), &Loader::statusUpdate);
        pullStick(sb);
        QVERIFY(waitFor([&]() { return status.size() >= 2; }, 5000));
        // The wait above ends at the second signal; these 200 ms give a third one time to show up
        // before the count is compared. The same is done for the single answer to the reinserted
        // stick.
        QTest::qWait(200);
        QCOMPARE(status.size(), 2);
        QCOMPARE(status.at(0).first().toString(), QStringLiteral("USB Removed.  Please reinsert to continue."));
        QCOMPARE(status.at(1).first().toString(), QStringLiteral("USB Removed.  Please reinsert to continue."));
        status.clear();
        insertStick(sb);
        QVERIFY(waitFor([&]() { return !status.isEmpty(); }, 5000));
        QTest::qWait(200);
        QCOMPARE(status.size(), 1);
        QCOMPARE(status.first().first().toString(), QStringLiteral("Thank you."));
    }

    void tapGesture()
    {
        QProgressBar *bar = window->ui->updateProgress;
        // The gesture shows its progress on the update bar, so the bar starts from a known value.
        bar->setValue(0);
        DeveloperTools *tools = window->devTools();
        for (int n = 1; n <= 6; ++n)
            QTest::mouseClick(window->ui->statusLabelButton, Qt::LeftButton);
        // Six taps show nothing. The seventh jumps to 40, and by the twelfth the bar has gained 10
        // a tap, to 90; the thirteenth opens the tools and clears it.
        QCOMPARE(bar->value(), 0);
        QTest::mouseClick(window->ui->statusLabelButton, Qt::LeftButton);
        QCOMPARE(bar->value(), 40);
        for (int n = 8; n <= 12; ++n)
            QTest::mouseClick(window->ui->statusLabelButton, Qt::LeftButton);
        QCOMPARE(bar->value(), 90);
        QVERIFY(!tools->isVisible());
        QTest::mouseClick(window->ui->statusLabelButton, Qt::LeftButton);
        QVERIFY(tools->isVisible());
        QCOMPARE(window->ui->statusLabelButton->text(), QStringLiteral("Dev Tools"));
        QCOMPARE(bar->value(), 0);
        picture(tools, QStringLiteral("developer-tools"));
        QSignalSpy exit(tools, &DeveloperTools::devToolsExit);
        QTest::mouseClick(tools->ui->closeButton, Qt::LeftButton);
        QCOMPARE(exit.size(), 1);
        QVERIFY(!tools->isVisible());
        // Seven taps more. Had closing the tools restarted the count, the bar would stand at 40
        // and the tools would be hidden; instead they open again and the bar stays at 0.
        for (int n = 14; n <= 20; ++n)
            QTest::mouseClick(window->ui->statusLabelButton, Qt::LeftButton);
        QVERIFY(tools->isVisible());
        QCOMPARE(bar->value(), 0);
    }

    void deleteDatabaseAsksAndKeepsACopy()
    {
        DeveloperTools *tools = window->devTools();
        QVERIFY(writeFile(db(), "first database"));
        QTest::mouseClick(tools->ui->deleteDatabaseButton, Qt::LeftButton);
        QVERIFY(QFile::exists(db())); // nothing happens before the answer
        confirm(tools, QMessageBox::No);
        QVERIFY(QFile::exists(db()));
        // A refusal must not leave a copy behind either.
        QVERIFY(!QFile::exists(db() + QStringLiteral(".bak")));

        QTest::mouseClick(tools->ui->deleteDatabaseButton, Qt::LeftButton);
        confirm(tools, QMessageBox::Yes);
        QVERIFY(!QFile::exists(db()));
        QFile kept(db() + QStringLiteral(".bak"));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("first database"));
        // The same QFile is opened again further down, which works only once it is closed; the new
        // open then reads the file that took the first copy's place.
        kept.close();

        // One kept copy: the next removal replaces it.
        QVERIFY(writeFile(db(), "second database"));
        QTest::mouseClick(tools->ui->deleteDatabaseButton, Qt::LeftButton);
        confirm(tools, QMessageBox::Yes);
        QVERIFY(!QFile::exists(db()));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("second database"));
        // The pattern matches the database as well as its copies, so a single entry means that
        // only the .bak is left.
        QCOMPARE(QDir(sb.path(QStringLiteral("/var"))).entryList({QStringLiteral("VantrelDB*")}).size(), 1);
        // The tools have been open since the tap gesture; the later cases click in the main
        // window.
        tools->hide();
    }

    void upgradeTwiceThenFailure()
    {
        // The delta takes a while; the signature cannot be checked in this sandbox, so it fails.
        scriptOstree(sb, QStringLiteral("static-delta"), 0, {}, 1.5);
        QSignalSpy done(Loader::loaderPtr(), &Loader::softwareUpdateCompleted);
        QTest::mouseClick(window->ui->upgradeButton, Qt::LeftButton);
        QCOMPARE(window->ui->upgradeButton->text(), QStringLiteral("View Details"));
        QVERIFY(!window->ui->skipButton->isEnabled());
        // Falls into the 1.5 seconds the scripted delta takes. While an update runs the same
        // button opens the details and must not start a second update, which the count of
        // extractions below confirms.
        QTest::mouseClick(window->ui->upgradeButton, Qt::LeftButton);
        QVERIFY(window->detailsPopup()->isVisible());
        picture(window, QStringLiteral("update-window-updating"));
        QVERIFY(waitFor([&]() { return !done.isEmpty(); }, 20000));
        QCOMPARE(done.first().first().toBool(), false);
        // The text of the failure may reach the bar after the completion signal, so it is waited
        // for rather than compared at once.
        QVERIFY(waitFor([&]() { return window->ui->updateProgress->format()
                                        == QLatin1String("Ostree Update: Failed because ostree show aaaaaaaa timed out."); }, 2000));
        // After a failure the window is back at the offer: the update can be tried again, or
        // Remain chosen, as the next case does.
        QCOMPARE(window->ui->upgradeButton->text(), QStringLiteral("Upgrade to 3.5.0"));
        QVERIFY(window->ui->skipButton->isEnabled());
        int extractions = 0;
        // The record still holds the tar calls that only looked into the package, as it is not
        // cleared in this class. Those with -C, tar's option for the folder to work in, are the
        // extractions, and each adds 1.
        for (const QStringList &c : callsOf(sb, QStringLiteral("tar")))
            extractions += c.contains(QStringLiteral("-C"));
        QCOMPARE(extractions, 1);
        const QString log = window->detailsPopup()->ui->detailsTextBox->toPlainText();
        QVERIFY(log.contains(QLatin1String("Applying superblock: superblock_1_aaaaaaaa")));
        picture(window->detailsPopup(), QStringLiteral("details-dialog"));
        QTest::mouseClick(window->detailsPopup()->ui->hideDetailsButton, Qt::LeftButton);
        QVERIFY(!window->detailsPopup()->isVisible());
    }

    void remainRunsTheScripts()
    {
        QVERIFY(writeFile(sb.path(QStringLiteral("/opt/startup/001_a.sh")), "#!/bin/bash\nexit 0\n"));
        QTest::mouseClick(window->ui->skipButton, Qt::LeftButton);
        // Checked without waiting: the loading screen has to be up by the time the click returns,
        // not when the first script ends.
        QVERIFY(window->loadingScreen()->isVisible());
        QVERIFY(waitFor([&]() { return !exits.isEmpty(); }, 10000));
        QCOMPARE(exits, QList<int>{0});
        picture(window->loadingScreen(), QStringLiteral("loading-screen"));
    }
};

QTEST_MAIN(TestLoaderWindows)
#include "tst_loader_windows.moc"
