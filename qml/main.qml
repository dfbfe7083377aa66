import QtQuick 2.9
import QtQuick.Window 2.2
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3
import QtQuick.LocalStorage 2.0
import QtGraphicalEffects 1.0
import QtQuick.VirtualKeyboard 2.1
import QtQuick.VirtualKeyboard.Settings 2.0
import "Background"
import "BurettePages"
import "Buttons"
import "CustomComponent"
import "LogPages"
import "MeterPages"
import "Popup"
import "SettingsPages"
import "Setup"
import "TitrationPages"
import "ReportPages"
import "Constants/Colors.js" as ColorConstants
import "Constants/Paths.js" as PathConstants
import "Constants/Strings.js" as StringConstants
import "CustomComponent/ClockTime.js" as ClockTime
import "CustomComponent/NumberFormat.js" as NumberFormat
import "CustomComponent/SharedFunctions.js" as Shared

// The application's one window. Every page is created here once, at load, and found by the
// identifiers declared in this file.
ApplicationWindow {
    id: mainWindow
    objectName: "mainWindow"
    width: 640
    height: 480
    visible: true
    title: "Vantrel"

    // --- declared properties -------------------------------------------------------------------
    property alias settingsStack: settingsStack
    property alias logStack: logStack
    property alias methodStack: methodStack
    property alias buretteStack: buretteStack
    property alias measureStack: measureStack
    property StackView currentStack: null
    property StackView previousStack: null
    property int currentStackDepth: currentStack ? currentStack.depth : 0
    property var paths: PathConstants
    property var colors: ColorConstants
    property var strings: StringConstants
    property var currentPopup
    property var nextPopup
    property var currentFullscreen
    property var currentEdit
    property var currentEditWindow
    property int yValue: 0
    property bool isHomeTitrationButton: false
    property bool measureMode: false
    property int processIndex: -1
    property var applicationTime: now()
    property string dateTimeStr: "01:01:01 | 01/01/2001"
    property var currentDynamicContent
    property var lastPageInCurrentStack
    property bool fromHomeStack: false
    property string tapToTextString: qsTr("Tap to enter text") + ls.translatedText
    property var format: regexExp()
    property var formatNum: regexExpNum()
    property var itemClicked: 0

    // Whether the last screenshot was written; the confirmation reports it a second later.
    property bool screenshotSaved: false
    // Message-popup code of a screenshot that could not be written.
    readonly property int screenshotFailedCode: 20

    onCurrentStackChanged: tips.dismiss()
    onCurrentStackDepthChanged: tips.dismiss()

    Component.onCompleted: {
        console.log("Main :: AppLoaded ")
        console.log("Titration QML Version - " + dm.titrationQMLVersion)
        console.log("Titration Core Version - " + dm.titrationQMLCoreVersion)
        if (setup.isDataUpdated === true)
            skipToHome()
        else
            console.log("settings are not loaded")
        changeKeyboardLanguage()
    }

    // The time the header clock shows.
    function now() {
        return ClockTime.now()
    }

    // --- shared script functions ---------------------------------------------------------------
    function regexExp() {
        return Shared.regexExp()
    }

    function regexExpNum() {
        return Shared.regexExpNum(setup.language)
    }

    function sigFigs(n, sig) {
        return NumberFormat.sigFigs(n, sig, false)
    }

    function sigFigsDec(n, sig, dec) {
        return NumberFormat.sigFigsDec(n, sig, dec)
    }

    function convertFloatResToInt(resolutionAsFloat) {
        return Shared.convertFloatResToInt(resolutionAsFloat)
    }

    function formatFloat(value) {
        return value.toFixed(titrant.checkDecimal(value))
    }

    function leftPad(number, targetLength) {
        return Shared.leftPad(number, targetLength)
    }

    function celciousTfahrenhite(celcious) {
        return Shared.celciousTfahrenhite(celcious)
    }

    function fahrenhiteTcelcious(fahrenhite) {
        return Shared.fahrenhiteTcelcious(fahrenhite)
    }

    function indexOfElementIn(element, model) {
        for (var i = 0; i < model.count; ++i) {
            if (qsTr(model.get(i).element) === qsTr(element))
                return i
        }
        return undefined
    }

    function setEndPointUnits() {
        var unit = electrode.electrodeType == "pH" ? "pH" : "mV"
        titrant.endPoint_Unit = unit
        titration.displayUnits = unit
    }

    // Every electrode kind and titrant is available on the instrument: nothing to adjust.
    function setElectrodeType() {
    }

    function _editedInProcess() {
        return currentStack != measureStack && currentStack != methodStack
    }

    function electrodeChanged() {
        if (_editedInProcess())
            electrode.isElectrodeChanged = true
    }

    function titrantChanged() {
        if (_editedInProcess())
            titrant.isTitrantChanged = true
    }

    function titrationChanged() {
        if (_editedInProcess())
            titration.isTitrationChanged = true
    }

    function setStartTitrationButtonVisiblity() {
        return !(titration.titrationType == "Back Titration"
                 && titration.reagentAmount == "Back Blank Titration"
                 && titration.blankConcentration == 0)
    }

    function updateStirSpeed(deviceMode) {
        var step = Shared.stirSpeedStep(deviceMode)
        if (step !== undefined)
            dm.qmlStirSpeed = step
        tc.qmlSetStirSpeed(dm.qmlStirSpeed)
    }

    function skipToHome() {
        titrationStack.visible = true
        sideBar.visible = true
        sideBar.indicator.color = "#1f2d36"
        setupStack.visible = false
    }

    function resetProcessIndex() {
        processIndex = -1
    }

    function changeKeyboardLanguage() {
        VirtualKeyboardSettings.locale = Shared.keyboardLocaleFor(setup.language)
    }

    // --- popup frame, full-screen container and overlays ---------------------------------------
    // One popup at a time: showing a popup hides the one shown before, so that no earlier popup
    // is left visible behind the frame to reappear with the next one.
    function _hideOtherPopup(popup) {
        if (currentPopup && currentPopup !== popup)
            currentPopup.visible = false
    }

    function showPopup(popup) {
        _hideOtherPopup(popup)
        popupFrame.visible = true
        currentPopup = popup
        currentPopup.visible = true
    }

    function hidePopup() {
        popupFrame.visible = false
        if (currentPopup)
            currentPopup.visible = false
    }

    function transitionToPopup(popup) {
        if (currentPopup)
            currentPopup.visible = false
        nextPopup = popup
        nextPopup.visible = true
        currentPopup = nextPopup
    }

    function hideSinglePopup(popup) {
        _hideOtherPopup(popup)
        popupFrame.visible = false
        popup.visible = false
        currentPopup = popup
    }

    function showFullscreenOn(view) {
        currentFullscreen = view
        fullscreenContainer.visible = true
        view.visible = true
        if (view === titrantStandardization) {
            dm.deviceMode = "Standardization"
            titrantStandardization.start()
            updateStirSpeed(titrant.stirSpeed)
        } else if (view === startTitrationFullscreen) {
            dm.deviceMode = "Titration"
            if (electrode.electrodeType === "ISE-MKA") {
                startTitrationFullscreen.mkaPageReset(!(startTitrationFullscreen.cycleIndex > 1))
                startTitrationFullscreen.startMkaTitration()
            } else {
                startTitrationFullscreen.start()
            }
            updateStirSpeed(titration.stirSpeed)
        }
        fullscreenContainer.opacity = 1
        fullscreenContainer.scale = 1
    }

    function hideFullscreen() {
        fullscreenContainer.opacity = 0
        fullscreenContainer.scale = 0.85
        fullscreenHideTimer.start()
    }

    function resetFullscreen() {
        if (currentFullscreen)
            currentFullscreen.visible = false
        fullscreenContainer.visible = false
        if (currentFullscreen === titrantStandardization)
            titrantStandardization.resetPage()
        else if (currentFullscreen === startTitrationFullscreen)
            startTitrationFullscreen.resetPage()
    }

    function presentKeypadFor(textEditor) {
        currentEdit = textEditor
        keypadFrame.state = "keypadPresented"
    }

    function dismissKeypad() {
        if (currentEdit)
            currentEdit.focus = false
        keypadFrame.state = ""
    }

    function keypadAppend(character) {
        if (currentEdit)
            currentEdit.text = currentEdit.text + character
    }

    function keypadDelete() {
        if (currentEdit && currentEdit.text.length > 0)
            currentEdit.text = currentEdit.text.substring(0, currentEdit.text.length - 1)
    }

    function handleTipAction() {
        var page = currentStack ? currentStack.currentItem : null
        if (!page)
            return
        var name = page.objectName
        var info = page.hasInfo
        if (name === "processStack") {
            if (fullscreenContainer.visible === true) {
                if (currentFullscreen === startTitrationFullscreen || currentFullscreen === titrantStandardization)
                    name = "Cycle screen"
                info = true
            } else if (page.currentItem) {
                name = page.currentItem.objectName
                info = page.currentItem.hasInfo
            }
        }
        if (info === true)
            tips.presentTipsFor(name)
    }

    function showWarning() {
        warningFrame.state = "expanded"
    }

    // The page named by the option list's origin, for a confirmed option and for a free entry.
    function optionTarget(originPage, forCustomEntry) {
        switch (originPage) {
        case "electrode": return forCustomEntry ? null : titration04
        case "phTitrant": return titration05
        case "mkaTitrant": return titrantSetupMka
        case "phTitration": return titration06
        case "mkaTitration": return titrationSetupMka
        case "directMeasure": return forCustomEntry ? null : directMeasure
        case "electrodeDynamic": return forCustomEntry ? null : currentDynamicContent
        case "phTitrantDynamic":
        case "mkaTitrantDynamic":
        case "phTitrationDynamic":
        case "mkaTitrationDynamic":
            return currentDynamicContent
        }
        return null
    }

    function screenshotTapped() {
        itemClicked = itemClicked + 1
        if (itemClicked != 6)
            return
        itemClicked = 0
        if (typeof rm !== "undefined" && rm.usbIsReady === true) {
            screenshotClicker.enabled = false
            // The controller answers true once the picture is on the stick.
            var saved = typeof reportController !== "undefined" ? reportController.handleScreenShotImage() : false
            screenshotSaved = saved === true
            screenshotconfirmation.start()
        } else {
            screenShotConfirmPopup.changeText(5)
            showPopup(screenShotConfirmPopup)
        }
    }

    function screenshotConfirmed() {
        screenShotConfirmPopup.changeText(screenshotSaved ? 19 : screenshotFailedCode)
        showPopup(screenShotConfirmPopup)
        screenshotClicker.enabled = true
    }

    // --- functions the back end calls (routing comes with the navigation) ----------------------
    // --- back-end events, connected by the start-up code --------------------------------------
    // The run screen in the full-screen container, or null when none is shown.
    function runScreenInCharge() {
        if (currentFullscreen === titrantStandardization || currentFullscreen === startTitrationFullscreen)
            return currentFullscreen
        return null
    }

    function titrationCompleted() {
        console.log("titrationCompleted Slot")
        tc.qmlStopTitration()
        var screen = runScreenInCharge()
        if (screen)
            screen.titrationCompleted()
    }

    function newPoint(point) {
        console.log("New Point")
        console.log("Point - " + point)
        var screen = runScreenInCharge()
        if (screen)
            screen.addPointToChart(point)
    }

    function stableCalibration() {
        if (dm.deviceMode === "Measurement")
            measure01.stableMeasurement()
        else if (currentDynamicContent && typeof currentDynamicContent.stableCalibration === "function")
            currentDynamicContent.stableCalibration()
    }

    function unStableCalibration() {
        if (dm.deviceMode === "Measurement")
            measure01.unStableMeasurement()
        else if (currentDynamicContent && typeof currentDynamicContent.unStableCalibration === "function")
            currentDynamicContent.unStableCalibration()
    }

    function stopQmlCalibration() {
        tc.qmlStopStirrer()
        if (currentDynamicContent && typeof currentDynamicContent.stopCalibration === "function")
            currentDynamicContent.stopCalibration()
    }

    function showSlopeError() {
        exportImportErrorPopUp.changeText(7)
        showPopup(exportImportErrorPopUp)
    }

    function qmlDispenseCompleted() {
        console.log("Dispense completed - Main")
        burette01.dispenseCompleted()
    }

    function qmlDispenseWait() {
        console.log("Dispense Wait - Main")
        burette01.dispenseWait()
    }

    function qmlRinseCompleted() {
        console.log("rinse completed - Main")
        burette01.rinseCompleted()
    }

    function usbStatusChanged() {
        if (currentStack !== titrationStack || titrationStack.currentItem !== titration01)
            return
        if (rm.usbIsReady === true)
            usbTime.start()
        else if (usbDetectionPopUp.visible === true)
            hidePopup()
    }

    function usbTimeElapsed() {
        if (rm.usbIsReady === true && rm.methodImport() === true)
            showPopup(usbDetectionPopUp)
    }

    function exportQueryError(errMsg, iserr) {
        console.log("export err " + errMsg)
        if (iserr == true) {
            dynamicLoader.loadTitrationValidationPopUp("Error", errMsg, "")
            return
        }
        exportinProgressPopUp.startTimer()
        showPopup(exportinProgressPopUp)
        currentStack.pop()
    }

    readonly property string calibrationDueText: "Calibration due time interval has been reached without a calibration being performed - perform a calibration on the electrode."
    readonly property string logFullText: "You are nearing the maximum amount of saved data points. Press Ignore to automatically overwrite data points. Press View Log for other options including exporting the data log."
    readonly property string maintenanceDueText: "Maintenance due time interval has been reached - perform any required maintenance on the instrument."

    // Notification by code: beep, title, message and second button.
    function notificationFor(etype) {
        switch (etype) {
        case 1: return [false, "pH Calibration Due", calibrationDueText, ""]
        case 2: return [false, "Redox Calibration Due", calibrationDueText, ""]
        case 3: return [false, "ISE Calibration Due", calibrationDueText, ""]
        case 4: return [false, "Titration Log Full", logFullText, "View Log"]
        case 5: return [true, "Titrant Log Full", logFullText, "View Log"]
        case 6: return [true, "Titration Log Full", logFullText, "View Log"]
        case 7: return [true, "Measurement Log Full", logFullText, "View Log"]
        case 8: return [true, "Calibration Log Full", logFullText, "View Log"]
        case 9: return [false, "Maintenance due", maintenanceDueText, ""]
        }
        return null
    }

    function calibrationNotificationQmlSlot(etype) {
        var n = notificationFor(etype)
        if (!n)
            return
        if (n[0])
            setup.startBeep()
        dynamicLoader.loadNotificationPopUp(n[1], n[2], n[3])
    }

    function logSaved() {
        dynamicLoader.loadSuccessPopUp(qsTr("Measurement Saved"), qsTr("Your measurement has been saved"), "")
    }

    function qmlSoftwareUpdateCompleted(successful) {
        if (softwareProgressPopUp.visible !== true)
            return
        if (successful == true)
            hidePopup()
        else
            softwareProgressPopUp.swUpdateCloseButton.visible = true
    }

    function qmlShowSoftwareUpdateWarning() {
        showPopup(softwareUpdatePopup)
    }

    // --- measuring follows the measure stack ---------------------------------------------------
    function _measureStackChanged() {
        if (typeof tc !== "undefined") {
            if (measureStack.visible === true && measureStack.depth === 1)
                tc.qmlStartMeasure()
            else
                tc.qmlStopMeasure()
        }
        sideBar.resetBackButton()
    }

    // --- children, bottom first ----------------------------------------------------------------
    FontLoader { id: robotoLight; source: "../assets/Fonts/roboto.light.ttf" }
    FontLoader { id: robotoRegular; source: "../assets/Fonts/roboto.regular.ttf" }
    FontLoader { id: robotoMedium; source: "../assets/Fonts/roboto.medium.ttf" }
    FontLoader { id: robotoBold; source: "../assets/Fonts/roboto.bold.ttf" }

    DynamicLoader {
        id: dynamicLoader
    }

    DisplayValues {
        id: displayValues
        visible: false
    }

    MultipleOptions {
        id: multipleOptionsPage
        visible: false
    }
    ElectrodeNamePopUp {
        id: electrodeNamePage
        visible: false
    }
    ConcentrationInputMode {
        id: concentrationInputMode
        visible: false
    }
    TitrantSetup_01 {
        id: titrantSetup_01
        visible: false
    }
    TitrantSetup_02 {
        id: titrantSetup_02
        visible: false
    }
    TitrantSetup_04 {
        id: titrantSetup_04
        visible: false
    }
    TitrantSetup_08 {
        id: titrantSetup_08
        visible: false
    }
    TitrantSetup_10 {
        id: titrantSetup_10
        visible: false
    }
    TitrantSetup_11 {
        id: titrantSetup_11
        visible: false
    }
    TitrantSetup_12 {
        id: titrantSetup_12
        visible: false
    }
    TitrantSetup_13 {
        id: titrantSetup_13
        visible: false
    }
    TitrantSetup_14 {
        id: titrantSetup_14
        visible: false
    }
    TitrantSetup_15 {
        id: titrantSetup_15
        visible: false
    }
    TitrantSetup_16 {
        id: titrantSetup_16
        visible: false
    }
    TitrantSetup_17 {
        id: titrantSetup_17
        visible: false
    }
    TitrantSetup_19 {
        id: titrantSetup_19
        visible: false
    }
    TitrantConcentration {
        id: titrantConcentration
        visible: false
    }
    TitrantMolecularWeight {
        id: titrantMolecularWeight
        visible: false
    }
    TitrationSetup04 {
        id: titrationSetup04
        visible: false
    }
    TitrationSetup07 {
        id: titrationSetup07
        visible: false
    }
    TitrationSetup08 {
        id: titrationSetup08
        visible: false
    }
    TitrationSetup09 {
        id: titrationSetup09
        visible: false
    }
    TitrationSetup11 {
        id: titrationSetup11
        visible: false
    }
    TitrationSetup12 {
        id: titrationSetup12
        visible: false
    }
    TitrationSetup13 {
        id: titrationSetup13
        visible: false
    }
    TitrationSetup14 {
        id: titrationSetup14
        visible: false
    }
    TitrationSetup15 {
        id: titrationSetup15
        visible: false
    }
    TitrationSetup16 {
        id: titrationSetup16
        visible: false
    }
    TitrationSetup17 {
        id: titrationSetup17
        visible: false
    }
    TitrationSetup18 {
        id: titrationSetup18
        visible: false
    }
    TitrationSetup19 {
        id: titrationSetup19
        visible: false
    }
    TitrationSetup20 {
        id: titrationSetup20
        visible: false
    }
    TitrationSetup21 {
        id: titrationSetup21
        visible: false
    }
    TitrationSetup23 {
        id: titrationSetup23
        visible: false
    }
    TitrationSetup25 {
        id: titrationSetup25
        visible: false
    }
    UserDefinedProcessControll {
        id: userDefinedProcessControll
        visible: false
    }
    UserDefinedProcessControlDetail {
        id: userDefinedProcessControlDetail
        visible: false
    }
    PrecisionLevel {
        id: precisionLevel
        visible: false
    }
    ServingSize {
        id: servingSize
        visible: false
    }
    TotalSolutionVolume {
        id: totalSolutionVolume
        visible: false
    }
    MKAProcessControl {
        id: mkaProcessControl
        visible: false
    }
    MKAUserDefinedProcessControl {
        id: mkaUserDefinedProcessControl
        visible: false
    }
    AllTitrationReportValues {
        id: reportValuesPage
        visible: false
    }
    ReportFormat {
        id: reportFormat
        visible: false
    }

    ElectrodeCalibrationProcessStack {
        id: electrodeCalibrationProcessStack
        x: 90
        visible: false
    }

    TitrantStandardizationProcessStack {
        id: titrantStandardizationProcessStack
        x: 90
        visible: false
    }

    TitrationProcessStack {
        id: titrationProcessStack
        x: 90
        visible: false
    }

    StackView {
        id: titrationStack
        objectName: "titrationStack"
        x: 90
        y: 0
        width: 550
        height: 480
        visible: false
        initialItem: titration01
        pushEnter: Transition { PropertyAnimation { property: "opacity"; from: 0; to: 1; duration: 0 } }
        pushExit: Transition { PropertyAnimation { property: "opacity"; from: 1; to: 0; duration: 0 } }
        popEnter: Transition { PropertyAnimation { property: "opacity"; from: 0; to: 1; duration: 0 } }
        popExit: Transition { PropertyAnimation { property: "opacity"; from: 1; to: 0; duration: 0 } }
        onCurrentItemChanged: {
            sideBar.resetBackButton()
            sideBar.switchIndicatorColor()
        }
        Component.onCompleted: {
            console.log("Main :: titrationStackLoaded")
            mainWindow.currentStack = titrationStack
        }

        NumberAnimation { id: titrationSlideIn; target: titrationStack; property: "y"; from: -640; to: 0; duration: 0; easing.type: Easing.InOutQuad }
        NumberAnimation {
            id: titrationSlideOut; target: titrationStack; property: "y"; from: 0; to: -640; duration: 0; easing.type: Easing.InOutQuad
            onStopped: titrationStack.visible = false
        }

        Titration01 {
            id: titration01
        }
        Titration03 {
            id: titration03
            visible: false
        }
        Titration04 {
            id: titration04
            visible: false
        }
        Titration05 {
            id: titration05
            visible: false
        }
        TitrantSetupMKA {
            id: titrantSetupMka
            visible: false
        }
        Titration06 {
            id: titration06
            visible: false
        }
        TitrationSetupMKA {
            id: titrationSetupMka
            visible: false
        }
        TitrationPreCheckScreen {
            id: titrationPreCheck
            visible: false
        }
        TitrationSummary {
            id: titrationSummaryPage
            visible: false
        }
        StandardizationSummary {
            id: standardizationSummary
            visible: false
        }
        ReportGenerationScreen {
            id: reportGenerationScreen
            visible: false
        }
        ReportGenerationScreenThree {
            id: reportGenerationScreenThree
            visible: false
        }
        ReportGenerationScreenFive {
            id: reportGenerationScreenFive
            visible: false
        }
        ReportGenerationBackground {
            id: reportGenerationBackgroung
            visible: false
        }
        ReportGenerationResultsSummary {
            id: reportGenerationResultsSumaary
            visible: false
        }
    }

    StackView {
        id: settingsStack
        objectName: "settingsStack"
        x: 90
        y: 0
        width: 550
        height: 480
        visible: false
        initialItem: settings01
        pushEnter: Transition { PropertyAnimation { property: "opacity"; from: 0; to: 1; duration: 0 } }
        pushExit: Transition { PropertyAnimation { property: "opacity"; from: 1; to: 0; duration: 0 } }
        popEnter: Transition { PropertyAnimation { property: "opacity"; from: 0; to: 1; duration: 0 } }
        popExit: Transition { PropertyAnimation { property: "opacity"; from: 1; to: 0; duration: 0 } }
        onCurrentItemChanged: sideBar.resetBackButton()
        Component.onCompleted: console.log("Main :: settingsStackLoaded")

        NumberAnimation { id: settingsSlideInUp; target: settingsStack; property: "y"; from: 640; to: 0; duration: 0; easing.type: Easing.InOutQuad }
        NumberAnimation { id: settingsSlideInDown; target: settingsStack; property: "y"; from: -640; to: 0; duration: 0; easing.type: Easing.InOutQuad }
        NumberAnimation {
            id: settingsSlideOutUp; target: settingsStack; property: "y"; from: 0; to: -640; duration: 0; easing.type: Easing.InOutQuad
            onStopped: settingsStack.visible = false
        }
        NumberAnimation {
            id: settingsSlideOutDown; target: settingsStack; property: "y"; from: 0; to: 640; duration: 0; easing.type: Easing.InOutQuad
            onStopped: settingsStack.visible = false
        }

        Settings01 {
            id: settings01
        }
        Display01 {
            id: display01
            visible: false
        }
        DiagnosticsSettings {
            id: diagnosticsSettings
            visible: false
        }
        Diagnostics_FactoryReset {
            id: diagnosticsFactoryReset
            visible: false
        }
        Diagnostics_FactoryReset01 {
            id: diagnosticsFactoryReset01
            visible: false
        }
        Diagnostics_FactoryReset02 {
            id: diagnosticsFactoryReset02
            visible: false
        }
        Diagnostics_SelfTest {
            id: diagnosticsSelfTest
            visible: false
        }
        Diagnostics_SelfTest01 {
            id: diagnosticsSelfTest01
            visible: false
        }
        Diagnostics_SelfTest02 {
            id: diagnosticsSelftTest02
            visible: false
        }
        Diagnostics_ConnectedDevices {
            id: diagnosticsConnectDevices
            visible: false
        }
        Settings_Notifications {
            id: settingsNotifications
            visible: false
        }
        Diagnostics_Notif_CalibrationDue {
            id: diagnosticsNotifCalibrationDue
            visible: false
        }
        Diagnostics_Notif_MaintenanceDue {
            id: diagnosticsNotifMaintenanceDue
            visible: false
        }
        Settings_FilesandInfo {
            id: settingsFilesandInfo
            visible: false
        }
        Settings_FilesInfo_Firmware {
            id: settingsFilesInfoFirmware
            visible: false
        }
        DisplayBrightnessSettings {
            id: dispBrightPage
            visible: false
        }
        InstrumentNameSettings {
            id: insNamePage
            visible: false
        }
        DateSettings {
            id: dateSettingsPage
            visible: false
        }
        DateDisplay {
            id: dateDisplayPage
            visible: false
        }
        TimeHoursDisplay {
            id: timeHourPage
            visible: false
        }
        LanguageSettings {
            id: langSettingsPage
            visible: false
        }
        TemperatureSettings {
            id: tempSettingsPage
            visible: false
        }
        TemperatureCurrentSettings {
            id: tempCurSettingsPage
            visible: false
        }
        TemperatureUnits {
            id: tempUnitsPage
            visible: false
        }
        ScreenSensitivity {
            id: screenSensitivityPage
            visible: false
        }
        ScreenSaver {
            id: screenSaverPage
            visible: false
        }
    }

    StackView {
        id: logStack
        objectName: "logStack"
        x: 90
        y: 0
        width: 550
        height: 480
        visible: false
        initialItem: log01
        pushEnter: Transition { PropertyAnimation { property: "opacity"; from: 0; to: 1; duration: 0 } }
        pushExit: Transition { PropertyAnimation { property: "opacity"; from: 1; to: 0; duration: 0 } }
        popEnter: Transition { PropertyAnimation { property: "opacity"; from: 0; to: 1; duration: 0 } }
        popExit: Transition { PropertyAnimation { property: "opacity"; from: 1; to: 0; duration: 0 } }
        onCurrentItemChanged: sideBar.resetBackButton()

        NumberAnimation { id: logsSlideInUp; target: logStack; property: "y"; from: 640; to: 0; duration: 0; easing.type: Easing.InOutQuad }
        NumberAnimation { id: logsSlideInDown; target: logStack; property: "y"; from: -640; to: 0; duration: 0; easing.type: Easing.InOutQuad }
        NumberAnimation {
            id: logsSlideOutUp; target: logStack; property: "y"; from: 0; to: -640; duration: 0; easing.type: Easing.InOutQuad
            onStopped: logStack.visible = false
        }
        NumberAnimation {
            id: logsSlideOutDown; target: logStack; property: "y"; from: 0; to: 640; duration: 0; easing.type: Easing.InOutQuad
            onStopped: logStack.visible = false
        }

        Log01 {
            id: log01
            visible: false
        }
        NoDataLogScreen {
            id: nodataLogScreen
            visible: false
        }
        TitrationLog {
            id: titrationLog
            visible: false
        }
        TitrantLog {
            id: titrantLog
            visible: false
        }
        CalibrationLog {
            id: calibrationLog
            visible: false
        }
        MeasureLog {
            id: measureLog
            visible: false
        }
        DirectMeasureDetailLog {
            id: directMeasureDetail
            visible: false
        }
        CalibrationSummary {
            id: calibrationSummaryLog
            visible: false
        }
    }

    StackView {
        id: methodStack
        objectName: "methodStack"
        x: 90
        y: 0
        width: 550
        height: 480
        visible: false
        initialItem: titration21
        pushEnter: Transition { PropertyAnimation { property: "opacity"; from: 0; to: 1; duration: 0 } }
        pushExit: Transition { PropertyAnimation { property: "opacity"; from: 1; to: 0; duration: 0 } }
        popEnter: Transition { PropertyAnimation { property: "opacity"; from: 0; to: 1; duration: 0 } }
        popExit: Transition { PropertyAnimation { property: "opacity"; from: 1; to: 0; duration: 0 } }
        onCurrentItemChanged: sideBar.resetBackButton()

        NumberAnimation { id: methodsSlideInUp; target: methodStack; property: "y"; from: 640; to: 0; duration: 0; easing.type: Easing.InOutQuad }
        NumberAnimation { id: methodsSlideInDown; target: methodStack; property: "y"; from: -640; to: 0; duration: 0; easing.type: Easing.InOutQuad }
        NumberAnimation {
            id: methodsSlideOutUp; target: methodStack; property: "y"; from: 0; to: -640; duration: 0; easing.type: Easing.InOutQuad
            onStopped: methodStack.visible = false
        }
        NumberAnimation {
            id: methodsSlideOutDown; target: methodStack; property: "y"; from: 0; to: 640; duration: 0; easing.type: Easing.InOutQuad
            onStopped: methodStack.visible = false
        }

        Rectangle {
            width: 640
            height: 480
            color: "#f6f7f7"
        }

        Titration21 {
            id: titration21
        }
        Titration24 {
            id: titration24
            visible: false
        }
        Titration27 {
            id: titration27
            visible: false
        }
        TempTableView {
            id: titration22
            visible: false
        }
        MethodPrecheck {
            id: methodPrecheck
            visible: false
        }
    }

    StackView {
        id: buretteStack
        objectName: "buretteStack"
        x: 90
        y: 0
        width: 550
        height: 480
        visible: false
        initialItem: burette01
        pushEnter: Transition { PropertyAnimation { property: "opacity"; from: 0; to: 1; duration: 0 } }
        pushExit: Transition { PropertyAnimation { property: "opacity"; from: 1; to: 0; duration: 0 } }
        popEnter: Transition { PropertyAnimation { property: "opacity"; from: 0; to: 1; duration: 0 } }
        popExit: Transition { PropertyAnimation { property: "opacity"; from: 1; to: 0; duration: 0 } }
        onCurrentItemChanged: sideBar.resetBackButton()

        NumberAnimation { id: buretteSlideInUp; target: buretteStack; property: "y"; from: 640; to: 0; duration: 0; easing.type: Easing.InOutQuad }
        NumberAnimation { id: buretteSlideInDown; target: buretteStack; property: "y"; from: -640; to: 0; duration: 0; easing.type: Easing.InOutQuad }
        NumberAnimation {
            id: buretteSlideOutUp; target: buretteStack; property: "y"; from: 0; to: -640; duration: 0; easing.type: Easing.InOutQuad
            onStopped: buretteStack.visible = false
        }
        NumberAnimation {
            id: buretteSlideOutDown; target: buretteStack; property: "y"; from: 0; to: 640; duration: 0; easing.type: Easing.InOutQuad
            onStopped: buretteStack.visible = false
        }

        Burette01 {
            id: burette01
        }
        BuretteDispenseVolume {
            id: buretteDispenseVolume
            visible: false
        }
        BuretteInstallationDate {
            id: buretteInstallationDate
            visible: false
        }
    }

    StackView {
        id: measureStack
        objectName: "measureStack"
        x: 90
        y: 0
        width: 550
        height: 480
        visible: false
        initialItem: measure01
        pushEnter: Transition { PropertyAnimation { property: "opacity"; from: 0; to: 1; duration: 0 } }
        pushExit: Transition { PropertyAnimation { property: "opacity"; from: 1; to: 0; duration: 0 } }
        popEnter: Transition { PropertyAnimation { property: "opacity"; from: 0; to: 1; duration: 0 } }
        popExit: Transition { PropertyAnimation { property: "opacity"; from: 1; to: 0; duration: 0 } }
        onCurrentItemChanged: mainWindow._measureStackChanged()

        NumberAnimation { id: measureSlideIn; target: measureStack; property: "y"; from: 640; to: 0; duration: 0; easing.type: Easing.InOutQuad }
        NumberAnimation {
            id: measureSlideOut; target: measureStack; property: "y"; from: 0; to: 640; duration: 0; easing.type: Easing.InOutQuad
            onStopped: measureStack.visible = false
        }

        MeasureReadmode {
            id: measure01
        }
        DirectMeasure {
            id: directMeasure
            visible: false
        }
    }

    SideBar {
        id: sideBar
        x: 0
        width: 90
        height: 480
        visible: false
    }

    Timer {
        id: fullscreenHideTimer
        objectName: "fullscreenHideTimer"
        interval: 120
        repeat: false
        onTriggered: resetFullscreen()
    }

    Rectangle {
        id: fullscreenContainer
        anchors.fill: parent
        color: "transparent"
        visible: false
        opacity: 0
        scale: 0.85

        StartTitrationScreen {
            id: titrantStandardization
            width: 640
            visible: false
        }
        StartTitrationScreen {
            id: startTitrationFullscreen
            width: 640
            visible: false
        }
    }

    Item {
        id: popupFrame
        width: 640
        height: 480
        visible: false

        Rectangle {
            id: popupBackgroundFrame
            width: 640
            height: 480
            color: "#1f2d36"
            opacity: 0.96
        }

        Rectangle {
            id: popupContainer
            width: 640
            height: 480
            color: "transparent"

            Titration07 {
                id: titration07
                visible: false
            }
            Titration08 {
                id: titration08
                visible: false
            }
            Titration23 {
                id: titration23
                visible: false
            }
            Titration25 {
                id: titration25
                visible: false
            }
            Titration26 {
                id: titration26
                visible: false
            }
            Titration28 {
                id: titration28
                visible: false
            }
            PasswordVerificationPopUp {
                id: passwordVerificationPopUp
                visible: false
            }
            TitrationValidationPopUp {
                id: titrationvalidationPopup
                visible: false
            }
            Titration10 {
                id: titration10
                visible: false
            }
            Titration12 {
                id: titration12
                visible: false
            }
            CalibrationSuccessPopup {
                id: calibrationSuccessPopop
                visible: false
            }
            Titration13 {
                id: titration13
                visible: false
            }
            Titration15 {
                id: titration15
                visible: false
            }
            VariableSampleAmountPopup {
                id: variableSampleAmountPopup
                visible: false
            }
            ManualSampleIdPopup {
                id: manualSampleIdPopup
                visible: false
            }
            VariableStandardAmountPopup {
                id: variableStandardAmountPopup
                visible: false
            }
            VariableReagentWeightPopup {
                id: variablereagentweightPopup
                visible: false
            }
            Titration30 {
                id: titration30
                visible: false
            }
            ExportLogScreen {
                id: exportLogScreen
                visible: false
            }
            ExportSummaryScreen {
                id: exportSummaryScreen
                visible: false
            }
            ExportDateRange {
                id: exportDateRange
                visible: false
            }
            ExportinProgressPopUp {
                id: exportinProgressPopUp
                visible: false
            }
            ExportCompletePopUp {
                id: exportCompletePopUp
                visible: false
            }
            PrintLogScreen {
                id: printLogScreen
                visible: false
            }
            SelectExportMethodsPopup {
                id: selectExportMethodsPopup
                visible: false
            }
            InstallMethodsPopUp {
                id: installMethodsPopUp
                visible: false
            }
            USBDetectionPopUp {
                id: usbDetectionPopUp
                visible: false
            }
            InstallProgressPopUp {
                id: installProgressPopUp
                visible: false
            }
            InstallationCompletePopUp {
                id: installationCompletePopUp
                visible: false
            }
            ExportImportErrorPopUp {
                id: exportImportErrorPopUp
                visible: false
            }
            DeleteLogConfirmPopup {
                id: deleteConfirmPopUp
                visible: false
            }
            FPopup {
                id: softwareProgressPopUp
                visible: false
            }
            NotificationPopUp {
                id: notificationPopUp
                visible: false
            }
            SWUpdatePopup {
                id: softwareUpdatePopup
                visible: false
            }
            ProcessDestroyConfirmation {
                id: processDestroyConfirmationPopup
                visible: false
                onGoneBack: hidePopup()
                onCancelled: {
                    hidePopup()
                    if (processIndex === 0) {
                        if (currentDynamicContent && currentDynamicContent.skipSetup === true)
                            currentStack.pop(currentStack === titrationStack ? titrationPreCheck : methodPrecheck)
                        hideFullscreen()
                    } else if (processIndex === 1) {
                        hideFullscreen()
                    } else if (processIndex === 2) {
                        sideBar.resetAndSwitchStack()
                    }
                }
            }
        }
    }

    Connections {
        target: multipleOptionsPage
        function onSaveButtonPressed(selectedIndex, title) {
            currentStack.pop()
            console.log("Called in main")
            var page = optionTarget(multipleOptionsPage.originPage, false)
            if (page)
                page.setMultipleOptions(selectedIndex, title)
        }
        function onOptionSelected(index, option) {
            var page = optionTarget(multipleOptionsPage.originPage, true)
            if (page)
                page.multipleOptionsCustomEntries(multipleOptionsPage.selectedIndex, option)
        }
    }

    StackView {
        id: setupStack
        objectName: "setupStack"
        x: 0
        y: 0
        width: 640
        height: 480
        visible: true
        initialItem: welcome01
        pushEnter: Transition { PropertyAnimation { property: "opacity"; from: 0; to: 1; duration: 0 } }
        pushExit: Transition { PropertyAnimation { property: "opacity"; from: 1; to: 0; duration: 0 } }
        popEnter: Transition { PropertyAnimation { property: "opacity"; from: 0; to: 1; duration: 0 } }
        popExit: Transition { PropertyAnimation { property: "opacity"; from: 1; to: 0; duration: 0 } }
        Component.onCompleted: console.log("Main :: settingsStackLoaded")

        ScaleAnimator {
            id: scaleToHome
            target: setupStack
            from: 1
            to: 1.5
            duration: 0
            easing.type: Easing.InOutQuad
            running: false
        }

        NumberAnimation {
            id: transitionToHome
            target: setupStack
            property: "opacity"
            from: 1
            to: 0
            duration: 0
            easing.type: Easing.InOutQuad
            running: false
            onStopped: setupStack.visible = false
        }

        Rectangle {
            width: 640
            height: 480
            color: "#f6f7f7"
        }

        Welcome01 {
            id: welcome01
            visible: true
        }
        Setup02 {
            id: setup02
            visible: false
        }
        Setup03 {
            id: setup03
            visible: false
        }
        Setup04 {
            id: setup04
            visible: false
        }
        Setup05 {
            id: setup05
            visible: false
        }
        Setup06 {
            id: setup06
            visible: false
        }
        Setup07 {
            id: setup07
            visible: false
        }
        Setup08 {
            id: setup08
            visible: false
        }
        Setup_TBD01 {
            id: setupTBD01
            visible: false
        }
        Setup_TBD02 {
            id: setupTBD02
            visible: false
        }
        Setup_TBD03 {
            id: setupTBD03
            visible: false
        }
        Setup_TBD04 {
            id: setupTBD04
            visible: false
        }
        Setup_TBD05 {
            id: setupTBD05
            visible: false
        }
        Setup_BuretteSize {
            id: setUpBuretteSize
            visible: false
        }
        Setup_BuretteSize_DatePage {
            id: setUpBuretteSizeDatePage
            visible: false
        }
        Setup09 {
            id: setup09
            visible: false
        }
        Setup10 {
            id: setup10
            visible: false
        }
    }

    Rectangle {
        id: warningFrame
        width: 640
        height: 0
        clip: true

        Warning {
            id: warning
        }

        MouseArea {
            width: 640
            height: 480
            onClicked: warningFrame.state = ""
        }

        states: State {
            name: "expanded"
            PropertyChanges { target: warningFrame; height: 480 }
        }
    }

    TipsHome {
        id: tipsHome
        width: 640
        height: 480
        opacity: 0
    }

    // Fades the home tour in and starts it after a short wait; nothing starts it yet.
    OpacityAnimator {
        id: presentTipsHome
        target: tipsHome
        to: 1
        duration: 960
        onRunningChanged: {
            if (!running)
                tipsHomeTimer.start()
        }
    }

    Timer {
        id: tipsHomeTimer
        interval: 960
        repeat: false
        running: false
        onTriggered: tipsHome.showHomeTips.start()
    }

    OpacityAnimator {
        id: dismissTipsHome
        target: tipsHome
        from: 1
        to: 0
        duration: 960
    }

    Rectangle {
        id: keypadFrame
        x: 0
        y: 480
        width: 640
        height: 200
        color: "#eceeee"

        states: State {
            name: "keypadPresented"
            PropertyChanges { target: keypadFrame; y: 280 }
        }

        KeypadButton { id: no7Button; text: "7"; x: 215; y: 19; onClicked: keypadAppend(text) }
        KeypadButton { id: no8Button; text: "8"; x: 269; y: 19; onClicked: keypadAppend(text) }
        KeypadButton { id: no9Button; text: "9"; x: 323; y: 19; onClicked: keypadAppend(text) }
        KeypadButton { id: no4Button; text: "4"; x: 215; y: 61; onClicked: keypadAppend(text) }
        KeypadButton { id: no5Button; text: "5"; x: 269; y: 61; onClicked: keypadAppend(text) }
        KeypadButton { id: no6Button; text: "6"; x: 323; y: 61; onClicked: keypadAppend(text) }
        KeypadButton { id: no1Button; text: "1"; x: 215; y: 103; onClicked: keypadAppend(text) }
        KeypadButton { id: no2Button; text: "2"; x: 269; y: 103; onClicked: keypadAppend(text) }
        KeypadButton { id: no3Button; text: "3"; x: 323; y: 103; onClicked: keypadAppend(text) }
        KeypadButton { id: no0Button; text: "0"; x: 215; y: 145; onClicked: keypadAppend(text) }
        KeypadButton { id: functionKeypadButton; text: "Save"; x: 269; y: 145; width: 102; height: 36 }
        KeypadButton { id: dotButton; text: "."; x: 377; y: 61; onClicked: keypadAppend(text) }
        KeypadButton { id: minusButton; text: "-"; x: 377; y: 103; onClicked: keypadAppend(text) }

        Button {
            id: deleteButton
            x: 377
            y: 19
            width: 48
            height: 36
            onClicked: keypadDelete()
            background: Rectangle {
                anchors.fill: parent
                radius: 5
                color: deleteButton.pressed ? "#2fa3ee" : "#e4e5e7"
            }
            contentItem: Item {
                Image {
                    id: deleteImage
                    x: 4
                    y: 3
                    width: 40
                    height: 30
                    fillMode: Image.PreserveAspectFit
                    source: paths.deleteIcon
                }
                ColorOverlay {
                    anchors.fill: deleteImage
                    source: deleteImage
                    color: "#e4e5e7"
                    visible: deleteButton.pressed
                }
            }
        }

        Button {
            id: closeKeypadButton
            x: 377
            y: 145
            width: 48
            height: 36
            onClicked: dismissKeypad()
            background: Rectangle {
                anchors.fill: parent
                radius: 5
                color: "#e4e5e7"
            }
            contentItem: Item {
                Image {
                    x: 4
                    y: 3
                    width: 40
                    height: 30
                    fillMode: Image.PreserveAspectFit
                    source: paths.hidekeyboard
                }
            }
        }
    }

    Item {
        id: keyboardItem
        width: 640
        height: 480

        InputPanel {
            id: inputPanel
            anchors.left: parent.left
            anchors.right: parent.right
            y: Qt.inputMethod.visible ? keyboardItem.height - inputPanel.height : keyboardItem.height
            onActiveChanged: {
                if (!active) {
                    if (currentEdit)
                        currentEdit.focus = false
                    tipsClickReceiver.enabled = true
                } else {
                    tipsClickReceiver.enabled = false
                }
            }
        }
    }

    VersionPopup {
        id: versionPopup
        x: 90
        visible: false
    }

    PopupWithBusyIndicator {
        id: busy_popup
    }

    Tips {
        id: tips
    }

    MouseArea {
        id: tipsClickReceiver
        width: 64
        height: 64
        anchors.right: parent.right
        anchors.rightMargin: 13
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        onClicked: handleTipAction()
    }

    ExportImportErrorPopUp {
        id: screenShotConfirmPopup
        visible: false
    }

    Timer {
        id: screenshotconfirmation
        interval: 1000
        repeat: false
        onTriggered: screenshotConfirmed()
    }

    Button {
        id: screenshotClicker
        y: 0
        width: 40
        height: 70
        anchors.right: parent.right
        background: Rectangle {
            anchors.fill: parent
            color: "red"
            opacity: 0
        }
        onClicked: screenshotTapped()
    }

    Timer {
        id: headerClock
        interval: 1000
        repeat: true
        running: true
        onTriggered: {
            applicationTime = now()
            dateTimeStr = displayValues.formatDateTime(applicationTime)
        }
    }

    Timer {
        id: usbTime
        objectName: "usbDetectionTimer"
        interval: 1000
        repeat: false
        onTriggered: usbTimeElapsed()
    }
}
