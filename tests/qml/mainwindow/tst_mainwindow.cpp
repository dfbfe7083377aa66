// The main window's shell loaded from the compiled-in resources with stand-in context objects:
// it loads without any warning, declares every page of the registry, starts on the first-run
// or the home stack, and its popup layer, screenshot gesture and service panels behave.

#include "mainwindowfixture.h"

#include <QApplication>
#include <QQmlComponent>
#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

namespace {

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

bool isVisible(QObject *item)
{
    return item && item->property("visible").toBool();
}

} // namespace

class tst_MainWindow : public QObject
{
    Q_OBJECT

private slots:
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
    void pageClockFollowsVisibility();
    void sharedFunctionsOfTheWindow();
    void displayValuesNeedsNoContextObject();
    void startupScreenNeedsNoContextObject();
};

void tst_MainWindow::loadsWithoutWarning_data()
{
    QTest::addColumn<bool>("dataUpdated");
    QTest::addColumn<bool>("withRm");
    QTest::newRow("first run") << false << true;
    QTest::newRow("home") << true << true;
    QTest::newRow("home, no resource manager yet") << true << false;
}

void tst_MainWindow::loadsWithoutWarning()
{
    QFETCH(bool, dataUpdated);
    QFETCH(bool, withRm);
    MainWindowFixture f;
    f.fakes.setup.isDataUpdated = dataUpdated;
    QVERIFY(f.load(withRm));
    QTest::qWait(1200); // one tick of the header clock
    QVERIFY2(MainWindowFixture::warnings().isEmpty(), qPrintable(MainWindowFixture::warnings().join('\n')));

    QVERIFY(MainWindowFixture::logged(QStringLiteral("Main :: AppLoaded ")));
    QVERIFY(MainWindowFixture::logged(QStringLiteral("Titration QML Version - ui-1.0")));
    QVERIFY(MainWindowFixture::logged(QStringLiteral("Titration Core Version - core-2.0")));
    QVERIFY(MainWindowFixture::logged(QStringLiteral("Main :: titrationStackLoaded")));
    QCOMPARE(MainWindowFixture::debugLines().count(QStringLiteral("Main :: settingsStackLoaded")), 2);
    QCOMPARE(MainWindowFixture::logged(QStringLiteral("settings are not loaded")), !dataUpdated);

    QCOMPARE(f.object("currentStack"), f.object("titrationStack"));
    QCOMPARE(f.eval("processIndex").toInt(), -1);
    QCOMPARE(isVisible(f.object("setupStack")), !dataUpdated);
    QCOMPARE(isVisible(f.object("titrationStack")), dataUpdated);
    QCOMPARE(isVisible(f.object("sideBar")), dataUpdated);
    QCOMPARE(isVisible(f.object("welcome01")), !dataUpdated);
    QCOMPARE(f.object("titrationStack")->property("currentItem").value<QObject *>(), f.object("titration01"));
    QCOMPARE(f.eval("sideBar.indicator.color == '#1f2d36'").toBool(), dataUpdated);
    // Stack stand-ins that are not on display stay hidden.
    QVERIFY(!isVisible(f.object("settingsStack")));
    QVERIFY(!isVisible(f.object("popupFrame")));
    QVERIFY(!isVisible(f.object("versionPopup")));
    QVERIFY(f.eval("dateTimeStr").toString() != QLatin1String("01:01:01 | 01/01/2001"));
}

void tst_MainWindow::registryDeclaresEveryPage()
{
    MainWindowFixture f;
    QVERIFY(f.load());
    for (const char *id : registryIds) {
        const QString expr = QStringLiteral("typeof %1 !== 'undefined' && %1 !== null").arg(QLatin1String(id));
        QVERIFY2(f.eval(expr).toBool(), id);
    }
    // Popups wait hidden in their container.
    QObject *container = f.object("popupContainer");
    int popups = 0;
    for (QQuickItem *child : qobject_cast<QQuickItem *>(container)->childItems()) {
        ++popups;
        QVERIFY2(!child->isVisible(), qPrintable(child->objectName()));
    }
    QCOMPARE(popups, 35);
    QCOMPARE(f.object("measure01")->objectName(), QStringLiteral("Measure ReadMode"));
    QCOMPARE(f.object("titrationProcessStack")->objectName(), QStringLiteral("processStack"));
    QCOMPARE(f.eval("titrationProcessStack.colors.summerSkyColor").toString(), QStringLiteral("#2EA2EC"));
    QCOMPARE(f.eval("colors.summerSkyColor").toString(), QStringLiteral("#2EA2EC"));
    QVERIFY(MainWindowFixture::warnings().isEmpty());
}

void tst_MainWindow::stackGeometry()
{
    MainWindowFixture f;
    QVERIFY(f.load());
    for (const char *id : {"titrationStack", "settingsStack", "logStack", "methodStack", "buretteStack", "measureStack"}) {
        QObject *stack = f.object(QLatin1String(id));
        QCOMPARE(stack->objectName(), QLatin1String(id));
        QCOMPARE(stack->property("x").toReal(), 90.0);
        QCOMPARE(stack->property("width").toReal(), 550.0);
        QCOMPARE(stack->property("height").toReal(), 480.0);
    }
    QCOMPARE(f.eval("setupStack.width").toReal(), 640.0);
    QCOMPARE(f.eval("keypadFrame.y").toReal(), 480.0);
    QCOMPARE(f.eval("screenshotClicker.x").toReal(), 600.0);
    QCOMPARE(f.eval("versionPopup.x").toReal(), 90.0);
}

void tst_MainWindow::showingAPopupHidesThePreviousOne()
{
    MainWindowFixture f;
    QVERIFY(f.load());
    f.eval("showPopup(titration10)");
    f.eval("showPopup(titration13)");
    QVERIFY(!isVisible(f.object("titration10")));
    QVERIFY(isVisible(f.object("titration13")));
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

void tst_MainWindow::hideSinglePopupLeavesNoOtherPopupBehind()
{
    MainWindowFixture f;
    QVERIFY(f.load());
    f.eval("showPopup(exportLogScreen)");
    f.eval("hideSinglePopup(exportinProgressPopUp)");
    QVERIFY(!isVisible(f.object("popupFrame")));
    QVERIFY(!isVisible(f.object("exportLogScreen")));
    QCOMPARE(f.object("currentPopup"), f.object("exportinProgressPopUp"));
    f.eval("showPopup(exportCompletePopUp)");
    QVERIFY(!isVisible(f.object("exportLogScreen")));
}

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

void tst_MainWindow::screenshotConfirmsOnlyAWrittenImage_data()
{
    QTest::addColumn<bool>("saved");
    QTest::addColumn<QString>("confirmation");
    QTest::newRow("written") << true << QStringLiteral("ExportImportErrorPopUp.changeText 19");
    QTest::newRow("not written") << false << QStringLiteral("ExportImportErrorPopUp.changeText 20");
}

void tst_MainWindow::screenshotConfirmsOnlyAWrittenImage()
{
    QFETCH(bool, saved);
    QFETCH(QString, confirmation);
    MainWindowFixture f;
    f.fakes.rm.usbIsReady = true;
    f.fakes.reportController.saveSucceeds = saved;
    QVERIFY(f.load());
    for (int tap = 1; tap <= 5; ++tap)
        f.eval("screenshotTapped()");
    QCOMPARE(f.fakes.reportController.screenshots, 0);
    f.eval("screenshotTapped()");
    QCOMPARE(f.fakes.reportController.screenshots, 1);
    QVERIFY(!f.eval("screenshotClicker.enabled").toBool());
    QCOMPARE(f.eval("itemClicked").toInt(), 0);
    MainWindowFixture::clearMessages();
    QTRY_VERIFY_WITH_TIMEOUT(MainWindowFixture::logged(confirmation), 3000);
    QVERIFY(!MainWindowFixture::logged(saved ? QStringLiteral("ExportImportErrorPopUp.changeText 20")
                                             : QStringLiteral("ExportImportErrorPopUp.changeText 19")));
    QVERIFY(isVisible(f.object("screenShotConfirmPopup")));
    QVERIFY(f.eval("screenshotClicker.enabled").toBool());
}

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

void tst_MainWindow::serviceNamesComeFromTheSetting_data()
{
    QTest::addColumn<QVariant>("setting");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("opens");
    const QVariant names = QStringList{QStringLiteral("Servicemanager"), QStringLiteral("Field engineer")};
    QTest::newRow("no setting") << QVariant() << QStringLiteral("Servicemanager") << false;
    QTest::newRow("ordinary name") << names << QStringLiteral("Bench 3") << false;
    QTest::newRow("service name") << names << QStringLiteral("Servicemanager") << true;
    QTest::newRow("second name") << names << QStringLiteral("Field engineer") << true;
    QTest::newRow("letter case differs") << names << QStringLiteral("servicemanager") << false;
    QTest::newRow("one name per line") << QVariant(QStringLiteral("Servicemanager\nField engineer"))
                                       << QStringLiteral("Field engineer") << true;
    QTest::newRow("empty name never matches") << QVariant(QStringLiteral("\n")) << QString() << false;
}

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

void tst_MainWindow::reportTestIsNotOfferedWithoutAnOperation()
{
    MainWindowFixture f;
    QVERIFY(f.load());
    QObject *button = f.object("versionPopup")->findChild<QObject *>();
    Q_UNUSED(button);
    QVERIFY(!f.eval("versionPopup.reportTestAvailable").toBool());
    f.eval("versionPopup.visible = true");
    const QList<QQuickItem *> items = f.object("versionPopup")->findChildren<QQuickItem *>();
    for (QQuickItem *item : items) {
        if (item->property("text").toString().startsWith(QLatin1String("Generate All Reports")))
            QVERIFY(!item->isVisible());
    }
}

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
    emit f.fakes.reportController.showPopupMultiInput(QStringLiteral("recordFound"), count, QString());
    QCOMPARE(f.eval("busy_popup.state").toString(), QStringLiteral("recordFound"));
    QCOMPARE(f.eval("busy_popup.messageMSG").toString(), message);
    QCOMPARE(f.eval("busy_popup.headerMSG").toString(), QStringLiteral("Records"));
    QVERIFY(isVisible(f.object("busy_popup")));
    emit f.fakes.reportController.dismissPopup(QStringLiteral("printCompleted"));
    QCOMPARE(f.eval("busy_popup.state").toString(), QStringLiteral("printCompleted"));
    f.eval("busy_popup.dismiss()");
    QVERIFY(!isVisible(f.object("busy_popup")));
    QVERIFY(MainWindowFixture::warnings().isEmpty());
}

void tst_MainWindow::notificationOffersNoDoNotShowAgain()
{
    MainWindowFixture f;
    QVERIFY(f.load());
    f.eval("notificationPopUp.loadModel('pH Calibration Due', 'due', '')");
    f.eval("showPopup(notificationPopUp)");
    QObject *popup = f.object("notificationPopUp");
    for (QQuickItem *item : popup->findChildren<QQuickItem *>()) {
        const QString text = item->property("text").toString();
        QVERIFY2(!(text.contains(QLatin1String("Do not show")) && item->isVisible()), qPrintable(text));
    }
    QVERIFY(!f.eval("notificationPopUp.popupAlternateButton2.visible").toBool());
    f.eval("notificationPopUp.loadModel('Titration Log Full', 'full', 'View Log')");
    QVERIFY(f.eval("notificationPopUp.popupAlternateButton2.visible").toBool());
    QCOMPARE(f.eval("notificationPopUp.popupAlternateButton2.text").toString(), QStringLiteral("View Log"));
}

void tst_MainWindow::keypadEditsTheCurrentField()
{
    MainWindowFixture f;
    QVERIFY(f.load());
    QQmlComponent field(f.engine);
    field.setData("import QtQuick 2.9; TextInput { text: '1' }", QUrl());
    QObject *input = field.create();
    QVERIFY(input);
    QMetaObject::invokeMethod(f.window, "presentKeypadFor", Q_ARG(QVariant, QVariant::fromValue(input)));
    QCOMPARE(f.eval("keypadFrame.state").toString(), QStringLiteral("keypadPresented"));
    QTRY_COMPARE(f.eval("keypadFrame.y").toReal(), 280.0);
    for (const char *key : {"no2Button", "dotButton", "no5Button", "minusButton"})
        QMetaObject::invokeMethod(f.object(QLatin1String(key)), "clicked");
    QCOMPARE(input->property("text").toString(), QStringLiteral("12.5-"));
    f.eval("keypadDelete()");
    QCOMPARE(input->property("text").toString(), QStringLiteral("12.5"));
    input->setProperty("text", QString());
    f.eval("keypadDelete()");
    QCOMPARE(input->property("text").toString(), QString());
    f.eval("dismissKeypad()");
    QCOMPARE(f.eval("keypadFrame.y").toReal(), 480.0);
    delete input;
}

void tst_MainWindow::headerClockFollowsTheFormats()
{
    MainWindowFixture f;
    f.fakes.setup.timeFormatIndex = 1;
    f.fakes.setup.dateFormatIndex = 3;
    QVERIFY(f.load());
    QTRY_VERIFY_WITH_TIMEOUT(f.eval("dateTimeStr").toString() != QLatin1String("01:01:01 | 01/01/2001"), 2500);
    const QString text = f.eval("dateTimeStr").toString();
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d \\| \\d\\d-[A-Za-z]{3}-\\d{4}$"))
                 .match(text).hasMatch(), qPrintable(text));
}

void tst_MainWindow::pageClockFollowsVisibility()
{
    MainWindowFixture f;
    f.fakes.setup.isDataUpdated = true;
    QVERIFY(f.load());
    QCOMPARE(f.eval("settings01.clockText").toString(), QStringLiteral("11:42:26AM"));
    f.eval("dateTimeStr = 'T1'");
    QCOMPARE(f.eval("titration01.clockText").toString(), QStringLiteral("T1"));
    f.eval("titration01.visible = false");
    QCOMPARE(f.eval("titration01.clockText").toString(), QString());
    f.eval("dateTimeStr = 'T2'");
    QCOMPARE(f.eval("titration01.clockText").toString(), QString());
    f.eval("titration01.visible = true");
    QCOMPARE(f.eval("titration01.clockText").toString(), QStringLiteral("T2"));
}

void tst_MainWindow::sharedFunctionsOfTheWindow()
{
    MainWindowFixture f;
    QVERIFY(f.load());
    QCOMPARE(f.eval("typeof sigFigs(5, 3)").toString(), QStringLiteral("string"));
    QCOMPARE(f.eval("sigFigs(5, 3)").toString(), QStringLiteral("5.00"));
    QCOMPARE(f.eval("typeof sigFigs(1234.5678, 3)").toString(), QStringLiteral("number"));
    QCOMPARE(f.eval("sigFigs(1234.5678, 3)").toInt(), 1230);
    QCOMPARE(f.eval("sigFigsDec(1234.5, 3, 2)").toInt(), 1230);
    QCOMPARE(f.eval("celciousTfahrenhite(25)").toInt(), 77);
    QVERIFY(f.eval("formatNum.test('Sample 1')").toBool());
    QVERIFY(!f.eval("formatNum.test('\u00c9chantillon')").toBool());
    f.fakes.setup.language = QStringLiteral("Deutsch");
    emit f.fakes.setup.valueChanged();
    QVERIFY(f.eval("formatNum.test('\u00c9chantillon')").toBool());
    QVERIFY(f.eval("format.test('\u6ef4\u5b9a')").toBool());
    QVERIFY(!f.eval("format.test('Acid$')").toBool());
    f.eval("processIndex = 2");
    f.eval("resetProcessIndex()");
    QCOMPARE(f.eval("processIndex").toInt(), -1);
    QVERIFY(MainWindowFixture::warnings().isEmpty());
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
    QVERIFY(QMetaObject::invokeMethod(values.data(), "sigFigsDec", Q_RETURN_ARG(QVariant, result),
                                      Q_ARG(QVariant, 0.0625), Q_ARG(QVariant, 4), Q_ARG(QVariant, 5)));
    QCOMPARE(result.toString(), QStringLiteral("0.06250"));
    QVERIFY(QMetaObject::invokeMethod(values.data(), "sigFigsDec", Q_RETURN_ARG(QVariant, result),
                                      Q_ARG(QVariant, 123.4), Q_ARG(QVariant, 2), Q_ARG(QVariant, 5)));
    QCOMPARE(result.toString(), QStringLiteral("120"));
    QCOMPARE(values->property("dateFormat").toString(), QStringLiteral("MM/dd/yyyy"));
    QVERIFY2(MainWindowFixture::warnings().isEmpty(), qPrintable(MainWindowFixture::warnings().join('\n')));
}

void tst_MainWindow::startupScreenNeedsNoContextObject()
{
    MainWindowFixture messages;
    QQmlApplicationEngine engine;
    engine.load(QUrl(QStringLiteral("qrc:/startup.qml")));
    QCOMPARE(engine.rootObjects().size(), 1);
    QObject *window = engine.rootObjects().first();
    QObject *rectangle = window->findChild<QObject *>(QStringLiteral("startup_rectangle"));
    QVERIFY(rectangle);
    QCOMPARE(rectangle->property("color").value<QColor>(), QColor(QStringLiteral("#273740")));
    QCOMPARE(rectangle->property("width").toReal(), 640.0);
    QObject *image = window->findChild<QObject *>(QStringLiteral("startupImage"));
    QVERIFY(image);
    QTRY_COMPARE(image->property("status").toInt(), 1); // Image.Ready
    QCOMPARE(image->property("scale").toReal(), 0.85);
    QVERIFY2(MainWindowFixture::warnings().isEmpty(), qPrintable(MainWindowFixture::warnings().join('\n')));
}

int main(int argc, char *argv[])
{
    // The application sets the virtual keyboard's input module for itself before its
    // application object exists; the keyboard's QML types need it.
    qputenv("QT_IM_MODULE", QByteArray("qtvirtualkeyboard"));
    QApplication app(argc, argv);
    QTEST_SET_MAIN_SOURCE_PATH
    tst_MainWindow test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_mainwindow.moc"
