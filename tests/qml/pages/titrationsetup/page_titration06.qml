import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest

// The titration setup menu of a method ("Setup Titration", titration06) in the real main window
// on the real back end: its layouts, row rules, choices, value rows and both saves.
TestCase {
    name: "Titration06"
    property var window: null
    property var menu: null
    property var titrationStack: null

    readonly property var startingTitles: ["NaOH, 0.1 M", "Titration Technique", "Number of Endpoints",
        "Display Units", "Titration Type", "Blank Required", "Result Units", "Reaction Ratio",
        "Sample Amount", "Pre-dose Titrant Volume", "Max Total Titrant Volume",
        "Titration Process Control", "Pre-stir Duration", "Stir Speed", "Sample ID"]

    function initTestCase() {
        window = PageTest.createMainWindow(this)
        menu = PageTest.find(window, "Setup Titration", function (o) { return o.inProcess === false })
        titrationStack = PageTest.find(window, "titrationStack")
        verify(menu !== null)
        verify(titrationStack !== null)
    }

    function cleanupTestCase() {
        window.destroy()
    }

    // A fresh method opened on the titration stack, as the titrant menu's next button does.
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
        titrationStack.push(menu)
        menu.reInitializeUI()
        open()
    }

    function open() {
        menu.electrodeType = "pH"
        menu.setupTitrationMenu()
        menu.loadModelData()
    }

    // The first object under `root` that `filter` accepts.
    function findWith(root, filter) {
        var stack = [root]
        var seen = []
        while (stack.length > 0) {
            var item = stack.pop()
            if (!item || seen.indexOf(item) !== -1)
                continue
            seen.push(item)
            if (item !== root && filter(item))
                return item
            var kids = PageTest.childrenOf(item)
            for (var i = kids.length - 1; i >= 0; --i)
                stack.push(kids[i])
        }
        return null
    }

    function model() { return menu.titrationSetupModel }
    function titles() { return PageTest.titles(model()) }
    function row(title) { return model().get(menu.indexOfElement(title)) }
    function entry(title) { return menu.dropdownDatasource[menu.indexOfElement(title)] }
    function countOf(title) { return titles().filter(function (t) { return t === title }).length }

    function apply(settings) {
        for (var k in settings)
            titration[k] = settings[k]
    }

    // Every row keeps its own entry: each drop-down row its option list, each value row a page.
    function verifyAligned() {
        compare(menu.dropdownDatasource.length, model().count)
        var lists = {
            "Titration Technique": menu.titrationTechniqueModel, "Number of Endpoints": menu.numberOfEndpointsModel,
            "Display Units": menu.displayUnitsModel, "Titration Type": menu.titrationTypeModel,
            "Blank Required": menu.blankRequiredModel, "Result Units": menu.resultUnitsModel,
            "Reagent Amount": menu.reagentAmountModel, "Reagent Weight": menu.reagentWeightModel,
            "Sample Amount": menu.sampleAmountModel, "Titration Process Control": menu.titrationProcessControlModel,
            "Stir Speed": menu.stirSpeedModel, "Sample ID": menu.sampleIdModel
        }
        compare(menu.dropdownDatasource[0], menu.titrationNameConcentrationModel)
        for (var i = 1; i < model().count; ++i) {
            var t = model().get(i).title
            if (lists[t] !== undefined)
                verify(menu.dropdownDatasource[i] === lists[t], t + " keeps its option list")
            else
                verify(menu.dropdownDatasource[i].header3Text !== undefined, t + " opens a page")
        }
    }

    // --- layouts ----------------------------------------------------------------------------------
    function test_startingRows() {
        compare(titles(), startingTitles)
        verifyAligned()
        compare(row("Titration Technique").loadIndex, 0)
        compare(row("Display Units").loadIndex, 0)
        compare(row("Result Units").loadIndex, 0)
        compare(row("Sample Amount").loadIndex, 2)
        compare(row("Sample Amount").selector, "1 mL")
        compare(row("Sample Amount").isCustom, true)
        compare(row("Reaction Ratio").selector, "1")
        compare(row("Pre-stir Duration").selector, "10 sec")
        compare(menu.nextButton.text, "Next: Save Settings")
    }

    function test_layouts_data() {
        return [
            { tag: "redox electrode drops the display units", electrode: "Redox", settings: {},
              titles: ["NaOH, 0.1 M", "Titration Technique", "Number of Endpoints", "Titration Type",
                       "Blank Required", "Result Units", "Reaction Ratio", "Sample Amount",
                       "Pre-dose Titrant Volume", "Max Total Titrant Volume", "Titration Process Control",
                       "Pre-stir Duration", "Stir Speed", "Sample ID"] },
            { tag: "preset back weighed auto", electrode: "pH",
              settings: { titrationTechnique: "Preset End Pt.", titrationType: "Back Titration", resultUnits: "mg/L",
                          reagentAmount: "Manual Weight", sampleAmount: "Fixed Weight", sampleID: "Auto-Incremental",
                          sampleIDValue: "ABC" },
              titles: ["NaOH, 0.1 M", "Titration Technique", "Number of Endpoints", "Endpoint Values", "Display Units",
                       "Titration Type", "Result Units", "Reagent Reaction Ratio", "Titrant Reaction Ratio",
                       "Sample Mol. Wt.", "Reagent Amount", "Reagent Molecular Wt", "Reagent Purity", "Reagent Weight",
                       "Sample Amount", "Sample Density", "Pre-dose Titrant Volume", "Max Total Titrant Volume",
                       "Titration Process Control", "Pre-stir Duration", "Stir Speed", "Sample ID",
                       "Auto-Incremental Prefix"] },
            { tag: "direct fixed blank TBN", electrode: "pH",
              settings: { blankRequired: "Fixed", blankRequiredValue: 0.25, resultUnits: "TBN" },
              titles: ["NaOH, 0.1 M", "Titration Technique", "Number of Endpoints", "Display Units", "Titration Type",
                       "Blank Required", "Fixed Blank Value", "Result Units", "Sample Amount", "Sample Density",
                       "Pre-dose Titrant Volume", "Max Total Titrant Volume", "Titration Process Control",
                       "Pre-stir Duration", "Stir Speed", "Sample ID"] }
        ]
    }

    function test_layouts(data) {
        electrode.electrodeType = data.electrode
        apply(data.settings)
        open()
        compare(titles(), data.titles)
        verifyAligned()
    }

    function test_rowTexts() {
        titrant.titrantName = "User Defined"
        titrant.titrantName_userDefined = "HCl"
        titrant.concInputMode = "Manual Entry"
        titrant.concInputMode_manualEntry = 0.10004
        titrant.concInputMode_Unit = "mM"
        apply({ titrationType: "Back Titration", reagentReactionRatio: 2, titrantReactionRatio: 1.25,
                resultUnits: "F*Consumption mmol", resultUnitsValue: 1.5, preStirDuration: 12.5,
                sampleAmount: "Fixed Weight", fixedSampleWeightValue: 0.5 })
        open()
        compare(model().get(0).title, "HCl, 0.1 mM")
        compare(row("Result Units").selector, "1.5*Consumption mmol")
        compare(row("Result Units").isCustom, true)
        compare(countOf("Reagent Reaction Ratio"), 0)
        compare(row("Pre-stir Duration").selector, "13 sec")
        compare(row("Sample Amount").selector, "0.5 grams")
        apply({ resultUnits: "M" })
        open()
        compare(row("Result Units").isCustom, false)
        compare(row("Reagent Reaction Ratio").selector, "2.00000")
        compare(row("Titrant Reaction Ratio").selector, "1.25")
    }

    function test_presetEndPoints() {
        // A count picked on an earlier visit does not outlive the load of another method.
        menu.numberOfEndpoints = "one"
        apply({ titrationTechnique: "Preset End Pt.", noOfEndPoints: 2, endPointValues: 4.5, endPointValues_Second: 8.25 })
        open()
        compare(menu.numberOfEndpointsModel.count, 3)
        compare(row("Endpoint Values").selector, "4.5, 8.25")
        menu.setPresetEndpoint()
        compare(countOf("Endpoint Values"), 1)
        apply({ titrationTechnique: "Equivalence Pt.", noOfEndPoints: 3 })
        menu.setEquivalencePoint()
        compare(menu.numberOfEndpointsModel.count, 2)
        compare(countOf("Endpoint Values"), 0)
        compare(titration.noOfEndPoints, 1)
        compare(row("Number of Endpoints").loadIndex, 0)
        menu.setEquivalencePoint()
        compare(titles(), startingTitles)
    }

    function test_fixedValue_data() {
        return [
            { tag: "pH 0.1", type: "pH", units: "pH", resolution: 0.1, decimals: 1 },
            { tag: "pH 0.01", type: "pH", units: "pH", resolution: 0.01, decimals: 2 },
            { tag: "pH 0.001", type: "pH", units: "pH", resolution: 0.001, decimals: 3 },
            { tag: "mV display", type: "pH", units: "mV", resolution: 0.01, decimals: 1 },
            { tag: "redox", type: "Redox", units: "pH", resolution: 0.01, decimals: 1 }
        ]
    }

    function test_fixedValue(data) {
        electrode.electrodeType = data.type
        electrode.resolution = data.resolution
        titration.displayUnits = data.units
        compare(menu.fixedValue(), data.decimals)
    }

    function test_sampleDensityCondition_data() {
        return [
            { tag: "9 weight", unit: 9, weight: true, needed: true },
            { tag: "10 volume", unit: 10, weight: false, needed: true },
            { tag: "21 volume", unit: 21, weight: false, needed: true },
            { tag: "0 volume", unit: 0, weight: false, needed: false },
            { tag: "10 weight", unit: 10, weight: true, needed: false },
            { tag: "22 volume", unit: 22, weight: false, needed: false },
            { tag: "23 weight", unit: 23, weight: true, needed: false }
        ]
    }

    function test_sampleDensityCondition(data) {
        menu.resultUnitIndex = data.unit
        menu.isSampleAmountWeight = data.weight
        compare(menu.checkSampleDensityCondition(), data.needed)
    }

    // --- rules ------------------------------------------------------------------------------------
    function test_addRulesTwice_data() {
        return [
            { tag: "density", rule: "addSampleDensity", title: "Sample Density" },
            { tag: "blank", rule: "addBlankValueField", title: "Fixed Blank Value" },
            { tag: "prefix", rule: "addAutoIncPrefix", title: "Auto-Incremental Prefix" },
            { tag: "molecular weight", rule: "addMolecularWeight", title: "Sample Mol. Wt." },
            { tag: "reaction ratio", rule: "addReactionRatio", title: "Reaction Ratio" },
            { tag: "back reaction ratios", back: true, rule: "addReactionRatio", title: "Titrant Reaction Ratio" }
        ]
    }

    function test_addRulesTwice(data) {
        if (data.back) {
            apply({ titrationType: "Back Titration" })
            open()
        }
        menu[data.rule]()
        menu[data.rule]()
        compare(countOf(data.title), 1)
        verifyAligned()
    }

    function test_reInitializeUI() {
        apply({ titrationType: "Back Titration", reagentAmount: "Manual Volume", resultUnits: "mg/L",
                sampleAmount: "Fixed Weight", titrationTechnique: "Preset End Pt." })
        open()
        menu.reInitializeUI()
        compare(menu.titrationSetupMenu.model, menu.titrationSetupModel)
        var gone = ["Reagent Concentration", "Reagent Volume", "Sample Mol. Wt.", "Sample Density", "Endpoint Values"]
        for (var i = 0; i < gone.length; ++i)
            compare(countOf(gone[i]), 0, gone[i])
        compare(menu.numberOfEndpointsModel.count, 2)
        verifyAligned()
    }

    // An add rule whose anchor row is missing changes nothing.
    function test_addRuleWithoutAnchor() {
        menu.removeReactionRatio()
        var before = titles()
        menu.addMolecularWeight()
        menu.setManualRegentLiquid()
        compare(titles(), before)
        verifyAligned()
    }

    function test_reagentRules() {
        apply({ titrationType: "Back Titration", reagentAmount: "Manual Weight" })
        open()
        var at = menu.indexOfElement("Reagent Amount")
        compare(titles().slice(at, at + 4), ["Reagent Amount", "Reagent Molecular Wt", "Reagent Purity", "Reagent Weight"])
        menu.setManualRegentLiquid()
        compare(titles().slice(at, at + 4), ["Reagent Amount", "Reagent Concentration", "Reagent Volume", "Sample Amount"])
        compare(countOf("Reagent Weight"), 0)
        compare(countOf("Reagent Purity"), 0)
        menu.setManualReagentSolid()
        compare(titles().slice(at, at + 5), ["Reagent Amount", "Reagent Molecular Wt", "Reagent Purity", "Reagent Weight", "Sample Amount"])
        compare(row("Reagent Purity").selector, "100.00 %")
        menu.setBackTitrationBlank()
        compare(titles()[at + 1], "Sample Amount")
        verifyAligned()
    }

    function test_typeSwitches() {
        menu.setBackTitration()
        menu.setDirectTitration()
        compare(titles(), startingTitles)
        compare(row("Reaction Ratio").selector, "1")
        titration.blankRequired = "Fixed"
        titration.blankRequiredValue = 0.25
        titration.sampleMolecularWeight = 58.4432
        menu.addBlankValueField()
        menu.addMolecularWeight()
        menu.setBackTitration()
        var at = menu.indexOfElement("Titration Type")
        compare(titles().slice(at, at + 7), ["Titration Type", "Fixed Blank Value", "Result Units", "Reagent Reaction Ratio",
                                             "Titrant Reaction Ratio", "Sample Mol. Wt.", "Reagent Amount"])
        menu.setBackTitration()
        menu.removeBlankValueField()
        menu.setDirectTitration()
        compare(titles().slice(at, at + 7), ["Titration Type", "Blank Required", "Fixed Blank Value", "Result Units",
                                             "Reaction Ratio", "Sample Mol. Wt.", "Sample Amount"])
        compare(row("Fixed Blank Value").selector, "0.25 mmol")
        compare(row("Sample Mol. Wt.").selector, "58.44 g/mol")
        verifyAligned()
    }

    // The direct layout takes away the reagent row only, also when the flags promise a row that
    // is not shown.
    function test_directLayoutRemovesOnlyTheReagentRow() {
        apply({ titrationType: "Back Titration" })
        open()
        menu.isMolecularWeight = true
        menu.setDirectTitration()
        compare(countOf("Reagent Amount"), 0)
        compare(countOf("Sample Amount"), 1)
        verifyAligned()
    }

    // Each load shows the rows of its own method, whatever an earlier load left.
    function test_repeatedLoads_data() {
        return [
            { tag: "ratio back after a consumption unit", first: { resultUnits: "Consumption mmol" },
              then: { resultUnits: "M" }, present: ["Reaction Ratio"], absent: [] },
            { tag: "back ratios after a consumption unit",
              first: { titrationType: "Back Titration", resultUnits: "Consumption mmol" },
              then: { resultUnits: "mg/L" }, present: ["Reagent Reaction Ratio", "Titrant Reaction Ratio", "Sample Mol. Wt."],
              absent: [] },
            { tag: "preset after an equivalence load", first: { titrationTechnique: "Preset End Pt." },
              between: { titrationTechnique: "Equivalence Pt." }, then: { titrationTechnique: "Preset End Pt." },
              present: ["Endpoint Values"], absent: [] },
            { tag: "equivalence after a preset load", first: { titrationTechnique: "Preset End Pt." },
              then: { titrationTechnique: "Equivalence Pt." }, present: [], absent: ["Endpoint Values"], options: 2 },
            { tag: "manual calc after manual volume",
              first: { titrationType: "Back Titration", reagentAmount: "Manual Volume" },
              then: { reagentAmount: "Manual Calc.", reagentAmountValue: 2.5 },
              present: ["Reagent Amount"], absent: ["Reagent Concentration", "Reagent Volume"] },
            { tag: "back blank after manual weight",
              first: { titrationType: "Back Titration", reagentAmount: "Manual Weight" },
              then: { reagentAmount: "Back Blank Titration" }, present: ["Reagent Amount"],
              absent: ["Reagent Molecular Wt", "Reagent Purity", "Reagent Weight"] },
            { tag: "variable amount after a fixed one", first: { sampleAmount: "Fixed Volume" },
              then: { sampleAmount: "Variable Volume" }, present: [], absent: [], notCustom: "Sample Amount" }
        ]
    }

    function test_repeatedLoads(data) {
        apply(data.first)
        open()
        if (data.between) {
            apply(data.between)
            open()
        }
        apply(data.then)
        open()
        for (var i = 0; i < data.present.length; ++i)
            compare(countOf(data.present[i]), 1, data.present[i])
        for (var j = 0; j < data.absent.length; ++j)
            compare(countOf(data.absent[j]), 0, data.absent[j])
        if (data.options !== undefined)
            compare(menu.numberOfEndpointsModel.count, data.options)
        if (data.notCustom !== undefined)
            compare(row(data.notCustom).isCustom, false)
        if (data.then.reagentAmount === "Manual Calc.")
            compare(row("Reagent Amount").selector, "2.5 mmol")
        verifyAligned()
    }

    // A stored option that its list does not hold leaves the row without a choice.
    function test_unlistedStoredOption() {
        apply({ stirSpeed: "Turbo", resultUnits: "furlongs", blankRequired: "Maybe" })
        open()
        compare(row("Stir Speed").loadIndex, -1)
        compare(row("Blank Required").loadIndex, -1)
        compare(menu.resultUnitIndex, 0)
        compare(countOf("Reaction Ratio"), 1)
    }

    // --- choices ----------------------------------------------------------------------------------
    function choose(title, itemIndex, itemString) {
        menu.rowItemSelected(menu.indexOfElement(title), itemIndex, itemString)
    }

    function test_choices() {
        choose("Titration Technique", 1, "Preset End Pt.")
        compare(titration.titrationTechnique, "Preset End Pt.")
        compare(countOf("Endpoint Values"), 1)
        compare(window.processIndex, -2)
        choose("Titration Type", 1, "Back Titration")
        compare(titration.titrationType, "Back Titration")
        compare(countOf("Blank Required"), 0)
        compare(countOf("Reagent Amount"), 1)
        choose("Reagent Amount", 2, "Manual Weight")
        compare(countOf("Reagent Purity"), 1)
        choose("Titration Type", 0, "Direct Titration")
        compare(countOf("Reagent Purity"), 0)
        choose("Blank Required", 1, "Fixed")
        compare(countOf("Fixed Blank Value"), 1)
        choose("Blank Required", 2, "Variable")
        compare(countOf("Fixed Blank Value"), 0)
        titration.sampleIDValue = "XY"
        choose("Sample ID", 1, "Auto-Incremental")
        compare(row("Auto-Incremental Prefix").selector, "XY")
        choose("Sample ID", 2, "Manual")
        compare(titration.sampleIDValue, "XY")
        compare(countOf("Auto-Incremental Prefix"), 0)
        choose("Sample ID", 0, "None")
        compare(titration.sampleIDValue, "")
        verifyAligned()
    }

    function test_displayUnitChoice() {
        titration.displayUnits = "mV"
        choose("Display Units", 0, "pH")
        compare(titration.endPointValues, 7)
        choose("Display Units", 1, "mV")
        compare(titration.endPointValues_Third, 0)
        choose("Display Units", 1, "mV")
        compare(titration.endPointValues, 0)
    }

    function test_sampleAmountChoiceOpensItsPage() {
        titration.fixedSampleWeightValue = 2.5
        choose("Sample Amount", 0, "Fixed Weight")
        compare(titration.sampleAmount, "Fixed Volume")
        var valuePage = titrationStack.currentItem
        compare(valuePage.state, "")
        compare(valuePage.weightOrVolume, "2.50000")
        titrationStack.pop()
        choose("Sample Amount", 3, "Variable Volume")
        compare(titration.sampleAmount, "Variable Volume")
        compare(row("Sample Amount").isCustom, false)
    }

    function test_userDefinedProcessControlOpens() {
        titration.deltaE = 2
        choose("Titration Process Control", 3, "User Defined")
        compare(titration.titrationProcessControl, "User Defined")
        var list = titrationStack.currentItem
        compare(list.objectName, "User Defined Process Control")
        compare(list.isComingFromTitration, 1)
        compare(list.electrodeSetupModel.get(0).selector, "2.0")
    }

    function test_resultUnitSaves() {
        menu.rowMultipleOptionsSelected(menu.indexOfElement("Result Units"), 0)
        var options = titrationStack.currentItem
        compare(options.originPage, "phTitration")
        titrationStack.pop()
        menu.setMultipleOptions(14, "Result Units")
        compare(titration.resultUnits, "mg/g")
        compare(countOf("Sample Mol. Wt."), 1)
        menu.setMultipleOptions(22, "Result Units")
        compare(countOf("Sample Mol. Wt."), 0)
        compare(countOf("Reaction Ratio"), 0)
        compare(titration.resultUnitsIndex, 22)
        menu.setMultipleOptions(0, "Result Units")
        compare(countOf("Reaction Ratio"), 1)
        verifyAligned()
    }

    function test_factorPageWithTheFactorUnit() {
        apply({ resultUnits: "F*Consumption mmol", resultUnitsValue: 1.25 })
        open()
        menu.rowMultipleOptionsSelected(menu.indexOfElement("Result Units"), 23)
        var factorPage = titrationStack.currentItem
        compare(factorPage.f_Value, "1.25")
        compare(factorPage.titleLable1, "F*Consumption mmol")
        var depth = titrationStack.depth
        menu.multipleOptionsCustomEntries(23, "Result Units")
        compare(titrationStack.depth, depth)
    }

    function test_stirSpeedFollowsTheMeasurement() {
        measurement.stirSpeed = "Fast"
        menu.setMultipleOptions(0, "Stir Speed")
        compare(titration.stirSpeed, "Very Slow")
        compare(dm.qmlStirSpeed, 4)
        compare(row("Stir Speed").loadIndex, 0)
    }

    // --- value rows -------------------------------------------------------------------------------
    // The value aliases are the fields' texts: the opener's number shows as its shortest text.
    function test_valuePagesOpenWithTheStoredValue_data() {
        return [
            { tag: "reaction ratio", row: "Reaction Ratio", settings: { reactionRatio: 1.5 },
              values: { reactionRatio: "1.5", textInputLastValue: "1.5", state: "Reaction Ratio" } },
            { tag: "pre-stir", row: "Pre-stir Duration", settings: { preStirDuration: 30.4 },
              values: { preStirValue: "30", textInputLastValue: "30", errorMessageVisibility: false } },
            { tag: "max volume", row: "Max Total Titrant Volume", settings: { maxTotalTitrantVolume: 12.5 },
              values: { maxVolumeValue: "12.5" } },
            { tag: "end points", row: "Endpoint Values",
              settings: { titrationTechnique: "Preset End Pt.", noOfEndPoints: 2, endPointValues: 4.5, endPointValues_Second: 8.25 },
              values: { endPointValues1: "4.5", endPointValues2: "8.25", state: "two" } },
            { tag: "reagent reaction ratio", row: "Reagent Reaction Ratio",
              settings: { titrationType: "Back Titration", reagentReactionRatio: 1.5 },
              values: { reactionRatio: "1.50000", state: "Reagent Reaction Ratio" } }
        ]
    }

    function test_valuePagesOpenWithTheStoredValue(data) {
        apply(data.settings)
        open()
        var valuePage = entry(data.row)
        menu.rowButtonPressed(menu.indexOfElement(data.row))
        compare(window.processIndex, -2)
        for (var k in data.values)
            compare(valuePage[k], data.values[k], k)
    }

    // A tap on a row goes through the row component: the value row pushes its page.
    function test_tapOnAValueRowPushesItsPage() {
        menu.titrationSetupMenu.positionViewAtIndex(menu.indexOfElement("Pre-stir Duration"), ListView.Beginning)
        var item = menu.titrationSetupMenu.itemAtIndex(menu.indexOfElement("Pre-stir Duration"))
        verify(item !== null)
        item.button.touch()
        compare(titrationStack.currentItem, entry("Pre-stir Duration"))
        compare(titrationStack.currentItem.preStirValue, "10")
    }

    // --- saving -----------------------------------------------------------------------------------
    function visiblePopups() {
        var container = window.currentPopup.parent
        var shown = []
        for (var i = 0; i < container.children.length; ++i)
            if (container.children[i].visible)
                shown.push(container.children[i])
        return shown
    }

    function test_saveOnTheTitrationStack() {
        titration.preStirDuration = 42
        menu.nextButton.clicked()
        compare(window.fromHomeStack, false)
        var shown = visiblePopups()
        compare(shown.length, 1)
        compare(shown[0], window.currentPopup)
        compare(window.currentPopup.objectName, "Titration07")
        titration.preStirDuration = 5
        dm.reInitializeMethodModel(setup.currentMethodId)
        compare(titration.preStirDuration, 42)
    }

    function test_saveChecks_data() {
        return [
            { tag: "reaction ratio 0", settings: { reactionRatio: 0 },
              message: " Reaction Ratio value can't be blank!" },
            { tag: "mass unit without molecular weight", settings: { resultUnits: "mg/kg", sampleMolecularWeight: 0 },
              message: " Sample Weight value can't be blank!" },
            { tag: "mg/g needs no molecular weight", settings: { resultUnits: "mg/g", sampleMolecularWeight: 0 },
              message: "" },
            { tag: "weighed sample, density 0", settings: { sampleAmount: "Fixed Weight", sampleDensity: 0 },
              message: " Sample Density value can't be blank!" },
            { tag: "fixed amount 0", settings: { sampleAmount: "Fixed Volume", fixedSampleVolumeValue: 0 },
              message: " Sample Amount value can't be blank!" },
            { tag: "variable volume", settings: { sampleAmount: "Variable Volume", fixedSampleVolumeValue: 0 },
              message: "" },
            // Values that no row shows are not checked: the user could not correct them.
            { tag: "back titration, ratio 0", settings: { titrationType: "Back Titration", reactionRatio: 0 },
              message: "" },
            { tag: "consumption unit, ratio 0", settings: { resultUnits: "Consumption mmol", reactionRatio: 0 },
              message: "" },
            { tag: "weighed sample per weight, density 0",
              settings: { sampleAmount: "Fixed Weight", resultUnits: "mol/kg", sampleDensity: 0 }, message: "" }
        ]
    }

    function test_saveChecks(data) {
        dm.reInitializeMethodModel(setup.currentMethodId)
        var stored = titration.preStirDuration
        titration.resetTitrationValues()
        apply(data.settings)
        open()
        titration.preStirDuration = stored + 7
        menu.nextButton.clicked()
        if (data.message === "") {
            compare(window.currentPopup.objectName, "Titration07")
            return
        }
        compare(window.currentPopup.objectName, "TitrationValidationPopUp")
        compare(PageTest.find(window, "dynamicLoader").label, "Error")
        compare(window.currentPopup.message, data.message)
        compare(titrationStack.currentItem, menu)
        dm.reInitializeMethodModel(setup.currentMethodId)
        compare(titration.preStirDuration, stored, "nothing stored")
    }

    function test_saveOnTheMethodStack() {
        titrationStack.pop(null)
        window.currentStack = window.methodStack
        window.methodStack.push(menu)
        compare(menu.nextButton.text, "Save")
        titration.reactionRatio = 0
        menu.nextButton.clicked()
        var naming = window.methodStack.currentItem
        compare(naming.header3Text, "Create Method")
        compare(naming.errorMsg, false)
        compare(naming.textEdit2.echoMode, TextInput.Password)
        compare(naming.textEdit3.echoMode, TextInput.Password)
        compare(naming.textEdit2.text, "")
        window.methodStack.pop(null)
        window.currentStack = titrationStack
    }

    function test_variableAmountPrompt() {
        titration.sampleAmount = "Variable Weight"
        menu.setSampleAmountValue()
        compare(titration.sampleAmountValue, 1)
        var prompt = findWith(window, function (o) { return o.textFieldText !== undefined })
        compare(prompt.textFieldText, "1")
        titration.sampleAmount = "Fixed Weight"
        titration.fixedSampleWeightValue = 2
        menu.setSampleAmountValue()
        compare(titration.sampleAmountValue, 2)
    }
}
