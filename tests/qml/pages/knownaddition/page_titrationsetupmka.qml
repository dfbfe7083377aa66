import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest
import "qrc:/CustomComponent/NumberFormat.js" as NumberFormat

// The known-addition titration setup menu of the main window (titrationSetupMka) on the real
// back end: the rows a method gives, the rows result-unit picks leave in the order of their
// insertion, the row actions and the checks and roads of the action button.
TestCase {
    name: "TitrationSetupMKA"
    property var window: null
    property var page: null
    property var titrationStack: null

    readonly property var units: ["M", "mM", "mg/100mL", "mg/L", "g/100mL", "g/L", "ppm", "ppb", "oz/gal",
        "% w/v", "%w/w", "ppm(w)", "mg/100g", "mg/g", "mg/serving", "mg"]

    function initTestCase() {
        setup.isDataUpdated = true
        window = PageTest.createMainWindow(this)
        page = PageTest.find(window, "MKA-Setup Titration", function (o) { return o.dynamic === false })
        verify(page !== null)
        titrationStack = PageTest.find(window, "titrationStack")
        verify(titrationStack !== null)
    }

    function cleanupTestCase() {
        window.destroy()
    }

    // A plain stored method (molar result, a fixed volume of 10 mL), its rows in their first
    // order, the page alone on the titration stack, no popup.
    function init() {
        electrode.electrodeType = "ISE-MKA"
        var base = { resultUnits: "M", sampleAmount: "Fixed Volume", sampleAmountValue: 10, fixedSampleVolumeValue: 10,
            fixedSampleWeightValue: 1, sampleMolecularWeight: 1, sampleDensity: 1, servingUnit: "g", servingSize: 1,
            servingNo: 1, totalSolutionVolume: 1, maxTotalTitrantVolume: 20, blankRequired: "No", blankRequiredValue: 0,
            sampleID: "None", sampleIDValue: "", mkaProcessControl: "Routine", stirSpeed: "Medium",
            mkaProcessControlPrecision: 2, preStirDuration: 10 }
        for (var key in base)
            titration[key] = base[key]
        titration.setTitrationSetupValues(electrode.electrodeType)
        dm.reInitializeMethodModel(method.id)
        electrode.electrodeType = "ISE-MKA"
        window.hidePopup()
        window.methodStack.pop(null)
        titrationStack.pop(null)
        window.currentStack = titrationStack
        titrationStack.push(page)
        page.loadModelData()
        page.reInitializeUI()
        compare(titles().slice(1), ["Result Units", "Sample Amount", "Total Solution Volume", "Max Total Titrant Volume",
            "Blank Conc. Required", "MKA Process Control", "Precision Level", "Pre-stir Duration", "Stir Speed", "Sample ID"])
    }

    // The rows the method's values give, loaded twice (a second load changes nothing).
    function load(values) {
        for (var key in values)
            titration[key] = values[key]
        page.loadModelData()
        page.loadModelData()
    }

    function titles() {
        return PageTest.titles(page.titrationSetupModel)
    }

    function row(title) {
        var i = page.indexOfElement(title)
        verify(i >= 0, "row " + title)
        return page.titrationSetupModel.get(i)
    }

    // The row's button as the list shows it.
    function button(title) {
        var i = page.indexOfElement(title)
        verify(i >= 0, "row " + title)
        page.titrationSetupMenu.positionViewAtIndex(i, ListView.Beginning)
        var item = page.titrationSetupMenu.itemAtIndex(i)
        verify(item !== null, "delegate of " + title)
        return item.button
    }

    // A result unit chosen on the option-list page that the row opens.
    function pickUnit(unit) {
        button("Result Units").multipleOptionsSelected()
        var options = PageTest.find(window, "Result Units")
        compare(window.currentStack.currentItem, options)
        compare(options.originPage, "mkaTitration")
        options.chooseRow(units.indexOf(unit))
        options.saveButton.clicked()
        compare(window.currentStack.currentItem, page)
    }

    function kinds() {
        var model = page.dropdownDatasource[page.indexOfElement("Sample Amount")]
        var list = []
        for (var i = 0; i < model.count; ++i)
            list.push(model.get(i).element)
        return list
    }

    // Every row's entry belongs to it: a drop-down row its option list, a value row a page.
    function verifySourcesInStep() {
        compare(page.dropdownDatasource.length, page.titrationSetupModel.count)
        var ownPages = ["Serving Size", "Total Solution Volume", "Precision Level"]
        for (var i = 0; i < page.titrationSetupModel.count; ++i) {
            var r = page.titrationSetupModel.get(i)
            var source = page.dropdownDatasource[i]
            if (r.isDropdown || r.infoField)
                verify(source.count > 0, r.title + " has its option list")
            else
                compare(source.count, undefined, r.title + " opens a page")
            if (ownPages.indexOf(r.title) >= 0)
                compare(source.header3Text, r.title)
        }
    }

    function test_rowsOfAMethod_data() {
        return [
            { tag: "molar unit: no molecular weight", values: { resultUnits: "M", sampleAmount: "Fixed Volume", fixedSampleVolumeValue: 25 },
              below: ["Result Units", "Sample Amount", "Total Solution Volume"], texts: { "Sample Amount": "25 mL" } },
            { tag: "oz/gal: no molecular weight", values: { resultUnits: "oz/gal", sampleAmount: "Fixed Weight", fixedSampleWeightValue: 2.5, sampleDensity: 1.25 },
              below: ["Result Units", "Sample Amount", "Sample Density", "Total Solution Volume"],
              texts: { "Sample Amount": "2.5 grams", "Sample Density": "1.25 g/cm^3" } },
            { tag: "mass unit: molecular weight", values: { resultUnits: "mg/L", sampleMolecularWeight: 58.4432, sampleAmount: "Fixed Volume" },
              below: ["Result Units", "Sample Mol. Wt.", "Sample Amount", "Total Solution Volume"], texts: { "Sample Mol. Wt.": "58.443 g/mol" } },
            { tag: "per weight by volume: density", values: { resultUnits: "mg/g", sampleAmount: "Fixed Volume", sampleDensity: 1.5 },
              below: ["Result Units", "Sample Mol. Wt.", "Sample Amount", "Sample Density", "Total Solution Volume"], texts: {} },
            { tag: "mg: no sample amount", values: { resultUnits: "mg", sampleAmount: "Fixed Volume" },
              below: ["Result Units", "Sample Mol. Wt.", "Total Solution Volume"], texts: {} },
            { tag: "servings counted", values: { resultUnits: "mg/serving", servingUnit: "g", sampleAmount: "Serving No.", servingNo: 2 },
              below: ["Result Units", "Sample Mol. Wt.", "Sample Amount", "Total Solution Volume"], texts: { "Sample Amount": "2 serving" },
              kinds: ["Fixed Weight", "Variable Weight", "Serving No."] },
            { tag: "serving size in mL", values: { resultUnits: "mg/serving", servingUnit: "mL", servingSize: 0.0004, sampleAmount: "Fixed Volume", fixedSampleVolumeValue: 3 },
              below: ["Result Units", "Serving Size", "Sample Mol. Wt.", "Sample Amount", "Total Solution Volume"],
              texts: { "Serving Size": "0 mL", "Sample Amount": "3 mL" }, kinds: ["Fixed Volume", "Serving No."] }
        ]
    }

    function test_rowsOfAMethod(data) {
        load(data.values)
        var all = titles()
        var from = all.indexOf("Result Units")
        compare(all.slice(from, from + data.below.length), data.below)
        for (var t in data.texts) {
            compare(row(t).selector, data.texts[t], t)
            if (t === "Sample Amount")
                compare(row(t).isCustom, true)
        }
        if (data.kinds)
            compare(kinds(), data.kinds)
        verifySourcesInStep()
    }

    function test_valueTexts() {
        titrant.titrantName = "Fluoride"
        titrant.titrantConcentrationValue = 0.1
        titrant.titrantConcentration = "M"
        load({ mkaProcessControlPrecision: 0.25, preStirDuration: 29.5, blankRequired: "Manual Entry",
               blankRequiredValue: 0.00123456, sampleID: "Auto-Incremental", sampleIDValue: "LOT-",
               totalSolutionVolume: 50, maxTotalTitrantVolume: 12.5, mkaProcessControl: "Careful", stirSpeed: "Fast" })
        compare(page.titrationSetupModel.get(0).title, "Fluoride, 0.100 M")
        compare(row("Precision Level").selector, "0.3 %")
        compare(row("Pre-stir Duration").selector, "30 sec")
        compare(row("Blank Manual Entry Value").selector, "0.00123 M")
        compare(row("Total Solution Volume").selector, "50 mL")
        compare(row("Max Total Titrant Volume").selector, "12.5 mL")
        compare(row("MKA Process Control").loadIndex, 2)
        compare(row("Stir Speed").loadIndex, 3)
        var all = titles()
        compare(all[all.indexOf("Blank Conc. Required") + 1], "Blank Manual Entry Value")
        compare(all[all.indexOf("Sample ID") + 1], "Auto-Incremental Prefix")
        compare(row("Auto-Incremental Prefix").selector, "LOT-")
        load({ blankRequired: "No", sampleID: "Manual" })
        verify(!page.isElementPresent("Blank Manual Entry Value"))
        verify(!page.isElementPresent("Auto-Incremental Prefix"))
        verifySourcesInStep()
    }

    // A fixed amount shows its value; a later variable weight shows the option text again.
    function test_variableWeightShowsItsOption() {
        load({ resultUnits: "M", sampleAmount: "Fixed Volume", fixedSampleVolumeValue: 10 })
        compare(row("Sample Amount").isCustom, true)
        load({ sampleAmount: "Variable Weight" })
        compare(row("Sample Amount").isCustom, false)
        compare(row("Sample Amount").loadIndex, 2)
        compare(button("Sample Amount").comboBox.contentItem.text, "Variable Weight")
    }

    // Rows below "Result Units" stand in the order of their insertion, the latest highest.
    function test_pickSequences_data() {
        return [
            { tag: "mg/L then mg/serving", start: "mg/L", picks: ["mg/serving"],
              below: ["Serving Size", "Sample Mol. Wt.", "Sample Amount"] },
            { tag: "mg then mg/serving", start: "mg/L", picks: ["mg", "mg/serving"],
              below: ["Sample Amount", "Serving Size", "Sample Mol. Wt."] },
            { tag: "M then mg/L", start: "M", picks: ["mg/L"], below: ["Sample Mol. Wt.", "Sample Amount", "Total Solution Volume"] },
            { tag: "oz/gal drops the molecular weight", start: "mg/L", picks: ["oz/gal"], below: ["Sample Amount", "Total Solution Volume"] },
            { tag: "same unit again", start: "mg/L", picks: ["mg/L"], below: ["Sample Mol. Wt.", "Sample Amount", "Total Solution Volume"] }
        ]
    }

    function test_pickSequences(data) {
        load({ resultUnits: data.start, sampleAmount: "Fixed Volume", servingUnit: "g" })
        for (var i = 0; i < data.picks.length; ++i)
            pickUnit(data.picks[i])
        compare(titration.resultUnits, data.picks[data.picks.length - 1])
        compare(titration.resultUnitsIndex, units.indexOf(titration.resultUnits))
        compare(row("Result Units").loadIndex, units.indexOf(titration.resultUnits))
        var all = titles()
        var from = all.indexOf("Result Units") + 1
        compare(all.slice(from, from + data.below.length), data.below)
        compare(titration.sampleAmount, "Fixed Volume")
        verifySourcesInStep()
    }

    function test_mgThenServingsInMillilitres() {
        load({ resultUnits: "mg/L", sampleAmount: "Fixed Weight", sampleDensity: 1, servingUnit: "mL" })
        pickUnit("M")
        verify(page.isElementPresent("Sample Density"))
        pickUnit("mg")
        verify(!page.isElementPresent("Serving Size"))
        verify(!page.isElementPresent("Sample Amount"))
        verify(!page.isElementPresent("Sample Density"))
        verify(page.isElementPresent("Sample Mol. Wt."))
        pickUnit("mg/serving")
        compare(kinds(), ["Fixed Volume", "Serving No."])
        compare(row("Serving Size").selector.indexOf(" "), -1)
        verify(/ g\/Mol$/.test(row("Sample Mol. Wt.").selector))
        verifySourcesInStep()
    }

    function test_stirSpeedPick() {
        load({ stirSpeed: "Medium" })
        button("Stir Speed").multipleOptionsSelected()
        var options = PageTest.find(window, "Stir Speed", function (o) { return o.originPage !== undefined })
        compare(window.currentStack.currentItem, options)
        options.chooseRow(5)
        options.saveButton.clicked()
        compare(titration.stirSpeed, "No Stirring")
        compare(row("Stir Speed").loadIndex, 5)
    }

    function test_dropDownPicks_data() {
        return [
            { tag: "variable weight", title: "Sample Amount", index: 2, text: "Variable Weight", opens: "",
              after: { sampleAmount: "Variable Weight" } },
            { tag: "fixed volume opens its page", title: "Sample Amount", index: 0, text: "Fixed Volume", opens: "sample amount page",
              after: { sampleAmount: "Fixed Weight" }, state: "volume", field: "12.5" },
            { tag: "fixed weight opens its page", title: "Sample Amount", index: 1, text: "Fixed Weight", opens: "sample amount page",
              after: { sampleAmount: "Fixed Weight" }, state: "", field: "2" },
            { tag: "user defined control", title: "MKA Process Control", index: 3, text: "User Defined",
              opens: "MKA User Defined Process Control", after: { mkaProcessControl: "User Defined" } },
            { tag: "quick control", title: "MKA Process Control", index: 1, text: "Quick", opens: "", after: { mkaProcessControl: "Quick" } },
            { tag: "manual blank", title: "Blank Conc. Required", index: 1, text: "Manual Entry", opens: "",
              after: { blankRequired: "Manual Entry" }, row: "Blank Manual Entry Value" },
            { tag: "no sample id clears the prefix", title: "Sample ID", index: 0, text: "None", opens: "",
              after: { sampleID: "None", sampleIDValue: "" } },
            { tag: "manual sample id keeps the prefix", title: "Sample ID", index: 2, text: "Manual", opens: "",
              after: { sampleID: "Manual", sampleIDValue: "P-" } },
            { tag: "auto-incremental adds the prefix", title: "Sample ID", index: 1, text: "Auto-Incremental", opens: "",
              after: { sampleID: "Auto-Incremental" }, row: "Auto-Incremental Prefix" }
        ]
    }

    function test_dropDownPicks(data) {
        load({ resultUnits: "M", sampleAmount: "Fixed Weight", fixedSampleWeightValue: 2, fixedSampleVolumeValue: 12.5,
               sampleIDValue: "P-", sampleID: "None", blankRequired: "No", mkaProcessControl: "Routine" })
        titration.sampleIDValue = "P-"
        button(data.title).itemSelected(data.index, data.text)
        for (var key in data.after)
            compare(titration[key], data.after[key], key)
        if (data.opens === "") {
            compare(window.currentStack.currentItem, page)
        } else {
            if (data.opens === "sample amount page")
                verify(window.currentStack.currentItem.weightOrVolume !== undefined, "the sample-amount page")
            else
                compare(window.currentStack.currentItem.objectName, data.opens)
            if (data.state !== undefined) {
                compare(window.currentStack.currentItem.state, data.state)
                compare(window.currentStack.currentItem.weightOrVolume, data.field)
                compare(window.currentStack.currentItem.textInputLastValue, data.field)
            }
        }
        if (data.row)
            verify(page.isElementPresent(data.row))
        verifySourcesInStep()
    }

    // A value row puts the stored value, in the row's form, into the page it opens.
    function test_valueRowsPrimeTheirPage_data() {
        return [
            { tag: "precision", title: "Precision Level", target: "precisionLevel", field: "precisionLevelValue", values: { mkaProcessControlPrecision: 2.26 }, text: "2.3" },
            { tag: "pre-stir", title: "Pre-stir Duration", target: "titrationSetup23", field: "preStirValue", values: { preStirDuration: 30 }, text: "30" },
            { tag: "blank", title: "Blank Manual Entry Value", target: "titrationSetup07", field: "blankValue",
              values: { blankRequired: "Manual Entry", blankRequiredValue: 0.123456 }, text: "0.12346" },
            { tag: "total volume", title: "Total Solution Volume", target: "totalSolutionVolume", field: "totalSolutionVolumeValue",
              values: { totalSolutionVolume: 25.25 }, text: "25.25" },
            { tag: "molecular weight", title: "Sample Mol. Wt.", target: "titrationSetup17", field: "sampleMolecularWeightValue",
              values: { resultUnits: "mg/L", sampleMolecularWeight: 40.0781 }, text: "40.078" },
            { tag: "serving size", title: "Serving Size", target: "servingSize", field: "servingSize",
              values: { resultUnits: "mg/serving", sampleAmount: "Fixed Weight", servingSize: 12.5 }, text: "12.5" }
        ]
    }

    function test_valueRowsPrimeTheirPage(data) {
        load(data.values)
        var b = button(data.title)
        compare(b.pushTo.objectName !== undefined, true)
        b.touch()
        var target = window.currentStack.currentItem
        compare(target, b.pushTo)
        compare(target[data.field], data.text)
        if (data.target !== "titrationSetup07")
            compare(target.errorMessageVisibility, false)
        else
            compare(target.state, "Manual Entry")
    }

    function test_infoRowOpensNothing() {
        load({})
        button(page.titrationSetupModel.get(0).title).touch()
        compare(window.currentStack.currentItem, page)
    }

    // Run Titration: the first missing value stops the press with its message; nothing is stored
    // and the save question does not come up.
    function test_runTitrationChecks_data() {
        return [
            { tag: "weighed sample without density", values: { resultUnits: "M", sampleAmount: "Variable Weight", sampleDensity: 0 },
              message: " Sample Density value can't be blank!" },
            { tag: "measured volume, per-weight unit, no density", values: { resultUnits: "mg/g", sampleAmount: "Fixed Volume", fixedSampleVolumeValue: 5, sampleDensity: 0 },
              message: " Sample Density value can't be blank!" },
            { tag: "mass unit without molecular weight", values: { resultUnits: "mg", sampleMolecularWeight: 0, sampleAmount: "Fixed Volume" },
              message: " Sample Mol. Wt. value can't be blank!" },
            { tag: "per-weight unit without molecular weight", values: { resultUnits: "%w/w", sampleMolecularWeight: 0, sampleAmount: "Fixed Weight" },
              message: " Sample Mol. Wt. value can't be blank!" },
            { tag: "fixed volume of 0", values: { resultUnits: "M", sampleAmount: "Fixed Volume", fixedSampleVolumeValue: 0 },
              message: " Sample Amount value can't be blank!" },
            // "mg" has no sample-amount row to put a missing amount right: the amount is not asked.
            { tag: "mg needs no sample amount", values: { resultUnits: "mg", sampleMolecularWeight: 1, sampleAmount: "Fixed Volume", fixedSampleVolumeValue: 0 },
              message: "" },
            { tag: "oz/gal needs no molecular weight row", values: { resultUnits: "oz/gal", sampleMolecularWeight: 0, sampleAmount: "Fixed Volume", fixedSampleVolumeValue: 10 },
              message: "" },
            { tag: "serving by weight needs no density", values: { resultUnits: "mg/serving", servingUnit: "g", sampleAmount: "Fixed Weight", fixedSampleWeightValue: 3, sampleDensity: 0 },
              message: "" },
            { tag: "variable weight sets the amount to 1", values: { resultUnits: "M", sampleAmount: "Variable Weight", sampleDensity: 1 },
              message: "", amount: 1 }
        ]
    }

    function test_runTitrationChecks(data) {
        load(data.values)
        titration.totalSolutionVolume = 77
        var titration07 = PageTest.find(window, "Titration07")
        compare(page.nextButton.text, "Run Titration")
        page.nextButton.clicked()
        var popup = window.currentPopup
        if (data.message !== "") {
            verify(popup !== titration07)
            compare(popup.shownTitle, "Error")
            compare(popup.shownMessage, data.message)
            compare(titration07.visible, false)
        } else {
            compare(popup, titration07)
            verify(titration07.visible)
            if (data.amount !== undefined)
                compare(titration.sampleAmountValue, data.amount)
        }
        window.hidePopup()
        dm.reInitializeMethodModel(method.id)
        compare(titration.totalSolutionVolume === 77, data.message === "", "stored only after the checks pass")
    }

    // The amount is derived from the chosen kind before the checks: a stale amount of 0 does not
    // stop a fixed volume of 10.
    function test_runTitrationDerivesTheAmountFirst() {
        load({ resultUnits: "M", sampleAmount: "Fixed Volume" })
        titration.sampleAmountValue = 0
        titration.fixedSampleVolumeValue = 10.0004
        page.nextButton.clicked()
        compare(window.currentPopup, PageTest.find(window, "Titration07"))
        compare(titration.sampleAmountValue, 10)
        window.hidePopup()
    }

    // A count of servings is the run's sample amount.
    function test_servingsBecomeTheSampleAmount() {
        load({ resultUnits: "mg/serving", servingUnit: "g", sampleAmount: "Serving No.", servingNo: 3,
               fixedSampleWeightValue: 2.5 })
        page.nextButton.clicked()
        compare(titration.sampleAmountValue, 3)
        compare(titration.fixedSampleWeightValue, 2.5)
        window.hidePopup()
    }

    function test_manualSampleIdStartsEmpty() {
        load({ resultUnits: "M", sampleAmount: "Fixed Volume", sampleID: "Manual", sampleIDValue: "old" })
        page.nextButton.clicked()
        compare(titration.sampleIDValue, "")
        var popup = PageTest.find(window, "ManualSampleIdPopup")
        compare(popup.sampleIdManual, "")
        compare(popup.textInputLastValue, "")
        window.hidePopup()
    }

    // On the method stack the button names the method instead: the naming page is prepared by
    // its own function, its password fields keep their echo.
    function test_saveOnTheMethodStack() {
        titrationStack.pop(null)
        window.currentStack = window.methodStack
        window.methodStack.push(page)
        load({ resultUnits: "M", sampleAmount: "Fixed Volume", fixedSampleVolumeValue: 5 })
        compare(page.nextButton.text, "Save")
        page.nextButton.clicked()
        var naming = window.methodStack.currentItem
        compare(naming.objectName, "Create Method")
        compare(naming.header3Text, "Create Method")
        compare(naming.textEdit2.echoMode, TextInput.Password)
        compare(naming.textEdit3.echoMode, TextInput.Password)
        compare(naming.textEdit1.text, "")
        window.methodStack.pop(null)
    }

    function test_checkSampleAmount_data() {
        return [
            { tag: "grams serving, fixed volume", unit: "mg/serving", serving: "g", kind: "Fixed Volume", result: "Fixed Weight" },
            { tag: "mL serving, variable weight", unit: "mg/serving", serving: "mL", kind: "Variable Weight", result: "Fixed Volume" },
            { tag: "mL serving, servings", unit: "mg/serving", serving: "mL", kind: "Serving No.", result: "Serving No." },
            { tag: "other unit unchanged", unit: "mg/L", serving: "mL", kind: "Serving No.", result: "Serving No." }
        ]
    }

    function test_checkSampleAmount(data) {
        titration.resultUnits = data.unit
        titration.servingUnit = data.serving
        titration.sampleAmount = data.kind
        compare(page.checkSampleAmount(), data.result)
        compare(titration.sampleAmount, data.result)
    }

    function test_densityCondition_data() {
        var list = []
        for (var i = 0; i < units.length; ++i) {
            var kinds = ["Fixed Volume", "Fixed Weight", "Variable Weight", "Serving No."]
            for (var k = 0; k < kinds.length; ++k) {
                var weighed = kinds[k] === "Fixed Weight" || kinds[k] === "Variable Weight"
                var expected = (i <= 9 && weighed) || (i >= 10 && i <= 13 && kinds[k] === "Fixed Volume")
                list.push({ tag: units[i] + " " + kinds[k], index: i, kind: kinds[k], expected: expected })
            }
        }
        return list
    }

    function test_densityCondition(data) {
        page.resultUnitIndex = data.index
        titration.sampleAmount = data.kind
        compare(page.checkSampleDensityCondition(), data.expected)
    }

    // The two number forms of the rows.
    function test_numberForms_data() {
        return [
            { tag: "fixed pads", value: 0.1, decimals: 3, fixed: "0.100", short: "0.1" },
            { tag: "short drops the point", value: 25.0, decimals: 3, fixed: "25.000", short: "25" },
            { tag: "no exponent", value: 0.00001, decimals: 5, fixed: "0.00001", short: "0.00001" },
            { tag: "rounds", value: 0.00123456, decimals: 5, fixed: "0.00123", short: "0.00123" },
            { tag: "half away from zero", value: 2.5, decimals: 0, fixed: "3", short: "3" },
            // a value that rounds to zero is written without a sign, in both forms
            { tag: "negative zero", value: -0.0001, decimals: 3, fixed: "0.000", short: "0" },
            { tag: "tiny to zero", value: 0.0004, decimals: 3, fixed: "0.000", short: "0" }
        ]
    }

    function test_numberForms(data) {
        compare(NumberFormat.fixedForm(data.value, data.decimals), data.fixed)
        compare(NumberFormat.shortForm(data.value, data.decimals), data.short)
    }
}
