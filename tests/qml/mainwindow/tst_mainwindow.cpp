// The main window's shell loaded from the compiled-in resources with stand-in context objects:
// it loads without any warning, declares every page of the registry, starts on the first-run
// or the home stack, and its popup layer, screenshot gesture and service panels behave.

#include "mainwindowfixture.h"

#include "clock.h"

#include <QApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Ids that must resolve inside the main window, grouped by where they sit.
// registryDeclaresEveryPage() pastes each string into a QML expression, so spelling and letter
// case must match the id exactly, odd spellings such as "calibrationSuccessPopop" included. A page
// added to the window is covered only once its id is listed here.
const char *const registryIds[] = {
    // direct children
    "dynamicLoader", "multipleOptionsPage", "electrodeNamePage", "concentrationInputMode",
    "titrantSetup_01", "titrantSetup_02", "titrantSetup_04", "titrantSetup_08", "titrantSetup_10",
    "titrantSetup_11", "titrantSetup_12", "titrantSetup_13", "titrantSetup_14", "titrantSetup_15",
    "titrantSetup_16", "titrantSetup_17", "titrantSetup_19", "titrantConcentration",
    "titrantMolecularWeight", "titrationSetup04", "titrationSetup07", "titrationSetup08",
    "titrationSetup09", "titrationSetup11", "titrationSetup12", "titrationSetup13",
    "titrationSetup14", "titrationSetup15", "titrationSetup16", "titrationSetup17",
    "titrationSetup18", "titrationSetup19", "titrationSetup20", "titrationSetup21",
    "titrationSetup23", "titrationSetup25", "userDefinedProcessControll",
    "userDefinedProcessControlDetail", "precisionLevel", "servingSize", "totalSolutionVolume",
    "mkaProcessControl", "mkaUserDefinedProcessControl", "reportValuesPage", "reportFormat",
    "displayValues", "electrodeCalibrationProcessStack", "titrantStandardizationProcessStack",
    "titrationProcessStack", "sideBar", "tipsHome", "tips", "versionPopup", "busy_popup",
    "screenShotConfirmPopup",
    // stacks and their pages
    "titrationStack", "titration01", "titration03", "titration04", "titration05",
    "titrantSetupMka", "titration06", "titrationSetupMka", "titrationPreCheck",
    "titrationSummaryPage", "standardizationSummary", "reportGenerationScreen",
    "reportGenerationScreenThree", "reportGenerationScreenFive", "reportGenerationBackgroung",
    "reportGenerationResultsSumaary",
    "settingsStack", "settings01", "display01", "diagnosticsSettings", "diagnosticsFactoryReset",
    "diagnosticsFactoryReset01", "diagnosticsFactoryReset02", "diagnosticsSelfTest",
    "diagnosticsSelfTest01", "diagnosticsSelftTest02", "diagnosticsConnectDevices",
    "settingsNotifications", "diagnosticsNotifCalibrationDue", "diagnosticsNotifMaintenanceDue",
    "settingsFilesandInfo", "settingsFilesInfoFirmware", "dispBrightPage", "insNamePage",
    "dateSettingsPage", "dateDisplayPage", "timeHourPage", "langSettingsPage", "tempSettingsPage",
    "tempCurSettingsPage", "tempUnitsPage", "screenSensitivityPage", "screenSaverPage",
    "logStack", "nodataLogScreen", "log01", "titrationLog", "titrantLog", "calibrationLog",
    "measureLog", "directMeasureDetail", "calibrationSummaryLog",
    "methodStack", "titration21", "titration24", "titration27", "titration22", "methodPrecheck",
    "buretteStack", "burette01", "buretteDispenseVolume", "buretteInstallationDate",
    "measureStack", "measure01", "directMeasure",
    "fullscreenContainer", "fullscreenHideTimer", "titrantStandardization", "startTitrationFullscreen",
    // popup frame
    "popupFrame", "popupBackgroundFrame", "popupContainer", "titration07", "titration08", "titration23",
    "titration25", "titration26", "titration28", "passwordVerificationPopUp",
    "titrationvalidationPopup", "titration10", "titration12", "calibrationSuccessPopop",
    "titration13", "titration15", "variableSampleAmountPopup", "manualSampleIdPopup",
    "variableStandardAmountPopup", "variablereagentweightPopup", "titration30", "exportLogScreen",
    "exportSummaryScreen", "exportDateRange", "exportinProgressPopUp", "exportCompletePopUp",
    "printLogScreen", "selectExportMethodsPopup", "installMethodsPopUp", "usbDetectionPopUp",
    "installProgressPopUp", "installationCompletePopUp", "exportImportErrorPopUp",
    "deleteConfirmPopUp", "softwareProgressPopUp", "notificationPopUp", "softwareUpdatePopup",
    "processDestroyConfirmationPopup",
    // first-run setup
    "setupStack", "welcome01", "setup02", "setup03", "setup04", "setup05", "setup06", "setup07",
    "setup08", "setupTBD01", "setupTBD02", "setupTBD03", "setupTBD04", "setupTBD05",
    "setUpBuretteSize", "setUpBuretteSizeDatePage", "setup09", "setup10", "scaleToHome",
    "transitionToHome",
    // overlays
    "warningFrame", "dismissTipsHome", "keypadFrame", "functionKeypadButton", "no0Button",
    "no1Button", "no2Button", "no3Button", "no4Button", "no5Button", "no6Button", "no7Button",
    "no8Button", "no9Button", "dotButton", "minusButton", "deleteButton", "closeKeypadButton",
    "inputPanel", "tipsClickReceiver", "screenshotconfirmation", "screenshotClicker", "usbTime",
    "robotoLight", "robotoRegular", "robotoMedium", "robotoBold",
};

// Reads the property through the meta-object, so it accepts the plain QObject that f.object()
// returns. For a QML item the value is the effective visibility: it is false while any ancestor is
// hidden, whatever the item's own flag says. A null object counts as not visible, so a negated
// check does not prove that the object exists.
bool isVisible(QObject *item)
{
    return item && item->property("visible").toBool();
}

// The window's moving pictures (AnimatedImage) that play while hidden or stand while shown.
QList<QQuickItem *> picturesOutOfStep(QQuickWindow *window)
{
    // An empty result is the good case. Callers check isEmpty() at moments when pictures may just
    // have changed between shown and hidden.
    QList<QQuickItem *> found;
    // findChildren() searches the object tree recursively, so pictures nested deep in pages are
    // examined too, hidden ones included.
    for (QQuickItem *item : window->contentItem()->findChildren<QQuickItem *>()) {
        // The class is matched by name, which avoids including a private Qt Quick header. The
        // comparison catches both directions: playing while hidden, and standing still while
        // shown. isVisible() takes the ancestors into account, so a picture inside a hidden page
        // must not play even if its own visible flag is true.
        if (item->inherits("QQuickAnimatedImage") && item->property("playing").toBool() != item->isVisible())
            found << item;
    }
    return found;
}

} // namespace

// A test typically builds a MainWindowFixture of its own, sets values on its fakes, calls load(),
// drives the window by evaluating QML expressions or emitting signals of the fakes, and then
// checks properties, recorded calls and log lines. Values the window needs while starting have to
// be set before load(). Qt Test runs the private slots as tests, and a slot ending in _data
// supplies the rows for the slot of the same name without that ending. The message helpers of the
// fixture are static, so they are called on the class.
class tst_MainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void loadsWithoutWarning_data();
    void loadsWithoutWarning();
    void registryDeclaresEveryPage();
    void stackGeometry();
    void showingAPopupHidesThePreviousOne();
    void hideSinglePopupLeavesNoOtherPopupBehind();
    void transitionKeepsTheVeil();
    void screenshotConfirmsOnlyAWrittenImage_data();
    void screenshotConfirmsOnlyAWrittenImage();
    void screenshotWithoutStickSaysSo();
    void serviceNamesComeFromTheSetting_data();
    void serviceNamesComeFromTheSetting();
    void reportTestIsNotOfferedWithoutAnOperation();
    void recordCountIsNeverNegative_data();
    void recordCountIsNeverNegative();
    void notificationOffersNoDoNotShowAgain();
    void keypadEditsTheCurrentField();
    void headerClockFollowsTheFormats();
    void headerClockShowsTheAppClock_data();
    void headerClockShowsTheAppClock();
    void pickersStartAtTheAppClock();
    void pageClockFollowsVisibility();
    void sharedFunctionsOfTheWindow();
    void fullscreenRunScreen_data();
    void fullscreenRunScreen();
    void measuringFollowsTheMeasureStack();
    void optionListAnswersReachTheAskingPage_data();
    void optionListAnswersReachTheAskingPage();
    void cancellingAProcess_data();
    void cancellingAProcess();
    void pageHelpOfTheFrontPage();
    void warningScreenUnfolds();
    void versionPopupActions();
    void fourDistinctFaces();
    void busyPopupStates();
    void busyPopupContinueAfterAFullMethodList_data();
    void busyPopupContinueAfterAFullMethodList();
    void displayValuesNeedsNoContextObject();
    void startupScreenNeedsNoContextObject();
};

// The whole program runs on a fixed clock that advances from this moment, as the instrument's
// tests set it: every time the pages show must come from it, never from the system clock.
const QDateTime fixedStart(QDate(2016, 4, 15), QTime(14, 35, 7));

// Qt Test calls this once before the tests, so the clock variable is in place before any window is
// loaded. The value is written in ISO form, here 2016-04-15T14:35:07. If a check fails here, Qt
// Test does not run the tests, which would otherwise compare against the wrong time.
void tst_MainWindow::initTestCase()
{
    qputenv(Clock::EnvVariable, fixedStart.toString(Qt::ISODate).toLatin1());
    QVERIFY(Clock::isFixed());
    // Comparing the date alone is stable although the clock runs on: from 14:35:07 there are more
    // than nine hours left until midnight.
    QCOMPARE(Clock::today(), fixedStart.date());
}

// dataUpdated decides between the first-run setup and the home page, and withRm is handed to
// load(). The third row starts the home page while the resource manager is still absent, so
// bindings that refer to it must cope without a warning.
void tst_MainWindow::loadsWithoutWarning_data()
{
    QTest::addColumn<bool>("dataUpdated");
    QTest::addColumn<bool>("withRm");
    QTest::newRow("first run") << false << true;
    QTest::newRow("home") << true << true;
    QTest::newRow("home, no resource manager yet") << true << false;
}

// Loads the window in one start situation and checks three things: no warnings, the expected log
// lines, and which stack, page and side bar are on display.
void tst_MainWindow::loadsWithoutWarning()
{
    QFETCH(bool, dataUpdated);
    QFETCH(bool, withRm);
    MainWindowFixture f;
    // Must be set before load(), because the choice between setup and home is made while the
    // window starts.
    f.fakes.setup.isDataUpdated = dataUpdated;
    QVERIFY(f.load(withRm));
    QTest::qWait(1200); // one tick of the header clock
    QVERIFY2(MainWindowFixture::warnings().isEmpty(), qPrintable(MainWindowFixture::warnings().join('\n')));

    QVERIFY(MainWindowFixture::logged(QStringLiteral("Main :: AppLoaded ")));
    QVERIFY(MainWindowFixture::logged(QStringLiteral("Titration QML Version - ui-1.0")));
    QVERIFY(MainWindowFixture::logged(QStringLiteral("Titration Core Version - core-2.0")));
    QVERIFY(MainWindowFixture::logged(QStringLiteral("Main :: titrationStackLoaded")));
    // The lines are counted, not just looked for: a stack that loads twice would log twice. Both
    // counts hold for every row, so the setup stack is loaded even when the program starts on the
    // home page.
    QCOMPARE(MainWindowFixture::debugLines().count(QStringLiteral("Main :: settingsStackLoaded")), 1);
    QCOMPARE(MainWindowFixture::debugLines().count(QStringLiteral("Main :: setupStackLoaded")), 1);
    QCOMPARE(MainWindowFixture::logged(QStringLiteral("settings are not loaded")), !dataUpdated);

    // The titration stack is the current one even on the first run, when it is hidden and the
    // setup stack is on display. Leaving the setup therefore finds the current stack already in
    // place.
    QCOMPARE(f.object("currentStack"), f.object("titrationStack"));
    QCOMPARE(f.eval("processIndex").toInt(), -1);
    QCOMPARE(isVisible(f.object("setupStack")), !dataUpdated);
    QCOMPARE(isVisible(f.object("titrationStack")), dataUpdated);
    QCOMPARE(isVisible(f.object("sideBar")), dataUpdated);
    QCOMPARE(isVisible(f.object("welcome01")), !dataUpdated);
    QCOMPARE(f.object("titrationStack")->property("currentItem").value<QObject *>(), f.object("titration01"));
    // The colour is compared as text inside QML, where a colour turns into lower-case hexadecimal,
    // so the literal must be lower case. In the first-run row the comparison has to come out
    // false.
    QCOMPARE(f.eval("sideBar.indicator.color == '#1f2d36'").toBool(), dataUpdated);
    // Stack stand-ins that are not on display stay hidden.
    QVERIFY(!isVisible(f.object("settingsStack")));
    QVERIFY(!isVisible(f.object("popupFrame")));
    QVERIFY(!isVisible(f.object("versionPopup")));
    // This literal is the text dateTimeStr holds until the header clock has ticked for the first
    // time. The macro polls and returns as soon as the text changes; 20000 ms is only the upper
    // limit for a slow machine.
    QTRY_VERIFY_WITH_TIMEOUT(f.eval("dateTimeStr").toString() != QLatin1String("01:01:01 | 01/01/2001"), 20000);
}

// Checks that each listed id resolves, that the popups start hidden, and that a few names and
// colours reachable from the window have their expected values.
void tst_MainWindow::registryDeclaresEveryPage()
{
    MainWindowFixture f;
    QVERIFY(f.load());
    for (const char *id : registryIds) {
        // typeof on an unknown name yields 'undefined' instead of raising an error, so a missing
        // id turns into a plain false. The null test is needed as well because typeof null is
        // 'object'. One arg() call fills both places: for "tips" the text becomes typeof tips !==
        // 'undefined' && tips !== null.
        const QString expr = QStringLiteral("typeof %1 !== 'undefined' && %1 !== null").arg(QLatin1String(id));
        // The id itself is the failure message, so the test log names the page that did not
        // resolve.
        QVERIFY2(f.eval(expr).toBool(), id);
    }
    // Popups wait hidden in their container.
    QObject *container = f.object("popupContainer");
    int popups = 0;
    // childItems() returns the direct visual children, so the parts inside a popup are not counted
    // as popups of their own.
    for (QQuickItem *child : qobject_cast<QQuickItem *>(container)->childItems()) {
        ++popups;
        QVERIFY2(!child->isVisible(), qPrintable(child->objectName()));
    }
    // Equals the number of ids listed after "popupContainer" in the popup group of registryIds.
    // Adding or removing a popup means changing the list and this number together.
    QCOMPARE(popups, 35);
    QCOMPARE(f.object("measure01")->objectName(), QStringLiteral("Measure ReadMode"));
    QCOMPARE(f.object("titrationProcessStack")->objectName(), QStringLiteral("processStack"));
    QCOMPARE(f.eval("titrationProcessStack.colors.summerSkyColor").toString(), QStringLiteral("#2EA2EC"));
    QCOMPARE(f.eval("colors.summerSkyColor").toString(), QStringLiteral("#2EA2EC"));
    // The identity operator proves that the window's properties refer to the very same stack
    // objects as the ids, not to others that merely look alike.
    QVERIFY(f.eval("mainWindow.settingsStack === settingsStack && mainWindow.measureStack === measureStack").toBool());
    QVERIFY(MainWindowFixture::warnings().isEmpty());
}

// The numbers fit together: a stack starts at x 90 and is 550 wide, which ends at 640, the full
// width of the setup stack. The 90 on the left stay free beside the stacks, and the version popup
// starts at the same edge.
void tst_MainWindow::stackGeometry()
{
    MainWindowFixture f;
    QVERIFY(f.load());
    for (const char *id : {"titrationStack", "settingsStack", "logStack", "methodStack", "buretteStack", "measureStack"}) {
        QObject *stack = f.object(QLatin1String(id));
        // In these stacks the object name repeats the id, so renaming one means renaming the
        // other.
        QCOMPARE(stack->objectName(), QLatin1String(id));
        QCOMPARE(stack->property("x").toReal(), 90.0);
        QCOMPARE(stack->property("width").toReal(), 550.0);
        QCOMPARE(stack->property("height").toReal(), 480.0);
    }
    QCOMPARE(f.eval("setupStack.width").toReal(), 640.0);
    // At rest the keypad lies at y 480, exactly below the 480 high stacks and so out of sight.
    // keypadEditsTheCurrentField() checks the way up to 280 and back.
    QCOMPARE(f.eval("keypadFrame.y").toReal(), 480.0);
    QCOMPARE(f.eval("screenshotClicker.x").toReal(), 600.0);
    QCOMPARE(f.eval("versionPopup.x").toReal(), 90.0);
}

// Follows the popup layer through replace, hide and show again, and checks that one popup at most
// is visible at a time.
void tst_MainWindow::showingAPopupHidesThePreviousOne()
{
    MainWindowFixture f;
    QVERIFY(f.load());
    f.eval("showPopup(titration10)");
    f.eval("showPopup(titration13)");
    QVERIFY(!isVisible(f.object("titration10")));
    QVERIFY(isVisible(f.object("titration13")));
    // While the frame is hidden, each popup in it reads as not visible, even if its own flag is
    // still set. A forgotten flag would come to light only when the frame returns, which is why a
    // third popup is shown before the earlier two are checked again.
    f.eval("hidePopup()");
    QVERIFY(!isVisible(f.object("popupFrame")));
    // The next popup comes up alone: nothing shown earlier reappears with it.
    f.eval("showPopup(usbDetectionPopUp)");
    QVERIFY(!isVisible(f.object("titration10")));
    QVERIFY(!isVisible(f.object("titration13")));
    QVERIFY(isVisible(f.object("usbDetectionPopUp")));
    QVERIFY(isVisible(f.object("popupFrame")));
    // Showing the popup already on display keeps it.
    f.eval("showPopup(usbDetectionPopUp)");
    QVERIFY(isVisible(f.object("usbDetectionPopUp")));
    QVERIFY(MainWindowFixture::warnings().isEmpty());
}

// Hides a popup other than the one on display. The frame and the popup that was showing must both
// go, and the later showPopup() brings the frame back to prove that exportLogScreen did not stay
// marked as shown.
void tst_MainWindow::hideSinglePopupLeavesNoOtherPopupBehind()
{
    MainWindowFixture f;
    QVERIFY(f.load());
    f.eval("showPopup(exportLogScreen)");
    f.eval("hideSinglePopup(exportinProgressPopUp)");
    QVERIFY(!isVisible(f.object("popupFrame")));
    QVERIFY(!isVisible(f.object("exportLogScreen")));
    // currentPopup moves to the popup named in the call although that one was never shown in this
    // test.
    QCOMPARE(f.object("currentPopup"), f.object("exportinProgressPopUp"));
    f.eval("showPopup(exportCompletePopUp)");
    QVERIFY(!isVisible(f.object("exportLogScreen")));
}

// transitionToPopup() exchanges the popups while popupFrame stays up, in contrast to hidePopup()
// followed by showPopup(), which would take the frame away in between. After the exchange a single
// hidePopup() has to clear both the new popup and the frame.
void tst_MainWindow::transitionKeepsTheVeil()
{
    MainWindowFixture f;
    QVERIFY(f.load());
    f.eval("showPopup(titration07)");
    f.eval("transitionToPopup(titration08)");
    QVERIFY(isVisible(f.object("popupFrame")));
    QVERIFY(!isVisible(f.object("titration07")));
    QVERIFY(isVisible(f.object("titration08")));
    f.eval("hidePopup()");
    QVERIFY(!isVisible(f.object("titration08")));
    QVERIFY(!isVisible(f.object("popupFrame")));
}

// The confirmation popup logs the number of the text it was given: 19 after a successful write and
// 20 after a failed one.
void tst_MainWindow::screenshotConfirmsOnlyAWrittenImage_data()
{
    QTest::addColumn<bool>("saved");
    QTest::addColumn<QString>("confirmation");
    QTest::newRow("written") << true << QStringLiteral("ExportImportErrorPopUp.changeText 19");
    QTest::newRow("not written") << false << QStringLiteral("ExportImportErrorPopUp.changeText 20");
}

// Walks through the whole gesture: six taps, the grab, the delayed write, and the confirmation
// that depends on the outcome of the write.
void tst_MainWindow::screenshotConfirmsOnlyAWrittenImage()
{
    QFETCH(bool, saved);
    QFETCH(QString, confirmation);
    MainWindowFixture f;
    f.fakes.rm.usbIsReady = true;
    f.fakes.reportController.saveSucceeds = saved;
    QVERIFY(f.load());
    // Five taps must have no effect. The sixth one, sent separately below, triggers the grab, so
    // the limit is checked from both sides.
    for (int tap = 1; tap <= 5; ++tap)
        f.eval("screenshotTapped()");
    QCOMPARE(f.fakes.reportController.grabs, 0);
    f.eval("screenshotTapped()");
    // The picture is taken at the tap and written once the stick is mounted.
    QCOMPARE(f.fakes.reportController.grabs, 1);
    // The tap area is switched off from the sixth tap until the confirmation is up, so further
    // taps cannot start a second screenshot while the first is still waiting to be written.
    QVERIFY(!f.eval("screenshotClicker.enabled").toBool());
    // The write comes later than the grab, hence the polling. By the time it has been attempted,
    // itemClicked is back at 0 and a new gesture has to start from the beginning.
    QTRY_COMPARE(f.fakes.reportController.screenshots, 1);
    QCOMPARE(f.eval("itemClicked").toInt(), 0);
    // Messages are cleared after the write attempt, so only a confirmation logged afterwards can
    // satisfy the next check.
    MainWindowFixture::clearMessages();
    QTRY_VERIFY_WITH_TIMEOUT(MainWindowFixture::logged(confirmation), 20000);
    // The text for the opposite outcome must not appear, otherwise a popup that reported both
    // results would pass.
    QVERIFY(!MainWindowFixture::logged(saved ? QStringLiteral("ExportImportErrorPopUp.changeText 20")
                                             : QStringLiteral("ExportImportErrorPopUp.changeText 19")));
    QVERIFY(isVisible(f.object("screenShotConfirmPopup")));
    QVERIFY(f.eval("screenshotClicker.enabled").toBool());
}

// With no resource manager loaded, the sixth tap has to answer at once with text 5. There is no
// polling here because no write is waited for.
void tst_MainWindow::screenshotWithoutStickSaysSo()
{
    MainWindowFixture f;
    QVERIFY(f.load(false));
    for (int tap = 1; tap <= 6; ++tap)
        f.eval("screenshotTapped()");
    QVERIFY(MainWindowFixture::logged(QStringLiteral("ExportImportErrorPopUp.changeText 5")));
    QVERIFY(isVisible(f.object("screenShotConfirmPopup")));
    QVERIFY(MainWindowFixture::warnings().isEmpty());
}

// The setting column is a QVariant because the setting can arrive in three shapes: absent, as a
// list of names, or as one string with a name on each line.
void tst_MainWindow::serviceNamesComeFromTheSetting_data()
{
    QTest::addColumn<QVariant>("setting");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("opens");
    const QVariant names = QStringList{QStringLiteral("Servicemanager"), QStringLiteral("Field engineer")};
    // Without a setting no name opens the service panel, not even "Servicemanager". There is no
    // built-in name to fall back on.
    QTest::newRow("no setting") << QVariant() << QStringLiteral("Servicemanager") << false;
    QTest::newRow("ordinary name") << names << QStringLiteral("Bench 3") << false;
    QTest::newRow("service name") << names << QStringLiteral("Servicemanager") << true;
    QTest::newRow("second name") << names << QStringLiteral("Field engineer") << true;
    // Names are compared with their letter case: "servicemanager" does not match "Servicemanager".
    QTest::newRow("letter case differs") << names << QStringLiteral("servicemanager") << false;
    QTest::newRow("one name per line") << QVariant(QStringLiteral("Servicemanager\nField engineer"))
                                       << QStringLiteral("Field engineer") << true;
    // A string holding just a line break splits into empty names. An instrument whose name is
    // empty must not match one of them, or an unnamed instrument would open the service panel.
    QTest::newRow("empty name never matches") << QVariant(QStringLiteral("\n")) << QString() << false;
}

// serviceAccess() both answers and acts. On a match it shows the version popup, asks once for the
// MSP version, refreshes the IP address and then plays the notification sound. Without a match it
// must leave no trace, so the recorded calls are compared with an empty list.
void tst_MainWindow::serviceNamesComeFromTheSetting()
{
    QFETCH(QVariant, setting);
    QFETCH(QString, name);
    QFETCH(bool, opens);
    MainWindowFixture f;
    f.fakes.setup.serviceNames = setting;
    f.fakes.setup.instrumentName = name;
    QVERIFY(f.load());
    QCOMPARE(f.eval("titration01.serviceAccess()").toBool(), opens);
    QCOMPARE(isVisible(f.object("versionPopup")), opens);
    QCOMPARE(f.fakes.dm.mspVersionRequests, opens ? 1 : 0);
    QCOMPARE(f.fakes.rm.calls, opens ? QStringList({"refreshIpAddress", "playNotify"}) : QStringList());
    QCOMPARE(MainWindowFixture::logged(QStringLiteral("version Page")), opens);
}

// Checks both the reportTestAvailable property and the button that goes with it.
void tst_MainWindow::reportTestIsNotOfferedWithoutAnOperation()
{
    MainWindowFixture f;
    QVERIFY(f.load());
    QObject *button = f.object("versionPopup")->findChild<QObject *>();
    Q_UNUSED(button);
    QVERIFY(!f.eval("versionPopup.reportTestAvailable").toBool());
    // The popup has to be shown before its buttons are examined. Inside a hidden popup the button
    // would read as not visible anyway, and the check would prove nothing.
    f.eval("versionPopup.visible = true");
    const QList<QQuickItem *> items = f.object("versionPopup")->findChildren<QQuickItem *>();
    for (QQuickItem *item : items) {
        // The button is recognised by the beginning of its text. Items without a text property
        // yield an empty string and are passed over.
        if (item->property("text").toString().startsWith(QLatin1String("Generate All Reports")))
            QVERIFY(!item->isVisible());
    }
}

// A count of -1 means that the size is not known; the message then drops the number instead of
// showing "-1 Record Found". For known sizes the wording is the same for one row and for several.
void tst_MainWindow::recordCountIsNeverNegative_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("message");
    QTest::newRow("three rows") << 3 << QStringLiteral("3 Record Found");
    QTest::newRow("one row") << 1 << QStringLiteral("1 Record Found");
    QTest::newRow("size unknown") << -1 << QStringLiteral("Records Found");
}

void tst_MainWindow::recordCountIsNeverNegative()
{
    QFETCH(int, count);
    QFETCH(QString, message);
    MainWindowFixture f;
    QVERIFY(f.load());
    // The first argument of the signal becomes the state of the busy popup and the count goes into
    // its message. The results are read directly after the emit, so the window has to react within
    // the signal call.
    emit f.fakes.reportController.showPopupMultiInput(QStringLiteral("recordFound"), count, QString());
    QCOMPARE(f.eval("busy_popup.state").toString(), QStringLiteral("recordFound"));
    QCOMPARE(f.eval("busy_popup.messageMSG").toString(), message);
    QCOMPARE(f.eval("busy_popup.headerMSG").toString(), QStringLiteral("Records"));
    QVERIFY(isVisible(f.object("busy_popup")));
    // Despite its name, this signal switches the popup to the state it carries. It is the
    // dismiss() call below that takes the popup off the display.
    emit f.fakes.reportController.dismissPopup(QStringLiteral("printCompleted"));
    QCOMPARE(f.eval("busy_popup.state").toString(), QStringLiteral("printCompleted"));
    f.eval("busy_popup.dismiss()");
    QVERIFY(!isVisible(f.object("busy_popup")));
    QVERIFY(MainWindowFixture::warnings().isEmpty());
}

// The third argument of loadModel() labels the second alternate button. An empty label hides the
// button, while 'View Log' shows it under that text.
void tst_MainWindow::notificationOffersNoDoNotShowAgain()
{
    MainWindowFixture f;
    QVERIFY(f.load());
    f.eval("notificationPopUp.loadModel('pH Calibration Due', 'due', '')");
    f.eval("showPopup(notificationPopUp)");
    QObject *popup = f.object("notificationPopUp");
    // An item fails only if it carries the text and is visible, so a button that exists but stays
    // hidden is accepted.
    for (QQuickItem *item : popup->findChildren<QQuickItem *>()) {
        const QString text = item->property("text").toString();
        QVERIFY2(!(text.contains(QLatin1String("Do not show")) && item->isVisible()), qPrintable(text));
    }
    QVERIFY(!f.eval("notificationPopUp.popupAlternateButton2.visible").toBool());
    // The content is replaced while the popup is on display. That matters because the button's
    // visible property would read false inside a hidden popup, whatever its label.
    f.eval("notificationPopUp.loadModel('Titration Log Full', 'full', 'View Log')");
    QVERIFY(f.eval("notificationPopUp.popupAlternateButton2.visible").toBool());
    QCOMPARE(f.eval("notificationPopUp.popupAlternateButton2.text").toString(), QStringLiteral("View Log"));
}

// Types into a text field created for this test, using the on-screen keypad, and follows the
// keypad's position and the field's text.
void tst_MainWindow::keypadEditsTheCurrentField()
{
    MainWindowFixture f;
    QVERIFY(f.load());
    QQmlComponent field(f.engine);
    // The component is compiled from memory, so create() can follow directly without waiting for a
    // file to load.
    field.setData("import QtQuick 2.9; TextInput { text: '1' }", QUrl());
    QObject *input = field.create();
    QVERIFY(input);
    // Functions declared in QML take their parameters as QVariant, so the object has to be wrapped
    // in one; an argument of type QObject* would not match the signature.
    QMetaObject::invokeMethod(f.window, "presentKeypadFor", Q_ARG(QVariant, QVariant::fromValue(input)));
    QCOMPARE(f.eval("keypadFrame.state").toString(), QStringLiteral("keypadPresented"));
    // The state changes at once but the frame takes time to slide from 480 to 280, so the position
    // is polled.
    QTRY_COMPARE(f.eval("keypadFrame.y").toReal(), 280.0);
    // The keys add their characters at the end, turning "1" into "12", "12.", "12.5" and "12.5-".
    // The minus key is appended like the others and does not change the sign in front.
    for (const char *key : {"no2Button", "dotButton", "no5Button", "minusButton"})
        QMetaObject::invokeMethod(f.object(QLatin1String(key)), "clicked");
    QCOMPARE(input->property("text").toString(), QStringLiteral("12.5-"));
    f.eval("keypadDelete()");
    QCOMPARE(input->property("text").toString(), QStringLiteral("12.5"));
    // Deleting from an empty field has to leave it empty.
    input->setProperty("text", QString());
    f.eval("keypadDelete()");
    QCOMPARE(input->property("text").toString(), QString());
    f.eval("dismissKeypad()");
    // Read without polling: dismissing puts the frame back at 480 at once, unlike the slide when
    // it appears.
    QCOMPARE(f.eval("keypadFrame.y").toReal(), 480.0);
    // create() leaves ownership with the caller. The field is deleted after dismissKeypad(), when
    // the keypad is no longer up for it.
    delete input;
}

// Checks the shape of the header text for time index 1 and date index 3, for example "14:35:09 |
// 15-Apr-2016". The pattern is anchored at both ends, so an AM or PM left in the 24-hour form
// fails. The actual time is compared in headerClockShowsTheAppClock().
void tst_MainWindow::headerClockFollowsTheFormats()
{
    MainWindowFixture f;
    f.fakes.setup.timeFormatIndex = 1;
    f.fakes.setup.dateFormatIndex = 3;
    QVERIFY(f.load());
    QTRY_VERIFY_WITH_TIMEOUT(f.eval("dateTimeStr").toString() != QLatin1String("01:01:01 | 01/01/2001"), 20000);
    const QString text = f.eval("dateTimeStr").toString();
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d \\| \\d\\d-[A-Za-z]{3}-\\d{4}$"))
                 .match(text).hasMatch(), qPrintable(text));
}

// Covers the date indexes 0 to 3 together with both time indexes, where 0 is the 12-hour form and
// 1 the 24-hour form. The first row renders the start moment as "02:35:07 PM | 04/15/2016".
void tst_MainWindow::headerClockShowsTheAppClock_data()
{
    QTest::addColumn<int>("dateIndex");
    QTest::addColumn<int>("timeIndex");
    QTest::addColumn<QString>("format");
    QTest::newRow("12-hour, month first") << 0 << 0 << "hh:mm:ss AP | MM/dd/yyyy";
    QTest::newRow("24-hour, day first") << 1 << 1 << "hh:mm:ss | dd/MM/yyyy";
    QTest::newRow("24-hour, month name") << 2 << 1 << "hh:mm:ss | MMM-dd-yyyy";
    QTest::newRow("12-hour, day and month name") << 3 << 0 << "hh:mm:ss AP | dd-MMM-yyyy";
}

// The window's header and the home screen's own header show the fixed clock in the chosen
// formats (to the second of one of the last ticks: the fixed clock runs on).
void tst_MainWindow::headerClockShowsTheAppClock()
{
    QFETCH(int, dateIndex);
    QFETCH(int, timeIndex);
    QFETCH(QString, format);
    MainWindowFixture f;
    f.fakes.setup.isDataUpdated = true;
    f.fakes.setup.dateFormatIndex = dateIndex;
    f.fakes.setup.timeFormatIndex = timeIndex;
    QVERIFY(f.load());
    QObject *homeClock = f.object(QStringLiteral("titration01"))->findChild<QObject *>(QStringLiteral("homeClockLabel"));
    QVERIFY(homeClock);
    // Waits for both clocks, because the window's header text and the home page's own label are
    // filled separately and either may come first.
    QTRY_VERIFY_WITH_TIMEOUT(f.eval("dateTimeStr").toString() != QLatin1String("01:01:01 | 01/01/2001")
                                 && !homeClock->property("text").toString().isEmpty(), 20000);

    const QDateTime now = Clock::now();
    QStringList recent;
    // A label may be a little older than the moment just read, so the current second and the three
    // before it are accepted. At 14:35:12 that allows 14:35:09 to 14:35:12. The C locale keeps
    // month names and AM/PM in English on any machine.
    for (int s = 0; s <= 3; ++s)
        recent << QLocale::c().toString(now.addSecs(-s), format);
    // Checks the expected texts themselves: section() takes the part after the bar, which is the
    // date, and it must be the date of fixedStart. Without this, a clock that had fallen back to
    // the system time could agree with the pages and still pass.
    QVERIFY2(recent.first().endsWith(QLocale::c().toString(fixedStart, format).section(QLatin1Char('|'), 1)),
             qPrintable(recent.first()));
    const QString header = f.eval("dateTimeStr").toString();
    QVERIFY2(recent.contains(header), qPrintable(header + QLatin1String(" not in ") + recent.join(", ")));
    const QString home = homeClock->property("text").toString();
    QVERIFY2(recent.contains(home), qPrintable(home + QLatin1String(" not in ") + recent.join(", ")));
    QVERIFY2(MainWindowFixture::warnings().isEmpty(), qPrintable(MainWindowFixture::warnings().join('\n')));
}

// The date and time pickers open at the fixed clock's date and hour.
void tst_MainWindow::pickersStartAtTheAppClock()
{
    MainWindowFixture f;
    QVERIFY(f.load());
    QQmlComponent datePicker(f.engine, QUrl(QStringLiteral("qrc:/TimeDateLang/DatePage.qml")));
    // The page is created in the window's context so that it can look up the same names as it
    // would inside the window. The fixture is declared first and therefore destroyed last, so the
    // page is gone before the engine is.
    QScopedPointer<QObject> date(datePicker.create(qmlContext(f.window)));
    QVERIFY2(date, qPrintable(datePicker.errorString()));
    QMetaObject::invokeMethod(date.data(), "setCurrentDate");
    // The picker keeps its choice as display texts, so the month is compared as "Apr" and not as a
    // number.
    QCOMPARE(date->property("selectedYear").toString(), QStringLiteral("2016"));
    QCOMPARE(date->property("selectedDate").toString(), QStringLiteral("15"));
    QCOMPARE(date->property("selectedMonth").toString(), QStringLiteral("Apr"));

    QQmlComponent timePicker(f.engine, QUrl(QStringLiteral("qrc:/TimeDateLang/TimePage.qml")));
    QScopedPointer<QObject> time(timePicker.create(qmlContext(f.window)));
    QVERIFY2(time, qPrintable(timePicker.errorString()));
    const QObject *hours = time->property("hourTumbler").value<QObject *>();
    QVERIFY(hours);
    const int hour = hours->property("currentIndex").toInt();
    // 14:35 is index 14 in a list of 24 hours and index 2 in a 12-hour list, so either is right
    // depending on the list the page shows.
    QVERIFY2(hour == 14 || hour == 2, qPrintable(QString::number(hour)));
    const int minute = time->property("minTumbler").value<QObject *>()->property("currentIndex").toInt();
    const QDateTime now = Clock::now();
    // The minute may change between creating the page and reading the clock. If the page was
    // created at 14:35:59 and the check runs at 14:36:00, going back one second still gives 35.
    QVERIFY(minute == now.time().minute() || minute == now.addSecs(-1).time().minute());
    QVERIFY2(MainWindowFixture::warnings().isEmpty(), qPrintable(MainWindowFixture::warnings().join('\n')));
}

// Checks that the time texts of the pages are kept up to date only while a page is on display,
// first for clockText and then for the home page's own timer and label.
void tst_MainWindow::pageClockFollowsVisibility()
{
    MainWindowFixture f;
    f.fakes.setup.isDataUpdated = true;
    QVERIFY(f.load());
    // The settings page is not on display here, so it still reads its own initial text instead of
    // the window's time.
    QCOMPARE(f.eval("settings01.clockText").toString(), QStringLiteral("11:42:26AM"));
    // Setting dateTimeStr by hand plays the part of a clock tick. The visible page follows with
    // 'T1', the hidden one reads empty and ignores 'T2', and on its return it picks up the latest
    // value.
    f.eval("dateTimeStr = 'T1'");
    QCOMPARE(f.eval("titration01.clockText").toString(), QStringLiteral("T1"));
    f.eval("titration01.visible = false");
    QCOMPARE(f.eval("titration01.clockText").toString(), QString());
    f.eval("dateTimeStr = 'T2'");
    QCOMPARE(f.eval("titration01.clockText").toString(), QString());
    f.eval("titration01.visible = true");
    QCOMPARE(f.eval("titration01.clockText").toString(), QStringLiteral("T2"));

    // The home page's own header tick runs only while the page is shown (a hidden label that
    // changes still has the window drawn) and shows the time again when it comes back.
    QObject *timer = f.object("titration01")->findChild<QObject *>(QStringLiteral("homeHeaderTimer"));
    QObject *homeClock = f.object("titration01")->findChild<QObject *>(QStringLiteral("homeClockLabel"));
    QVERIFY(timer && homeClock);
    QVERIFY(timer->property("running").toBool());
    f.eval("titration01.visible = false");
    QVERIFY(!timer->property("running").toBool());
    // The label is emptied while the page is hidden, so any text found afterwards must have been
    // written after the page came back.
    homeClock->setProperty("text", QString());
    f.eval("titration01.visible = true");
    QVERIFY(timer->property("running").toBool());
    QTRY_VERIFY(!homeClock->property("text").toString().isEmpty());
}

// Pins down results of helper functions and patterns that live on the main window, including the
// type they return.
void tst_MainWindow::sharedFunctionsOfTheWindow()
{
    MainWindowFixture f;
    QVERIFY(f.load());
    // The return type depends on the value. 5 with three figures needs padding zeros and comes
    // back as the string "5.00", while 1234.5678 is rounded to the number 1230. Callers that add
    // or compare results must be ready for both.
    QCOMPARE(f.eval("typeof sigFigs(5, 3)").toString(), QStringLiteral("string"));
    QCOMPARE(f.eval("sigFigs(5, 3)").toString(), QStringLiteral("5.00"));
    QCOMPARE(f.eval("typeof sigFigs(1234.5678, 3)").toString(), QStringLiteral("number"));
    QCOMPARE(f.eval("sigFigs(1234.5678, 3)").toInt(), 1230);
    QCOMPARE(f.eval("sigFigsDec(1234.5, 3, 2)").toInt(), 1230);
    // 25 * 9 / 5 + 32 = 77.
    QCOMPARE(f.eval("celciousTfahrenhite(25)").toInt(), 77);
    QVERIFY(f.eval("formatNum.test('Sample 1')").toBool());
    // The accented capital is refused under the language the fixture starts with and accepted a
    // few lines later under Deutsch, so the pattern depends on the language setting.
    QVERIFY(!f.eval("formatNum.test('\u00c9chantillon')").toBool());
    f.fakes.setup.language = QStringLiteral("Deutsch");
    // Assigning the member of the fake does not tell QML anything. The signal has to be emitted
    // for the pattern to be worked out again.
    emit f.fakes.setup.valueChanged();
    QVERIFY(f.eval("formatNum.test('\u00c9chantillon')").toBool());
    QVERIFY(f.eval("format.test('\u6ef4\u5b9a')").toBool());
    QVERIFY(!f.eval("format.test('Acid$')").toBool());
    // -1 is the index for no running process; loadsWithoutWarning() finds the same value right
    // after the start.
    f.eval("processIndex = 2");
    f.eval("resetProcessIndex()");
    QCOMPARE(f.eval("processIndex").toInt(), -1);
    QVERIFY(MainWindowFixture::warnings().isEmpty());
}

// The step column shows how speed names become numbers: "No Stirring" 0, "Slow" 2, "Fast" 4 and
// "Very Fast" 5. A name that is not known, such as "Turbo", ends up at 3.
void tst_MainWindow::fullscreenRunScreen_data()
{
    QTest::addColumn<QString>("view");
    QTest::addColumn<QString>("electrodeType");
    QTest::addColumn<int>("cycleIndex");
    QTest::addColumn<QString>("deviceMode");
    QTest::addColumn<int>("cycleShown");
    QTest::addColumn<QString>("stirSpeed");
    QTest::addColumn<int>("step");
    // The shown screen starts its cycle; a known-addition run starts afresh at its first cycle
    // and keeps the run's cycle number after it.
    QTest::newRow("titration") << "startTitrationFullscreen" << "pH" << 1 << "Titration" << 1 << "Fast" << 4;
    QTest::newRow("known addition, first cycle") << "startTitrationFullscreen" << "ISE-MKA" << 1 << "Titration"
                                                 << 1 << "Slow" << 2;
    QTest::newRow("known addition, later cycle") << "startTitrationFullscreen" << "ISE-MKA" << 3 << "Titration"
                                                 << 3 << "No Stirring" << 0;
    QTest::newRow("standardisation") << "titrantStandardization" << "pH" << 1 << "Standardization" << 1
                                     << "Very Fast" << 5;
    QTest::newRow("unknown speed keeps the speed") << "titrantStandardization" << "pH" << 1 << "Standardization"
                                                   << 1 << "Turbo" << 3;
}

// Shows a run screen, checks that the run begins with the right mode, speed and cycle, then hides
// it and checks that everything has been stopped and reset.
void tst_MainWindow::fullscreenRunScreen()
{
    QFETCH(QString, view);
    QFETCH(QString, electrodeType);
    QFETCH(int, cycleIndex);
    QFETCH(QString, deviceMode);
    QFETCH(int, cycleShown);
    QFETCH(QString, stirSpeed);
    QFETCH(int, step);
    MainWindowFixture f;
    f.fakes.electrode.electrodeType = electrodeType;
    // The speed is set for both the titration and the titrant, so the two views can share this
    // test whichever source they read it from.
    f.fakes.titration.stirSpeed = stirSpeed;
    f.fakes.titrant.stirSpeed = stirSpeed;
    QVERIFY(f.load(true, true));
    f.eval(QStringLiteral("startTitrationFullscreen.cycleIndex = %1").arg(cycleIndex));
    MainWindowFixture::clearMessages();
    // Calls recorded while loading are dropped, so the comparison below can demand the exact list
    // in its order: the start first, then the stirring speed.
    f.fakes.tc.calls.clear();
    f.eval(QStringLiteral("showFullscreenOn(%1)").arg(view));
    QCOMPARE(f.fakes.dm.deviceMode, deviceMode);
    QCOMPARE(f.fakes.tc.calls, (QStringList{QStringLiteral("qmlStartTitration"), QStringLiteral("qmlSetStirSpeed %1").arg(step)}));
    QCOMPARE(f.eval(view + ".titrationRunning").toBool(), true);
    QCOMPARE(f.eval(view + ".cycleIndex").toInt(), cycleShown);
    QCOMPARE(f.object("currentFullscreen"), f.object(view));
    QVERIFY(isVisible(f.object(view)));
    QCOMPARE(f.eval("fullscreenContainer.opacity").toReal(), 1.0);
    QCOMPARE(f.eval("fullscreenContainer.scale").toReal(), 1.0);
    // A moving picture plays only while it is on screen (the known-addition timer's).
    QVERIFY(picturesOutOfStep(f.window).isEmpty());
    // Showing the timer area makes its moving picture visible, which must start it playing; the
    // first check covered it in the state it had when the screen opened.
    f.eval(view + ".timerRect.visible = true");
    QVERIFY(picturesOutOfStep(f.window).isEmpty());

    // Opacity and scale reach their end values at once, but the container itself stays visible for
    // a moment longer and is hidden later, hence the polling. The view inside then reads as hidden
    // too.
    f.eval("hideFullscreen()");
    QCOMPARE(f.eval("fullscreenContainer.opacity").toReal(), 0.0);
    QCOMPARE(f.eval("fullscreenContainer.scale").toReal(), 0.85);
    QVERIFY(isVisible(f.object("fullscreenContainer")));
    QTRY_VERIFY(!isVisible(f.object("fullscreenContainer")));
    QVERIFY(!isVisible(f.object(view)));
    QVERIFY(picturesOutOfStep(f.window).isEmpty());
    // The reset stops the running cycle and brings the screen back to its first cycle.
    QCOMPARE(f.fakes.tc.calls.last(), QStringLiteral("qmlStopTitration"));
    QCOMPARE(f.eval(view + ".titrationRunning").toBool(), false);
    // Matters most for the row that began at cycle 3: without the reset, the next run would open
    // with the old cycle number.
    QCOMPARE(f.eval(view + ".cycleIndex").toInt(), 1);
    QVERIFY2(MainWindowFixture::warnings().isEmpty(), qPrintable(MainWindowFixture::warnings().join('\n')));
}

// Checks that starting and stopping a measurement follows the depth of the measure stack.
void tst_MainWindow::measuringFollowsTheMeasureStack()
{
    MainWindowFixture f;
    f.fakes.setup.isDataUpdated = true;
    QVERIFY(f.load(true, true));
    f.fakes.tc.calls.clear();
    // The measure section shown with only its first page measures; a pushed page or a hidden
    // stack stops the measurement.
    f.eval("titrationStack.visible = false; measureStack.visible = true; currentStack = measureStack");
    f.eval("measureStack.push(directMeasure)");
    // The whole record is compared, so showing the stack and pushing a page must leave a single
    // stop, and the pop below may add a single start and nothing more.
    QCOMPARE(f.fakes.tc.calls, QStringList{"qmlStopMeasure"});
    f.eval("measureStack.pop()");
    QCOMPARE(f.fakes.tc.calls, QStringList({"qmlStopMeasure", "qmlStartMeasure"}));
    QVERIFY(MainWindowFixture::warnings().isEmpty());
}

// origin names the page that opened the option list, saved is the line logged when the choice is
// saved, and custom the line logged when an entry of one's own is chosen. An empty custom means
// that no such line may appear.
void tst_MainWindow::optionListAnswersReachTheAskingPage_data()
{
    QTest::addColumn<QString>("origin");
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QString>("custom");
    QTest::newRow("electrode") << "electrode" << "setMultipleOptions - ISE Type" << QString();
    QTest::newRow("titrant") << "phTitrant" << "Titration05.setMultipleOptions 2 ISE Type"
                             << "Titration05.multipleOptionsCustomEntries 4 Titrant Name";
    QTest::newRow("known-addition titration") << "mkaTitration" << "TitrationSetupMKA.setMultipleOptions 2 ISE Type"
                                              << "TitrationSetupMKA.multipleOptionsCustomEntries 4 Titrant Name";
    QTest::newRow("direct measurement") << "directMeasure" << "Called title: ISE Type index 2" << QString();
    QTest::newRow("electrode process") << "electrodeDynamic" << "setMultipleOptions - ISE Type" << QString();
    // The process stack forwards to its setup page in charge (the regular one has no custom entries).
    QTest::newRow("titration process") << "phTitrationDynamic" << "TitrationSetupDynamic.setMultipleOptions 2 ISE Type"
                                       << QString();
    // An origin that matches no page still has to close the option list; no page is expected to
    // answer.
    QTest::newRow("unknown origin") << "elsewhere" << QString() << QString();
}

// Opens the option list on behalf of one page, sends both kinds of answer, and uses the log to see
// which page received them.
void tst_MainWindow::optionListAnswersReachTheAskingPage()
{
    QFETCH(QString, origin);
    QFETCH(QString, saved);
    QFETCH(QString, custom);
    MainWindowFixture f;
    QVERIFY(f.load(true, true));
    f.engine->rootContext()->setContextProperty(QStringLiteral("measurementTemp"), &f.fakes.measurementTemp);
    // Origins ending in "Dynamic" belong to process stacks and are reached through
    // currentDynamicContent, so it must point to the matching stack before an answer is sent. For
    // the other origins it is set to undefined to show that they do not need it.
    f.eval(origin.endsWith(QLatin1String("Dynamic"))
               ? (origin == QLatin1String("electrodeDynamic") ? "currentDynamicContent = electrodeCalibrationProcessStack"
                                                               : "currentDynamicContent = titrationProcessStack")
               : "currentDynamicContent = undefined");
    f.eval(QStringLiteral("multipleOptionsPage.originPage = '%1'").arg(origin));
    // This index is what appears in the custom lines: they expect 4, although optionSelected()
    // below is called with 1.
    f.eval("multipleOptionsPage.selectedIndex = 4");
    f.eval("titrationStack.push(multipleOptionsPage)");
    QCOMPARE(f.eval("titrationStack.depth").toInt(), 2);
    MainWindowFixture::clearMessages();
    f.eval("multipleOptionsPage.saveButtonPressed(2, 'ISE Type')");
    // Saving also closes the list, so the stack returns from two pages to one.
    QCOMPARE(f.eval("titrationStack.depth").toInt(), 1);
    QVERIFY(MainWindowFixture::logged(QStringLiteral("Called in main")));
    if (!saved.isEmpty())
        QVERIFY2(MainWindowFixture::logged(saved), qPrintable(MainWindowFixture::debugLines().join('\n')));
    // Cleared between the two answers, so that a line logged by the save cannot count for the
    // selection.
    MainWindowFixture::clearMessages();
    f.eval("multipleOptionsPage.optionSelected(1, 'Titrant Name')");
    if (!custom.isEmpty()) {
        QVERIFY2(MainWindowFixture::logged(custom), qPrintable(MainWindowFixture::debugLines().join('\n')));
    } else {
        for (const QString &line : MainWindowFixture::debugLines())
            QVERIFY2(!line.contains(QLatin1String("multipleOptionsCustomEntries")), qPrintable(line));
    }
    QVERIFY2(MainWindowFixture::warnings().isEmpty(), qPrintable(MainWindowFixture::warnings().join('\n')));
}

// The rows use index 0 for a titration, 1 for a standardisation and 2 for a calibration.
// fullscreenLeft tells whether cancelling also closes the run screen, and handOver is a QML
// expression that must be true afterwards. A titration returns to the pre-check page of the
// section it was started from.
void tst_MainWindow::cancellingAProcess_data()
{
    QTest::addColumn<int>("processIndex");
    QTest::addColumn<QString>("stack");
    QTest::addColumn<QString>("precheck");
    QTest::addColumn<bool>("fullscreenLeft");
    QTest::addColumn<QString>("handOver");
    QTest::newRow("titration from home") << 0 << "titrationStack" << "titrationPreCheck" << true << QString();
    QTest::newRow("titration from the methods") << 0 << "methodStack" << "methodPrecheck" << true << QString();
    QTest::newRow("standardisation") << 1 << "titrationStack" << QString() << true << QString();
    QTest::newRow("calibration") << 2 << "titrationStack" << QString() << false << "processIndex === -1";
}

// Builds up a running process with its confirmation popup, declines the cancelling once, then
// confirms it and checks where the user ends up.
void tst_MainWindow::cancellingAProcess()
{
    QFETCH(int, processIndex);
    QFETCH(QString, stack);
    QFETCH(QString, precheck);
    QFETCH(bool, fullscreenLeft);
    QFETCH(QString, handOver);
    MainWindowFixture f;
    f.fakes.setup.isDataUpdated = true;
    QVERIFY(f.load(true, true));
    f.eval(QStringLiteral("currentStack = %1; %1.visible = true").arg(stack));
    // The pre-check page is pushed below the process stack, as the place to return to. Cancelling
    // must remove the process stack and leave that page on top.
    if (!precheck.isEmpty())
        f.eval(QStringLiteral("%1.push(%2); %1.push(titrationProcessStack)").arg(stack, precheck));
    f.eval(QStringLiteral("processIndex = %1; currentDynamicContent = titrationProcessStack").arg(processIndex));
    f.eval("showFullscreenOn(startTitrationFullscreen)");
    f.eval("showPopup(processDestroyConfirmationPopup)");
    MainWindowFixture::clearMessages();
    // Going back leaves everything running.
    f.eval("processDestroyConfirmationPopup.goneBack()");
    QVERIFY(!isVisible(f.object("popupFrame")));
    QCOMPARE(f.eval("fullscreenContainer.opacity").toReal(), 1.0);
    // Going back closed the popup, so it has to be shown again before the second answer can be
    // given.
    f.eval("showPopup(processDestroyConfirmationPopup)");
    f.eval("processDestroyConfirmationPopup.cancelled()");
    QVERIFY(!isVisible(f.object("processDestroyConfirmationPopup")));
    // In the calibration row the run screen keeps its opacity of 1; the other rows must have faded
    // it to 0.
    QCOMPARE(f.eval("fullscreenContainer.opacity").toReal(), fullscreenLeft ? 0.0 : 1.0);
    if (!precheck.isEmpty())
        QCOMPARE(f.eval(stack + ".currentItem").value<QObject *>(), f.object(precheck));
    if (!handOver.isEmpty())
        QVERIFY2(f.eval(handOver).toBool(), qPrintable(handOver));
    QVERIFY2(MainWindowFixture::warnings().isEmpty(), qPrintable(MainWindowFixture::warnings().join('\n')));
}

// handleTipAction() has to find the page that is really in front, through nested stacks and the
// run screen, and load its help. The title of the help page shows which one was found.
void tst_MainWindow::pageHelpOfTheFrontPage()
{
    MainWindowFixture f;
    f.fakes.setup.isDataUpdated = true;
    QVERIFY(f.load(true, true));
    MainWindowFixture::clearMessages();
    f.eval("handleTipAction()");
    QCOMPARE(f.eval("tips.title").toString(), QStringLiteral("Home"));
    // A page without help shows none.
    f.eval("titrationStack.push(userDefinedProcessControll)");
    MainWindowFixture::clearMessages();
    f.eval("handleTipAction()");
    // The title is overwritten with a marker, so if the second call loaded any help, the marker
    // would be gone.
    f.eval("tips.title = 'none'");
    f.eval("handleTipAction()");
    QCOMPARE(f.eval("tips.title").toString(), QStringLiteral("none"));
    // A process stack in front: the help of its own front page, or of the run screen.
    f.eval("titrationStack.push(titrationProcessStack); titrationProcessStack.push(titrationSummaryPage)");
    MainWindowFixture::clearMessages();
    f.eval("handleTipAction()");
    QCOMPARE(f.eval("tips.title").toString(), QStringLiteral("Titration Summary"));
    f.eval("showFullscreenOn(startTitrationFullscreen)");
    MainWindowFixture::clearMessages();
    f.eval("handleTipAction()");
    QCOMPARE(f.eval("tips.title").toString(), QStringLiteral("Cycle screen"));
    QVERIFY2(MainWindowFixture::warnings().isEmpty(), qPrintable(MainWindowFixture::warnings().join('\n')));
}

// The warning screen is folded to height 0 in its base state and opens to the full 480. Both
// heights are read without polling, so the change must take effect at once.
void tst_MainWindow::warningScreenUnfolds()
{
    MainWindowFixture f;
    QVERIFY(f.load());
    QCOMPARE(f.eval("warningFrame.height").toReal(), 0.0);
    f.eval("showWarning()");
    QCOMPARE(f.eval("warningFrame.height").toReal(), 480.0);
    f.eval("warningFrame.state = ''");
    QCOMPARE(f.eval("warningFrame.height").toReal(), 0.0);
}

// Checks the status text and the two buttons of the version popup. Update starts the system update
// and leaves the popup open, while Close hides it and plays the warning sound.
void tst_MainWindow::versionPopupActions()
{
    MainWindowFixture f;
    QVERIFY(f.load());
    f.fakes.rm.versionStatus = QStringLiteral("New firmware available!");
    // The member alone is not enough; the signal makes the popup read the new status.
    emit f.fakes.rm.versionStatusQmlChanged();
    f.eval("versionPopup.visible = true");
    QObject *popup = f.object("versionPopup");
    QObject *update = popup->findChild<QObject *>(QStringLiteral("versionUpdateButton"));
    QObject *close = popup->findChild<QObject *>(QStringLiteral("versionCloseButton"));
    QVERIFY(update && close);
    bool statusShown = false;
    // The status label is searched for by its text, so the check does not depend on which item
    // shows it.
    for (QQuickItem *item : popup->findChildren<QQuickItem *>())
        statusShown = statusShown || item->property("text").toString() == QLatin1String("New firmware available!");
    QVERIFY(statusShown);
    // Invoking the signal has the same effect on its handlers as a tap, without needing a position
    // on the screen.
    QMetaObject::invokeMethod(update, "clicked");
    QVERIFY(MainWindowFixture::logged(QStringLiteral("Update is pressed")));
    QCOMPARE(f.fakes.rm.calls, QStringList{"updateSystem"});
    QVERIFY(isVisible(popup));
    QMetaObject::invokeMethod(close, "clicked");
    QVERIFY(!isVisible(popup));
    QCOMPARE(f.fakes.rm.calls, QStringList({"updateSystem", "playWarning"}));
    QVERIFY(MainWindowFixture::warnings().isEmpty());
}

// Proves that the four font loaders provide four different faces. The same text is measured in
// each, and two loaders delivering the same face would give the same width.
void tst_MainWindow::fourDistinctFaces()
{
    MainWindowFixture f;
    QVERIFY(f.load());
    QList<qreal> widths;
    for (const char *face : {"robotoLight", "robotoRegular", "robotoMedium", "robotoBold"}) {
        QCOMPARE(f.eval(QStringLiteral("%1.status === FontLoader.Ready").arg(QLatin1String(face))).toBool(), true);
        // Cuts off the six letters of "roboto", so "robotoLight" gives "Light" for Font.Light.
        // "Regular" is replaced further down because QML calls that weight Font.Normal.
        const QString weight = QLatin1String(face).mid(6);
        const QString item = QStringLiteral(
            "Qt.createQmlObject('import QtQuick 2.9; Text { font.family: %1.name; font.weight: Font.%2; "
            "font.pixelSize: 40; text: \"Titration Summary 0123\" }', mainWindow).contentWidth")
            .arg(QLatin1String(face), weight == QLatin1String("Regular") ? QStringLiteral("Normal") : weight);
        widths << f.eval(item).toReal();
    }
    // Compares each pair once, which makes six comparisons for four faces.
    for (int i = 0; i < widths.size(); ++i)
        for (int j = i + 1; j < widths.size(); ++j)
            QVERIFY2(!qFuzzyCompare(widths.at(i), widths.at(j)), qPrintable(QStringLiteral("faces %1 and %2").arg(i).arg(j)));
    QVERIFY(MainWindowFixture::warnings().isEmpty());
}

// Moves the busy popup through its states and checks its message, the label of its button and
// whether it can be closed.
void tst_MainWindow::busyPopupStates()
{
    MainWindowFixture f;
    QVERIFY(f.load());
    QObject *close = f.object("busy_popup")->findChild<QObject *>(QStringLiteral("busyCloseButton"));
    QObject *cross = f.object("busy_popup")->findChild<QObject *>(QStringLiteral("busyXButton"));
    QVERIFY(close && cross);
    // True only if both closing controls are visible and enabled. The negated use after
    // 'printStart' is therefore satisfied as soon as one of these conditions is off.
    auto closeVisible = [&] {
        return close->property("visible").toBool() && cross->property("visible").toBool()
               && close->property("enabled").toBool() && cross->property("enabled").toBool();
    };
    auto closeText = [&] { return close->property("text").toString(); };
    f.eval("busy_popup.showHidePopup('printStart')");
    QVERIFY(isVisible(f.object("busy_popup")));
    QVERIFY(!closeVisible());
    f.eval("busy_popup.showHidePopup('exportCompleted')");
    QVERIFY(closeVisible());
    QCOMPARE(closeText(), QStringLiteral("Close"));
    // This state renames the button to "Continue". The later change to 'printCompleted' checks
    // that "Close" comes back and the label does not stick.
    f.eval("busy_popup.present('methodFull')");
    QCOMPARE(closeText(), QStringLiteral("Continue"));
    QCOMPARE(f.eval("busy_popup.messageMSG").toString(), QStringLiteral("Method log is full, new method cannot be saved."));
    f.eval("busy_popup.showHidePopup('printCompleted')");
    QCOMPARE(closeText(), QStringLiteral("Close"));
    // A name that is no state: the base look, hidden.
    f.eval("busy_popup.showHidePopup('noSuchState')");
    QVERIFY(!isVisible(f.object("busy_popup")));
    QVERIFY(f.eval("busy_popup._crossAndButton && busy_popup._closeControls && busy_popup._message").toBool());
    f.eval("busy_popup.showHidePopup('usbNotReady')");
    f.eval("busy_popup.closeClicked()");
    QVERIFY(!isVisible(f.object("busy_popup")));
    QVERIFY2(MainWindowFixture::warnings().isEmpty(), qPrintable(MainWindowFixture::warnings().join('\n')));
}

// Rows for where "Continue" leads. A pH electrode without a calibration brings up titration10, and
// a calibrated one whose titrant still needs standardising brings up titration13. A Redox
// electrode goes on without a calibration, to the pre-check page on the stack in use.
void tst_MainWindow::busyPopupContinueAfterAFullMethodList_data()
{
    QTest::addColumn<QString>("electrodeType");
    QTest::addColumn<QString>("lastCalibration");
    QTest::addColumn<QString>("concInputMode");
    QTest::addColumn<QString>("inMethods");
    QTest::addColumn<QString>("shown");
    QTest::newRow("pH never calibrated") << "pH" << "" << "Manual" << "no" << "titration10";
    QTest::newRow("titrant to standardise") << "pH" << "10:00 am | 01/02/2026" << "Standardization" << "no" << "titration13";
    QTest::newRow("ready, home") << "Redox" << "" << "Manual" << "no" << "titrationStack";
    QTest::newRow("ready, methods") << "Redox" << "" << "Manual" << "yes" << "methodStack";
}

// Presents the full-list message, presses its button, and checks which popup or page comes next.
void tst_MainWindow::busyPopupContinueAfterAFullMethodList()
{
    QFETCH(QString, electrodeType);
    QFETCH(QString, lastCalibration);
    QFETCH(QString, concInputMode);
    QFETCH(QString, inMethods);
    QFETCH(QString, shown);
    MainWindowFixture f;
    f.fakes.setup.isDataUpdated = true;
    f.fakes.electrode.electrodeType = electrodeType;
    f.fakes.method.lastCalibration = lastCalibration;
    f.fakes.titrant.concInputMode = concInputMode;
    QVERIFY(f.load(true, true));
    // Changed after loading, since the window always starts with the titration stack as the
    // current one.
    if (inMethods == QLatin1String("yes"))
        f.eval("currentStack = methodStack");
    f.eval("busy_popup.present('methodFull')");
    f.eval("busy_popup.closeClicked()");
    QVERIFY(!isVisible(f.object("busy_popup")));
    // The shown column holds either a popup or a stack, told apart by the beginning of the name:
    // "titration10" and "titration13" match, "titrationStack" and "methodStack" do not. A new row
    // has to respect this.
    if (shown.startsWith(QLatin1String("titration1"))) {
        QVERIFY(isVisible(f.object(shown)));
        QVERIFY(isVisible(f.object("popupFrame")));
    } else {
        // The page is titrationPreCheck on both stacks, even when going on from the methods
        // section.
        QCOMPARE(f.eval(shown + ".currentItem").value<QObject *>(), f.object("titrationPreCheck"));
        QVERIFY(!isVisible(f.object("popupFrame")));
    }
    QVERIFY2(MainWindowFixture::warnings().isEmpty(), qPrintable(MainWindowFixture::warnings().join('\n')));
}

void tst_MainWindow::displayValuesNeedsNoContextObject()
{
    // The report generator creates the component in an engine of its own, without context
    // objects, and calls sigFigsDec by name.
    MainWindowFixture messages;
    QQmlEngine engine;
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/TitrationPages/DisplayValues.qml")));
    QScopedPointer<QObject> values(component.create());
    QVERIFY2(values, qPrintable(component.errorString()));
    QVariant result;
    // The arguments are the value, the significant figures and the decimals. 0.0625 with four
    // figures needs a trailing zero, giving "0.06250"; further down, 123.4 with two figures is
    // rounded to "120". The parameters and the result are QVariant because the function is written
    // in QML.
    QVERIFY(QMetaObject::invokeMethod(values.data(), "sigFigsDec", Q_RETURN_ARG(QVariant, result),
                                      Q_ARG(QVariant, 0.0625), Q_ARG(QVariant, 4), Q_ARG(QVariant, 5)));
    QCOMPARE(result.toString(), QStringLiteral("0.06250"));
    QVERIFY(QMetaObject::invokeMethod(values.data(), "sigFigsDec", Q_RETURN_ARG(QVariant, result),
                                      Q_ARG(QVariant, 123.4), Q_ARG(QVariant, 2), Q_ARG(QVariant, 5)));
    QCOMPARE(result.toString(), QStringLiteral("120"));
    // With no settings object to ask, the component has to fall back on this format.
    QCOMPARE(values->property("dateFormat").toString(), QStringLiteral("MM/dd/yyyy"));
    QVERIFY2(MainWindowFixture::warnings().isEmpty(), qPrintable(MainWindowFixture::warnings().join('\n')));
}

// Loads the startup screen in a bare engine, checks its look, and checks that it prepares the
// background picture of the home page.
void tst_MainWindow::startupScreenNeedsNoContextObject()
{
    MainWindowFixture messages;
    QQmlApplicationEngine engine;
    engine.load(QUrl(QStringLiteral("qrc:/startup.qml")));
    // If loading fails, the list of root objects is empty, so this check also guards the call to
    // first() below.
    QCOMPARE(engine.rootObjects().size(), 1);
    QObject *window = engine.rootObjects().first();
    QObject *rectangle = window->findChild<QObject *>(QStringLiteral("startup_rectangle"));
    QVERIFY(rectangle);
    QCOMPARE(rectangle->property("color").value<QColor>(), QColor(QStringLiteral("#273740")));
    QCOMPARE(rectangle->property("width").toReal(), 640.0);
    QObject *image = window->findChild<QObject *>(QStringLiteral("startupImage"));
    QVERIFY(image);
    // The picture may still be loading at this point, so the status is polled.
    QTRY_COMPARE(image->property("status").toInt(), 1); // Image.Ready
    QCOMPARE(image->property("scale").toReal(), 0.85);
    // The home page's background, read off the GUI thread under the very name the home page
    // asks for, so that the home page takes it from the picture cache.
    QObject *preload = window->findChild<QObject *>(QStringLiteral("homeBackgroundPreload"));
    QVERIFY(preload);
    QVERIFY(preload->property("asynchronous").toBool());
    // The relative path is resolved against the home page's own address, as that page would do it,
    // and gives qrc:/assets/Icons_Misc/BG_Home_Glow.png. Moving the page or the picture means
    // changing the startup screen as well.
    QCOMPARE(preload->property("source").toUrl(),
             QUrl(QStringLiteral("qrc:/TitrationPages/Titration01.qml")).resolved(QUrl(QStringLiteral("../assets/Icons_Misc/BG_Home_Glow.png"))));
    QTRY_COMPARE(preload->property("status").toInt(), 1); // Image.Ready
    QVERIFY2(MainWindowFixture::warnings().isEmpty(), qPrintable(MainWindowFixture::warnings().join('\n')));
}

// Written out instead of using one of Qt Test's main macros, because the environment has to be
// changed before the application object is created.
int main(int argc, char *argv[])
{
    // The application sets the virtual keyboard's input module for itself before its
    // application object exists; the keyboard's QML types need it.
    qputenv("QT_IM_MODULE", QByteArray("qtvirtualkeyboard"));
    QApplication app(argc, argv);
    // Records the directory of this source file so that Qt Test can find test data relative to it.
    QTEST_SET_MAIN_SOURCE_PATH
    tst_MainWindow test;
    // The result is non-zero when tests fail and becomes the exit code, which is how a test runner
    // sees the failure.
    return QTest::qExec(&test, argc, argv);
}
#include "tst_mainwindow.moc"
