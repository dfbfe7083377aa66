import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest
import "ElectrodePages.js" as ElectrodePages

// The direct measurement setup page on the real main window: the three row layouts and the
// read-mode defaults, the sample identifier rows, the option page, and "Save".
TestCase {
    name: "DirectMeasure"
    property var window: null
    property var p: null
    property var page: null

    readonly property string prefix: "Auto-Incremental Prefix"

    function initTestCase() {
        setup.isDataUpdated = true
        window = PageTest.createMainWindow(this)
        p = ElectrodePages.pages(window)
        for (var k in p)
            verify(p[k], k)
        page = p.directMeasure
    }

    function cleanupTestCase() {
        window.destroy()
    }

    // The committed settings, then the page opened from the reading screen.
    function open(settings) {
        p.sideBar.switchToHome(false)
        p.sideBar.switchToMeasure(false)
        var defaults = { readMode: "pH", sampleId: "None", sampleIDAutoInc: "", sampleIDManual: "", sampleIdValue: "",
                         resolution: 0.01, bufferGroup: "DIN", stirSpeed: "Fast", significantDigits: 3,
                         directMeasurementUnit: "mg/L", iseType: "Fluoride (F-)", sensorName: "Sensor A" }
        for (var k in defaults)
            measurement[k] = settings && settings[k] !== undefined ? settings[k] : defaults[k]
        p.reading.setupButton.clicked()
        compare(p.measureStack.currentItem, page)
    }

    function row(title) {
        var r = ElectrodePages.row(page.titrationSetupMenu, page.titrationSetupModel, "measureRow", title)
        verify(r !== null, "row " + title)
        return r
    }

    function field(title, role) {
        var m = page.titrationSetupModel
        var i = PageTest.titles(m).indexOf(title)
        verify(i !== -1, "row " + title)
        return m.get(i)[role]
    }

    function checkSources() {
        var titles = PageTest.titles(page.titrationSetupModel)
        var sources = page.dropdownDatasource
        compare(sources.length, titles.length, "one entry per row")
        var expected = { "Read Mode": page.readModeModel, "Electrode Name": p.namePage, "Resolution": page.resolutionModel,
                         "Buffer Group": page.bufferGroupModel, "Stir Speed": page.stirSpeedModel,
                         "Sample ID": page.sampleIdModel, "ISE Type": page.iseTypeModel,
                         "Significant Digits": page.significantDigitsModel,
                         "Direct Measure Units": page.directMeasureUnitsModel, "Auto-Incremental Prefix": p.titrationSetup25 }
        for (var i = 0; i < titles.length; ++i)
            verify(sources[i] === expected[titles[i]], "entry of " + titles[i])
    }

    readonly property var layouts: ({
        "pH": "Read Mode,Electrode Name,Resolution,Buffer Group,Stir Speed,Sample ID",
        "Redox": "Read Mode,Electrode Name,Stir Speed,Sample ID",
        "ISE": "Read Mode,ISE Type,Electrode Name,Significant Digits,Direct Measure Units,Stir Speed,Sample ID"
    })

    function test_layoutsAndDefaults_data() {
        var modes = ["pH", "Redox", "ISE"]
        var data = []
        for (var i = 0; i < 3; ++i)
            for (var j = 0; j < 3; ++j)
                data.push({ tag: modes[i] + " to " + modes[j], from: modes[i], to: modes[j], toIndex: j })
        return data
    }

    function test_layoutsAndDefaults(data) {
        open({ readMode: data.from })
        compare(PageTest.titles(page.titrationSetupModel).join(","), layouts[data.from])
        checkSources()
        dm.qmlStirSpeed = 5
        row("Read Mode").itemSelected(data.toIndex, data.to)
        compare(PageTest.titles(page.titrationSetupModel).join(","), layouts[data.to])
        checkSources()
        compare(page.typeIndex, data.toIndex)
        var t = measurementTemp
        compare(t.readMode, data.to)
        compare(t.directMeasurementUnit, { "pH": "pH", "Redox": "RmV", "ISE": "ppm" }[data.to])
        compare(t.iseType, data.to === "ISE" ? "Ammonia (NH3)" : "")
        compare(t.sensorName, "")
        compare(t.stirSpeed, "Medium")
        compare(t.sampleId, "None")
        compare(t.sampleIdValue + t.sampleIDAutoInc + t.sampleIDManual, "")
        compare(dm.qmlStirSpeed, 3)
        compare(field("Read Mode", "loadIndex"), data.toIndex)
        compare(field("Stir Speed", "loadIndex"), 2)
        compare(field("Sample ID", "loadIndex"), 0)
        if (data.to === "pH") {
            compare(t.resolution.toFixed(3), "0.001")
            compare(t.bufferGroup, "USA")
            compare(field("Resolution", "loadIndex"), 2)
            compare(field("Buffer Group", "loadIndex"), 0)
        } else {
            compare(t.bufferGroup, "DIN", "not a pH default")
        }
        if (data.to === "ISE") {
            compare(t.significantDigits, 4)
            compare(field("Significant Digits", "loadIndex"), 3)
        }
        if (data.to === "ISE") {
            // The rows show what "Save" would commit: the defaults, not the values before them.
            compare(field("ISE Type", "loadIndex"), 0, "Ammonia (NH3)")
            compare(field("Direct Measure Units", "loadIndex"), 0, "ppm")
        }
        // Committed settings are untouched until "Save".
        compare(measurement.readMode, data.from)
    }

    function test_storedValues_data() {
        return [
            { tag: "resolution 0.1", settings: { resolution: 0.1 }, title: "Resolution", index: 0 },
            { tag: "resolution 0.01", settings: { resolution: 0.01 }, title: "Resolution", index: 1 },
            { tag: "resolution 0.001", settings: { resolution: 0.001 }, title: "Resolution", index: 2 },
            { tag: "resolution 1 matches nothing", settings: { resolution: 1 }, title: "Resolution", index: -1 },
            { tag: "unknown stir speed", settings: { stirSpeed: "Turbo" }, title: "Stir Speed", index: -1 },
            { tag: "unknown buffer group", settings: { bufferGroup: "NIST" }, title: "Buffer Group", index: -1 },
            { tag: "unknown read mode gives pH", settings: { readMode: "Conductivity" }, title: "Resolution", index: 1 },
            { tag: "empty read mode gives pH", settings: { readMode: "" }, title: "Buffer Group", index: 1 },
            { tag: "ISE digits", settings: { readMode: "ISE", significantDigits: 2 }, title: "Significant Digits", index: 1 }
        ]
    }

    function test_storedValues(data) {
        open(data.settings)
        compare(field(data.title, "loadIndex"), data.index)
        compare(field("Electrode Name", "selector"), "Sensor A")
        if (data.settings.readMode === undefined || data.settings.readMode !== "ISE")
            compare(PageTest.titles(page.titrationSetupModel).join(","), layouts["pH"])
        var readMode = ["pH", "Redox", "ISE"].indexOf(data.settings.readMode === undefined ? "pH" : data.settings.readMode)
        compare(field("Read Mode", "loadIndex"), readMode)
    }

    function test_rowChoices() {
        open({ readMode: "ISE" })
        row("Significant Digits").itemSelected(0, "1")
        compare(measurementTemp.significantDigits, 1)
        compare(field("Significant Digits", "loadIndex"), 0)
        var speeds = [[0, 1], [4, 5], [5, 0]]
        for (var i = 0; i < speeds.length; ++i) {
            page.setMultipleOptions(speeds[i][0], "Stir Speed")
            compare(dm.qmlStirSpeed, speeds[i][1])
            compare(field("Stir Speed", "loadIndex"), speeds[i][0])
        }
        row("Direct Measure Units").multipleOptionsSelected()
        compare(p.measureStack.currentItem, p.optionPage)
        compare(p.optionPage.originPage, "directMeasure")
        p.optionPage.saveButtonPressed(3, "Direct Measure Units")
        compare(p.measureStack.currentItem, page)
        compare(measurementTemp.directMeasurementUnit, "%")
        compare(field("Direct Measure Units", "loadIndex"), 3)
        var before = PageTest.rows(page.titrationSetupModel, ["title", "loadIndex"])
        page.setMultipleOptions(1, "Buffer Group")
        compare(PageTest.rows(page.titrationSetupModel, ["title", "loadIndex"]), before, "other titles change nothing")
    }

    function test_sampleIdentifiers() {
        open({ readMode: "Redox", sampleIDAutoInc: "AB_007" })
        row("Sample ID").itemSelected(1, "Auto-Incremental")
        var titles = PageTest.titles(page.titrationSetupModel)
        compare(titles[titles.length - 1], prefix)
        compare(titles[titles.length - 2], "Sample ID")
        checkSources()
        compare(field(prefix, "selector"), "AB_007")
        compare(page.sIdMan, false)
        compare(p.titrationSetup25.isManual, false)

        p.reading.isAutoIncremented = true
        row(prefix).touch()
        compare(p.measureStack.currentItem, p.titrationSetup25, "the prefix row opens the identifier page")
        compare(p.titrationSetup25.sampleId, "AB")
        compare(p.titrationSetup25.textInputLastValue, "AB")
        compare(p.reading.isAutoIncremented, false)
        p.measureStack.pop()

        measurementTemp.sampleIDAutoInc = "PLAIN"
        row(prefix).buttonPressed()
        compare(p.titrationSetup25.sampleId, "PLAIN")

        row("Sample ID").itemSelected(2, "Manual")
        compare(PageTest.titles(page.titrationSetupModel).indexOf(prefix), -1)
        compare(measurement.sampleId, "Manual", "at once, before Save")
        compare(page.sIdMan, true)
        compare(p.titrationSetup25.isManual, true)
        checkSources()

        row("Sample ID").itemSelected(0, "None")
        compare(measurementTemp.sampleId, "None")
        compare(page.sIdMan, false)
    }

    // A visit left without "Save", then an opening that switches the layout while the committed
    // mode stays automatic: the prefix row keeps its entry and still opens the identifier page.
    function test_prefixRowKeepsItsEntryAcrossLayouts() {
        open({ readMode: "pH", sampleId: "Auto-Incremental", sampleIDAutoInc: "S_001" })
        compare(PageTest.titles(page.titrationSetupModel).indexOf(prefix), 6)
        checkSources()
        row("Read Mode").itemSelected(2, "ISE")
        row("Sample ID").itemSelected(1, "Auto-Incremental")
        checkSources()
        p.measureStack.pop()                    // the side bar's back: nothing committed
        compare(measurement.readMode, "pH")
        p.reading.setupButton.clicked()
        compare(PageTest.titles(page.titrationSetupModel).join(","), layouts["pH"] + "," + prefix)
        checkSources()
        row(prefix).touch()
        compare(p.measureStack.currentItem, p.titrationSetup25)
        p.measureStack.pop()
    }

    function test_save_data() {
        return [
            { tag: "automatic", mode: "Auto-Incremental", value: "Q_004", auto: "Q_004", manual: "" },
            { tag: "manual", mode: "Manual", value: "typed 1", auto: "", manual: "typed 1" },
            { tag: "none", mode: "None", value: "", auto: "", manual: "" }
        ]
    }

    function test_save(data) {
        open({ readMode: "Redox" })
        measurementTemp.sampleId = data.mode
        measurementTemp.sampleIDAutoInc = "Q_004"
        measurementTemp.sampleIDManual = "typed 1"
        measurementTemp.sensorName = "ORP"
        page.saveButton.clicked()
        compare(p.measureStack.currentItem, p.reading)
        compare(measurement.readMode, "Redox")
        compare(measurement.sensorName, "ORP")
        compare(measurement.sampleId, data.mode)
        compare(measurement.sampleIdValue, data.value)
        compare(measurement.sampleIDAutoInc, data.auto)
        compare(measurement.sampleIDManual, data.manual)
        // Stored: the next load from the database brings the settings back.
        measurement.readMode = "pH"
        dm.getMeasureFromDB()
        compare(measurement.readMode, "Redox")
        compare(measurement.sampleIdValue, data.value)
    }
}
