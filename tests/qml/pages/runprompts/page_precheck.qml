import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest

// The pre-check pages: texts and buttons by the method, the blank run, the method pre-check's
// question about an unstandardised titrant, and the standardisation pre-check.
TestCase {
    id: testCase
    name: "PreCheckPages"
    property var window: null
    property var precheck: null
    property var methodPrecheck: null
    property var titration13: null

    function initTestCase() {
        setup.isDataUpdated = true
        window = PageTest.createMainWindow(this)
        precheck = PageTest.find(window, "Titration Pre-Check", function (o) { return o.variant === "screen" })
        methodPrecheck = PageTest.findAll(window, "", function (o) { return o.variant === "method" })[0]
        titration13 = PageTest.find(window, "Titration13")
        verify(precheck && methodPrecheck && titration13)
        titration.sampleID = "None"
        titration.sampleIDValue = "S"
        titration.reagentWeightType = "Fixed Weight"
        titration.sampleAmount = "Fixed Weight"
    }

    function cleanupTestCase() {
        window.destroy()
    }

    function closeRun() {
        PageTest.hideFullscreen(testCase, window)
    }

    function test_texts_data() {
        return [
            { tag: "pH", type: "pH", header: "pH Titration | Pre-Check", button: "Start Titration" },
            { tag: "Redox", type: "Redox", header: "Redox Titration | Pre-Check", button: "Start Titration" },
            { tag: "known addition", type: "ISE-MKA", header: "MKA Titration | Pre-Check", button: "Start MKA" },
            { tag: "ion-selective", type: "ISE-Titration", header: "ISE Titration | Pre-Check", button: "Start Titration" }
        ]
    }

    function test_texts(data) {
        electrode.electrodeType = data.type
        precheck.changeHeaderButtonText()
        compare(precheck.header3Text, data.header)
        compare(precheck.runTitrationButton.text, data.button)
        electrode.electrodeType = "pH"
    }

    function test_buttons_data() {
        return [
            { tag: "back blank missing", type: "Back Titration", blank: "No", reagent: "Back Blank Titration", conc: 0,
              start: false, blankShown: true, startBlue: false },
            { tag: "direct, variable blank", type: "Direct Titration", blank: "Variable", reagent: "Manual Volume", conc: 0,
              start: true, blankShown: true, startBlue: false },
            { tag: "direct, no blank", type: "Direct Titration", blank: "No", reagent: "Manual Volume", conc: 0,
              start: true, blankShown: false, startBlue: true }
        ]
    }

    function test_buttons(data) {
        if (window.currentStack.currentItem !== precheck)
            window.currentStack.push(precheck)
        electrode.electrodeType = "pH"
        titration.titrationType = data.type
        titration.blankRequired = data.blank
        titration.reagentAmount = data.reagent
        titration.blankConcentration = data.conc
        titration.valueChanged()
        compare(precheck.runTitrationButton.visible, data.start)
        compare(precheck.runTitrationButton.enabled, data.start)
        compare(precheck.runBlankButton.visible, data.blankShown)
        if (data.blankShown)
            verify(Qt.colorEqual(precheck.runBlankButton.backgroundColor, window.colors.summerSkyColor))
        verify(Qt.colorEqual(precheck.runTitrationButton.fillColor,
                             data.startBlue ? window.colors.summerSkyColor : window.colors.suvaGreyColor))
    }

    function test_directBlank() {
        titration.titrationType = "Direct Titration"
        titration.blankRequired = "Variable"
        titration.reagentAmount = "Manual Volume"
        titration.valueChanged()
        precheck.runBlankButton.clicked()
        compare(dm.blankTitrationMode, true)
        compare(titration.blankRequiredValue, 9999)
        compare(runtitration.titrationType, "Direct Blank")
        verify(window.currentFullscreen.visible)
        closeRun()
        dm.blankTitrationMode = false
        titration.blankRequired = "No"
    }

    // An unstandardised titrant: the method pre-check asks; "No" uses the nominal concentration
    // and goes on, the close icon leaves the titrant and the run alone.
    function test_methodPrecheckAsksBeforeTheNominalConcentration() {
        titrant.concInputMode = "Standardization"
        titrant.nominalConc = 0.2
        titrant.titrantConcentrationValue = 0.1
        titration.sampleAmount = "Variable Weight"
        var sample = PageTest.find(window, "VariableSampleAmountPopup")
        methodPrecheck.runTitrationButton.clicked()
        verify(titration13.visible)
        compare(titrant.titrantConcentrationValue, 0.1)
        verify(!sample.visible)
        PageTest.find(titration13, "closeArea").clicked(null)
        verify(!titration13.visible)
        compare(titrant.titrantConcentrationValue, 0.1)
        verify(!sample.visible)

        methodPrecheck.runTitrationButton.clicked()
        verify(titration13.visible)
        PageTest.find(titration13, "noButton").clicked()
        compare(titrant.titrantConcentrationValue, 0.2)
        verify(sample.visible)
        compare(sample.isNewProcess, true)
        window.hidePopup()
        titration.sampleAmount = "Fixed Weight"
        titrant.concInputMode = "Manual Entry"
    }

    function test_standardisationPreCheck_data() {
        return [
            { tag: "fixed", amount: "Fixed Weight", popup: false, state: "" },
            { tag: "variable weight", amount: "Variable Weight", popup: true, state: "" },
            { tag: "variable volume", amount: "Variable Volume", popup: true, state: "volume" }
        ]
    }

    function test_standardisationPreCheck(data) {
        var loader = PageTest.find(window, "processStack", function (o) { return o.standardizationSummary !== undefined })
        var standard = PageTest.find(window, "VariableStandardAmountPopup")
        titrant.standAmount = data.amount
        titrant.standAmount_Value = 0.25
        standard.errorMessageVisibility = true
        window.currentStack.pop(null)
        window.currentStack.push(loader)
        loader.skipSetup = true
        loader.initStack()
        var page = loader.currentItem
        compare(page.objectName, "Standardize Titrant Pre-Check")
        compare(page.header3Text, "Standardize Titrant | Pre-Check")
        window.processIndex = 1
        page.interiorSettingsBlueButton1.clicked()
        compare(standard.visible, data.popup)
        if (data.popup) {
            compare(standard.state, data.state)
            compare(standard.textInputLastValue, "0.25")
            compare(standard.errorMessageVisibility, false)
            window.hidePopup()
        } else {
            compare(dm.deviceMode, "Standardization")
            verify(window.currentFullscreen.visible)
            compare(window.currentFullscreen.header3Text, "Standardize Titrant | RUNNING")
            compare(runtitration.titrationType, "Standardization")
            closeRun()
        }
        window.currentStack.pop()
        window.processIndex = -1
    }

    // The standardisation stack empties down to its first page, by its flags.
    function test_standardisationStack() {
        var stack = PageTest.find(window, "processStack", function (o) { return o.standardizationSummary !== undefined })
        stack.skipSetup = true
        stack.initStack()
        stack.push(stack.summaryPage())
        compare(stack.depth, 2)
        stack.skipSetup = false
        stack.onlySetup = true
        stack.mkaType = true
        stack.initStack()
        compare(stack.depth, 1)
        compare(stack.currentItem.onlySetup, true)
        stack.skipSetup = true
        stack.onlySetup = false
        stack.mkaType = false
        stack.initStack()
        compare(stack.currentItem.objectName, "Standardize Titrant Pre-Check")
    }

    // "Titrant Standardized": Continue opens the titration pre-check above the process, or
    // after a repeated titration goes back to it; the close button goes home.
    function test_titrantStandardizedPopup() {
        var popup = PageTest.find(window, "Titration15")
        var home = window.currentStack.get(0)
        window.currentStack.pop(null)
        popup.isFromRepeatButton = false
        window.showPopup(popup)
        popup.popupButton1.clicked()
        verify(!popup.visible)
        compare(window.currentStack.currentItem, precheck)
        window.currentStack.push(PageTest.find(window, "Titration Summary"))
        popup.isFromRepeatButton = true
        window.processIndex = 1
        window.showPopup(popup)
        popup.popupButton1.clicked()
        compare(window.currentStack.currentItem, precheck)
        compare(window.processIndex, -1)
        window.showPopup(popup)
        popup.button1.clicked()
        compare(window.currentStack.currentItem, home)
        popup.isFromRepeatButton = false
    }

    // "Complete" of a standardisation: the standardisation log only, its summary, and the
    // sample identifier left alone.
    function test_standardisationComplete() {
        var stack = PageTest.find(window, "processStack", function (o) { return o.standardizationSummary !== undefined })
        titrant.standAmount = "Fixed Weight"
        titration.sampleID = "Auto-Incremental"
        titration.sampleIDValue = "Std_001"
        // Stored, as the setup step's save does: the summary reloads the method from its tables.
        verify(titration.setTitrationSetupValues(electrode.electrodeType))
        precheck.standardizeButton.clicked()          // loads the standardisation process
        compare(window.processIndex, 1)
        compare(stack.currentItem.objectName, "Standardize Titrant Pre-Check")
        stack.currentItem.interiorSettingsBlueButton1.clicked()
        var screen = window.currentFullscreen
        verify(screen.visible)
        screen.isStopButtonClicked = true
        screen.stop()
        var titrationLogs = dm.logMethods(1)
        var standardisationLogs = dm.logMethods(2)
        screen.completeButton.clicked()
        compare(dm.logMethods(2), standardisationLogs + 1)
        compare(dm.logMethods(1), titrationLogs)
        compare(stack.currentItem, stack.standardizationSummary)
        compare(titration.sampleIDValue, "Std_001")
        tryCompare(screen, "visible", false, 20000)
        titration.sampleID = "None"
    }
}
