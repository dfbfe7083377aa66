import QtQuick 2.9
import QtQuick.Window 2.2
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3
import QtQuick.LocalStorage 2.0
import QtGraphicalEffects 1.0
import QtQuick.VirtualKeyboard 2.1
import QtQuick.VirtualKeyboard.Settings 2.0
import "Background"
import "MainWindow"
import "Buttons"
import "CustomComponent"
import "TitrationPages"
import "Constants/Colors.js" as ColorConstants
import "Constants/Paths.js" as PathConstants
import "Constants/Strings.js" as StringConstants
import "CustomComponent/ClockTime.js" as ClockTime
import "CustomComponent/NumberFormat.js" as NumberFormat
import "CustomComponent/SharedFunctions.js" as Shared
import Vantrel.Pages 1.0
import Vantrel.Input 1.0

// The application's one window: its stacks and frames, the routing between them, the functions
// every page calls and the back end's events (signals of the window, which MainWindow/
// BackEndEvents handles). Every page is declared once, in a PageSlot that
// names it, in the section file of the stack or frame that shows it (MainWindow/: the processes,
// the home, settings, logs, methods, burette, measurement and first-run stacks, the popups) or
// here (the side bar, the run screens, the overlays). The home page and the side bar are made at
// load, every other page after the first frame in idle time or at once when something asks for
// it first. Pages reach each other by their registry names; this file reaches them through
// `pages`.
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
    // The popup open beneath the one in front (showPopupOver), in front again when that one closes.
    property var popupBeneath: null
    property var nextPopup
    property var currentFullscreen
    property var currentEdit
    property var currentEditWindow
    // The keys of the keypad that types into `currentEdit`; its Save has no action of its own.
    property alias no0Button: windowKeypad.key0
    property alias no1Button: windowKeypad.key1
    property alias no2Button: windowKeypad.key2
    property alias no3Button: windowKeypad.key3
    property alias no4Button: windowKeypad.key4
    property alias no5Button: windowKeypad.key5
    property alias no6Button: windowKeypad.key6
    property alias no7Button: windowKeypad.key7
    property alias no8Button: windowKeypad.key8
    property alias no9Button: windowKeypad.key9
    property alias dotButton: windowKeypad.pointKey
    property alias minusButton: windowKeypad.minusKey
    property alias deleteButton: windowKeypad.deleteKey
    property alias functionKeypadButton: windowKeypad.saveKey
    property alias closeKeypadButton: windowKeypad.closeKey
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

    // The page registry, for the start-up code and the tests (pages use the registry names).
    readonly property QtObject pageRegistry: pages
    // Whether the first-run wizard is to run: its pages are made only then.
    readonly property bool firstRunPending: setup.isDataUpdated !== true

    onCurrentStackChanged: {
        _makeFirstPage(currentStack)
        _dismissTips()
    }
    onCurrentStackDepthChanged: _dismissTips()
    // The keyboard's panel is made when a text field first takes the focus (if idle time has
    // not made it yet).
    onActiveFocusItemChanged: {
        if (activeFocusItem && activeFocusItem.cursorPosition !== undefined && !pages.madePage("inputPanel"))
            pages.inputPanel
    }

    // A page help that was never made shows nothing to close.
    function _dismissTips() {
        var overlay = pages.madePage("tips")
        if (overlay)
            overlay.dismiss()
    }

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

    // --- shared script functions (NumberFormat.js, SharedFunctions.js) -------------------------
    // The time the header clock shows.
    function now() { return ClockTime.now() }
    function regexExp() { return Shared.regexExp() }
    function regexExpNum() { return Shared.regexExpNum(setup.language) }
    function sigFigs(n, sig) { return NumberFormat.sigFigs(n, sig, false) }
    function sigFigsDec(n, sig, dec) { return NumberFormat.sigFigsDec(n, sig, dec) }
    function convertFloatResToInt(resolutionAsFloat) { return Shared.convertFloatResToInt(resolutionAsFloat) }
    function formatFloat(value) { return value.toFixed(titrant.checkDecimal(value)) }
    function leftPad(number, targetLength) { return Shared.leftPad(number, targetLength) }
    function celciousTfahrenhite(celcious) { return Shared.celciousTfahrenhite(celcious) }
    function fahrenhiteTcelcious(fahrenhite) { return Shared.fahrenhiteTcelcious(fahrenhite) }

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

    // A part of the method edited in a process (not in the measure section or the method library).
    function _editedInProcess() { return currentStack != measureStack && currentStack != methodStack }
    function electrodeChanged() { if (_editedInProcess()) electrode.isElectrodeChanged = true }
    function titrantChanged() { if (_editedInProcess()) titrant.isTitrantChanged = true }
    function titrationChanged() { if (_editedInProcess()) titration.isTitrationChanged = true }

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
        pages.sideBar.visible = true
        pages.sideBar.indicator.color = "#1f2d36"
        setupStack.visible = false
    }

    // The first page of a section stack, made when the stack is selected (SectionStack).
    function _makeFirstPage(stack) {
        if (stack && typeof stack.makeFirstPage === "function")
            stack.makeFirstPage()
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
        _dropPopupBeneath(popup)
    }

    // A popup shown in the place of the one in front closes the one beneath it too.
    function _dropPopupBeneath(popup) {
        if (popupBeneath && popupBeneath !== popup)
            popupBeneath.visible = false
        popupBeneath = null
    }

    function showPopup(popup) {
        _hideOtherPopup(popup)
        popupFrame.visible = true
        currentPopup = popup
        currentPopup.visible = true
    }

    // Shows `popup`, one that lies above the popup frame (the screenshot's confirmation), over the
    // popup open now, which stays open beneath it as it was and is in front again once `popup`
    // closes (hidePopup): a question photographed is still there to answer.
    function showPopupOver(popup) {
        var open = popupFrame.visible && currentPopup && currentPopup.visible
        var beneath = currentPopup === popup ? popupBeneath : open ? currentPopup : null
        popupFrame.visible = true
        currentPopup = popup
        popup.visible = true
        popupBeneath = beneath
    }

    function hidePopup() {
        if (popupBeneath) {
            if (currentPopup)
                currentPopup.visible = false
            currentPopup = popupBeneath
            popupBeneath = null
            return
        }
        // The frame first: a popup's follow-up that shows the next one as it closes keeps it.
        popupFrame.visible = false
        if (currentPopup)
            currentPopup.visible = false
    }

    function transitionToPopup(popup) {
        _dropPopupBeneath(popup)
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
        // Compared with the pages as made: reading a registry name would make the page.
        if (view === pages.madePage("titrantStandardization")) {
            dm.deviceMode = "Standardization"
            pages.titrantStandardization.start()
            updateStirSpeed(titrant.stirSpeed)
        } else if (view === pages.madePage("startTitrationFullscreen")) {
            dm.deviceMode = "Titration"
            if (electrode.electrodeType === "ISE-MKA") {
                pages.startTitrationFullscreen.mkaPageReset(!(pages.startTitrationFullscreen.cycleIndex > 1))
                pages.startTitrationFullscreen.startMkaTitration()
            } else {
                pages.startTitrationFullscreen.start()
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
        if (currentFullscreen && currentFullscreen === pages.madePage("titrantStandardization"))
            pages.titrantStandardization.resetPage()
        else if (currentFullscreen && currentFullscreen === pages.madePage("startTitrationFullscreen"))
            pages.startTitrationFullscreen.resetPage()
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
                if (runScreenInCharge())
                    name = "Cycle screen"
                info = true
            } else if (page.currentItem) {
                name = page.currentItem.objectName
                info = page.currentItem.hasInfo
            }
        }
        if (info === true)
            pages.tips.presentTipsFor(name)
    }

    function showWarning() {
        warningFrame.state = "expanded"
    }

    // The page named by the option list's origin, for a confirmed option and for a free entry.
    function optionTarget(originPage, forCustomEntry) {
        switch (originPage) {
        case "electrode": return forCustomEntry ? null : pages.titration04
        case "phTitrant": return pages.titration05
        case "mkaTitrant": return pages.titrantSetupMka
        case "phTitration": return pages.titration06
        case "mkaTitration": return pages.titrationSetupMka
        case "directMeasure": return forCustomEntry ? null : pages.directMeasure
        case "electrodeDynamic": return forCustomEntry ? null : currentDynamicContent
        case "phTitrantDynamic":
        case "mkaTitrantDynamic":
        case "phTitrationDynamic":
        case "mkaTitrationDynamic":
            return currentDynamicContent
        }
        return null
    }

    // The option list's answers, for the page that asked.
    function _optionSaved(selectedIndex, title) {
        currentStack.pop()
        console.log("Called in main")
        var page = optionTarget(pages.multipleOptionsPage.originPage, false)
        if (page)
            page.setMultipleOptions(selectedIndex, title)
    }

    function _optionEntered(index, option) {
        var page = optionTarget(pages.multipleOptionsPage.originPage, true)
        if (page)
            page.multipleOptionsCustomEntries(pages.multipleOptionsPage.selectedIndex, option)
    }

    function screenshotTapped() {
        itemClicked = itemClicked + 1
        if (itemClicked != 6)
            return
        itemClicked = 0
        if (typeof rm !== "undefined" && rm.usbIsReady === true) {
            // The picture as the screen is at the tap; written once the stick is mounted (no
            // second screenshot meanwhile), the controller answering true once it is there.
            screenshotClicker.enabled = false
            if (typeof reportController === "undefined" || reportController.grabScreenShot() !== true) {
                screenshotSaved = false
                screenshotconfirmation.start()
                return
            }
            rm.withStick(mainWindow, function () {
                screenshotSaved = reportController.handleScreenShotImage() === true
                screenshotconfirmation.start()
            })
        } else {
            pages.screenShotConfirmPopup.changeText(5)
            showPopupOver(pages.screenShotConfirmPopup)
        }
    }

    function screenshotConfirmed() {
        pages.screenShotConfirmPopup.changeText(screenshotSaved ? 19 : screenshotFailedCode)
        showPopupOver(pages.screenShotConfirmPopup)
        screenshotClicker.enabled = true
    }

    // --- the back end's events ------------------------------------------------------------------
    // The start-up code connects the back end's signals to these by name (a page raises one by
    // calling it); BackEndEvents handles them, given what it uses of the window.
    signal titrationCompleted()
    signal newPoint(var point)
    signal stableCalibration()
    signal unStableCalibration()
    signal stopQmlCalibration()
    signal showSlopeError()
    signal qmlDispenseCompleted()
    signal qmlDispenseWait()
    signal qmlRinseCompleted()
    signal usbStatusChanged()
    signal exportQueryError(var errMsg, var iserr)
    signal calibrationNotificationQmlSlot(var etype)
    signal logSaved()
    signal qmlSoftwareUpdateCompleted(var successful)
    signal qmlShowSoftwareUpdateWarning()

    BackEndEvents {
        id: backEndEvents
        mainWindow: mainWindow
        pages: pages
        titrationStack: titrationStack
        usbTime: usbTime
    }

    // The run screen in the full-screen container, or null when none is shown (a run screen not
    // made is not shown: asking for one by its name would make it).
    function runScreenInCharge() {
        if (currentFullscreen && (currentFullscreen === pages.madePage("titrantStandardization")
                                  || currentFullscreen === pages.madePage("startTitrationFullscreen")))
            return currentFullscreen
        return null
    }

    // The method files of a stick that were refused, each with why.
    function showMethodRefusals() {
        pages.dynamicLoader.loadTitrationValidationPopUp(qsTr("Methods refused") + ls.translatedText, ls.shown(method.importRefusals), "")
    }

    // --- measuring follows the measure stack ---------------------------------------------------
    function _measureStackChanged() {
        if (typeof tc !== "undefined") {
            if (measureStack.visible === true && measureStack.depth === 1)
                tc.qmlStartMeasure()
            else
                tc.qmlStopMeasure()
        }
        pages.sideBar.resetBackButton()
    }

    // --- children, bottom first ----------------------------------------------------------------
    PageRegistry {
        id: pages
        // After the first frame, these are made first: the heaviest and most likely pages, each
        // after the pages it asks for while it is made (made within its slice otherwise).
        idleOrder: ["dynamicLoader", "titrationProcessStack", "startTitrationFullscreen", "titrantStandardizationProcessStack",
            "electrodeNamePage", "titrantSetup_02", "titration05",
            "electrodeCalibrationProcessStack", "titrantStandardization", "inputPanel",
            "titrationSetup09", "titrationSetup20", "titrationSetup21", "titrationSetup23", "titration06",
            "titrationSummaryPage", "standardizationSummary", "titration21", "log01", "settings01",
            "measure01", "buretteInstallationDate", "burette01", "multipleOptionsPage", "titration15",
            "titrationPreCheck", "methodPrecheck", "dispBrightPage", "insNamePage", "dateSettingsPage",
            "timeHourPage", "langSettingsPage", "tempSettingsPage", "userDefinedProcessControlDetail", "titration22"]
    }

    // A quick burst of taps acts once, on the page its first tap was aimed at: a later tap of it
    // reaches nothing once the page, the popup, the run screen or the keypad in front changed.
    // It sees the taps on an open popup only because this window is an ApplicationWindow, whose
    // popup overlay is made before the guard is given the window (the overlay's own event filter
    // would otherwise come first and take them).
    DoubleTapGuard {
        id: doubleTapGuard
        objectName: "doubleTapGuard"
        window: mainWindow
        view: [currentStack, _shownIn(currentStack), _shownIn(currentDynamicContent), _shownIn(setupStack),
               popupFrame.visible ? currentPopup : null, fullscreenContainer.visible ? currentFullscreen : null,
               keypadFrame.state]
    }
    // The page a stack shows, or the one shown inside it when that page is a stack itself.
    function _shownIn(stack) {
        var page = stack ? stack.currentItem : null
        return page && page.currentItem !== undefined ? [page, page.currentItem] : page
    }

    FontLoader { id: robotoLight; source: "../assets/Fonts/roboto.light.ttf" }
    FontLoader { id: robotoRegular; source: "../assets/Fonts/roboto.regular.ttf" }
    FontLoader { id: robotoMedium; source: "../assets/Fonts/roboto.medium.ttf" }
    FontLoader { id: robotoBold; source: "../assets/Fonts/roboto.bold.ttf" }

    // The process pages (at the bottom of the window's items), then the section stacks, each with
    // the slides the side bar runs to change sections.
    ProcessPages {}

    TitrationStack {
        id: titrationStack

        SectionSlide { id: titrationSlideIn; target: titrationStack; from: -640; to: 0 }
        SectionSlide { id: titrationSlideOut; target: titrationStack; from: 0; to: -640; hidesStack: true }
    }

    SettingsStack {
        id: settingsStack

        SectionSlide { id: settingsSlideInUp; target: settingsStack; from: 640; to: 0 }
        SectionSlide { id: settingsSlideInDown; target: settingsStack; from: -640; to: 0 }
        SectionSlide { id: settingsSlideOutUp; target: settingsStack; from: 0; to: -640; hidesStack: true }
        SectionSlide { id: settingsSlideOutDown; target: settingsStack; from: 0; to: 640; hidesStack: true }
    }

    LogStack {
        id: logStack

        SectionSlide { id: logsSlideInUp; target: logStack; from: 640; to: 0 }
        SectionSlide { id: logsSlideInDown; target: logStack; from: -640; to: 0 }
        SectionSlide { id: logsSlideOutUp; target: logStack; from: 0; to: -640; hidesStack: true }
        SectionSlide { id: logsSlideOutDown; target: logStack; from: 0; to: 640; hidesStack: true }
    }

    MethodStack {
        id: methodStack

        SectionSlide { id: methodsSlideInUp; target: methodStack; from: 640; to: 0 }
        SectionSlide { id: methodsSlideInDown; target: methodStack; from: -640; to: 0 }
        SectionSlide { id: methodsSlideOutUp; target: methodStack; from: 0; to: -640; hidesStack: true }
        SectionSlide { id: methodsSlideOutDown; target: methodStack; from: 0; to: 640; hidesStack: true }
    }

    BuretteStack {
        id: buretteStack

        SectionSlide { id: buretteSlideInUp; target: buretteStack; from: 640; to: 0 }
        SectionSlide { id: buretteSlideInDown; target: buretteStack; from: -640; to: 0 }
        SectionSlide { id: buretteSlideOutUp; target: buretteStack; from: 0; to: -640; hidesStack: true }
        SectionSlide { id: buretteSlideOutDown; target: buretteStack; from: 0; to: 640; hidesStack: true }
    }

    MeasureStack {
        id: measureStack

        SectionSlide { id: measureSlideIn; target: measureStack; from: 640; to: 0 }
        SectionSlide { id: measureSlideOut; target: measureStack; from: 0; to: 640; hidesStack: true }
    }

    PageSlot {
        name: "sideBar"
        source: "CustomComponent/SideBar.qml"
        properties: ({ "x": 0, "width": 90, "height": 480, "visible": false })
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

        PageSlot {
            name: "titrantStandardization"
            source: "TitrationPages/StartTitrationScreen.qml"
            properties: ({ "width": 640, "visible": false })
        }
        PageSlot {
            name: "startTitrationFullscreen"
            source: "TitrationPages/StartTitrationScreen.qml"
            properties: ({ "width": 640, "visible": false })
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

        PopupContainer {
            id: popupContainer
        }
    }

    FirstRunStack {
        id: setupStack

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

    PageSlot {
        id: tipsHomeSlot
        name: "tipsHome"
        source: "TipsHome.qml"
        properties: ({ "width": 640, "height": 480, "opacity": 0 })
    }

    // Fades the home tour in and starts it after a short wait; nothing starts it yet.
    OpacityAnimator {
        id: presentTipsHome
        target: tipsHomeSlot.page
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
        onTriggered: pages.tipsHome.showHomeTips.start()
    }

    OpacityAnimator {
        id: dismissTipsHome
        target: tipsHomeSlot.page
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

        NumericKeypad {
            id: windowKeypad
            x: 215
            y: 19
            hasCloseKey: true
            saveText: "Save"
            deleteFaceColor: "#e4e5e7"
            deletePressedColor: "#2fa3ee"
            onKeyTyped: keypadAppend(character)
            onDeleteTapped: keypadDelete()
            onCloseTapped: dismissKeypad()
        }
    }

    Item {
        id: keyboardItem
        width: 640
        height: 480

        PageSlot {
            name: "inputPanel"
            source: "CustomComponent/KeyboardPanel.qml"
        }
    }

    PageSlot {
        name: "versionPopup"
        source: "Background/VersionPopup.qml"
        properties: ({ "x": 90, "visible": false })
    }

    PageSlot {
        name: "busy_popup"
        source: "CustomComponent/PopupWithBusyIndicator.qml"
    }

    PageSlot {
        name: "tips"
        source: "CustomComponent/Tips.qml"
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

    PageSlot {
        name: "screenShotConfirmPopup"
        source: "TitrationPages/ExportImportErrorPopUp.qml"
        properties: ({ "visible": false })
    }

    Timer {
        id: screenshotconfirmation
        interval: 1000
        repeat: false
        onTriggered: screenshotConfirmed()
    }

    TapButton {
        id: screenshotClicker
        // Six taps in the top right corner save a picture of the screen, at any pace: the corner
        // takes every tap of a quick burst (a second tap that comes as a double click included).
        // The corner is no one's where a visible control lies under it (a close X half under the
        // corner): a tap there is that control's.
        y: 0
        width: 40
        height: 70
        anchors.right: parent.right
        hoverEnabled: false
        HiddenButtonMask { item: screenshotClicker }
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
            dateTimeStr = pages.displayValues.formatDateTime(applicationTime)
        }
    }

    Timer {
        id: usbTime
        objectName: "usbDetectionTimer"
        interval: 1000
        repeat: false
        onTriggered: backEndEvents.usbTimeElapsed()
    }
}
