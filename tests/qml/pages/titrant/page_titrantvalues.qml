import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest
import "TitrantTest.js" as TitrantTest

// The titrant value pages in the real main window: each page accepts what its check allows and
// stores it in the titrant, refuses the rest with its own message (staying open, storing
// nothing, marking nothing), and returns to the page that opened it.
TestCase {
    name: "TitrantValuePages"
    property var window: null
    property var titrationStack: null
    property var menu: null
    property var mkaMenu: null

    QtObject {
        id: processSpy
        property int loads: 0
        function loadModel() { loads += 1 }
        function popToSetup() { }
    }

    function initTestCase() {
        window = PageTest.createMainWindow(this)
        titrationStack = PageTest.find(window, "titrationStack")
        menu = PageTest.find(window, "Setup Titrant", function (o) { return o.multipleOptionsOrigin === "phTitrant" })
        mkaMenu = PageTest.find(window, "Setup Titrant", function (o) { return o.multipleOptionsOrigin === "mkaTitrant" })
        verify(titrationStack && menu && mkaMenu)
        titrationStack.visible = true
    }

    function cleanupTestCase() {
        window.destroy()
    }

    function init() {
        titrant.resetTitrantValues("pH")
        electrode.electrodeType = "pH"
        electrode.resolution = 0.01
        window.currentStack = titrationStack
        window.currentDynamicContent = processSpy
        processSpy.loads = 0
        titrationStack.pop(null)
        titrationStack.push(menu)
        window.processIndex = -2
        titrant.isTitrantChanged = false
    }

    function valuePage(name) {
        if (name === "mkaWeight")
            return TitrantTest.findWhere(window, function (o) { return o.titrantMolecularWeightValue !== undefined })
        // The titration parameter pages carry some of the same names ("Pre-stir Duration",
        // "Endpoint Values", ...): the titrant's page is the one whose Save reloads the titrant setup.
        var pages = PageTest.findAll(window, name, function (o) { return o.save !== undefined })
        if (pages.length > 1)
            pages = pages.filter(function (o) { return o.reloadRule === "titrant" })
        compare(pages.length, 1, "one titrant page named " + name)
        return pages[0]
    }

    // Opens `page` over the menu with `text` typed, and taps Save.
    function enterAndSave(page, text) {
        titrationStack.push(page)
        page.field.forceActiveFocus()
        page.fieldText = text
        page.saveButton.clicked()
    }

    function test_values_data() {
        var ps = "Invalid value. Please enter a value between 0 - 10,000."
        var pu = "Invalid value. Please enter a value between 0.01 - 100.00 with maximum 2 decimals."
        var mw = "Invalid value.  Please enter a value between 0.01 - 100,000 with maximum 2 decimals."
        var mx = "Invalid value. Please enter a value between 0 - 100 with maximum 2 decimals."
        var pd = "Invalid value. Please enter a value between 0 - burette size with maximum 2 decimals."
        var rr = "Invalid value. Please enter a value between \n 0.0001 - 100.0 with maximum 4 decimals."
        var sa = "Invalid value. Please enter a value between \n0.00001 - 1000.0 with maximum 5 decimals."
        var kw = "Invalid value. Please enter a value between 0.01 - 100,000 with maximum 2 decimals."
        var kc = "Invalid value. Please enter a value between 0.00001 - 10,000 with maximum 5 decimals."
        var ncM = "Invalid value.  Please enter a value between 0.0001 - 100.0, maximum 4 decimals."
        var ncmM = "Invalid value.  Please enter a value between 0.1 - 100000.0, maximum 4 decimals."
        var c5M = "Invalid value.  Please enter a value between 0.0001 - 100.0, maximum 5 decimals."
        var ph = "Enter a pH value between 0.00 - 14.00"
        var mv = "Enter a mV value between - 2000.0 - +2000.0 mV."
        return [
            { tag: "pre-stir 10000", page: "Pre-stir Duration", text: "10000", prop: "preStirDuration", value: 10000, mark: true },
            { tag: "pre-stir 007", page: "Pre-stir Duration", text: "007", prop: "preStirDuration", value: 7, mark: true },
            { tag: "pre-stir empty", page: "Pre-stir Duration", text: "", prop: "preStirDuration", value: 0, mark: false },
            { tag: "pre-stir 10001", page: "Pre-stir Duration", text: "10001", message: ps },
            { tag: "pre-stir -1", page: "Pre-stir Duration", text: "-1", message: ps },
            { tag: "pre-stir 1.5", page: "Pre-stir Duration", text: "1.5", message: ps },
            { tag: "purity 99.999", page: "Standard Purity", text: "99.999", prop: "standardPurity", value: 100, mark: true },
            { tag: "purity tie", page: "Standard Purity", text: "5.125", prop: "standardPurity", value: 5.13, mark: true },
            { tag: "purity empty", page: "Standard Purity", text: "", prop: "standardPurity", value: 100, mark: false, before: 50 },
            { tag: "purity 0.009", page: "Standard Purity", text: "0.009", message: pu },
            { tag: "purity 100.01", page: "Standard Purity", text: "100.01", message: pu },
            { tag: "std mw 100000", page: "Standard Molecular Weight", text: "100000", prop: "standMolecularWeight", value: 100000, mark: true },
            { tag: "std mw 100000.01", page: "Standard Molecular Weight", text: "100000.01", message: mw },
            { tag: "std mw seven digits", page: "Standard Molecular Weight", text: "1234567", message: mw },
            { tag: "std mw empty", page: "Standard Molecular Weight", text: "", message: mw, prop: "standMolecularWeight", keep: 204.22 },
            { tag: "max 99.99", page: "Max Total Titrant Volume", text: "99.99", prop: "maxTotalVolume", value: 99.99, mark: true },
            { tag: "max 12.345", page: "Max Total Titrant Volume", text: "12.345", prop: "maxTotalVolume", value: 12.35, mark: true },
            { tag: "max 100", page: "Max Total Titrant Volume", text: "100", message: mx },
            { tag: "pre-dose burette", page: "Pre-dose Titrant Volume", text: "10", prop: "preDoseTitrantVolume", value: 10, mark: true, burette: 10 },
            { tag: "pre-dose over", page: "Pre-dose Titrant Volume", text: "10.01", message: pd, burette: 10 },
            { tag: "pre-dose three decimals", page: "Pre-dose Titrant Volume", text: "5.125", message: pd, burette: 10 },
            { tag: "ratio 12.3456", page: "Standardization Reaction Ratio", text: "12.3456", prop: "standReactionRatio", value: 12.346, mark: true },
            { tag: "ratio .5", page: "Standardization Reaction Ratio", text: ".5", prop: "standReactionRatio", value: 0.5, mark: true },
            { tag: "ratio empty keeps", page: "Standardization Reaction Ratio", text: "", prop: "standReactionRatio", value: 2, mark: false, before: 2 },
            { tag: "ratio 0", page: "Standardization Reaction Ratio", text: "0", message: rr },
            { tag: "ratio 1.23456", page: "Standardization Reaction Ratio", text: "1.23456", message: rr },
            { tag: "ratio 1.", page: "Standardization Reaction Ratio", text: "1.", message: rr },
            { tag: "amount weight", page: "Standard Amount", state: "weight", text: "2.34567", prop: "fixedStandAmountWeight", value: 2.3457, unitProp: "standAmount_Unit", unit: "grams", mark: true },
            { tag: "amount volume", page: "Standard Amount", state: "volume", text: "25", prop: "fixedStandAmountVolume", value: 25, unitProp: "standAmount_Unit", unit: "mL", mark: true },
            { tag: "amount empty", page: "Standard Amount", state: "", text: "", prop: "standAmount_Value", value: 0, unitProp: "standAmount_Unit", unit: "grams", mark: false },
            { tag: "amount over", page: "Standard Amount", state: "", text: "1000.00001", message: sa },
            { tag: "nominal .5", page: "Nominal Concentration", unitValue: "M", text: ".5", prop: "nominalConc", value: 0.5, mark: true },
            { tag: "nominal 0.12345", page: "Nominal Concentration", unitValue: "M", text: "0.12345", prop: "nominalConc", value: 0.1235, mark: true },
            { tag: "nominal empty", page: "Nominal Concentration", unitValue: "M", text: "", prop: "nominalConc", value: 1, mark: true },
            { tag: "nominal M 100.5", page: "Nominal Concentration", unitValue: "M", text: "100.5", message: ncM },
            { tag: "nominal M 1.", page: "Nominal Concentration", unitValue: "M", text: "1.", message: ncM },
            { tag: "nominal mM 100000", page: "Nominal Concentration", unitValue: "mM", text: "100000", prop: "nominalConc", value: 100000, mark: true },
            { tag: "nominal mM 0.09", page: "Nominal Concentration", unitValue: "mM", text: "0.09", message: ncmM },
            { tag: "nominal empty unit is M", page: "Nominal Concentration", unitValue: "", text: "1234", message: ncM },
            { tag: "nominal other unit is M", page: "Nominal Concentration", unitValue: "mol", text: "1234", message: ncM },
            { tag: "standard conc", page: "Standard Concentration", unitValue: "M", text: "0.123456", prop: "standConcentration", value: 0.12346, mark: true },
            { tag: "standard conc empty unit", page: "Standard Concentration", unitValue: "", text: "500", message: c5M },
            { tag: "manual conc empty unit", page: "Titrant Concentration_NonMKA", unitValue: "", text: "250", message: c5M },
            { tag: "end point 14", page: "Endpoint Values", text: "14", prop: "endPointsValues", value: 14, mark: true },
            { tag: "end point 14.01", page: "Endpoint Values", text: "14.01", message: ph },
            { tag: "end point lone point", page: "Endpoint Values", text: ".", message: ph, prop: "endPointsValues", keep: 7 },
            { tag: "end point lone minus mV", page: "Endpoint Values", electrode: "Redox", text: "-", message: mv, prop: "endPointsValues", keep: 7 },
            { tag: "end point mV 2000", page: "Endpoint Values", electrode: "Redox", text: "-2000", prop: "endPointsValues", value: -2000, unitProp: "endPoint_Unit", unit: "mV", mark: true },
            { tag: "end point mV 2000.5", page: "Endpoint Values", electrode: "Redox", text: "2000.5", message: mv },
            { tag: "end point empty", page: "Endpoint Values", text: "", prop: "endPointsValues", value: 1, unitProp: "endPoint_Unit", unit: "pH", mark: false },
            { tag: "mka weight 58.443", page: "mkaWeight", text: "58.443", prop: "titrantMolecularWeight", value: 58.44, unitProp: "titrantMolecularWeight_Unit", unit: "g/mol", mark: false },
            { tag: "mka weight .5", page: "mkaWeight", text: ".5", message: kw },
            { tag: "mka weight empty", page: "mkaWeight", text: "", message: kw, prop: "titrantMolecularWeight", keep: 1 },
            { tag: "mka conc 1.1234567", page: "Titrant Concentration", state: "mM", text: "1.1234567", prop: "titrantConcentrationValue", value: 1.12346, mark: false },
            { tag: "mka conc empty keeps", page: "Titrant Concentration", state: "mM", text: "", prop: "titrantConcentrationValue", value: 2.5, before: 2.5, mark: false },
            { tag: "mka conc 0.000001", page: "Titrant Concentration", state: "M", text: "0.000001", message: kc }
        ]
    }

    function test_values(data) {
        var page = valuePage(data.page)
        verify(page !== null, data.page)
        if (data.electrode !== undefined)
            electrode.electrodeType = data.electrode
        if (data.burette !== undefined)
            setup.buretteSize = data.burette
        if (data.state !== undefined)
            page.state = data.state
        if (data.unitValue !== undefined)
            titrant[page.unitProperty] = data.unitValue
        if (data.before !== undefined)
            titrant[data.prop] = data.before
        if (data.page === "mkaWeight" || data.page === "Titrant Concentration") {
            window.processIndex = -1
            titrationStack.push(mkaMenu)
        }
        var depth = titrationStack.depth
        enterAndSave(page, data.text)
        if (data.message !== undefined) {
            compare(titrationStack.currentItem, page, "the page stays")
            compare(page.errorMessageVisibility, true)
            compare(page.errorLabel.text, data.message)
            compare(page.fieldText, data.text, "the refused text stays")
            compare(titrant.isTitrantChanged, false)
            if (data.keep !== undefined)
                compare(titrant[data.prop].toFixed(2), data.keep.toFixed(2), "stored value kept")
            return
        }
        compare(titrationStack.depth, depth, "the page is gone")
        compare(titrant[data.prop].toFixed(5), data.value.toFixed(5))
        if (data.unitProp !== undefined)
            compare(titrant[data.unitProp], data.unit)
        compare(titrant.isTitrantChanged, data.mark, "change mark")
    }

    // Letters never reach the check: they go as they arrive.
    function test_letterFilter() {
        var page = valuePage("Pre-stir Duration")
        titrationStack.push(page)
        page.fieldText = "1a2b"
        compare(page.fieldText, "12")
    }

    function test_endPointThreeDecimals() {
        var page = valuePage("Endpoint Values")
        titrationStack.push(page)
        page.field.forceActiveFocus()
        page.fieldText = "7.123"
        page.field.cursorPosition = 5
        page.field.insert(5, "4")
        compare(page.fieldText, "7.123")
    }

    // The hand-entered concentration in mM: the method gets it in M, the menu shows the unit.
    function test_manualConcentrationInMilliMolar() {
        titrant.concInputMode = "Manual Entry"
        titrant.concInputMode_Unit = "mM"
        menu.loadModelData()
        var page = valuePage("Titrant Concentration_NonMKA")
        menu.rowButtonPressed(menu.indexOfElement("Titrant Concentration"))
        compare(page.unitDropDown.currentIndex, 0, "not yet shown")
        titrationStack.push(page)
        compare(page.unitDropDown.currentIndex, 1)
        page.fieldText = "250"
        page.saveButton.clicked()
        compare(titrant.concInputMode_manualEntry, 250)
        compare(method.titrantConcentration.toFixed(5), "0.25000")
        compare(TitrantTest.row(menu, "Titrant Concentration").selector, "250 mM")
        compare(titrationStack.currentItem, menu)
    }

    // Saved on a page opened from the standardisation step, the process stack reloads.
    function test_processReturn_data() {
        return [
            { tag: "end point", page: "Endpoint Values", text: "6.5" },
            { tag: "pre-stir", page: "Pre-stir Duration", text: "20" },
            { tag: "nominal empty", page: "Nominal Concentration", text: "" }
        ]
    }

    function test_processReturn(data) {
        window.processIndex = 1
        var page = valuePage(data.page)
        enterAndSave(page, data.text)
        compare(processSpy.loads, 1)
        compare(titrationStack.currentItem, menu)
    }

    // The known-addition titration step marks its way back itself: a value page opened from it
    // reloads it even after a process left processIndex at 1.
    function test_knownAdditionStepReturn() {
        titrant.titrantConcentration = "mg/L"
        titrationStack.push(mkaMenu)
        mkaMenu.loadModelData()
        compare(mkaMenu.titrantSetupModel.count, 4)
        window.processIndex = 1
        mkaMenu.rowButtonPressed(mkaMenu.indexOfElement("Titrant Molecular Weight"))
        compare(window.processIndex, -2)
        var page = valuePage("mkaWeight")
        titrationStack.push(page)
        page.fieldText = "58.44"
        page.saveButton.clicked()
        compare(processSpy.loads, 0)
        compare(TitrantTest.row(mkaMenu, "Titrant Molecular Weight").selector, "58.44 g/mol")
        compare(titrationStack.currentItem, mkaMenu)
    }

    function test_knownAdditionRows_data() {
        return [
            { tag: "mg/L", unit: "mg/L", rows: 4, text: "0.1 mg/L" },
            { tag: "M", unit: "M", rows: 3, text: "0.1 M" },
            { tag: "mM", unit: "mM", rows: 3, text: "0.1 mM" },
            { tag: "empty", unit: "", rows: 3, text: "M" }
        ]
    }

    function test_knownAdditionRows(data) {
        titrant.titrantConcentration = data.unit
        titrant.titrantConcentrationValue = 0.1
        titrant.titrantMolecularWeight_Unit = "g/mol"
        mkaMenu.loadModelData()
        mkaMenu.loadModelData()
        compare(mkaMenu.titrantSetupModel.count, data.rows)
        compare(mkaMenu.dropdownDatasource.length, data.rows)
        compare(TitrantTest.row(mkaMenu, "Titrant Concentration").selector, data.text)
        compare(titrant.titrantConcentration, data.unit)
    }

    // The unit word is stored as the untranslated text whatever the label shows.
    function test_amountUnitIsStoredUntranslated() {
        var page = valuePage("Standard Amount")
        page.state = "volume"
        page.unit = "Milliliter"   // as a translated label would read
        enterAndSave(page, "25")
        compare(titrant.standAmount_Unit, "mL")
        compare(titrant.fixedStandAmountVolume, 25)
        page.state = ""
        page.unit = Qt.binding(function () { return page.volumeForm ? "mL" : "grams" })
    }

    // From a row of the standardisation step to its page and back through the process stack.
    function test_roundTripFromTheProcessStep() {
        var process = PageTest.setupVariant(window.pageRegistry.pageNamed("titrantStandardizationProcessStack"), false, false)
        compare([process.multipleOptionsOrigin, process.onlySetup], ["phTitrantDynamic", false])
        titrant.concInputMode = "Standardization"
        titrant.standTechnique = "Preset End Pt."
        titrant.endPointsValues = 4.005
        process.loadModelData()
        var at = process.indexOfElement("Endpoint Values")
        var page = process.dropdownDatasource[at]
        process.rowButtonPressed(at)
        compare(window.processIndex, 1)
        compare(page.endPointValue, "4.01")
        enterAndSave(page, "6.25")
        compare(titrant.endPointsValues, 6.25)
        compare(processSpy.loads, 1)
        compare(titrationStack.currentItem, menu)
    }
}
