import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest

// The known-addition setup as the step of the titration process, started as the process loader
// starts it: the setup-only step saves and closes the process, the run step goes on to the
// process's pre-check; option picks and value pages come back through the process stack.
TestCase {
    name: "TitrationSetupMkaDynamic"
    property var window: null
    property var stack: null
    property var titrationStack: null

    function initTestCase() {
        setup.isDataUpdated = true
        window = PageTest.createMainWindow(this)
        stack = PageTest.find(window, "processStack", function (o) { return o.titrationSummary !== undefined })
        titrationStack = PageTest.find(window, "titrationStack")
        verify(stack !== null && titrationStack !== null)
    }

    function cleanupTestCase() {
        window.destroy()
    }

    function init() {
        electrode.electrodeType = "ISE-MKA"
        method.methodName = "Fluoride KA"
        titration.resultUnits = "mg/L"
        titration.sampleAmount = "Fixed Volume"
        titration.fixedSampleVolumeValue = 12.5
        titration.totalSolutionVolume = 1
        window.hidePopup()
        window.processIndex = -1
        titrationStack.pop(null)
        window.currentStack = titrationStack
    }

    // The process started by the loader; the step it shows.
    function start(onlySetup) {
        var loader = PageTest.find(window, "dynamicLoader")
        if (onlySetup)
            loader.loadTitrationSetup()
        else
            loader.loadTitrationWithSetup()
        compare(window.currentStack.currentItem, stack)
        compare(window.currentDynamicContent, stack)
        compare(window.processIndex, 0)
        var step = stack.currentItem
        compare(step.objectName, "MKA-Setup Titration")
        compare(step.dynamic, true)
        compare(step.onlySetup, onlySetup)
        compare(step.multipleOptionsOrigin, "mkaTitrationDynamic")
        return step
    }

    function row(step, title) {
        var i = step.indexOfElement(title)
        verify(i >= 0, title)
        return step.titrationSetupModel.get(i)
    }

    function button(step, title) {
        var i = step.indexOfElement(title)
        verify(i >= 0, title)
        step.titrationSetupMenu.positionViewAtIndex(i, ListView.Beginning)
        return step.titrationSetupMenu.itemAtIndex(i).button
    }

    function test_startFillsTheRows() {
        titration.sampleMolecularWeight = 19
        var step = start(true)
        compare(row(step, "Sample Mol. Wt.").selector, "19 g/mol")
        compare(row(step, "Sample Amount").selector, "12.5 mL")
        compare(step.nextButton.text, "Save")
        window.currentStack.pop()
        compare(start(false).nextButton.text, "Run Titration")
        window.currentStack.pop()
    }

    // Save of the setup-only step: the setup is stored, the process closes, "Method Updated"
    // shows and closes itself after 3 s.
    function test_setupOnlySave() {
        var step = start(true)
        titration.totalSolutionVolume = 42
        var saved = Date.now()
        step.nextButton.clicked()
        verify(window.currentStack.currentItem !== stack, "the process stack is closed")
        compare(window.processIndex, -1)
        var popup = window.currentPopup
        compare(popup.shownTitle, "Method Updated")
        compare(popup.shownMessage, "Fluoride KA - has been saved with your new settings.")
        verify(popup.visible)
        var hidden = -1
        var onHidden = function () { if (!popup.visible && hidden < 0) hidden = Date.now() }
        popup.visibleChanged.connect(onHidden)
        tryCompare(popup, "visible", false, 20000)
        popup.visibleChanged.disconnect(onHidden)
        verify(hidden - saved >= 2500, "still shown before 3 s, hidden after " + (hidden - saved) + " ms")
        titration.totalSolutionVolume = 7
        dm.reInitializeMethodModel(method.id)
        compare(titration.totalSolutionVolume, 42)
    }

    function test_runGoesToThePreCheck() {
        var step = start(false)
        step.nextButton.clicked()
        compare(stack.currentItem.objectName, "Titration Pre-Check")
        compare(stack.depth, 2)
        compare(window.processIndex, 0)
        compare(titration.sampleAmountValue, 12.5)
        window.currentStack.pop()
    }

    // A unit picked on the option list comes back through the process stack.
    function test_optionPickThroughTheStack() {
        var step = start(false)
        window.processIndex = -1
        button(step, "Result Units").multipleOptionsSelected()
        compare(window.processIndex, 0)
        var options = window.currentStack.currentItem
        compare(options.originPage, "mkaTitrationDynamic")
        options.chooseRow(15)
        options.saveButton.clicked()
        compare(window.currentStack.currentItem, stack)
        compare(titration.resultUnits, "mg")
        verify(!step.isElementPresent("Sample Amount"))
        window.currentStack.pop()
    }

    // A value page saved while the process runs reloads the process's own step.
    function test_valuePageReloadsTheStep() {
        var step = start(true)
        button(step, "Precision Level").touch()
        var page = window.currentStack.currentItem
        compare(page.precisionLevelValue, "2")
        page.precisionLevelValue = "5"
        page.saveButton.clicked()
        compare(window.currentStack.currentItem, stack)
        compare(row(step, "Precision Level").selector, "5 %")
        window.currentStack.pop()
    }

    // The process step writes amounts in fixed form: the sample-amount page and the run prompt.
    function test_fixedFormsOfTheStep() {
        var step = start(false)
        window.processIndex = -1
        button(step, "Sample Amount").itemSelected(0, "Fixed Volume")
        compare(window.processIndex, 0)
        var amountPage = window.currentStack.currentItem
        compare(amountPage.state, "volume")
        compare(amountPage.weightOrVolume, "12.50000")
        window.currentStack.pop()
        titration.sampleAmount = "Variable Weight"
        step.setSampleAmountValue()
        compare(titration.sampleAmountValue, 1)
        compare(PageTest.find(window, "VariableSampleAmountPopup").textFieldText, "1.000")
        window.currentStack.pop()
    }
}
