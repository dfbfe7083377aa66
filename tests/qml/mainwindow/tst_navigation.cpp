// Navigation in the real main window offscreen: the side bar's section switches and back
// button, the process and popup loader, the back-end events handed to their pages, and the
// home and new-titration start pages.

#include "mainwindowfixture.h"

#include <QApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QtTest>

#include <memory>

namespace {

// A null object, or one without a `visible` property, counts as not visible, so only a positive
// check proves that the item exists. For a Quick item the property gives the effective visibility:
// an item inside a hidden parent reads false even if its own flag is set.
bool isVisible(QObject *item)
{
    return item && item->property("visible").toBool();
}

// The main window's relay signals that the back-end events handle.
const QStringList RelaySignals = {
    "titrationCompleted()", "newPoint(var point)", "stableCalibration()", "unStableCalibration()",
    "stopQmlCalibration()", "showSlopeError()", "qmlDispenseCompleted()", "qmlDispenseWait()",
    "qmlRinseCompleted()", "usbStatusChanged()", "exportQueryError(var errMsg, var iserr)",
    "calibrationNotificationQmlSlot(var etype)", "logSaved()", "qmlSoftwareUpdateCompleted(var successful)",
    "qmlShowSoftwareUpdateWarning()",
};

// A stand-in for the main window around the back-end events: the relay signals but `without`,
// a registry with a burette page that counts its waits, and the events given `given`.
QByteArray eventsWindow(const QString &without, const QString &given)
{
    QString signalLines;
    // The opening parenthesis makes the comparison cover the whole signal name: `qmlDispenseWait(`
    // leaves out `qmlDispenseWait()` and no other entry.
    for (const QString &relay : RelaySignals) {
        if (!relay.startsWith(without + QLatin1Char('(')))
            signalLines += QStringLiteral("    signal %1\n").arg(relay);
    }
    // %1 takes the signal declarations and %2 the property bindings of BackEndEvents. The bindings
    // are resolved against the ids in this text, so `mainWindow: window` refers to the root Item
    // and `pages: pages` to the registry. The two-argument arg() fills both places in one pass.
    // The objectName is there for findChild(), because QML ids cannot be looked up from C++.
    return QStringLiteral("import QtQuick 2.9\n"
                          "import \"qrc:/MainWindow\"\n"
                          "Item {\n"
                          "    id: window\n"
                          "%1"
                          "    QtObject {\n"
                          "        id: pages\n"
                          "        objectName: \"pages\"\n"
                          "        property QtObject burette01: QtObject {\n"
                          "            property int waits: 0\n"
                          "            function dispenseWait() { waits = waits + 1 }\n"
                          "        }\n"
                          "    }\n"
                          "    Item { id: titrationStack }\n"
                          "    Timer { id: usbTime }\n"
                          "    BackEndEvents { %2 }\n"
                          "}\n").arg(signalLines, given).toUtf8();
}

} // namespace

// Drives the window through QML expressions given to eval() and reads the results back the same
// way, while the fakes in the fixture record what the window asks of the back end. A test makes
// its own fixture, so nothing carries over from one to the next. A slot ending in _data fills the
// rows for the slot of the same name, which Qt Test then runs once per row, each time with a fresh
// window.
class tst_Navigation : public QObject
{
    Q_OBJECT

private:
    // A main window past its first run, with the process objects of the back end.
    bool loadHome(MainWindowFixture &f)
    {
        // Set before load(), so that the window finds the flag already in place while it is being
        // built.
        f.fakes.setup.isDataUpdated = true;
        if (!f.load(true, true))
            return false;
        // Lines logged while the window loaded are dropped here, so that a later logged() check is
        // met by the test's own steps and not by the start-up.
        MainWindowFixture::clearMessages();
        return true;
    }

    // The same, with success follow-ups after 600 ms instead of 3 s, where only their order
    // matters.
    bool loadHomeQuickFollowUps(MainWindowFixture &f)
    {
        if (!loadHome(f))
            return false;
        // This can only follow a successful load, because dynamicLoader is an object of the loaded
        // window. The interval counts for popups made from now on; a follow-up already waiting
        // keeps its time.
        f.eval("dynamicLoader.followUpInterval = 600");
        return true;
    }

    // Gives a process stack its first page and one page above it.
    void pushPages(MainWindowFixture &f, const QString &stack)
    {
        // The page is kept as an expression and not as an object, so the loop below evaluates it
        // again on each turn and pushes a new Item. A stack at depth 0 gets two pages, one at
        // depth 1 gets one, and a stack that already holds two or more is left as it is.
        const QString page = QStringLiteral("Qt.createQmlObject('import QtQuick 2.9; Item {}', mainWindow)");
        f.eval(QStringLiteral("while (%1.depth < 2) %1.push(%2)").arg(stack, page));
    }

    // A failed QVERIFY2 returns from this helper only: the test is marked as failed, but the
    // caller goes on. That is why the tests call it as their last step. It is declared outside the
    // slots section, so Qt Test does not run it as a test of its own.
    void noWarnings()
    {
        QVERIFY2(MainWindowFixture::warnings().isEmpty(), qPrintable(MainWindowFixture::warnings().join('\n')));
    }

private slots:
    void sectionsSwitch_data();
    void sectionsSwitch();
    void sameSectionPopsToItsFirstPage();
    void tapsCommitPendingDeletions();
    void logsWithoutDataShowTheNoDataScreen();
    void measureStartsAfter200ms();
    void leavingMeasureWithin200msStartsNothing();
    void backOnOrdinaryPages();
    void backInsideAnElectrodeProcess();
    void backInsideATitrantProcess();
    void calibrationGuardHoldsTheSwitch();
    void processStarts_data();
    void processStarts();
    void restartInsideTheSameProcessStack();
    void titrationRunReturnsToItsPage();
    void successPopupFollowUps_data();
    void successPopupFollowUps();
    void secondSuccessPopupKeepsItsOwnTime();
    void notificationDuringAFollowUp_data();
    void notificationDuringAFollowUp();
    void hiddenPopupsAreReleased();
    void backEndEventsReachTheirPages_data();
    void backEndEventsReachTheirPages();
    void backEndEventsTakeTheWindowsNamesAtLoad_data();
    void backEndEventsTakeTheWindowsNamesAtLoad();
    void stabilityReachesTheReadingScreen();
    void calibrationEventsReachTheReadingScreen();
    void buretteEventsSetTheButtons_data();
    void buretteEventsSetTheButtons();
    void notifications_data();
    void notifications();
    void usbDetectionFromHomeOnly();
    void softwareUpdateResult();
    void homeLayouts_data();
    void homeLayouts();
    void repeatLastTitration();
    void unnamedHomeMethodOffersTheProcesses();
    void optionListInTheWindow();
    void newTitrationStartResetsTheMethod();
};

// The section indicator moves 64 pixels per index, which gives y = 102 + 64 * index: 166 for
// settings (1), 230 for logs (2), up to 422 for measure (5). Home does not follow this series; its
// indicator stands at 104. The icon column is the middle part of the image name, so "Settings"
// stands for LeftNav_Settings_Selected.png.
void tst_Navigation::sectionsSwitch_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("stack");
    QTest::addColumn<QString>("firstPage");
    QTest::addColumn<QString>("deeperPage");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("indicatorY");
    QTest::addColumn<QString>("icon");
    QTest::newRow("settings") << "switchToSettings" << "settingsStack" << "settings01" << "display01" << 1 << 166 << "Settings";
    QTest::newRow("logs") << "switchToLogs" << "logStack" << "log01" << "titrationLog" << 2 << 230 << "EventLog";
    QTest::newRow("methods") << "switchToMethods" << "methodStack" << "titration21" << "methodPrecheck" << 3 << 294 << "Methods";
    QTest::newRow("burette") << "switchToBurette" << "buretteStack" << "burette01" << "buretteDispenseVolume" << 4 << 358 << "Burette";
    QTest::newRow("measure") << "switchToMeasure" << "measureStack" << "measure01" << "directMeasure" << 5 << 422 << "Measure";
}

// Every switch lands on the first page of its stack; the stack that is left keeps its pages
// until it is entered again, and home brings back the home screen.
void tst_Navigation::sectionsSwitch()
{
    QFETCH(QString, call);
    QFETCH(QString, stack);
    QFETCH(QString, firstPage);
    QFETCH(QString, deeperPage);
    QFETCH(int, index);
    QFETCH(int, indicatorY);
    QFETCH(QString, icon);
    MainWindowFixture f;
    QVERIFY(loadHome(f));
    f.eval(QStringLiteral("sideBar.%1(false)").arg(call));
    // Both sides are object pointers, so this checks that the very same stack became current, not
    // merely one that looks like it.
    QCOMPARE(f.object("currentStack"), f.object(stack));
    QVERIFY(isVisible(f.object(stack)));
    QVERIFY(!isVisible(f.object("titrationStack")));
    QCOMPARE(f.eval("sideBar.currentStackIndex").toInt(), index);
    QCOMPARE(f.eval("sideBar.indicator.y").toInt(), indicatorY);
    // The comparison is made inside QML, where both sides are colour values, so the test needs no
    // copy of the colour itself.
    QCOMPARE(f.eval("sideBar.indicator.color == colors.whiteSmokeColor").toBool(), true);
    QVERIFY(f.eval(QStringLiteral("sideBar.section(%1).button.iconSource.toString()").arg(index)).toString()
                .endsWith(QStringLiteral("LeftNav_%1_Selected.png").arg(icon)));
    // Home is now a section that can be chosen, so its icon is the Active one; the Selected image
    // belongs to the section just entered.
    QVERIFY(f.eval("sideBar.homeButton.iconSource.toString()").toString().endsWith("LeftNav_Home_Active.png"));
    // Deeper into the section, away and back: the first page again.
    f.eval(QStringLiteral("%1.push(%2)").arg(stack, deeperPage));
    QCOMPARE(f.eval(QStringLiteral("%1.depth").arg(stack)).toInt(), 2);
    QVERIFY(f.eval("sideBar.backButton.iconSource.toString()").toString().endsWith("LeftNav_Back_Active.png"));
    // The next checks cover three things a switch has to keep in step: currentStack, the
    // visibility of both stacks, and the indicator. Changing currentStack alone would leave the
    // old section on screen.
    f.eval("sideBar.switchToHome(false)");
    QCOMPARE(f.object("currentStack"), f.object("titrationStack"));
    QVERIFY(isVisible(f.object("titrationStack")));
    QVERIFY(!isVisible(f.object(stack)));
    QCOMPARE(f.eval(QStringLiteral("%1.depth").arg(stack)).toInt(), 2);
    QCOMPARE(f.eval("sideBar.indicator.y").toInt(), 104);
    QCOMPARE(f.eval("sideBar.indicator.color == colors.deeptangaroaColor").toBool(), true);
    f.eval(QStringLiteral("sideBar.%1(false)").arg(call));
    QCOMPARE(f.eval(QStringLiteral("%1.depth").arg(stack)).toInt(), 1);
    QCOMPARE(f.eval(QStringLiteral("%1.currentItem").arg(stack)).value<QObject *>(), f.object(firstPage));
    QVERIFY(f.eval("sideBar.backButton.iconSource.toString()").toString().endsWith("LeftNav_Back_Inactive.png"));
    noWarnings();
}

// Choosing the section that is already open works as a way back to its first page: settingsStack
// goes from depth 2 to 1, and the back button turns inactive because nothing is left to go back
// to.
void tst_Navigation::sameSectionPopsToItsFirstPage()
{
    MainWindowFixture f;
    QVERIFY(loadHome(f));
    f.eval("sideBar.switchToSettings(false)");
    f.eval("settingsStack.push(display01)");
    f.eval("sideBar.switchToSettings(false)");
    QCOMPARE(f.eval("settingsStack.depth").toInt(), 1);
    QVERIFY(f.eval("sideBar.backButton.iconSource.toString()").toString().endsWith("LeftNav_Back_Inactive.png"));
    // Home on the home screen still refreshes it.
    MainWindowFixture::clearMessages();
    // The first switch leaves settings, the push brings titrationStack to depth 2, and the second
    // switch is then made with home already current. It has to pop the stack back to depth 1.
    f.eval("sideBar.switchToHome(false); titrationStack.push(titration03); sideBar.switchToHome(false)");
    QCOMPARE(f.eval("titrationStack.depth").toInt(), 1);
    QVERIFY(MainWindowFixture::logged("Home :: isChangeFromHome false"));
    noWarnings();
}

// Every tap on the bar commits the method list's pending deletions first; a tap on measure also
// refreshes the measurement drop-downs, even while a running calibration holds the switch.
void tst_Navigation::tapsCommitPendingDeletions()
{
    MainWindowFixture f;
    QVERIFY(loadHome(f));
    // The tap is made by emitting clicked(), not by calling switchToSettings() as other tests do,
    // because committing the deletions belongs to the tap and has to be seen along with the
    // switch.
    f.eval("sideBar.settingsButton.clicked()");
    QVERIFY(MainWindowFixture::logged("Titration21.methodListView.deleteSelected"));
    QCOMPARE(f.object("currentStack"), f.object("settingsStack"));
    f.eval("sideBar.homeButton.clicked(); dynamicLoader.loadElectrodeCalibration()");
    // Set by hand, so that the guard sees a running calibration without one being carried out.
    f.eval("electrodeCalibrationProcessStack.processRunning = true");
    // The settings and home taps above have logged the same deleteSelected line, so without this
    // the check below could be met by them instead of by the measure tap.
    MainWindowFixture::clearMessages();
    f.eval("sideBar.measureButton.clicked()");
    QVERIFY(MainWindowFixture::logged("Titration21.methodListView.deleteSelected"));
    // The drop-down flag shows that the refresh was done, while the two checks after it show that
    // the switch was held: home is still current and the confirmation popup is open.
    QVERIFY(f.eval("directMeasure.titrationSetupModel.get(0).isDropdown").toBool());
    QCOMPARE(f.object("currentStack"), f.object("titrationStack"));
    QVERIFY(isVisible(f.object("processDestroyConfirmationPopup")));
    noWarnings();
}

// Entering the logs section asks the data model for the four kinds of log. Whether the page shows
// its empty screen follows from what the model then says it holds.
void tst_Navigation::logsWithoutDataShowTheNoDataScreen()
{
    MainWindowFixture f;
    QVERIFY(loadHome(f));
    f.eval("sideBar.switchToLogs(false)");
    // The whole list is compared, so the four fetches must come in this order and be the only
    // calls recorded on this fake since the window was made.
    QCOMPARE(f.fakes.dm.calls, QStringList({"startLogFetch TITRATION", "startLogFetch STANDARDIZATION",
                                           "startLogFetch CALIBRATION", "startLogFetch MEASUREMENT"}));
    QVERIFY(isVisible(f.object("log01.noDataLogScreen")));
    // Changing the fake alone does not refresh the page. The section is left and entered again
    // below, so that the page looks at the model anew.
    f.fakes.dm.logsHoldRows = true;
    f.eval("sideBar.switchToHome(false); sideBar.switchToLogs(false)");
    QVERIFY(!isVisible(f.object("log01.noDataLogScreen")));
    noWarnings();
}

// Entering measure only arms a timer; measureMode, the read from the database and qmlStartMeasure
// follow when it fires. Leaving the section ends the measurement at once, without a delay.
void tst_Navigation::measureStartsAfter200ms()
{
    MainWindowFixture f;
    QVERIFY(loadHome(f));
    // Cleared so that the last() checks below can only see calls that come from entering and
    // leaving the section.
    f.fakes.tc.calls.clear();
    f.eval("sideBar.switchToMeasure(false)");
    QVERIFY(!f.eval("measureMode").toBool());
    // The macro polls and goes on as soon as the condition holds, so the 20 s are a limit for a
    // slow machine and not a delay. The other waits in this program are used in the same way.
    QTRY_VERIFY_WITH_TIMEOUT(f.eval("measureMode").toBool(), 20000);
    QVERIFY(f.fakes.dm.calls.contains("getMeasureFromDB"));
    QCOMPARE(f.fakes.tc.calls.last(), QStringLiteral("qmlStartMeasure"));
    f.eval("sideBar.switchToSettings(false)");
    QVERIFY(!f.eval("measureMode").toBool());
    QCOMPARE(f.fakes.tc.calls.last(), QStringLiteral("qmlStopMeasure"));
    noWarnings();
}

// A start still pending when the section is left is dropped: no measurement runs on the
// settings page.
void tst_Navigation::leavingMeasureWithin200msStartsNothing()
{
    MainWindowFixture f;
    QVERIFY(loadHome(f));
    f.eval("sideBar.switchToMeasure(false)");
    f.eval("sideBar.switchToSettings(false)");
    // Only the calls made from here on matter: the timer may still be armed, and a start that
    // slipped through would be recorded after this point.
    f.fakes.tc.calls.clear();
    // Once the pending start's timer has stopped, nothing can start any more.
    QTRY_VERIFY_WITH_TIMEOUT(!f.eval("sideBar.startMeasureTimer.running").toBool(), 20000);
    QVERIFY(!f.eval("measureMode").toBool());
    QVERIFY2(!f.fakes.tc.calls.contains("qmlStartMeasure"), qPrintable(f.fakes.tc.calls.join(',')));
    // The data model's calls are not cleared in this test, so this covers the whole time since the
    // window was made.
    QVERIFY(!f.fakes.dm.calls.contains("getMeasureFromDB"));
    noWarnings();
}

// What back does depends on the page being left. From display01 it pops the page and also has the
// page's data loaded again; from the export summary it only pops.
void tst_Navigation::backOnOrdinaryPages()
{
    MainWindowFixture f;
    QVERIFY(loadHome(f));
    f.eval("sideBar.switchToSettings(false); settingsStack.push(display01)");
    MainWindowFixture::clearMessages();
    f.eval("sideBar.backButtonAction()");
    QCOMPARE(f.eval("settingsStack.depth").toInt(), 1);
    QVERIFY(MainWindowFixture::logged("Display01.loadModelData"));
    QVERIFY(f.eval("sideBar.backButton.iconSource.toString()").toString().endsWith("LeftNav_Back_Inactive.png"));
    // On the export summary, back pops exactly one page and nothing else.
    f.eval("settingsStack.push(display01); settingsStack.push(exportSummaryScreen)");
    // The first back has already logged the loadModelData line, so the messages must be cleared
    // before its absence can be checked.
    MainWindowFixture::clearMessages();
    f.eval("sideBar.backButtonAction()");
    // The stack held settings01, display01 and the summary. One pop leaves display01 on top; a
    // second one would have ended on settings01.
    QCOMPARE(f.eval("settingsStack.currentItem").value<QObject *>(), f.object("display01"));
    QVERIFY(!MainWindowFixture::logged("Display01.loadModelData"));
    noWarnings();
}

// Back deeper in an electrode process returns to its first page and the process stays an
// electrode process; back on that first page ends it.
void tst_Navigation::backInsideAnElectrodeProcess()
{
    MainWindowFixture f;
    QVERIFY(loadHome(f));
    // Two stacks are nested here: the process stack is itself a page on titrationStack, above
    // titration01. The first back pops inside the process stack (depth 2 to 1) and leaves
    // processIndex at 2. The second finds nothing more to pop there, so it takes the process stack
    // off titrationStack and sets processIndex to -1, which stands for no process.
    f.eval("dynamicLoader.loadElectrodeCalibrationWithSetup()");
    pushPages(f, "electrodeCalibrationProcessStack");
    QCOMPARE(f.eval("electrodeCalibrationProcessStack.depth").toInt(), 2);
    f.eval("sideBar.backButtonAction()");
    QCOMPARE(f.eval("processIndex").toInt(), 2);
    QCOMPARE(f.eval("electrodeCalibrationProcessStack.depth").toInt(), 1);
    QCOMPARE(f.eval("titrationStack.currentItem").value<QObject *>(), f.object("electrodeCalibrationProcessStack"));
    f.eval("sideBar.backButtonAction()");
    QCOMPARE(f.eval("processIndex").toInt(), -1);
    QCOMPARE(f.eval("titrationStack.currentItem").value<QObject *>(), f.object("titration01"));
    noWarnings();
}

// The same two steps as in the electrode process, with processIndex 1. At the end titrationStack
// is back at depth 1, so the process stack is gone from it and not merely hidden.
void tst_Navigation::backInsideATitrantProcess()
{
    MainWindowFixture f;
    QVERIFY(loadHome(f));
    f.eval("dynamicLoader.loadTitrantStandardizationWithSetup()");
    pushPages(f, "titrantStandardizationProcessStack");
    f.eval("sideBar.backButtonAction()");
    QCOMPARE(f.eval("processIndex").toInt(), 1);
    QCOMPARE(f.eval("titrantStandardizationProcessStack.depth").toInt(), 1);
    f.eval("sideBar.backButtonAction()");
    QCOMPARE(f.eval("processIndex").toInt(), -1);
    QCOMPARE(f.eval("titrationStack.depth").toInt(), 1);
    noWarnings();
}

// While a calibration runs, a switch is not carried out but remembered: the wanted section goes
// into selectedStackIndex and the confirmation popup opens. The answer decides what follows, so
// both signals of the popup are tried, first goneBack() and then cancelled().
void tst_Navigation::calibrationGuardHoldsTheSwitch()
{
    MainWindowFixture f;
    QVERIFY(loadHome(f));
    f.eval("dynamicLoader.loadElectrodeCalibrationWithSetup()");
    f.eval("electrodeCalibrationProcessStack.processRunning = true");
    f.eval("sideBar.switchToSettings(false)");
    QCOMPARE(f.object("currentStack"), f.object("titrationStack"));
    QVERIFY(isVisible(f.object("processDestroyConfirmationPopup")));
    QCOMPARE(f.eval("processDestroyConfirmationPopup.setTitle").toString(), QStringLiteral("Cancelling Calibration"));
    // Index 1 is settings, the section asked for; currentStack still shows the one the user is in.
    QCOMPARE(f.eval("sideBar.selectedStackIndex").toInt(), 1);
    // Going back keeps the calibration.
    f.eval("processDestroyConfirmationPopup.goneBack()");
    QCOMPARE(f.eval("processIndex").toInt(), 2);
    QCOMPARE(f.object("currentStack"), f.object("titrationStack"));
    // Confirming removes the process stack and carries out the switch.
    f.eval("sideBar.switchToSettings(false)");
    // Confirming does three things that belong together: it ends the process, carries out the
    // remembered switch, and sets selectedStackIndex back to -1. An index left at 1 would look
    // like a switch still waiting.
    f.eval("processDestroyConfirmationPopup.cancelled()");
    QCOMPARE(f.eval("processIndex").toInt(), -1);
    QCOMPARE(f.object("currentStack"), f.object("settingsStack"));
    QCOMPARE(f.eval("titrationStack.depth").toInt(), 1);
    QCOMPARE(f.eval("sideBar.selectedStackIndex").toInt(), -1);
    // A titration in progress never holds a switch.
    f.eval("sideBar.switchToHome(false); dynamicLoader.loadTitrationWithSetup()");
    f.eval("sideBar.switchToBurette(false)");
    QCOMPARE(f.object("currentStack"), f.object("buretteStack"));
    noWarnings();
}

// processIndex tells the processes apart: 0 titration, 1 titrant standardisation, 2 electrode
// calibration. Two rules run through the rows. The start page is recorded unless only the setup is
// opened, so recordsPage is the opposite of onlySetup. The setup page is reloaded unless it is
// skipped, so reload is the opposite of skipSetup. A new row should keep to both.
void tst_Navigation::processStarts_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("stack");
    QTest::addColumn<int>("processIndex");
    QTest::addColumn<bool>("recordsPage");
    QTest::addColumn<bool>("skipSetup");
    QTest::addColumn<bool>("onlySetup");
    QTest::addColumn<bool>("reload");
    QTest::newRow("electrode setup") << "loadElectrodeSetup" << "electrodeCalibrationProcessStack" << 2 << false << false << true << true;
    QTest::newRow("calibration") << "loadElectrodeCalibration" << "electrodeCalibrationProcessStack" << 2 << true << true << false << false;
    QTest::newRow("calibration with setup") << "loadElectrodeCalibrationWithSetup" << "electrodeCalibrationProcessStack" << 2 << true << false << false << true;
    QTest::newRow("titrant setup") << "loadTitrantSetup" << "titrantStandardizationProcessStack" << 1 << false << false << true << true;
    QTest::newRow("standardisation") << "loadTitrantStandardization" << "titrantStandardizationProcessStack" << 1 << true << true << false << false;
    QTest::newRow("standardisation with setup") << "loadTitrantStandardizationWithSetup" << "titrantStandardizationProcessStack" << 1 << true << false << false << true;
    QTest::newRow("titration setup") << "loadTitrationSetup" << "titrationProcessStack" << 0 << false << false << true << true;
    QTest::newRow("titration with setup") << "loadTitrationWithSetup" << "titrationProcessStack" << 0 << true << false << false << true;
}

void tst_Navigation::processStarts()
{
    QFETCH(QString, call);
    QFETCH(QString, stack);
    QFETCH(int, processIndex);
    QFETCH(bool, recordsPage);
    QFETCH(bool, skipSetup);
    QFETCH(bool, onlySetup);
    QFETCH(bool, reload);
    MainWindowFixture f;
    QVERIFY(loadHome(f));
    // The recorded page is first set to display01, which is not where the process starts. A start
    // that records nothing leaves display01 in place, and one that does replaces it with
    // titration21, the page on top of methodStack, so the two cases can be told apart.
    f.eval("sideBar.switchToMethods(false); lastPageInCurrentStack = display01");
    MainWindowFixture::clearMessages();
    f.eval(QStringLiteral("dynamicLoader.%1()").arg(call));
    QCOMPARE(f.eval("processIndex").toInt(), processIndex);
    QCOMPARE(f.object("currentDynamicContent"), f.object(stack));
    // The process stack is pushed on the stack of the section in use, here methodStack, and not
    // always on the home stack.
    QCOMPARE(f.eval("methodStack.currentItem").value<QObject *>(), f.object(stack));
    QCOMPARE(f.object("lastPageInCurrentStack"), f.object(recordsPage ? "titration21" : "display01"));
    QCOMPARE(f.eval(stack + ".skipSetup").toBool(), skipSetup);
    QCOMPARE(f.eval(stack + ".onlySetup").toBool(), onlySetup);
    // The reload flag goes by a different name in the electrode stack than in the other two. The
    // expressions below are put together from the stack and this name, so both spellings have to
    // follow the QML properties exactly.
    const QString reloadFlag = stack == "electrodeCalibrationProcessStack" ? "fromDynmaicLoader" : "fromDynamicLoader";
    if (stack == QLatin1String("titrationProcessStack")) {
        // The titration process stack's first load re-initialises its setup page and clears the flag.
        QCOMPARE(MainWindowFixture::logged(QStringLiteral("TitrationSetupDynamic.reInitializeUI")), reload);
        // The loader sets the flag and the stack uses it up on its first load, so it reads false
        // here in every row. Whether a reload took place can only be seen from the log line
        // checked above.
        QCOMPARE(f.eval(stack + "." + reloadFlag).toBool(), false);
    } else if (stack == QLatin1String("electrodeCalibrationProcessStack")) {
        // The electrode process stack's first load refills the setup page it shows and clears the
        // flag; a calibration without setup starts on the point start page.
        QCOMPARE(MainWindowFixture::logged(QStringLiteral("ElectrodeSetupDynamic :: Electrode Type loaded from model in : pH")), reload);
        QCOMPARE(f.eval(stack + "." + reloadFlag).toBool(), false);
        // The three cases in order: a skipped setup opens measure02, a setup on its own opens
        // electrodeSetupOnly, and a calibration with its setup opens electrodeSetupDynamic.
        // skipSetup is tested first; no row sets it together with onlySetup.
        QCOMPARE(f.eval(stack + ".currentItem === " + stack + (skipSetup ? ".measure02" : onlySetup ? ".electrodeSetupOnly" : ".electrodeSetupDynamic")).toBool(), true);
    } else if (stack == QLatin1String("titrantStandardizationProcessStack")) {
        // So does the titrant standardisation stack's, on its titrant setup page (which loads
        // the method's titrant: its debug line names it).
        QCOMPARE(MainWindowFixture::logged(QStringLiteral("Called from dynamic Sodium (Na+)")), reload);
        QCOMPARE(f.eval(stack + "." + reloadFlag).toBool(), false);
    } else {
        QCOMPARE(f.eval(stack + "." + reloadFlag).toBool(), reload);
    }
    noWarnings();
}

// The calibration started from inside its own process stack re-initialises the stack in place
// and keeps the page the process was first started from.
void tst_Navigation::restartInsideTheSameProcessStack()
{
    MainWindowFixture f;
    QVERIFY(loadHome(f));
    f.eval("dynamicLoader.loadElectrodeCalibrationWithSetup()");
    f.eval("dynamicLoader.loadElectrodeCalibration()");
    // Depth 2 is titration01 with the process stack above it. A second push of the same process
    // would have made it 3.
    QCOMPARE(f.eval("titrationStack.depth").toInt(), 2);
    // If the restart recorded its start page again, it would note a page of the running process,
    // and the cancel below could no longer lead back to titration01.
    QCOMPARE(f.object("lastPageInCurrentStack"), f.object("titration01"));
    QVERIFY(f.eval("electrodeCalibrationProcessStack.skipSetup").toBool());
    // The popup's signal is emitted directly, without the popup having been opened, because only
    // the clean-up that follows a confirmation is of interest here.
    f.eval("processDestroyConfirmationPopup.cancelled()");
    QCOMPARE(f.eval("titrationStack.currentItem").value<QObject *>(), f.object("titration01"));
    noWarnings();
}

// The run records the page it was started from, so that abandoning it pops back there.
void tst_Navigation::titrationRunReturnsToItsPage()
{
    MainWindowFixture f;
    QVERIFY(loadHome(f));
    f.eval("titrationStack.push(titrationPreCheck)");
    f.eval("dynamicLoader.loadTitration()");
    QCOMPARE(f.object("lastPageInCurrentStack"), f.object("titrationPreCheck"));
    QCOMPARE(f.object("currentFullscreen"), f.object("startTitrationFullscreen"));
    // The three levels are titration01, the pre-check page and the one page the run adds. Popping
    // to the recorded page takes off just the last of them.
    QCOMPARE(f.eval("titrationStack.depth").toInt(), 3);
    f.eval("sideBar.popTo(currentStack, lastPageInCurrentStack)");
    QCOMPARE(f.eval("titrationStack.currentItem").value<QObject *>(), f.object("titrationPreCheck"));
    noWarnings();
}

// The title of a success popup selects what happens when its time is up. The three known titles
// here close the popup; a title that is not known has no next step, and its popup stays open.
void tst_Navigation::successPopupFollowUps_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("closes");
    QTest::newRow("measurement") << "Measurement Saved" << true;
    QTest::newRow("cycle stopped") << "Cycle Stopped" << true;
    QTest::newRow("burette size") << "Burette Size Changed" << true;
    QTest::newRow("unknown title") << "Something Else" << false;
}

void tst_Navigation::successPopupFollowUps()
{
    QFETCH(QString, title);
    QFETCH(bool, closes);
    MainWindowFixture f;
    QVERIFY(loadHomeQuickFollowUps(f));
    f.eval(QStringLiteral("dynamicLoader.loadSuccessPopUp(\"%1\", \"Done\", \"\")").arg(title));
    QVERIFY(MainWindowFixture::logged(QStringLiteral("Titration09.loadModel %1 Done ").arg(title)));
    // The popup has to be there as soon as the call returns; only what follows it depends on the
    // timer.
    QVERIFY(isVisible(f.object("currentPopup")));
    QCOMPARE(f.eval("dynamicLoader.label").toString(), title);
    // The wait is for the count of follow-ups, not for the popup to vanish: with an unknown title
    // it never does, and its staying open means something only once the time has run out.
    QTRY_COMPARE_WITH_TIMEOUT(f.eval("dynamicLoader.pendingFollowUps").toInt(), 0, 20000);
    QCOMPARE(isVisible(f.object("currentPopup")), !closes);
    noWarnings();
}

// A second success popup within the 3 s of the first keeps its own 3 s.
void tst_Navigation::secondSuccessPopupKeepsItsOwnTime()
{
    MainWindowFixture f;
    QVERIFY(loadHome(f));
    // The default is checked before it is overridden, as the other follow-up tests run with a
    // shortened interval.
    QCOMPARE(f.eval("dynamicLoader.followUpInterval").toInt(), 3000);
    // The first one's time runs out well before the second one's: 0.6 s and the 3 s.
    f.eval("dynamicLoader.followUpInterval = 600");
    f.eval("dynamicLoader.loadSuccessPopUp(\"Installation Date Saved\", \"\", \"\")");
    QObject *first = f.object("currentPopup");
    QVERIFY(isVisible(first));
    QCOMPARE(f.eval("dynamicLoader.pendingFollowUps").toInt(), 1);
    // The interval is read when a popup is made, so this change leaves the first follow-up at 0.6
    // s and gives 3 s only to the second.
    f.eval("dynamicLoader.followUpInterval = 3000");
    f.eval("dynamicLoader.loadSuccessPopUp(\"Burette Size Changed\", \"\", \"\")");
    QCOMPARE(f.eval("dynamicLoader.pendingFollowUps").toInt(), 2);
    QObject *second = f.object("currentPopup");
    // The count falls from 2 to 1 when the first time runs out. The second popup then has more
    // than 2 s left and must still be open, along with its frame. A timer shared by both, or a
    // follow-up that closes whatever popup is current, would fail here.
    QTRY_COMPARE_WITH_TIMEOUT(f.eval("dynamicLoader.pendingFollowUps").toInt(), 1, 20000);
    QVERIFY(isVisible(second));
    QVERIFY(isVisible(f.object("popupFrame")));
    QTRY_COMPARE_WITH_TIMEOUT(f.eval("dynamicLoader.pendingFollowUps").toInt(), 0, 20000);
    QVERIFY(!isVisible(second));
    QVERIFY(!isVisible(f.object("popupFrame")));
    noWarnings();
}

// Hidden popups are released at the next creation; the one on display and those a follow-up
// still waits for are kept.
void tst_Navigation::hiddenPopupsAreReleased()
{
    MainWindowFixture f;
    QVERIFY(loadHomeQuickFollowUps(f));
    // Leaves five popups that were shown and hidden again, with no follow-up waiting for them.
    for (int i = 0; i < 5; ++i) {
        f.eval("calibrationNotificationQmlSlot(1)");
        f.eval("hidePopup()");
    }
    f.eval("dynamicLoader.loadSuccessPopUp(\"Something Else\", \"\", \"\")");
    f.eval("calibrationNotificationQmlSlot(9)");
    // Seven popups are made in this test. The five hidden notifications are released, which leaves
    // two: the success popup, whose follow-up still waits, and the maintenance notice on display.
    // The count is polled, so the release need not be finished when the creating call returns.
    QTRY_COMPARE_WITH_TIMEOUT(f.eval("dynamicLoader.createdPopups.length").toInt(), 2, 20000);
    QCOMPARE(f.eval("currentPopup.title").toString(), QStringLiteral("Maintenance due"));
    QVERIFY(isVisible(f.object("currentPopup")));
    // Lets the waiting follow-up run out before the test ends, so that a warning it might cause,
    // for instance by reaching for a released popup, is still seen by the check below.
    QTRY_COMPARE_WITH_TIMEOUT(f.eval("dynamicLoader.pendingFollowUps").toInt(), 0, 20000);
    noWarnings();
}

// The electrode type decides what comes after a saved method: a Redox electrode leads straight to
// the pre-check page, a pH electrode first to the prompt for a calibration. The first is a page
// and the second a popup, and only a popup gets in the way of the notification.
void tst_Navigation::notificationDuringAFollowUp_data()
{
    QTest::addColumn<QString>("electrodeType");
    QTest::addColumn<bool>("prompt");
    QTest::newRow("next step: the pre-check page") << "Redox" << false;
    QTest::newRow("next step: the calibration prompt") << "pH" << true;
}

// A notification shown while a "Method Saved" follow-up waits neither cancels its next step
// nor is closed by it: the pre-check page is pushed at once, the calibration prompt follows
// once the notification is closed.
void tst_Navigation::notificationDuringAFollowUp()
{
    QFETCH(QString, electrodeType);
    QFETCH(bool, prompt);
    MainWindowFixture f;
    // Set before the window is loaded, so that the pages see this type from the start.
    f.fakes.electrode.electrodeType = electrodeType;
    QVERIFY(loadHomeQuickFollowUps(f));
    f.eval("dynamicLoader.loadSuccessPopUp(\"Method Saved\", \"\", \"\")");
    // The notification comes while the success popup is shown and its follow-up waits.
    QTRY_VERIFY_WITH_TIMEOUT(isVisible(f.object("currentPopup"))
                                 && f.eval("dynamicLoader.label").toString() == QStringLiteral("Method Saved"),
                             20000);
    QCOMPARE(f.eval("dynamicLoader.pendingFollowUps").toInt(), 1);
    f.eval("calibrationNotificationQmlSlot(9)");
    QObject *notification = f.object("currentPopup");
    // The label now carries the notification's title while the first follow-up is still waiting. A
    // follow-up that looked at the label only when its time ran out would find the wrong title and
    // miss its next step.
    QCOMPARE(f.eval("dynamicLoader.label").toString(), QStringLiteral("Maintenance due"));
    QTRY_COMPARE_WITH_TIMEOUT(f.eval("dynamicLoader.pendingFollowUps").toInt(), 0, 20000);
    QVERIFY(isVisible(notification));
    // The page goes on the stack beneath the open notification. The prompt would have to take the
    // notification's place, so with a pH electrode the stack still shows titration01.
    QCOMPARE(f.eval("titrationStack.currentItem").value<QObject *>(), f.object(prompt ? "titration01" : "titrationPreCheck"));
    QVERIFY(!isVisible(f.object("titration10")));
    f.eval("hidePopup()");
    // Closing the notification makes room for the prompt that was held back. The frame therefore
    // stays visible in that row, now around titration10, and closes in the other.
    QCOMPARE(isVisible(f.object("titration10")), prompt);
    QCOMPARE(isVisible(f.object("popupFrame")), prompt);
    noWarnings();
}

// `line` is the debug line by which the receiving page shows that the event has reached it.
// `setup` is an expression run first: the titration events need startTitrationFullscreen to be on
// screen.
void tst_Navigation::backEndEventsReachTheirPages_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("line");
    QTest::newRow("dispense completed") << "" << "qmlDispenseCompleted()" << "Dispense completed - Burette";
    QTest::newRow("dispense wait") << "" << "qmlDispenseWait()" << "Dispense Wait - Burette";
    QTest::newRow("rinse completed") << "" << "qmlRinseCompleted()" << "rinse completed - Burette";
    QTest::newRow("slope error") << "" << "showSlopeError()" << "ExportImportErrorPopUp.changeText 7";
    QTest::newRow("titration completed") << "showFullscreenOn(startTitrationFullscreen)" << "titrationCompleted()" << "Titration05.setCycleModelValue";
    // The x of the point is the volume and its y the reading, so (1.5, 7.2) has to appear as "1.5
    // mL 7.2". Swapped coordinates would show at once.
    QTest::newRow("new point") << "showFullscreenOn(startTitrationFullscreen)" << "newPoint(Qt.point(1.5, 7.2))" << "Run screen point 1.5 mL 7.2";
    // The second argument of the signal selects the popup: true opens the error popup with the
    // message, false the progress popup, whose timer is started.
    QTest::newRow("export error") << "" << "exportQueryError('disk full', true)" << "TitrationValidationPopUp.loadModel Error disk full ";
    QTest::newRow("export running") << "" << "exportQueryError('', false)" << "ExportinProgressPopUp.startTimer";
    QTest::newRow("log saved") << "" << "logSaved()" << "Titration09.loadModel Measurement Saved Your measurement has been saved ";
}

void tst_Navigation::backEndEventsReachTheirPages()
{
    QFETCH(QString, setup);
    QFETCH(QString, call);
    QFETCH(QString, line);
    MainWindowFixture f;
    QVERIFY(loadHome(f));
    if (!setup.isEmpty())
        f.eval(setup);
    // Cleared after the setup expression, so that a line logged while the full screen was opened
    // cannot stand in for the event's own.
    MainWindowFixture::clearMessages();
    f.eval(call);
    QVERIFY2(MainWindowFixture::logged(line), qPrintable(MainWindowFixture::debugLines().join('\n')));
    noWarnings();
}

void tst_Navigation::backEndEventsTakeTheWindowsNamesAtLoad_data()
{
    // The four names that BackEndEvents takes, bound to the ids in the text of eventsWindow(). The
    // rows after the first each change one thing in this set or in the window's signals.
    const QString all = QStringLiteral("mainWindow: window; pages: pages; titrationStack: titrationStack; usbTime: usbTime");
    QTest::addColumn<QString>("without");
    QTest::addColumn<QString>("given");
    QTest::addColumn<bool>("made");
    QTest::addColumn<QStringList>("errors");
    // The failures below come at two stages. A required name that is missing, or a name that is
    // not taken, keeps the object from being made. A binding to an unknown id or a missing signal
    // is found only as the object is set up, so the window is made and the error is reported
    // beside it.
    QTest::newRow("all there") << "" << all << true << QStringList();
    QTest::newRow("a name not given") << "" << "mainWindow: window; pages: pages; titrationStack: titrationStack" << false
                                      << QStringList{"Required property usbTime was not initialized"};
    QTest::newRow("a name it does not take") << "" << all + "; usbTimer: usbTime" << false
                                             << QStringList{"Cannot assign to non-existent property \"usbTimer\""};
    QTest::newRow("a name the window lacks") << "" << QString(all).replace("pages: pages", "pages: registry") << true
                                             << QStringList{"ReferenceError: registry is not defined"};
    QTest::newRow("a relay signal the window lacks")
        << "qmlDispenseWait" << all << true
        << QStringList{"BackEndEvents.qml", "TypeError: Cannot call method 'connect' of undefined"};
}

// What the back-end events use of the main window is given to them: a name not given, or one
// the window does not have, fails as the window loads, before any event comes.
void tst_Navigation::backEndEventsTakeTheWindowsNamesAtLoad()
{
    QFETCH(QString, without);
    QFETCH(QString, given);
    QFETCH(bool, made);
    QFETCH(QStringList, errors);
    // No window is loaded from this fixture; the test builds a small one from text, and only the
    // fixture's message check is used.
    MainWindowFixture messages;
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // With the source given as data, the URL serves as the name in error messages and as the base
    // for relative imports. The import in the text is an absolute qrc path and does not depend on
    // it.
    component.setData(eventsWindow(without, given), QUrl(QStringLiteral("qrc:/fixture/EventsWindow.qml")));
    // The window is null if the component did not compile, and also if create() fails. The caller
    // owns the object that create() returns. It is declared after the engine and the component, so
    // it is destroyed before them.
    std::unique_ptr<QObject> window(component.isReady() ? component.create() : nullptr);
    QCOMPARE(bool(window), made);
    // Compile and creation errors are kept by the component, while errors from bindings and
    // handlers come out as warnings. Joining both lets one check serve all rows, whatever the
    // stage at which a row fails.
    const QString reported = (component.errorString() + MainWindowFixture::warnings().join('\n')).trimmed();
    for (const QString &error : errors)
        QVERIFY2(reported.contains(error), qPrintable(reported));
    // Rows that expect errors are finished here: their window is either missing or only partly
    // connected, so sending an event through it would prove nothing.
    if (!errors.isEmpty())
        return;
    QVERIFY2(reported.isEmpty(), qPrintable(reported));
    // Given all it takes, a relay signal reaches its page.
    QObject *pages = window->findChild<QObject *>(QStringLiteral("pages"));
    QVERIFY(pages);
    QObject *burette = pages->property("burette01").value<QObject *>();
    QVERIFY(burette);
    // Invoking a signal by name emits it. It has to pass through the connection made by
    // BackEndEvents to burette01.dispenseWait(), which raises `waits` from 0 to 1; a connection
    // made twice would give 2.
    QVERIFY(QMetaObject::invokeMethod(window.get(), "qmlDispenseWait"));
    QCOMPARE(burette->property("waits").toInt(), 1);
}

// While measuring, the meter's unstable signal starts the reading screen's blinking and the
// stable one stops it with the icon shown; in another device mode the reading screen is left alone.
void tst_Navigation::stabilityReachesTheReadingScreen()
{
    MainWindowFixture f;
    QVERIFY(loadHome(f));
    // The stacks are shown and hidden by hand instead of through the side bar, so no measurement
    // is started and the two signals alone act on the reading screen.
    f.eval("titrationStack.visible = false; measureStack.visible = true");
    f.eval("dm.deviceMode = 'Measurement'");
    f.eval("unStableCalibration()");
    QVERIFY(f.eval("measure01.animateImageTimer.running").toBool());
    f.eval("stableCalibration()");
    QVERIFY(!f.eval("measure01.animateImageTimer.running").toBool());
    QVERIFY(f.eval("measure01.stabilityIcon.visible").toBool());
    // The blinking has been stopped just before, so the unstable signal would visibly start it
    // again if the device mode were not taken into account.
    f.eval("dm.deviceMode = 'Calibration'");
    f.eval("unStableCalibration()");
    QVERIFY(!f.eval("measure01.animateImageTimer.running").toBool());
    noWarnings();
}

// While calibrating, the meter's stable, unstable and stopped signals reach the calibration's
// reading screen through the process stack: its buttons and the blinking stability mark.
void tst_Navigation::calibrationEventsReachTheReadingScreen()
{
    MainWindowFixture f;
    QVERIFY(loadHome(f));
    f.eval("dynamicLoader.loadElectrodeCalibration()");
    f.eval("unStableCalibration()");
    // The two buttons take turns by opacity: while the reading is unstable only the override
    // button shows, and once it is stable only the accept button does. One of them staying at 1.0
    // would leave both on the screen.
    QCOMPARE(f.eval("electrodeCalibrationProcessStack.measure03.overrideButton.opacity").toDouble(), 1.0);
    QCOMPARE(f.eval("electrodeCalibrationProcessStack.measure03.acceptButton.opacity").toDouble(), 0.0);
    QVERIFY(f.eval("electrodeCalibrationProcessStack.measure03.alertAnimation.running").toBool());
    f.eval("stableCalibration()");
    QCOMPARE(f.eval("electrodeCalibrationProcessStack.measure03.overrideButton.opacity").toDouble(), 0.0);
    QCOMPARE(f.eval("electrodeCalibrationProcessStack.measure03.acceptButton.opacity").toDouble(), 1.0);
    QVERIFY(!f.eval("electrodeCalibrationProcessStack.measure03.alertAnimation.running").toBool());
    // The unstable signal is sent once more so that the mark is blinking when the stop arrives.
    // After the stable signal it was already still, and the check that the stop ends it would hold
    // by itself.
    f.eval("unStableCalibration(); stopQmlCalibration()");
    QCOMPARE(f.eval("electrodeCalibrationProcessStack.measure03.editButton.opacity").toDouble(), 1.0);
    QVERIFY(!f.eval("electrodeCalibrationProcessStack.measure03.alertAnimation.running").toBool());
    // Together with the last() check below this also fixes an order: the stirrer is stopped before
    // the calibration is.
    QVERIFY(f.fakes.tc.calls.contains("qmlStopStirrer"));
    QCOMPARE(f.fakes.tc.calls.last(), QStringLiteral("qmlStopCalibration"));
    noWarnings();
}

// The states go with the words on the buttons: 0 is idle and shows "Rinse" or "Dispense", 1 is a
// dose being given and shows "Stop", and 2 cannot be used and shows the locked text or "Wait".
void tst_Navigation::buretteEventsSetTheButtons_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<int>("rinseState");
    QTest::addColumn<int>("dispenseState");
    QTest::addColumn<QString>("rinseText");
    QTest::addColumn<QString>("dispenseText");
    QTest::newRow("dispense completed") << "qmlDispenseCompleted()" << 0 << 0 << "Rinse" << "Dispense";
    QTest::newRow("rinse completed") << "qmlRinseCompleted()" << 0 << 0 << "Rinse" << "Dispense";
    // The refill after a dose: the dispense button waits, the rinse button stays locked.
    QTest::newRow("dispense wait") << "qmlDispenseWait()" << 2 << 2 << "- - - - -" << "Wait";
}

// The burette's end events reach the burette page from any section: its locked buttons follow.
void tst_Navigation::buretteEventsSetTheButtons()
{
    QFETCH(QString, call);
    QFETCH(int, rinseState);
    QFETCH(int, dispenseState);
    QFETCH(QString, rinseText);
    QFETCH(QString, dispenseText);
    MainWindowFixture f;
    QVERIFY(loadHome(f));
    // Sets the page as it is during a dose: rinse locked (2), dispense at "Stop" (1). Both
    // completed events must bring the pair back to 0 and 0, while the wait event moves dispense
    // from 1 to 2 and leaves rinse at 2. Home is the section on screen all the while.
    f.eval("burette01.rinseState = 2; burette01.rinseWord = burette01.lockedText; "
           "burette01.dispenseState = 1; burette01.dispenseWord = 'Stop'");
    f.eval(call);
    QCOMPARE(f.eval("burette01.rinseState").toInt(), rinseState);
    QCOMPARE(f.eval("burette01.dispenseState").toInt(), dispenseState);
    QCOMPARE(f.eval("burette01.rinseButton.text").toString(), rinseText);
    QCOMPARE(f.eval("burette01.dispenseButton.text").toString(), dispenseText);
    noWarnings();
}

// Codes 4 and 6 show the same title and differ only in the beep. The last two rows must show
// nothing: a code sent as text is not taken for its number, and 12 stands for no notification.
void tst_Navigation::notifications_data()
{
    QTest::addColumn<QVariant>("code");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("beeps");
    QTest::addColumn<bool>("secondButton");
    QTest::newRow("pH due") << QVariant(1) << "pH Calibration Due" << 0 << false;
    QTest::newRow("titration log, quiet") << QVariant(4) << "Titration Log Full" << 0 << true;
    QTest::newRow("titrant log") << QVariant(5) << "Titrant Log Full" << 1 << true;
    QTest::newRow("titration log") << QVariant(6) << "Titration Log Full" << 1 << true;
    QTest::newRow("maintenance") << QVariant(9) << "Maintenance due" << 0 << false;
    QTest::newRow("code as text") << QVariant(QStringLiteral("1")) << QString() << 0 << false;
    QTest::newRow("unknown code") << QVariant(12) << QString() << 0 << false;
}

void tst_Navigation::notifications()
{
    QFETCH(QVariant, code);
    QFETCH(QString, title);
    QFETCH(int, beeps);
    QFETCH(bool, secondButton);
    MainWindowFixture f;
    QVERIFY(loadHome(f));
    // The code is passed as a QVariant so that its type reaches QML unchanged. Written into an
    // expression for eval(), the number 1 and the text "1" would need different quoting.
    QVERIFY(QMetaObject::invokeMethod(f.window, "calibrationNotificationQmlSlot", Q_ARG(QVariant, code)));
    QCOMPARE(f.fakes.setup.beeps, beeps);
    if (title.isEmpty()) {
        // Rows without a title expect no popup at all, so the title of a current popup is not read
        // for them.
        QVERIFY(!isVisible(f.object("popupFrame")));
    } else {
        QCOMPARE(f.eval("currentPopup.title").toString(), title);
        QCOMPARE(f.eval("currentPopup.popupAlternateButton2.visible").toBool(), secondButton);
    }
    noWarnings();
}

// The popup for a stick with methods on it is offered on the home screen only and comes from a
// timer that the status change starts. Taking the stick out closes the popup again.
void tst_Navigation::usbDetectionFromHomeOnly()
{
    MainWindowFixture f;
    QVERIFY(loadHome(f));
    // The stick is ready and has methods on it from the beginning, so the section is the only
    // difference between the two attempts.
    f.fakes.rm.usbIsReady = true;
    f.fakes.rm.methodsOnStick = true;
    f.eval("sideBar.switchToSettings(false)");
    f.eval("usbStatusChanged()");
    // The popup comes only from the detection timer: once it is not running, none can come.
    QTRY_VERIFY_WITH_TIMEOUT(!f.eval("usbTime.running").toBool(), 20000);
    QVERIFY(!isVisible(f.object("usbDetectionPopUp")));
    f.eval("sideBar.switchToHome(false)");
    f.eval("usbStatusChanged()");
    QTRY_VERIFY_WITH_TIMEOUT(isVisible(f.object("usbDetectionPopUp")), 20000);
    // Here nothing is waited for: when the stick is gone, the popup has to close during the signal
    // itself and not after a timer.
    f.fakes.rm.usbIsReady = false;
    f.eval("usbStatusChanged()");
    QVERIFY(!isVisible(f.object("popupFrame")));
    noWarnings();
}

// A failed update keeps the progress popup open and brings up its close button, so that the user
// can leave it; a successful one closes the popup itself.
void tst_Navigation::softwareUpdateResult()
{
    MainWindowFixture f;
    QVERIFY(loadHome(f));
    // The close button is hidden first, so that its being visible later can only come from the
    // failed result.
    f.eval("showPopup(softwareProgressPopUp); softwareProgressPopUp.swUpdateCloseButton.visible = false");
    f.eval("qmlSoftwareUpdateCompleted(false)");
    QVERIFY(isVisible(f.object("softwareProgressPopUp")));
    QVERIFY(f.eval("softwareProgressPopUp.swUpdateCloseButton.visible").toBool());
    f.eval("qmlSoftwareUpdateCompleted(true)");
    QVERIFY(!isVisible(f.object("popupFrame")));
    f.eval("qmlShowSoftwareUpdateWarning()");
    QVERIFY(isVisible(f.object("softwareUpdatePopup")));
    noWarnings();
}

// The frame is shown as soon as there is a stored method, a last titration or a last
// standardisation. The button for saved methods needs a method count above 0. A last titration
// puts the repeat button on the page, so the saved button moves from y 50 to 100 and the new one
// from 140 to 190. Without a stored method the new button moves up to 105 instead.
void tst_Navigation::homeLayouts_data()
{
    QTest::addColumn<int>("methodCount");
    QTest::addColumn<QString>("lastTitration");
    QTest::addColumn<QString>("lastStandardization");
    QTest::addColumn<bool>("frame");
    QTest::addColumn<bool>("savedVisible");
    QTest::addColumn<int>("savedY");
    QTest::addColumn<int>("newY");
    const QString stamp = QStringLiteral("10:00 am | 01/02/2024");
    QTest::newRow("first use") << 0 << QString() << QString() << false << false << 50 << 140;
    QTest::newRow("stored methods") << 3 << QString() << QString() << true << true << 50 << 140;
    QTest::newRow("only a standardisation") << 0 << QString() << stamp << true << false << 50 << 140;
    QTest::newRow("last titration and methods") << 2 << stamp << QString() << true << true << 100 << 190;
    QTest::newRow("last titration, no method") << 0 << stamp << QString() << true << false << 100 << 105;
}

void tst_Navigation::homeLayouts()
{
    QFETCH(int, methodCount);
    QFETCH(QString, lastTitration);
    QFETCH(QString, lastStandardization);
    QFETCH(bool, frame);
    QFETCH(bool, savedVisible);
    QFETCH(int, savedY);
    QFETCH(int, newY);
    MainWindowFixture f;
    // The fakes are filled before the window is loaded, so that the home page is laid out from
    // these values when it first appears.
    f.fakes.dm.methodCount = methodCount;
    f.fakes.method.lastStandardization = lastStandardization;
    f.fakes.method.lastTitration = lastTitration;
    QVERIFY(loadHome(f));
    QCOMPARE(isVisible(f.object("titration01.savedTitrationFrame")), frame);
    QCOMPARE(isVisible(f.object("titration01.setupNewTitrationButton")), !frame);
    QCOMPARE(f.eval("titration01.usedSavedTitrationButton.visible").toBool(), savedVisible);
    QCOMPARE(f.eval("titration01.usedSavedTitrationButton.y").toInt(), savedY);
    QCOMPARE(f.eval("titration01.startNewTitrationButton.y").toInt(), newY);
    QCOMPARE(f.eval("titration01.repeatLastTitrationButton.visible").toBool(), !lastTitration.isEmpty());
    if (savedVisible) {
        f.eval("titration01.usedSavedTitrationButton.clicked()");
        QCOMPARE(f.object("currentStack"), f.object("methodStack"));
        QCOMPARE(f.eval("methodStack.currentItem").value<QObject *>(), f.object("titration21"));
        // The saved button has led to the methods section; the new-method button checked next
        // belongs to the home page, so the test goes back there first.
        f.eval("sideBar.switchToHome(false)");
    }
    // The new-method button opens the start page.
    f.eval(frame ? "titration01.startNewTitrationButton.clicked()" : "titration01.setupNewTitrationButton.clicked()");
    QCOMPARE(f.eval("titrationStack.currentItem").value<QObject *>(), f.object("titration03"));
    QVERIFY(f.eval("sideBar.backButton.iconSource.toString()").toString().endsWith("LeftNav_Back_Active.png"));
    noWarnings();
}

// Repeat: the pre-check page first, the three setups stored 500 ms later; an edited setup turns
// the button into "Run Titration" and hides the last-titration lines.
void tst_Navigation::repeatLastTitration()
{
    MainWindowFixture f;
    f.fakes.method.lastTitration = QStringLiteral("10:00 am | 01/02/2024");
    f.fakes.method.methodName = QStringLiteral("Chloride");
    QVERIFY(loadHome(f));
    QCOMPARE(f.eval("titration01.repeatLastTitrationButton.text").toString(), QStringLiteral("Repeat Last Titration"));
    QVERIFY(f.eval("titration01.lastTitrationNameLabel.visible").toBool());
    QCOMPARE(f.eval("titration01.lastTitrationNameLabel.text").toString(), QStringLiteral("Chloride"));
    f.eval("titration01.repeatLastTitrationButton.clicked()");
    QCOMPARE(f.eval("titrationStack.currentItem").value<QObject *>(), f.object("titrationPreCheck"));
    QVERIFY(f.eval("titration15.isFromRepeatButton").toBool());
    QVERIFY(!f.eval("fromHomeStack").toBool());
    // Nothing may be stored yet: the page change comes first, and the setups follow from a timer.
    QVERIFY(f.fakes.electrode.calls.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(f.fakes.electrode.calls, QStringList({"setElectrodeSetupValues"}), 20000);
    // Only the electrode setup is waited for. The titrant and titration setups are checked
    // directly after it, so they have to be stored in the same step.
    QCOMPARE(f.fakes.titrant.calls, QStringList({"setTitrantSetupValues pH 0"}));
    QCOMPARE(f.fakes.titration.calls, QStringList({"setTitrationSetupValues pH"}));
    // Setting the field of the fake tells nobody; the test emits valueChanged() itself, as it does
    // for the method further down, and the page reacts to that signal.
    f.fakes.titrant.changed = true;
    emit f.fakes.titrant.valueChanged();
    QCOMPARE(f.eval("titration01.repeatLastTitrationButton.text").toString(), QStringLiteral("Run Titration"));
    QVERIFY(!f.eval("titration01.lastTitrationNameLabel.visible").toBool());
    noWarnings();
}

// A method begun from the home screen and not yet named offers the three processes.
void tst_Navigation::unnamedHomeMethodOffersTheProcesses()
{
    MainWindowFixture f;
    // With a last standardisation given, the home page uses its framed layout, in which the three
    // process rectangles are shown.
    f.fakes.method.lastStandardization = QStringLiteral("10:00 am | 01/02/2024");
    f.fakes.method.isChangeFromHome = true;
    QVERIFY(loadHome(f));
    QVERIFY(f.eval("titration01.electrodeRectangle.visible").toBool());
    QVERIFY(f.eval("titration01.titrantRectangle.visible").toBool());
    QVERIFY(f.eval("titration01.titrationRectangle.visible").toBool());
    QCOMPARE(f.eval("titration01.standSolutionNameLabel.text").toString(), QStringLiteral("0.100 M | Sodium (Na+)"));
    // "User Defined" is a marker and not a name to be shown: the page has to display the name the
    // user gave, here "My titrant".
    f.fakes.method.titrantName = QStringLiteral("User Defined");
    emit f.fakes.method.valueChanged();
    QCOMPARE(f.eval("titration01.displayTitrantUserDefined()").toString(), QStringLiteral("My titrant"));
    // No signal is emitted this time. updateUI() is called directly and has to notice by itself
    // that the method now has a name and hide the processes.
    f.fakes.method.methodName = QStringLiteral("Named");
    f.eval("titration01.updateUI()");
    QVERIFY(!f.eval("titration01.electrodeRectangle.visible").toBool());
    noWarnings();
}

// The option-list page in the window: opening reports nothing, a tap reports the row to a
// titrant origin at once, "Save" pops the page and hands the index back.
void tst_Navigation::optionListInTheWindow()
{
    MainWindowFixture f;
    QVERIFY(loadHome(f));
    f.eval("titrationStack.push(titration05)");
    // Index 2 selects "Fast" beforehand. Setting that selection is not a choice by the user, so it
    // must not be reported as one. The list is filled before the page is pushed.
    f.eval("multipleOptionsPage.setMultipleOptions(2, Qt.createQmlObject('import QtQuick 2.9; ListModel { "
           "ListElement { element: \"Slow\" } ListElement { element: \"Medium\" } "
           "ListElement { element: \"Fast\" } }', mainWindow), \"Stir Speed\", \"phTitrant\")");
    f.eval("titrationStack.push(multipleOptionsPage)");
    // Opened: the page is on top and the stack at rest.
    QTRY_VERIFY_WITH_TIMEOUT(f.eval("titrationStack.currentItem === multipleOptionsPage && !titrationStack.busy").toBool(),
                             20000);
    QVERIFY(!MainWindowFixture::logged("Titration05.multipleOptionsCustomEntries 2 Stir Speed"));
    // Takes the row's own item and emits its clicked(). itemAtIndex() returns an item only if the
    // list has already created it, which is one more reason to wait for the page to be at rest.
    // Row 0 is "Slow", so both reports below must carry 0 and no longer 2.
    f.eval("multipleOptionsPage.optionsListView.itemAtIndex(0).clicked()");
    QVERIFY(MainWindowFixture::logged("Titration05.multipleOptionsCustomEntries 0 Stir Speed"));
    f.eval("multipleOptionsPage.saveButton.clicked()");
    QVERIFY(MainWindowFixture::logged("Titration05.setMultipleOptions 0 Stir Speed"));
    QCOMPARE(f.eval("titrationStack.currentItem").value<QObject *>(), f.object("titration05"));
    noWarnings();
}

// Next on the start page has to leave nothing over from earlier work: the method, the reagent data
// and the standard entered for a calibration are all reset before the electrode step appears.
void tst_Navigation::newTitrationStartResetsTheMethod()
{
    MainWindowFixture f;
    QVERIFY(loadHome(f));
    f.eval("titrationStack.push(titration03)");
    // Puts a leftover value into the electrode process, which is not on screen, so that the check
    // at the end can see it being cleared.
    f.eval("electrodeCalibrationProcessStack.calibrationStandard.textEdit2 = '7'");
    f.eval("titration03.nextButton.clicked()");
    QCOMPARE(f.eval("titrationStack.currentItem").value<QObject *>(), f.object("titration04"));
    // The new method is made before the electrode step can take a tap: by the time the tap
    // that opened it returns.
    QCOMPARE(f.fakes.method.newTitrations, 1);
    // The new method goes by one id, which has to reach the setup, the method object and the data
    // model alike. If one of them kept the old id, later entries could go to the previous method.
    QCOMPARE(f.fakes.setup.currentMethodId, 99999);
    QCOMPARE(f.fakes.method.id, 99999);
    QVERIFY(f.fakes.method.isNewTitrationProcessStarted);
    QCOMPARE(f.fakes.method.blankConcentration, 0.0);
    QCOMPARE(f.fakes.titration.reagentWeightType, QString());
    QVERIFY(f.fakes.dm.calls.contains("reInitializeMethodModel 99999"));
    QVERIFY(MainWindowFixture::logged("Titration04 :: Electrode Type loaded from model in : pH"));
    QCOMPARE(f.eval("electrodeCalibrationProcessStack.calibrationStandard.textEdit2").toString(), QString());
    noWarnings();
}

int main(int argc, char **argv)
{
    // The virtual keyboard's QML types need its input module, as in the application.
    qputenv("QT_IM_MODULE", QByteArray("qtvirtualkeyboard"));
    // The variable has to be in the environment before this object is made, because Qt chooses the
    // input method while the application starts. That is also why the program has its own main()
    // instead of one of the QTEST_MAIN macros.
    QApplication app(argc, argv);
    tst_Navigation t;
    // The arguments are passed on, so that single tests or rows can be chosen on the command line,
    // as in `homeLayouts:"first use"`. The return value counts the failures, so the program ends
    // with 0 only when the whole run has passed.
    return QTest::qExec(&t, argc, argv);
}

#include "tst_navigation.moc"
