import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest
import "ParamTest.js" as ParamTest

// The single-value titration parameter pages in the real main window on the real back end:
// what Save stores or refuses, which setup page it has rebuild, and whether it marks the
// titration setup as changed.
TestCase {
    name: "TitrationValuePages"
    property var window: null
    property var titrationStack: null

    SignalSpy { id: reloads; signalName: "setupReloaded" }

    function initTestCase() {
        window = PageTest.createMainWindow(this)
        titrationStack = PageTest.find(window, "titrationStack")
        verify(titrationStack)
    }

    function cleanupTestCase() {
        window.destroy()
    }

    // Opens the page of `alias` from titration06 (-2) on the method stack, types `text`, saves.
    function saveOn(alias, text, state, processIndex, stack) {
        var p = ParamTest.page(window, alias)
        verify(p, alias)
        reloads.clear()
        reloads.target = p
        ParamTest.open(this, window, stack ? stack : window.methodStack, p,
                       processIndex === undefined ? -2 : processIndex, alias, "7", state)
        p.field.text = text
        return { page: p, saved: p.save() }
    }

    function test_save_data() {
        var mw = "Invalid value.  Please enter a value between 0.01 - 100,000 with maximum 2 decimals."
        var predose = "Invalid value. Please enter a value between 0 - burette size with maximum 2 decimals."
        var prestir = "Invalid value. Please enter a value between 0 - 10,000."
        var maxvol = "Invalid value. Please enter a value between 0 - 100 with maximum 2 decimals."
        var density = "Invalid value. Please enter a value between 0.001 - 100.0 \nwith maximum 3 decimals."
        var weight = "Invalid value. Please enter a value between \n0.00001 - 1000.0 with maximum 5 decimals."
        var serving = "Invalid value. Please enter a value between \n0.001 - 1000.0 with maximum 3 decimals."
        var blank = "Invalid value.  Please enter a value between 0.00000 - 1000 with maximum 5 decimals."
        var ratio = "Invalid value. Please enter a value between \n 0.0001 - 100.0 with maximum 4 decimals."
        var reagentRatio = "Invalid value. Please enter a value between \n 0.00001 - 1000.0, maximum 5 decimals."
        return [
            { tag: "sample mol. wt. upper end", alias: "sampleMolecularWeightValue", prop: "sampleMolecularWeight", text: "100000", stored: 100000 },
            { tag: "sample mol. wt. too small", alias: "sampleMolecularWeightValue", prop: "sampleMolecularWeight", text: "0.009", message: mw },
            { tag: "sample mol. wt. rounded", alias: "sampleMolecularWeightValue", prop: "sampleMolecularWeight", text: "12.3456", stored: 12.35 },
            { tag: "sample mol. wt. point last", alias: "sampleMolecularWeightValue", prop: "sampleMolecularWeight", text: "5.", message: mw },
            { tag: "sample mol. wt. empty", alias: "sampleMolecularWeightValue", prop: "sampleMolecularWeight", text: "", stored: 0 },
            { tag: "reagent mol. wt. seven digits", alias: "reagentMolecularWeightValue", prop: "reagentMolecularWeight", text: "1234567", message: mw },
            { tag: "reagent mol. wt. point first", alias: "reagentMolecularWeightValue", prop: "reagentMolecularWeight", text: ".5", stored: 0.5 },
            { tag: "concentration five decimals", alias: "reagentConcentrationValue", prop: "reagentConcentration", text: "0.00015", stored: 0.00015 },
            { tag: "concentration too small", alias: "reagentConcentrationValue", prop: "reagentConcentration", text: "0.00009",
              message: "Invalid value.  Please enter a value between 0.0001 - 100.0 with maximum 4 decimals." },
            { tag: "purity empty", alias: "reagentPurityValue", prop: "reagentPurity", text: "", stored: 100 },
            { tag: "purity too big", alias: "reagentPurityValue", prop: "reagentPurity", text: "100.5",
              message: "Invalid value. Please enter a value between 0.01 - 100.00 with maximum 2 decimals." },
            { tag: "reagent amount five decimals", alias: "reagentAmount", prop: "reagentAmountValue", text: "1.23456789", stored: 1.23457 },
            { tag: "reagent amount empty", alias: "reagentAmount", prop: "reagentAmountValue", text: "", stored: 1 },
            { tag: "reagent amount too big", alias: "reagentAmount", prop: "reagentAmountValue", text: "99999",
              message: "Invalid value.  Please enter a value between 0.001 - 10,000 with maximum 3 decimals." },
            { tag: "reagent volume lower end", alias: "reagentVolumeValue", prop: "reagentVolume", text: "0.00001", stored: 0.00001 },
            { tag: "reagent volume too small", alias: "reagentVolumeValue", prop: "reagentVolume", text: "0.000001",
              message: "Invalid value. Please enter a value between 0.00001 - 1000.0 with maximum 5 decimals." },
            { tag: "reagent weight as typed", alias: "fixedReagentWeightValue", prop: "reagentWeight", text: "2.5", stored: 2.5 },
            { tag: "reagent weight six decimals", alias: "fixedReagentWeightValue", prop: "reagentWeight", text: "0.123456", message: weight },
            { tag: "pre-stir upper end", alias: "preStirValue", prop: "preStirDuration", text: "10000", stored: 10000 },
            { tag: "pre-stir decimal reading stored", alias: "preStirValue", prop: "preStirDuration", text: "10000.5", stored: 10000.5 },
            { tag: "pre-stir point last", alias: "preStirValue", prop: "preStirDuration", text: "5.", stored: 5 },
            { tag: "pre-stir too big", alias: "preStirValue", prop: "preStirDuration", text: "10001", message: prestir },
            { tag: "pre-stir empty", alias: "preStirValue", prop: "preStirDuration", text: "", stored: 0 },
            { tag: "pre-stir negative decimal", alias: "preStirValue", prop: "preStirDuration", text: "-0.5", message: prestir },
            { tag: "pre-stir lone point", alias: "preStirValue", prop: "preStirDuration", text: ".", message: prestir },
            { tag: "pre-stir lone sign", alias: "preStirValue", prop: "preStirDuration", text: "-", message: prestir },
            { tag: "max volume below 100", alias: "maxVolumeValue", prop: "maxTotalTitrantVolume", text: "99.99", stored: 99.99 },
            { tag: "max volume 100", alias: "maxVolumeValue", prop: "maxTotalTitrantVolume", text: "100", message: maxvol },
            { tag: "max volume empty", alias: "maxVolumeValue", prop: "maxTotalTitrantVolume", text: "", stored: 5 },
            { tag: "pre-dose burette size", alias: "preDoseValue", prop: "preDoseTitrantVolume", text: "20", stored: 20, burette: 20 },
            { tag: "pre-dose above burette size", alias: "preDoseValue", prop: "preDoseTitrantVolume", text: "20.01", message: predose, burette: 20 },
            { tag: "pre-dose 50 mL burette", alias: "preDoseValue", prop: "preDoseTitrantVolume", text: "50", stored: 50, burette: 50 },
            { tag: "density rounded", alias: "sampleDensityvalue", prop: "sampleDensity", text: "1.23456", stored: 1.235 },
            { tag: "density too small", alias: "sampleDensityvalue", prop: "sampleDensity", text: "0.0009", message: density },
            { tag: "blank keeps five decimals", alias: "blankValue", prop: "blankRequiredValue", text: "0.004", stored: 0.004, state: "Fixed" },
            { tag: "known-addition blank", alias: "blankValue", prop: "blankRequiredValue", text: "0.0004", stored: 0.0004, state: "Manual Entry" },
            { tag: "blank rounded to five", alias: "blankValue", prop: "blankRequiredValue", text: "0.123456", stored: 0.12346, state: "Fixed" },
            { tag: "blank upper end", alias: "blankValue", prop: "blankRequiredValue", text: "1000", stored: 1000, state: "Fixed" },
            { tag: "blank too big", alias: "blankValue", prop: "blankRequiredValue", text: "12345", message: blank, state: "Fixed" },
            { tag: "blank empty", alias: "blankValue", prop: "blankRequiredValue", text: "", stored: 0, state: "Fixed" },
            { tag: "ratio empty", alias: "reactionRatio", prop: "reactionRatio", text: "", stored: 1, state: "Reaction Ratio" },
            { tag: "ratio lower end", alias: "reactionRatio", prop: "reactionRatio", text: "0.0001", stored: 0.0001, state: "Reaction Ratio" },
            { tag: "ratio five decimals", alias: "reactionRatio", prop: "reactionRatio", text: "12.34567", message: ratio, state: "Reaction Ratio" },
            { tag: "ratio zero", alias: "reactionRatio", prop: "reactionRatio", text: "0", message: ratio, state: "Reaction Ratio" },
            { tag: "reagent ratio upper end", alias: "reactionRatio", prop: "reagentReactionRatio", text: "1000", stored: 1000, state: "Reagent Reaction Ratio" },
            { tag: "reagent ratio six decimals", alias: "reactionRatio", prop: "reagentReactionRatio", text: "1.123456", message: reagentRatio, state: "Reagent Reaction Ratio" },
            { tag: "titrant ratio", alias: "reactionRatio", prop: "titrantReactionRatio", text: "2.5", stored: 2.5, state: "Titrant Reaction Ratio" },
            { tag: "titrant ratio empty", alias: "reactionRatio", prop: "titrantReactionRatio", text: "", stored: 1, state: "Titrant Reaction Ratio" },
            { tag: "titrant ratio too big", alias: "reactionRatio", prop: "titrantReactionRatio", text: "1000", message: ratio, state: "Titrant Reaction Ratio" },
            { tag: "sample weight", alias: "weightOrVolume", prop: "fixedSampleWeightValue", text: "2", stored: 2, state: "", kind: "Fixed Weight" },
            { tag: "sample weight too small", alias: "weightOrVolume", prop: "fixedSampleWeightValue", text: "0.000009", message: weight, state: "" },
            { tag: "sample weight five digits", alias: "weightOrVolume", prop: "fixedSampleWeightValue", text: "10000", message: weight, state: "" },
            { tag: "sample volume", alias: "weightOrVolume", prop: "fixedSampleVolumeValue", text: "12.3456789", stored: 12.34568, state: "volume", kind: "Fixed Volume" },
            { tag: "servings", alias: "weightOrVolume", prop: "servingNo", text: "0.001", stored: 0.001, state: "Serving No.", kind: "Serving No." },
            { tag: "servings too small", alias: "weightOrVolume", prop: "servingNo", text: "0.0005", message: serving, state: "Serving No." }
        ]
    }

    function test_save(data) {
        if (data.burette !== undefined)
            setup.buretteSize = data.burette
        electrode.electrodeType = "pH"
        titration.sampleAmount = "Variable Weight"
        titration[data.prop] = 7
        titration.isTitrationChanged = false
        window.currentDynamicContent = ParamTest.fakeProcess()
        var r = saveOn(data.alias, data.text, data.state, -2, titrationStack)
        if (data.message !== undefined) {
            verify(!r.saved)
            compare(r.page.errorLabel.text, data.message)
            verify(r.page.errorMessageVisibility)
            compare(window.currentStack.currentItem, r.page)
            compare(titration[data.prop], 7)
            compare(reloads.count, 0)
            compare(titration.isTitrationChanged, false)
        } else {
            verify(r.saved)
            verify(window.currentStack.currentItem !== r.page)
            fuzzyCompare(titration[data.prop], data.stored, Math.abs(data.stored) * 1e-6 + 1e-9)
            compare(reloads.count, 1)
            if (data.kind !== undefined)
                compare(titration.sampleAmount, data.kind)
        }
    }

    // Which setup page rebuilds, and which pages mark the titration setup as changed (only on
    // the stack of a process, where a change counts).
    function test_reloadAndMark_data() {
        var pages = [
            { alias: "sampleMolecularWeightValue", text: "50", mka: true, mark: true },
            { alias: "sampleDensityvalue", text: "1", mka: true, mark: true },
            { alias: "preDoseValue", text: "1", mka: false, mark: true },
            { alias: "maxVolumeValue", text: "10", mka: true, mark: true },
            { alias: "preStirValue", text: "10", mka: true, mark: true },
            { alias: "blankValue", text: "1", mka: true, mark: false, state: "Fixed" },
            { alias: "weightOrVolume", text: "1", mka: true, mark: false, state: "" },
            { alias: "reactionRatio", text: "1", mka: false, mark: true, state: "Reaction Ratio" },
            { alias: "reagentMolecularWeightValue", text: "50", mka: false, mark: false },
            { alias: "reagentPurityValue", text: "50", mka: false, mark: false },
            { alias: "reagentAmount", text: "5", mka: false, mark: false },
            { alias: "reagentVolumeValue", text: "5", mka: false, mark: false },
            { alias: "fixedReagentWeightValue", text: "5", mka: false, mark: false },
            { alias: "reagentConcentrationValue", text: "5", mka: false, mark: false }
        ]
        var rows = []
        for (var i = 0; i < pages.length; ++i) {
            var p = pages[i]
            rows.push({ tag: p.alias + " process step", alias: p.alias, text: p.text, state: p.state,
                        processIndex: 0, type: "ISE-MKA", target: "currentDynamicContent", mark: p.mark })
            rows.push({ tag: p.alias + " pH", alias: p.alias, text: p.text, state: p.state,
                        processIndex: -2, type: "pH", target: "titration06", mark: p.mark })
            rows.push({ tag: p.alias + " known addition", alias: p.alias, text: p.text, state: p.state,
                        processIndex: -2, type: "ISE-MKA", target: p.mka ? "titrationSetupMka" : "titration06", mark: p.mark })
        }
        // An electrode type not set yet counts as pH, and the process step always reloads.
        rows.push({ tag: "pre-stir no electrode", alias: "preStirValue", text: "10", processIndex: -2, type: "", target: "titration06", mark: true })
        rows.push({ tag: "sample amount no electrode", alias: "weightOrVolume", text: "1", state: "", processIndex: -2, type: "", target: "titration06", mark: false })
        rows.push({ tag: "pre-stir no electrode, process step", alias: "preStirValue", text: "10", processIndex: 0, type: "", target: "currentDynamicContent", mark: true })
        rows.push({ tag: "sample amount no electrode, process step", alias: "weightOrVolume", text: "", state: "volume", processIndex: 0, type: "", target: "currentDynamicContent", mark: false })
        return rows
    }

    function test_reloadAndMark(data) {
        setup.buretteSize = 10
        electrode.electrodeType = data.type
        titration.isTitrationChanged = false
        var process = ParamTest.fakeProcess()
        window.currentDynamicContent = process
        var r = saveOn(data.alias, data.text, data.state, data.processIndex, titrationStack)
        verify(r.saved)
        compare(reloads.count, 1)
        compare(reloads.signalArguments[0][0], data.target)
        compare(process.calls.length, data.target === "currentDynamicContent" ? 1 : 0)
        compare(titration.isTitrationChanged, data.mark)
    }

    // A refused ratio or a page without a ratio to edit rebuilds nothing and marks nothing.
    function test_ratioRefusedOrWithoutState_data() {
        return [
            { tag: "refused", state: "Reaction Ratio", text: "500" },
            { tag: "no state", state: "", text: "2" }
        ]
    }

    function test_ratioRefusedOrWithoutState(data) {
        titration.isTitrationChanged = false
        titration.reactionRatio = 3
        var process = ParamTest.fakeProcess()
        window.currentDynamicContent = process
        var r = saveOn("reactionRatio", data.text, data.state, 0, titrationStack)
        verify(!r.saved)
        compare(window.currentStack.currentItem, r.page)
        compare(titration.reactionRatio, 3)
        compare(process.calls.length, 0)
        compare(reloads.count, 0)
        compare(titration.isTitrationChanged, false)
    }

    // An empty Save of the sample amount keeps the kind and both fixed amounts.
    function test_emptySampleAmountKeepsTheStoredAmount() {
        electrode.electrodeType = "pH"
        titration.sampleAmount = "Fixed Weight"
        titration.fixedSampleWeightValue = 2.5
        titration.fixedSampleVolumeValue = 4
        var r = saveOn("weightOrVolume", "", "volume")
        verify(r.saved)
        compare(titration.sampleAmount, "Fixed Weight")
        compare(titration.fixedSampleWeightValue, 2.5)
        compare(titration.fixedSampleVolumeValue, 4)
        compare(reloads.signalArguments[0][0], "titration06")
    }

    // The blank page's header and help key follow the electrode; its state the opener.
    function test_blankStates_data() {
        return [
            { tag: "titration", type: "pH", state: "Fixed", title: "Fixed", unit: "mmol", header: "Blank Required" },
            { tag: "known addition", type: "ISE-MKA", state: "Manual Entry", title: "Manual Entry", unit: "M", header: "Blank Conc. Required" }
        ]
    }

    function test_blankStates(data) {
        electrode.electrodeType = data.type
        var p = ParamTest.page(window, "blankValue")
        ParamTest.open(this, window, window.methodStack, p, -2, "blankValue", "0.12", data.state)
        compare(p.titleLabel.text, data.title)
        compare(p.unitLabel.text, data.unit)
        compare(p.header3Text, data.header)
        compare(p.objectName, data.header)
        compare(p.field.text, "0.12")
    }

    function test_blankSigFigs() {
        var p = ParamTest.page(window, "blankValue")
        compare(p.sigFigs(0, 6), 0)
        compare(p.sigFigs(-2, 6), 0)
        compare(p.sigFigs(0.12, 6), "0.120000")
        compare(p.sigFigs(999.99, 6), 999.99)
    }

    // The field drops letters, restores its last value when left empty.
    function test_field() {
        var p = ParamTest.page(window, "sampleMolecularWeightValue")
        ParamTest.open(this, window, window.methodStack, p, -2, "sampleMolecularWeightValue", "42")
        p.field.text = "7.5a"
        compare(p.field.text, "7.5")
        p.field.text = "1x2y3"
        compare(p.field.text, "123")
        p.field.focus = true
        compare(p.field.text, "")
        p.field.focus = false
        compare(p.field.text, "42")
        p.field.focus = true
        p.field.text = "7"
        p.field.focus = false
        p.field.focus = true
        p.field.focus = false
        compare(p.field.text, "7")
    }
}
