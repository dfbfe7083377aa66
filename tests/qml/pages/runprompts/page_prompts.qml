import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest

// The per-run prompts: the amount checks, the sample-identifier popup, the order of the prompts
// from the pre-check page, the prompt of a further cycle and the next sample identifier.
TestCase {
    id: testCase
    name: "RunPrompts"
    property var window: null
    property var precheck: null
    property var sample: null
    property var standard: null
    property var reagent: null
    property var identifier: null
    property var screen: null

    readonly property string rangeMessage: "Invalid value. Please enter a value between 0.00001 - 1000.0, maximum 5 decimals."

    function initTestCase() {
        setup.isDataUpdated = true
        window = PageTest.createMainWindow(this)
        precheck = PageTest.find(window, "Titration Pre-Check", function (o) { return o.variant === "screen" })
        sample = PageTest.find(window, "VariableSampleAmountPopup")
        standard = PageTest.find(window, "VariableStandardAmountPopup")
        reagent = PageTest.find(window, "VariableReagentWeightPopup")
        identifier = PageTest.find(window, "ManualSampleIdPopup")
        verify(precheck && sample && standard && reagent && identifier)
        electrode.electrodeType = "pH"
        titration.titrationType = "Direct Titration"
        titration.blankRequired = "No"
        titration.sampleAmountValue = 2.5
        titrant.standAmount_Value = 1.5
        titration.reagentWeight = 3
    }

    function cleanupTestCase() {
        PageTest.hideFullscreen(testCase, window)
        window.destroy()
    }

    function enter(popup, text) {
        window.showPopup(popup)
        popup.errorMessageVisibility = false
        popup.textFieldText = text
        popup.saveButton.clicked()
    }

    function test_amountRefused_data() {
        return [
            { tag: "sample 0", popup: "sample", text: "0", message: rangeMessage },
            { tag: "sample six decimals", popup: "sample", text: "0.000001", message: rangeMessage },
            { tag: "sample over 1000", popup: "sample", text: "1000.00001", message: rangeMessage },
            { tag: "sample 10000", popup: "sample", text: "10000", message: rangeMessage },
            { tag: "sample empty", popup: "sample", text: "", message: rangeMessage },
            { tag: "sample five digits", popup: "sample", text: "01000", message: rangeMessage },
            { tag: "sample point only", popup: "sample", text: "5.", message: rangeMessage },
            { tag: "standard 1000.5", popup: "standard", text: "1000.5", message: rangeMessage },
            { tag: "standard 0", popup: "standard", text: "0", message: rangeMessage },
            { tag: "reagent empty", popup: "reagent", text: "", message: "Please enter a value" },
            { tag: "reagent 0", popup: "reagent", text: "0", message: "Value must be greater than 0" },
            { tag: "reagent two points", popup: "reagent", text: "12.5.1", message: rangeMessage },
            { tag: "reagent over 1000", popup: "reagent", text: "99999", message: rangeMessage }
        ]
    }

    // A refused entry keeps the prompt open with its message; nothing is stored, no cycle starts.
    function test_amountRefused(data) {
        var popup = data.popup === "sample" ? sample : data.popup === "standard" ? standard : reagent
        var before = [titration.sampleAmountValue, titrant.standAmount_Value, titration.reagentWeight]
        enter(popup, data.text)
        verify(popup.visible)
        verify(popup.errorMessageVisibility)
        compare(popup.errorText, data.message)
        compare([titration.sampleAmountValue, titrant.standAmount_Value, titration.reagentWeight], before)
        verify(!window.currentFullscreen || !window.currentFullscreen.visible)
        window.hidePopup()
    }

    function test_amountAccepted_data() {
        return [
            { tag: "smallest", text: "0.00001" },
            { tag: "largest", text: "1000" },
            { tag: "five decimals", text: "12.34567" }
        ]
    }

    // The reagent prompt takes what the other two take, and stores it.
    function test_amountAccepted(data) {
        titration.sampleAmount = "Variable Weight"
        enter(reagent, data.text)
        compare(reagent.visible, false)
        compare(titration.reagentWeight, Number(data.text))
        verify(sample.visible) // the sample amount comes next
        window.hidePopup()
    }

    function test_identifierRefused_data() {
        return [
            { tag: "blank", text: "   ", message: "Sample Id cannot be blank" },
            { tag: "special character", text: "AB#12", message: "Special characters are not allowed" },
            { tag: "15 characters", text: "ABCDEFGHIJKLMNO", message: "Invalid name. Please enter up to 14 alphanumeric characters." }
        ]
    }

    function test_identifierRefused(data) {
        titration.sampleIDValue = "Kept"
        window.showPopup(identifier)
        identifier.sampleIdManual = data.text
        PageTest.find(identifier, "saveButton").clicked()
        verify(identifier.visible)
        verify(identifier.errorMessageVisibility)
        compare(identifier.errorText, data.message)
        compare(titration.sampleIDValue, "Kept")
        window.hidePopup()
    }

    function test_identifierTrimmedAndCut() {
        identifier.sampleIdManual = "ABCDEFGHIJKLMNOPQRSTU"
        compare(identifier.sampleIdManual.length, 20)
        titration.reagentWeightType = "Variable Weight"
        window.showPopup(identifier)
        identifier.sampleIdManual = "  AB-12  "
        PageTest.find(identifier, "saveButton").clicked()
        compare(titration.sampleIDValue, "AB-12")
        verify(!identifier.visible)
        verify(reagent.visible)
        window.hidePopup()
        titration.reagentWeightType = "Fixed Weight"
    }

    // Identifier, reagent weight and sample volume are asked in this order; the cycle starts
    // only after the last.
    function test_z1_promptsInOrderThenTheRun() {
        titration.sampleID = "Manual"
        titration.reagentWeightType = "Variable Weight"
        titration.sampleAmount = "Variable Volume"
        window.currentStack.push(precheck)
        precheck.runTitrationButton.clicked()
        verify(identifier.visible)
        verify(!window.currentFullscreen || !window.currentFullscreen.visible)
        identifier.sampleIdManual = "S-1"
        PageTest.find(identifier, "saveButton").clicked()
        verify(reagent.visible)
        compare(window.processIndex, -1)
        enter(reagent, "2.5")
        verify(sample.visible)
        compare(sample.state, "volume")
        compare(sample.cycleNo, 0)
        compare(sample.textInputLastValue, "2.5")
        verify(!window.currentFullscreen || !window.currentFullscreen.visible)
        sample.textFieldText = "10"
        sample.saveButton.clicked()
        compare(titration.sampleAmountValue, 10)
        compare(runtitration.sampleAmountValue, 10)
        compare(runtitration.reagentAmountValue, 2.5)
        compare(window.processIndex, 0)
        screen = window.currentFullscreen
        verify(screen.visible)
        compare(screen.titrationRunning, true)
        titration.sampleID = "None"
        titration.reagentWeightType = "Fixed Weight"
    }

    // A further cycle with a variable amount: the prompt carries the cycle number, so confirming
    // starts that cycle on the run screen instead of loading the process again.
    function test_z2_furtherCyclePromptStartsTheCycle() {
        verify(screen !== null)
        screen.isStopButtonClicked = true
        screen.stop()
        screen.cycleIndex = 2
        titration.sampleAmount = "Variable Weight"
        sample.isNewProcess = true
        var depth = window.currentStack.depth
        screen.titrationButton.clicked()
        verify(sample.visible)
        compare(sample.state, "")
        compare(sample.cycleNo, 2)
        sample.textFieldText = "4"
        sample.saveButton.clicked()
        compare(screen.titrationRunning, true)
        compare(runtitration.cycleno, 2)
        compare(window.currentStack.depth, depth)
        compare(screen.header3Text.indexOf("Cycle No. 2 | "), 0)
    }

    function test_nextSampleId_data() {
        return [
            { tag: "Water", before: "Water", after: "Water_001" },
            { tag: "Water_001", before: "Water_001", after: "Water_002" },
            { tag: "Water_009", before: "Water_009", after: "Water_010" },
            { tag: "Water_999", before: "Water_999", after: "Water_1000" },
            { tag: "Water_1000", before: "Water_1000", after: "Water_1001" },
            { tag: "Water_0999", before: "Water_0999", after: "Water_1000" },
            { tag: "Lot_a12", before: "Lot_a12", after: "Lot_a12_001" },
            { tag: "12", before: "12", after: "12_001" }
        ]
    }

    function test_nextSampleId(data) {
        compare(PageTest.find(window, "Cycle screen").nextSampleId(data.before), data.after)
    }
}
