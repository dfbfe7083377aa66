import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest

// The titration setup step of the titration process stack, both instances (the run's setup,
// titrationSetupDynamic, and "Edit Titration", titrationSetupOnly), opened by the process loader
// in the real main window on the real back end.
TestCase {
    name: "TitrationSetupDynamic"
    property var window: null
    property var stack: null
    property var loader: null
    property var titrationStack: null

    readonly property var startingTitles: ["NaOH, 0.1 M", "Titration Technique", "Number of Endpoints",
        "Display Units", "Titration Type", "Blank Required", "Result Units", "Reaction Ratio",
        "Sample Amount", "Pre-dose Titrant Volume", "Max Total Titrant Volume",
        "Titration Process Control", "Pre-stir Duration", "Stir Speed", "Sample ID"]

    function initTestCase() {
        window = PageTest.createMainWindow(this)
        stack = PageTest.find(window, "processStack", function (o) { return o.titrationSummary !== undefined })
        loader = PageTest.find(window, "dynamicLoader")
        titrationStack = PageTest.find(window, "titrationStack")
        verify(stack !== null && loader !== null && titrationStack !== null)
    }

    function cleanupTestCase() {
        window.destroy()
    }

    function init() {
        window.hidePopup()
        titration.resetTitrationValues()
        electrode.electrodeType = "pH"
        electrode.resolution = 0.01
        titrant.titrantName = ""
        titrant.concInputMode = "Nominal"
        titrant.nominalConc = 0.1
        titrant.nominalConc_Unit = ""
        window.currentStack = titrationStack
        while (titrationStack.depth > 1)
            titrationStack.pop(null)
    }

    // Starts the process as the home page's titration button or "Edit Titration" does.
    function start(onlySetup) {
        if (onlySetup)
            loader.loadTitrationSetup()
        else
            loader.loadTitrationWithSetup()
        compare(window.currentDynamicContent, stack)
        var page = stack.currentItem
        compare(page.objectName, "Setup Titration")
        compare(page.inProcess, true)
        compare(page.onlySetup, onlySetup)
        return page
    }

    function titles(page) { return PageTest.titles(page.titrationSetupModel) }
    function row(page, title) { return page.titrationSetupModel.get(page.indexOfElement(title)) }
    function entry(page, title) { return page.dropdownDatasource[page.indexOfElement(title)] }
    function countOf(page, title) { return titles(page).filter(function (t) { return t === title }).length }

    function apply(settings) {
        for (var k in settings)
            titration[k] = settings[k]
    }

    function findWith(root, filter) {
        var todo = [root]
        var seen = []
        while (todo.length > 0) {
            var item = todo.pop()
            if (!item || seen.indexOf(item) !== -1)
                continue
            seen.push(item)
            if (item !== root && filter(item))
                return item
            var kids = PageTest.childrenOf(item)
            for (var i = kids.length - 1; i >= 0; --i)
                todo.push(kids[i])
        }
        return null
    }

    function test_startingRows_data() {
        return [ { tag: "run", only: false, button: "Next: Save Settings" },
                 { tag: "setup only", only: true, button: "Save" } ]
    }

    function test_startingRows(data) {
        var page = start(data.only)
        compare(titles(page), startingTitles)
        // One entry per row and the reagent weight list behind the last row.
        compare(page.dropdownDatasource.length, page.titrationSetupModel.count + 1)
        compare(page.dropdownDatasource[page.dropdownDatasource.length - 1], page.reagentWeightModel)
        compare(row(page, "Reaction Ratio").selector, "1.0000")
        compare(row(page, "Sample Amount").selector, "1.00000 mL")
        compare(page.nextButton.text, data.button)
        compare(page.multipleOptionsOrigin, "phTitrationDynamic")
        compare(window.processIndex, 0)
    }

    function test_layouts_data() {
        return [
            { tag: "TBN keeps the ratio", settings: { resultUnits: "TBN" }, present: ["Reaction Ratio"], absent: [] },
            { tag: "consumption drops it", settings: { resultUnits: "Consumption mmol" }, present: [], absent: ["Reaction Ratio"] },
            { tag: "back, ratios of 1", settings: { titrationType: "Back Titration" },
              present: ["Reagent Reaction Ratio", "Titrant Reaction Ratio", "Reagent Amount"], absent: ["Blank Required"],
              texts: { "Reagent Reaction Ratio": "1.00000", "Titrant Reaction Ratio": "1.0000" } },
            { tag: "back, manual volume", settings: { titrationType: "Back Titration", reagentAmount: "Manual Volume",
                                                       reagentConcentration: 0.1, reagentVolume: 10 },
              present: ["Reagent Concentration", "Reagent Volume"], absent: [],
              texts: { "Reagent Volume": "10.00000 mL" } },
            { tag: "fixed weight", settings: { sampleAmount: "Fixed Weight", fixedSampleWeightValue: 2 },
              present: ["Sample Density"], absent: [], texts: { "Sample Amount": "2.00000 grams" } },
            { tag: "auto sample id", settings: { sampleID: "Auto-Incremental", sampleIDValue: "ABC" },
              present: ["Auto-Incremental Prefix"], absent: [], texts: { "Auto-Incremental Prefix": "ABC" } }
        ]
    }

    function test_layouts(data) {
        apply(data.settings)
        var page = start(false)
        for (var i = 0; i < data.present.length; ++i)
            compare(countOf(page, data.present[i]), 1, data.present[i])
        for (var j = 0; j < data.absent.length; ++j)
            compare(countOf(page, data.absent[j]), 0, data.absent[j])
        for (var t in data.texts || {})
            compare(row(page, t).selector, data.texts[t], t)
        compare(page.dropdownDatasource.length, page.titrationSetupModel.count + 1)
    }

    // Each opening starts from the rows of its method, also after a consumption unit.
    function test_reopeningAfterAConsumptionUnit() {
        apply({ resultUnits: "Consumption mmol" })
        var page = start(false)
        compare(countOf(page, "Reaction Ratio"), 0)
        apply({ resultUnits: "M" })
        page = start(false)
        compare(countOf(page, "Reaction Ratio"), 1)
    }

    function test_reagentRulesOnBothInstances_data() {
        return [ { tag: "run", only: false }, { tag: "setup only", only: true } ]
    }

    function test_reagentRulesOnBothInstances(data) {
        apply({ titrationType: "Back Titration", reagentAmount: "Manual Weight", reagentWeightType: "Variable Weight" })
        var page = start(data.only)
        compare(row(page, "Reagent Weight").loadIndex, 1)
        page.setManualRegentLiquid()
        var at = page.indexOfElement("Reagent Amount")
        compare(titles(page).slice(at, at + 3), ["Reagent Amount", "Reagent Concentration", "Reagent Volume"])
        compare(countOf(page, "Reagent Weight"), 0)
        page.addSampleDensity()
        page.addSampleDensity()
        compare(countOf(page, "Sample Density"), 1)
        compare(page.dropdownDatasource.length, page.titrationSetupModel.count + 1)
    }

    function test_choices() {
        var page = start(false)
        titration.isTitrationChanged = false
        apply({ noOfEndPoints: 3 })
        page.rowItemSelected(page.indexOfElement("Titration Technique"), 1, "Preset End Pt.")
        compare(countOf(page, "Endpoint Values"), 1)
        compare(titration.isTitrationChanged, true)
        // The technique is stored before the rule runs: three end points become one at once.
        page.rowItemSelected(page.indexOfElement("Titration Technique"), 0, "Equivalence Pt.")
        compare(titration.noOfEndPoints, 1)
        compare(countOf(page, "Endpoint Values"), 0)
        titration.sampleIDValue = "P"
        page.rowItemSelected(page.indexOfElement("Sample ID"), 1, "Auto-Incremental")
        compare(countOf(page, "Auto-Incremental Prefix"), 1)
        page.rowItemSelected(page.indexOfElement("Sample ID"), 2, "Manual")
        compare(countOf(page, "Auto-Incremental Prefix"), 0)
        compare(row(page, "Sample ID").selector, "Manual")
        compare(window.processIndex, 0)
    }

    function test_optionListAnswersGoThroughTheStack() {
        var page = start(false)
        titration.isTitrationChanged = false
        page.rowMultipleOptionsSelected(page.indexOfElement("Result Units"), 0)
        var options = window.currentStack.currentItem
        compare(options.originPage, "phTitrationDynamic")
        options.saveButtonPressed(0, "Result Units")
        compare(titration.isTitrationChanged, false, "the unit already stored marks nothing")
        page.rowMultipleOptionsSelected(page.indexOfElement("Result Units"), 0)
        window.currentStack.currentItem.saveButtonPressed(22, "Result Units")
        compare(titration.resultUnits, "Consumption mmol")
        compare(titration.isTitrationChanged, true)
        compare(countOf(page, "Reaction Ratio"), 0)
        var stirCode = dm.qmlStirSpeed
        measurement.stirSpeed = stirCode === 4 ? "Slow" : "Fast"
        page.setMultipleOptions(1, "Stir Speed")
        compare(titration.stirSpeed, "Slow")
        compare(dm.qmlStirSpeed, stirCode)
    }

    function test_valuePagesOpenWithTheStoredValue_data() {
        return [
            { tag: "reaction ratio", row: "Reaction Ratio", settings: { reactionRatio: 1.5 },
              values: { reactionRatio: "1.5000", state: "Reaction Ratio" } },
            // The opener writes four decimals, then sets the state, whose field text (three
            // decimals) replaces them when the page comes from another state.
            { tag: "titrant ratio", row: "Titrant Reaction Ratio", settings: { titrationType: "Back Titration", titrantReactionRatio: 2 },
              fromState: "Reaction Ratio", values: { reactionRatio: "2.000", state: "Titrant Reaction Ratio" } },
            { tag: "reagent purity", row: "Reagent Purity",
              settings: { titrationType: "Back Titration", reagentAmount: "Manual Weight", reagentPurity: 99.456 },
              values: { reagentPurityValue: "99.456" } },
            { tag: "reagent concentration", row: "Reagent Concentration",
              settings: { titrationType: "Back Titration", reagentAmount: "Manual Volume", reagentConcentration: 0.1234 },
              values: { reagentConcentrationValue: "0.123" } },
            { tag: "prefix with a number", row: "Auto-Incremental Prefix",
              settings: { sampleID: "Auto-Incremental", sampleIDValue: "ABC_001" }, values: { sampleId: "ABC" } },
            { tag: "prefix alone", row: "Auto-Incremental Prefix",
              settings: { sampleID: "Auto-Incremental", sampleIDValue: "ABC" }, values: { sampleId: "ABC" } },
            // Only the running number a run appends ("_" and three digits or more) is cut off.
            { tag: "underscore without a running number", row: "Auto-Incremental Prefix",
              settings: { sampleID: "Auto-Incremental", sampleIDValue: "A_1" }, values: { sampleId: "A_1" } },
            { tag: "running number past 999", row: "Auto-Incremental Prefix",
              settings: { sampleID: "Auto-Incremental", sampleIDValue: "ABC_1000" }, values: { sampleId: "ABC" } }
        ]
    }

    function test_valuePagesOpenWithTheStoredValue(data) {
        apply(data.settings)
        var page = start(false)
        var valuePage = entry(page, data.row)
        if (data.fromState !== undefined)
            valuePage.state = data.fromState
        window.processIndex = -1
        page.rowButtonPressed(page.indexOfElement(data.row))
        compare(window.processIndex, 0)
        for (var k in data.values)
            compare(valuePage[k], data.values[k], k)
    }

    // The run's save: no checks, the setup stored, the run given this setup's sample amount,
    // the pre-check page shown in the process stack.
    function test_runSave() {
        apply({ reactionRatio: 0, fixedSampleVolumeValue: 5 })
        var page = start(false)
        runtitration.sampleAmountValue = 0
        page.nextButton.clicked()
        compare(runtitration.sampleAmountValue, 5)
        compare(stack.currentItem.objectName, "Titration Pre-Check")
        compare(stack.currentItem.header3Text, "pH Titration | Pre-Check")
        compare(window.fromHomeStack, true)
        compare(window.currentStack.currentItem, stack)
        verify(page.dbTimer.running)
        dm.reInitializeMethodModel(setup.currentMethodId)
        compare(titration.reactionRatio, 0)
        tryCompare(page.dbTimer, "running", false, 20000)
    }

    function test_setupOnlySave() {
        var page = start(true)
        titration.preStirDuration = 27
        page.nextButton.clicked()
        compare(loader.label, "Method Updated")
        compare(window.processIndex, -1)
        verify(window.currentStack.currentItem !== stack)
        titration.preStirDuration = 3
        dm.reInitializeMethodModel(setup.currentMethodId)
        compare(titration.preStirDuration, 27)
    }

    function test_promptsPreparedBySave() {
        apply({ sampleAmount: "Variable Volume", sampleID: "Manual", sampleIDValue: "S1" })
        var page = start(false)
        var amountPrompt = findWith(window, function (o) { return o.textFieldText !== undefined })
        var idPrompt = findWith(window, function (o) { return o.sampleIdManual !== undefined })
        idPrompt.errorMessageVisibility = true
        idPrompt.sampleIdManual = "old"
        page.nextButton.clicked()
        compare(amountPrompt.textFieldText, "1.000")
        compare(titration.sampleIDValue, "")
        compare(idPrompt.sampleIdManual, "")
        compare(idPrompt.errorMessageVisibility, false)
    }
}
