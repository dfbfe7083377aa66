import QtQuick 2.9
import QtTest 1.2
import "../../qml/common/PageTest.js" as PageTest

// Release 3.0.0 in its main window on the real back end: the schema without serving sizes and
// no serving-size page or row, the density a weighed known-addition sample needs, the log lists
// shown whole, and the older method list.
TestCase {
    id: testCase
    name: "Pages300"
    property var window: null
    property var mka: null
    property var titrationStack: null
    property var library: null

    function initTestCase() {
        setup.isDataUpdated = true   // past the first-run wizard
        window = PageTest.createMainWindow(this)
        testDriver.connectMainWindow(window)
        mka = PageTest.find(window, "MKA-Setup Titration", function (o) { return o.dynamic === false })
        titrationStack = PageTest.find(window, "titrationStack")
        library = PageTest.find(window, "Methods", function (o) { return o.populateModel !== undefined })
        verify(mka && titrationStack && library)
    }

    function cleanupTestCase() {
        window.destroy()
    }

    function column(rows, key) {
        return rows.map(function (r) { return r[key] })
    }

    function test_schemaWithoutServingSize() {
        compare(column(testDriver.sqlRows("SELECT dbVersion FROM systemInfo ORDER BY id DESC LIMIT 1"), "dbVersion"), ["1.6"])
        var names = column(testDriver.sqlRows("PRAGMA table_info(titrationSetupTable)"), "name")
        verify(names.indexOf("sampleDensity") >= 0, names.join(","))
        compare(names.indexOf("servingSize"), -1)
        compare(names.indexOf("servingUnit"), -1)
        compare(titration.servingSize, undefined)
        compare(titration.servingUnit, undefined)
        compare(typeof dm.startLogFetch, "undefined")
        compare(typeof dm.getTitrationLogListFromDb, "function")
    }

    function test_noServingSizePage() {
        compare(PageTest.find(window, "Serving Size"), null)
        compare(PageTest.findAll(window, null, function (o) { return o.targetProperty === "servingSize" }).length, 0)
    }

    // The known-addition menu of a stored method, loaded with the given values.
    function loadMka(values) {
        electrode.electrodeType = "ISE-MKA"
        var base = { resultUnits: "M", sampleAmount: "Fixed Volume", sampleAmountValue: 10, fixedSampleVolumeValue: 10,
            fixedSampleWeightValue: 1, sampleMolecularWeight: 1, sampleDensity: 1, servingNo: 1, totalSolutionVolume: 1,
            maxTotalTitrantVolume: 20, blankRequired: "No", blankRequiredValue: 0, sampleID: "None", sampleIDValue: "",
            mkaProcessControl: "Routine", stirSpeed: "Medium", mkaProcessControlPrecision: 2, preStirDuration: 10 }
        for (var key in base)
            titration[key] = base[key]
        for (var k in values)
            titration[k] = values[k]
        window.hidePopup()
        titrationStack.pop(null)
        window.currentStack = titrationStack
        titrationStack.push(mka)
        mka.loadModelData()
        mka.loadModelData()
        return PageTest.titles(mka.titrationSetupModel)
    }

    function test_mkaMenuWithoutServingSize_data() {
        return [
            { tag: "per serving", unit: "mg/serving", kind: "Serving No." },
            { tag: "per serving, weighed", unit: "mg/serving", kind: "Fixed Weight" },
            { tag: "mg", unit: "mg", kind: "Fixed Volume" },
            { tag: "molar", unit: "M", kind: "Fixed Volume" }
        ]
    }

    function test_mkaMenuWithoutServingSize(data) {
        var titles = loadMka({ resultUnits: data.unit, sampleAmount: data.kind })
        verify(titles.indexOf("Result Units") >= 0, titles.join(","))
        compare(titles.indexOf("Serving Size"), -1, titles.join(","))
    }

    // The result divides a weighed sample by its density whatever the unit: the row is there
    // and a density of 0 is refused like a missing sample amount.
    function test_weighedSampleNeedsItsDensity_data() {
        return [
            { tag: "per volume", unit: "mg/L", kind: "Fixed Weight", row: true, density: 0, refused: true },
            { tag: "per weight", unit: "mg/g", kind: "Fixed Weight", row: true, density: 0, refused: true },
            { tag: "per weight, density set", unit: "mg/g", kind: "Fixed Weight", row: true, density: 1.2, refused: false },
            { tag: "volume, per weight", unit: "mg/g", kind: "Fixed Volume", row: false, density: 0, refused: false }
        ]
    }

    function test_weighedSampleNeedsItsDensity(data) {
        var titles = loadMka({ resultUnits: data.unit, sampleAmount: data.kind, sampleDensity: data.density,
                               sampleMolecularWeight: 50 })
        compare(titles.indexOf("Sample Density") >= 0, data.row, titles.join(","))
        compare(mka.missingValueMessage(), data.refused ? " Sample Density value can't be blank!" : "")
    }

    function test_logListsShownWhole() {
        testDriver.sqlExec("DELETE FROM measurementLogTable")
        for (var i = 0; i < 200; ++i)
            verify(testDriver.sqlExec("INSERT INTO measurementLogTable (logCreatedAt) VALUES ('2026-12-01T08:"
                                      + ("0" + Math.floor(i / 60)).slice(-2) + ":" + ("0" + (i % 60)).slice(-2) + "')"))
        var log = PageTest.find(window, "Direct Measure Log", function (o) { return o.logModel !== undefined })
        verify(log !== null)
        var sideBar = PageTest.find(window, "sideBar")
        sideBar.switchToSection(2)
        compare(dm.measures.length, 200)
        compare(log.logModel.count, 200)
        compare(log.logModel.get(0).control, dm.measures[0])
        // Announced again without a change: the rows stay.
        var first = log.logModel.get(0).control
        dm.getMeasurementLogListFromDb()
        compare(log.logModel.count, 200)
        verify(log.logModel.get(0).control !== first, "a new list, new rows")
        sideBar.switchToSection(1)
    }

    function test_methodList() {
        var names = ["One", "Two", "Three", "Four", "Five"]
        dm.getMethodsFromDB()
        for (var d = dm.methods.length - 1; d >= 0; --d)
            method.deleteRow(dm.methods[d].id)
        for (var i = 0; i < names.length; ++i) {
            dm.reInitializeMethodModel(99999)
            method.saveMethodValues(names[i], "")
            compare(method.success, 1, "stored " + names[i])
        }
        dm.reInitializeMethodModel(99999)
        library.populateModel()
        tryCompare(library.methodListView, "width", 500, 10000)
        tryCompare(library.methodListView, "height", 140, 10000)
        compare(library.scrollBar, undefined)
        compare(PageTest.findAll(library, null, function (o) { return o.flickable === library.methodListView }).length, 0)
        // Showing the page writes nothing of its own.
        testDriver.clearDebugLines()
        library.visible = false
        library.visible = true
        verify(!testDriver.logged("Content Height"), testDriver.debugLines().join("\n"))
    }

    // With a stick, export (and with a printer, print) shows the selection in whatever state it was
    // left.
    function test_exportKeepsThePopupState() {
        var select = PageTest.find(window, "SelectExportMethodsPopup")
        verify(select !== null)
        if (!rm.usbIsReady) {
            verify(testDriver.writeFile("sticks/lab/readme.txt", "stick"))
            PageTest.plugStick(testCase, window, testDriver)
            tryCompare(rm, "usbIsReady", true, 20000)
        }
        window.hidePopup()
        dm.reInitializeMethodModel(99999)
        method.saveMethodValues("Exported", "")
        compare(method.success, 1)
        dm.reInitializeMethodModel(99999)
        library.populateModel()
        verify(dm.methodCount > 0)
        select.state = "print"
        library.exportMethods()
        // The choice comes once the stick is mounted.
        tryCompare(window, "currentPopup", select, 20000)
        compare(select.state, "print")
        window.hidePopup()
        // Print likewise, with a printer.
        verify(testDriver.openPrinter("dev/ttyPOS"))
        tryCompare(rm, "printerIsReady", true, 20000)
        select.state = "export"
        library.printMethods()
        compare(window.currentPopup, select)
        compare(select.state, "export")
        compare(reportController.isCSV, false)
        window.hidePopup()
        testDriver.closePrinter()
    }

    // A known-addition method whose weighed sample has density 0: the run screen shows the
    // back end's refusal and starts nothing.
    function test_refusedKnownAdditionStart() {
        var screen = PageTest.find(window, "Cycle screen", function (o) { return o.startMkaTitration !== undefined })
        verify(screen !== null)
        loadMka({ resultUnits: "mg/g", sampleAmount: "Fixed Weight", sampleAmountValue: 2, sampleDensity: 0,
                  sampleMolecularWeight: 50 })
        titration.setTitrationSetupValues(electrode.electrodeType)
        dm.deviceMode = "Titration"
        window.hidePopup()
        var before = testDriver.transcript()
        screen.startMkaTitration()
        tryCompare(screen, "titrationRunning", false, 20000)
        var popup = window.currentPopup
        verify(popup !== null)
        tryCompare(popup, "objectName", "TitrationValidationPopUp", 20000)
        compare(popup.text1.text, "The sample density must be above 0 for a weighed sample")
        compare(screen.timerRect.visible, false)
        // Nothing went to the slave: no homing, no stirrer, no dose.
        PageTest.waitForSlavePolls(testCase, testDriver, before.length)
        var sent = testDriver.transcript().slice(before.length)
        verify(!/\b(BHS|BDS|SS[0-9 ]|STS)/.test(sent), sent)
        popup.okButton.clicked()
        dm.deviceMode = ""
    }
}
