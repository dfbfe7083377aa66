import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest
import "TitrantTest.js" as TitrantTest

// The titrant setup menu in both variants (the titration step and the standardisation step):
// row layouts, number texts, choices, the way to a value page and back, and the actions.
TestCase {
    name: "TitrantSetupMenu"
    property var window: null
    property var step: null       // the titration step (main window's titration05)
    property var process: null    // the standardisation step
    property var processOnly: null
    property var titrationStack: null
    property var processStack: null

    function initTestCase() {
        window = PageTest.createMainWindow(this)
        step = PageTest.find(window, "Setup Titrant", function (o) { return o.processVariant === false && o.multipleOptionsOrigin === "phTitrant" })
        titrationStack = PageTest.find(window, "titrationStack")
        // the titrant standardisation's process stack
        processStack = PageTest.find(window, "processStack", function (o) {
            return o.standardizationSummary !== undefined
        })
        verify(titrationStack && processStack)
        process = PageTest.setupVariant(processStack, false, false)
        processOnly = PageTest.setupVariant(processStack, false, true)
        verify(step && process && processOnly)
        compare([process.processVariant, process.multipleOptionsOrigin, process.onlySetup], [true, "phTitrantDynamic", false])
        compare([processOnly.multipleOptionsOrigin, processOnly.onlySetup], ["phTitrantDynamic", true])
    }

    function findWhere(filter) {
        return TitrantTest.findWhere(window, filter)
    }

    function sourceOf(page, title) {
        return page.dropdownDatasource[page.indexOfElement(title)]
    }

    function cleanupTestCase() {
        window.destroy()
    }

    function init() {
        titrant.resetTitrantValues("pH")
        titrant.titrantName = "NaOH"
        titrant.concInputMode = "Manual Entry"
        titrant.concInputMode_manualEntry = 0.1
        titrant.concInputMode_Unit = "M"
        electrode.resolution = 0.01
        window.processIndex = -1
        window.currentStack = titrationStack
        titrationStack.pop(null)
    }

    function selector(page, title) {
        var i = page.indexOfElement(title)
        return i === undefined ? undefined : page.titrantSetupModel.get(i).selector
    }

    function row(page, title) {
        var i = page.indexOfElement(title)
        return i === undefined ? null : page.titrantSetupModel.get(i)
    }

    function checkParallel(page) {
        compare(page.dropdownDatasource.length, page.titrantSetupModel.count, "one source per row")
    }

    // Standardisation rows in each technique and amount kind.
    function test_layouts_data() {
        return [
            { tag: "E V", tech: "Equivalence Pt.", amount: "Fixed Volume", count: 16, has: "Standard Concentration", lacks: "Standard Molecular Wt", endpointOptions: 2 },
            { tag: "P V", tech: "Preset End Pt.", amount: "Variable Volume", count: 17, has: "Endpoint Values", lacks: "Standard Purity", endpointOptions: 1 },
            { tag: "E W", tech: "Equivalence Pt.", amount: "Variable Weight", count: 17, has: "Standard Purity", lacks: "Endpoint Values", endpointOptions: 2 },
            { tag: "P W", tech: "Preset End Pt.", amount: "Fixed Weight", count: 18, has: "Standard Molecular Wt", lacks: "Standard Concentration", endpointOptions: 1 }
        ]
    }

    function test_layouts(data) {
        var pages = [step, process]
        for (var p = 0; p < pages.length; ++p) {
            var page = pages[p]
            titrant.concInputMode = "Standardization"
            titrant.standTechnique = data.tech
            titrant.standAmount = data.amount
            page.loadModelData()
            compare(page.titrantSetupModel.count, data.count, "rows")
            verify(page.indexOfElement(data.has) !== undefined, data.has)
            compare(page.indexOfElement(data.lacks), undefined, data.lacks)
            compare(page.numberOfEndpointsModel.count, data.endpointOptions)
            checkParallel(page)
            compare(sourceOf(page, "Pre-stir Duration").preStirValue !== undefined, true)
            // back to manual entry: the three fixed rows and the concentration
            titrant.concInputMode = "Manual Entry"
            page.loadModelData()
            compare(PageTest.titles(page.titrantSetupModel), ["Titrant Name", "Titrant ID", "Conc. Input Mode", "Titrant Concentration"])
            compare(page.numberOfEndpointsModel.count, 2)
            checkParallel(page)
        }
    }

    function test_manualEntryChoice() {
        titrant.concInputMode = "Standardization"
        titrant.standAmount = "Fixed Volume"
        step.loadModelData()
        compare(step.titrantSetupModel.count, 16)
        step.rowItemSelected(2, 0, "Manual Entry")
        compare(step.titrantSetupModel.count, 4)
        compare(titrant.concInputMode, "Manual Entry")
        compare(selector(step, "Titrant Concentration"), "0.1 M")
        compare(window.processIndex, -2)
        step.rowItemSelected(2, 1, "Standardization")
        compare(titrant.concInputMode, "Standardization")
        compare(step.titrantSetupModel.count, 16)
        compare(row(step, "Conc. Input Mode").loadIndex, 1)
        compare(row(step, "Conc. Input Mode").isCustom, false)
    }

    // The texts that differ between the two variants.
    function test_numberTexts_data() {
        return [
            { tag: "end point", prop: "endPointsValues", value: 4.005, title: "Endpoint Values", step: "4.01", process: "4.005" },
            { tag: "pre-stir", prop: "preStirDuration", value: 30.4, title: "Pre-stir Duration", step: "30 sec", process: "30.4 sec" },
            { tag: "nominal", prop: "nominalConc", value: 0.1, title: "Nominal Concentration", step: "0.1 M", process: "0.1 M" },
            { tag: "ratio", prop: "standReactionRatio", value: 2, title: "Standardize Reaction Ratio", step: "2", process: "2" },
            { tag: "fixed weight", prop: "fixedStandAmountWeight", value: 0.2042, title: "Standard Amount", step: "0.2042 grams", process: "0.2042 g" }
        ]
    }

    function test_numberTexts(data) {
        titrant.concInputMode = "Standardization"
        titrant.standTechnique = "Preset End Pt."
        titrant.standAmount = "Fixed Weight"
        titrant.standAmount_Unit = "grams"
        titrant[data.prop] = data.value
        step.loadModelData()
        process.loadModelData()
        compare(selector(step, data.title), data.step)
        compare(selector(process, data.title), data.process)
    }

    function test_userDefinedNames() {
        titrant.titrantName = "User Defined"
        titrant.titrantName_userDefined = "MyAcid"
        titrant.concInputMode = "Standardization"
        titrant.standardName = "User Defined"
        titrant.standardName_userDefined = ""
        step.loadModelData()
        compare(row(step, "Titrant Name").isCustom, true)
        compare(row(step, "Titrant Name").selector, "MyAcid")
        compare(row(step, "Standard Name").isCustom, true)
        compare(row(step, "Standard Name").selector, "")
    }

    function test_variableAmountClearsRunAmount() {
        titrant.standAmount = "Variable Volume"
        titrant.standAmount_Value = 3
        process.setStandAmountValue()
        compare(titrant.standAmount_Value, 0)
        compare(findWhere(function (o) { return o.textFieldText !== undefined && o.objectName === "VariableStandardAmountPopup" }).textFieldText, "0")
        titrant.standAmount = "Fixed Volume"
        titrant.fixedStandAmountVolume = 10
        process.setStandAmountValue()
        compare(titrant.standAmount_Value, 10)
    }

    function test_endpointsAndAmountChoices() {
        titrant.concInputMode = "Standardization"
        titrant.standTechnique = "Equivalence Pt."
        titrant.standAmount = "Variable Volume"
        step.loadModelData()
        var tech = step.indexOfElement("Standardize Tech.")
        step.rowItemSelected(tech, 1, "Preset End Pt.")
        compare(titrant.standTechnique, "Preset End Pt.")
        verify(step.indexOfElement("Endpoint Values") !== undefined)
        step.rowItemSelected(step.indexOfElement("Number of Endpoints"), 0, "1")
        compare(titrant.noOfEndPoints, 1)
        titrant.fixedStandAmountWeight = 0.2
        step.rowItemSelected(step.indexOfElement("Standard Amount"), 0, "Fixed Weight")
        compare(window.currentStack.currentItem.objectName, "Standard Amount")
        compare(window.currentStack.currentItem.fixedStandardWeight, "0.20000")
        compare(titrant.standAmount, "Fixed Weight")
        verify(step.indexOfElement("Standard Purity") !== undefined)
        checkParallel(step)
    }

    // The standard name keeps the rest of the method.
    function test_standardNameKeepsTheMethod() {
        titrant.concInputMode = "Standardization"
        titrant.standardName = "KHP"
        titrant.preStirDuration = 42
        titrant.titrantID = "T-7"
        process.loadModelData()
        process.setMultipleOptions(2, "Standard Name")
        compare(titrant.standardName, "KCl")
        compare(titrant.preStirDuration, 42)
        compare(titrant.titrantID, "T-7")
        compare(titrant.concInputMode, "Standardization")
    }

    function test_processButton() {
        var stack = processStack
        window.currentDynamicContent = stack
        stack.clear()
        stack.push(process)
        titrant.concInputMode = "Manual Entry"
        process.loadModelData()
        compare(process.actionShown, false)
        titrant.concInputMode = "Standardization"
        process.loadModelData()
        compare(process.actionShown, true)
        compare(process.nextStepButton.text, "Standardize Titrant")
        method.titrantConcentration = 0.5
        process.nextStepButton.clicked()
        compare(method.titrantConcentration, 1)
        compare(stack.currentItem.objectName, "Standardize Titrant Pre-Check")
        compare(processOnly.nextStepButton.text, "Save")
        stack.clear()
    }

    // The hand-entered concentration reaches the method in M.
    function test_nextStepConcentration_data() {
        return [
            { tag: "M", unit: "M", value: 0.25, molar: 0.25 },
            { tag: "mM", unit: "mM", value: 250, molar: 0.25 }
        ]
    }

    function test_nextStepConcentration(data) {
        titrant.concInputMode_manualEntry = data.value
        titrant.concInputMode_Unit = data.unit
        titrationStack.push(step)
        step.loadModelData()
        step.nextStepButton.clicked()
        compare(method.titrantConcentration.toFixed(5), data.molar.toFixed(5))
        verify(titrationStack.currentItem.setupTitrationMenu !== undefined, "titration step on top")
    }

    // A value row hands its value to its page and marks the way back.
    function test_valueRowOpening() {
        titrant.concInputMode = "Standardization"
        titrant.preStirDuration = 30.5
        step.loadModelData()
        var page = sourceOf(step, "Pre-stir Duration")
        step.rowButtonPressed(step.indexOfElement("Pre-stir Duration"))
        compare(window.processIndex, -2)
        compare(page.preStirValue, "31")
        process.loadModelData()
        process.rowButtonPressed(process.indexOfElement("Pre-stir Duration"))
        compare(window.processIndex, 1)
        compare(page.preStirValue, "30.5")
    }

    // The known-addition titrant setup: a variant of the process stack, or the main window's
    // titration step.
    function knownAddition(onlySetup, processVariant) {
        if (processVariant)
            return PageTest.setupVariant(processStack, true, onlySetup)
        return PageTest.find(window, "Setup Titrant", function (o) {
            return o.multipleOptionsOrigin === "mkaTitrant" && o.onlySetup === onlySetup
        })
    }

    // "Save" of the setup-only steps: back to the page that opened the process, no process left.
    function test_saveEndsTheProcess_data() {
        return [
            { tag: "regular", mka: false },
            { tag: "known addition", mka: true }
        ]
    }

    function test_saveEndsTheProcess(data) {
        var page = data.mka ? knownAddition(true, true) : processOnly
        verify(page !== null)
        window.currentDynamicContent = processStack
        titrationStack.push(processStack)
        processStack.clear()
        processStack.push(page)
        titrant.concInputMode = "Manual Entry"
        page.loadModelData()
        compare(window.processIndex, data.mka ? 1 : -1)
        verify(page.actionShown !== false)
        compare(page.nextStepButton.text, "Save")
        page.nextStepButton.clicked()
        compare(window.processIndex, -1)
        compare(titrationStack.currentItem !== processStack, true, "the process stack left the screen")
        processStack.clear()
    }

    function test_knownAdditionStandardize() {
        var page = knownAddition(false, true)
        window.currentDynamicContent = processStack
        processStack.clear()
        processStack.push(page)
        page.loadModelData()
        compare(window.processIndex, 1)
        compare(page.nextStepButton.text, "Standardize Titrant")
        page.nextStepButton.clicked()
        compare(processStack.currentItem.objectName, "Standardize Titrant Pre-Check")
        compare(window.processIndex, 1)
        processStack.clear()
    }

    function test_knownAdditionNextStep_data() {
        return [
            { tag: "default name", name: "NaOH", stored: "Ammonia (NH3)" },
            { tag: "chosen name", name: "Iodide (I-)", stored: "Iodide (I-)" }
        ]
    }

    function test_knownAdditionNextStep(data) {
        var page = knownAddition(false, false)
        titrant.titrantName = data.name
        titrationStack.push(page)
        page.loadModelData()
        page.nextStepButton.clicked()
        compare(titrant.titrantName, data.stored)
        verify(titrationStack.currentItem !== page, "the known-addition titration step is on top")
        compare(titrationStack.currentItem.objectName, "MKA-Setup Titration")
    }

    // A long list opens the option page; a stored user-defined name opens its entry page on
    // top, once.
    function test_titrantNameChoice() {
        var options = findWhere(function (o) { return o.englishHeader3 !== undefined && o.originPage !== undefined })
        var namePage = PageTest.find(window, "User Defined Titrant Name")
        titrant.titrantName = "User Defined"
        titrant.titrantName_userDefined = "Mine"
        window.currentStack = window.methodStack
        window.methodStack.push(step)
        step.loadModelData()
        var rowButton = PageTest.find(step, "row:Titrant Name")
        verify(rowButton !== null)
        step.rowMultipleOptions(0, rowButton)
        compare(window.processIndex, -2)
        compare(options.originPage, "phTitrant")
        compare(window.methodStack.currentItem, namePage, "pushed on the method stack")
        compare(namePage.titrantNameUserDefined, "Mine")
        window.methodStack.pop()   // back to the option list
        var depth = window.methodStack.depth
        step.multipleOptionsCustomEntries(10, "Titrant Name")
        compare(window.methodStack.depth, depth + 1, "a tick on User Defined opens the name page")
        step.multipleOptionsCustomEntries(3, "Titrant Name")
        compare(window.methodStack.depth, depth + 1, "any other tick opens nothing")
        window.methodStack.pop(null)
        window.currentStack = titrationStack
        step.setMultipleOptions(1, "Titrant Name")
        compare(titrant.titrantName, "HCl")
        compare(row(step, "Titrant Name").isCustom, false)
        compare(row(step, "Titrant Name").loadIndex, 1)
    }

    function test_processNameChoiceOpensOnce() {
        window.currentDynamicContent = processStack
        window.currentStack = titrationStack
        titrant.titrantName = "User Defined"
        process.loadModelData()
        var rowButton = PageTest.find(process, "row:Titrant Name")
        var depth = titrationStack.depth
        process.rowMultipleOptions(0, rowButton)
        compare(window.processIndex, 1)
        compare(titrationStack.depth, depth + 2, "option list and name page")
        compare(process.count, 1)
        process.multipleOptionsCustomEntries(10, "Titrant Name")
        compare(titrationStack.depth, depth + 2, "no second name page")
    }

    function test_stirSpeedChoice() {
        titrant.concInputMode = "Standardization"
        step.loadModelData()
        measurement.stirSpeed = "Fast"
        dm.qmlStirSpeed = 1
        step.setMultipleOptions(2, "Stir Speed")
        compare(titrant.stirSpeed, "Medium")
        compare(dm.qmlStirSpeed, 4)
        compare(row(step, "Stir Speed").loadIndex, 2)
    }

    // A different name chosen inside a running standardisation marks the titrant as changed;
    // the same name, a setup-only edit or a stack that skips its setup does not.
    function test_changeMarking_data() {
        return [
            { tag: "running", skip: false, mka: false, name: 1, changed: true },
            { tag: "same name", skip: false, mka: false, name: 0, changed: false },
            { tag: "setup skipped", skip: true, mka: false, name: 1, changed: false },
            { tag: "known-addition stack", skip: false, mka: true, name: 1, changed: false }
        ]
    }

    function test_changeMarking(data) {
        processStack.skipSetup = data.skip
        processStack.mkaType = data.mka
        window.currentStack = titrationStack
        titrant.titrantName = "NaOH"
        process.loadModelData()
        titrant.isTitrantChanged = false
        process.setMultipleOptions(data.name, "Titrant Name")
        compare(titrant.isTitrantChanged, data.changed)
        processStack.skipSetup = true
        processStack.mkaType = false
    }
}
