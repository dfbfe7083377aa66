import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest
import "ElectrodePages.js" as ElectrodePages

// The electrode setup page in its two forms (step 1 of a new titration, and the process page of
// the electrode calibration stack) on the real main window and back end: the rows follow the
// electrode type, a change of type resets the setups, and the action button leads on.
TestCase {
    name: "ElectrodeSetup"
    property var window: null
    property var p: null
    property var step: null
    property var process: null
    property var only: null
    property var calibrationStack: null

    function initTestCase() {
        setup.isDataUpdated = true
        window = PageTest.createMainWindow(this)
        p = ElectrodePages.pages(window)
        for (var k in p)
            verify(p[k], k)
        step = p.step
        process = p.process
        only = p.only
        calibrationStack = p.calibrationStack
    }

    function cleanupTestCase() {
        window.destroy()
    }

    function init() {
        while (p.titrationStack.depth > 1)
            p.titrationStack.pop()
        window.currentStack = p.titrationStack
        window.processIndex = -1
    }

    // The delegate of the row titled `title`, scrolled into view.
    function row(page, title) {
        var found = ElectrodePages.row(page.electrodeSetupMenu, page.electrodeSetupModel, "electrodeRow", title)
        verify(found !== null, "row " + title)
        return found
    }

    function loadType(page, type) {
        electrode.electrodeType = type
        electrode.resetElectrodeValues()
        page.loadModelData()
    }

    // Every row has its entry, and the entries are those of the layout.
    function checkSources(page, titles) {
        var sources = page.dropdownDatasource
        compare(sources.length, titles.length, "one entry per row")
        var expected = { "Electrode Type": page.electrodeTypeModel, "Electrode Name": p.namePage,
                         "Resolution": page.resolutionModel, "Buffer Group": page.bufferGroupModel,
                         "ISE Type": page.iseTypeModel }
        for (var i = 0; i < titles.length; ++i)
            verify(sources[i] === expected[titles[i]], "entry of " + titles[i])
    }

    function test_typeSwitch_data() {
        var cases = [
            { from: "Redox", to: "pH", rows: "Electrode Type,Electrode Name,Resolution,Buffer Group" },
            { from: "pH", to: "Redox", rows: "Electrode Type,Electrode Name" },
            { from: "pH", to: "ISE-Titration", rows: "Electrode Type,ISE Type,Electrode Name" },
            { from: "pH", to: "ISE-MKA", rows: "Electrode Type,ISE Type,Electrode Name" },
            { from: "Redox", to: "ISE-MKA", rows: "Electrode Type,ISE Type,Electrode Name" },
            { from: "ISE-Titration", to: "pH", rows: "Electrode Type,Electrode Name,Resolution,Buffer Group" },
            { from: "ISE-MKA", to: "Redox", rows: "Electrode Type,Electrode Name" },
            { from: "ISE-Titration", to: "ISE-MKA", rows: "Electrode Type,ISE Type,Electrode Name" },
            { from: "ISE-MKA", to: "ISE-Titration", rows: "Electrode Type,ISE Type,Electrode Name" },
            { from: "pH", to: "pH", rows: "Electrode Type,Electrode Name,Resolution,Buffer Group" }
        ]
        var data = []
        for (var i = 0; i < cases.length; ++i) {
            for (var v = 0; v < 2; ++v) {
                var c = cases[i]
                data.push({ tag: (v === 0 ? "step " : "process ") + c.from + " to " + c.to,
                            from: c.from, to: c.to, rows: c.rows, processVariant: v === 1 })
            }
        }
        return data
    }

    function test_typeSwitch(data) {
        var page = data.processVariant ? process : step
        loadType(page, data.from)
        electrode.electrodeName = "Probe 7"
        electrode.iseType = "Fluoride (F-)"
        electrode.resolution = 0.1
        page.loadModelData()
        titrant.titrantName = "HCl"
        electrode.isElectrodeChanged = false
        var types = ["pH", "Redox", "ISE-Titration", "ISE-MKA"]
        row(page, "Electrode Type").itemSelected(types.indexOf(data.to), data.to)

        var titles = PageTest.titles(page.electrodeSetupModel)
        compare(titles.join(","), data.rows)
        checkSources(page, titles)
        compare(page.typeIndex, types.indexOf(data.to))
        compare(window.processIndex, data.processVariant ? 2 : -2)
        compare(electrode.electrodeType, data.to)
        compare(p.titration05.electrodeType, data.to)
        compare(p.titrationSetup08.hasInfo, data.to !== "ISE-MKA")
        compare(electrode.isElectrodeChanged, data.processVariant)
        var model = page.electrodeSetupModel
        var at = function (title) { return model.get(titles.indexOf(title)) }
        compare(at("Electrode Type").loadIndex, types.indexOf(data.to))
        if (data.from === data.to) {
            compare(electrode.electrodeName, "Probe 7", "the same type resets nothing")
            compare(titrant.titrantName, "HCl")
            return
        }
        compare(electrode.electrodeName, "")
        compare(at("Electrode Name").selector, "")
        compare(titrant.endPoint_Unit, data.to === "pH" ? "pH" : "mV")
        compare(titration.displayUnits, data.to === "pH" ? "pH" : "mV")
        if (data.to === "pH") {
            compare(at("Resolution").loadIndex, 2, "0.001 after the reset")
            compare(at("Buffer Group").loadIndex, 0, "USA after the reset")
        } else if (data.to !== "Redox") {
            compare(at("ISE Type").loadIndex, 0, "Ammonia (NH3) after the reset")
        }
    }

    function test_storedResolution_data() {
        return [
            { tag: "step 0.1", value: 0.1, processVariant: false, index: 0 },
            { tag: "step 0.01", value: 0.01, processVariant: false, index: 1 },
            { tag: "step 0.001", value: 0.001, processVariant: false, index: 2 },
            { tag: "step 0.5 matches nothing", value: 0.5, processVariant: false, index: -1 },
            { tag: "process 0.01", value: 0.01, processVariant: true, index: 1 },
            { tag: "process 0.5 reads 0.001", value: 0.5, processVariant: true, index: 2 }
        ]
    }

    function test_storedResolution(data) {
        var page = data.processVariant ? process : step
        electrode.electrodeType = "pH"
        electrode.resolution = data.value
        electrode.bufferGroup = "DIN"
        electrode.electrodeName = "Glass"
        page.loadModelData()
        var model = page.electrodeSetupModel
        var titles = PageTest.titles(model)
        compare(model.get(titles.indexOf("Resolution")).loadIndex, data.index)
        compare(model.get(titles.indexOf("Buffer Group")).loadIndex, 1)
        compare(model.get(titles.indexOf("Electrode Name")).selector, "Glass")
        compare(row(page, "Electrode Name").detailText, "Glass")
    }

    function test_resolutionAndBufferChoices() {
        loadType(process, "pH")
        electrode.isElectrodeChanged = false
        row(process, "Resolution").itemSelected(1, "0.01")
        compare(electrode.resolution.toFixed(3), "0.010")
        row(process, "Buffer Group").itemSelected(1, "DIN")
        compare(electrode.bufferGroup, "DIN")
        compare(electrode.isElectrodeChanged, true)
    }

    // The ISE type list goes through the shared option page, its answer back to the asking page.
    function test_iseTypeThroughTheOptionPage_data() {
        return [
            { tag: "step", processVariant: false, origin: "electrode" },
            { tag: "process", processVariant: true, origin: "electrodeDynamic" }
        ]
    }

    function test_iseTypeThroughTheOptionPage(data) {
        var page = data.processVariant ? process : step
        if (data.processVariant) {
            p.dynamicLoader.loadElectrodeCalibrationWithSetup()
            compare(calibrationStack.currentItem, process)
        }
        loadType(page, "ISE-Titration")
        var depth = window.currentStack.depth
        row(page, "ISE Type").multipleOptionsSelected()
        compare(p.optionPage.originPage, data.origin)
        compare(window.currentStack.currentItem, p.optionPage)
        p.optionPage.saveButtonPressed(5, "ISE Type")
        compare(window.currentStack.depth, depth)
        compare(electrode.iseType, "Carbon Dioxide (CO2)")
        var model = page.electrodeSetupModel
        compare(model.get(PageTest.titles(model).indexOf("ISE Type")).loadIndex, 5)
    }

    function test_nameRowPreparesTheNamePage() {
        loadType(step, "Redox")
        electrode.electrodeName = "Pt Ring"
        var namePage = p.namePage
        namePage.errorMessageVisibility.visible = true
        namePage.electrodename = "other"
        p.titrationStack.push(step)
        row(step, "Electrode Name").buttonPressed()
        compare(window.processIndex, -2)
        compare(namePage.electrodename, "Pt Ring")
        compare(namePage.textInputLastValue, "Pt Ring")
        compare(namePage.errorMessage.visible, false)
    }

    function test_nextStep_data() {
        return [
            { tag: "pH", type: "pH", titrantName: "NaOH", next: "titration05", name: "NaOH" },
            { tag: "ISE-Titration", type: "ISE-Titration", titrantName: "NaOH", next: "titration05", name: "NaOH" },
            { tag: "ISE-MKA turns NaOH", type: "ISE-MKA", titrantName: "NaOH", next: "titrantSetupMka", name: "Ammonia (NH3)" },
            { tag: "ISE-MKA keeps another", type: "ISE-MKA", titrantName: "Nitrate (NO3-)", next: "titrantSetupMka", name: "Nitrate (NO3-)" }
        ]
    }

    function test_nextStep(data) {
        p.titrationStack.push(step)
        loadType(step, data.type)
        titrant.titrantName = data.titrantName
        compare(step.nextStepButton.text, "Next: Setup Titrant")
        step.nextStepButton.clicked()
        compare(p.titrationStack.currentItem, p[data.next])
        compare(titrant.titrantName, data.name)
        compare(step.electrodeSetupModel.get(0).isDropdown, true)
    }

    function test_saveOnTheMethodStack() {
        p.sideBar.switchToMethods(false)
        compare(window.currentStack, window.methodStack)
        method.methodName = "Chloride ISE"
        electrode.electrodeType = "pH"
        p.dynamicLoader.loadElectrodeSetup()
        compare(window.methodStack.currentItem, calibrationStack)
        compare(calibrationStack.currentItem, only)
        compare(only.nextStepButton.text, "Save")
        compare(only.currentElectrodeType, "pH")
        testDriver.clearDebugLines()
        row(only, "Electrode Type").itemSelected(3, "ISE-MKA")
        only.nextStepButton.clicked()
        verify(testDriver.logged("Titration09.loadModel Method Updated Chloride ISE - has been saved with your new settings. "),
               testDriver.debugLines().join("\n"))
        compare(titrant.titrantName, "Ammonia (NH3)")
        compare(window.processIndex, -1)
        verify(window.methodStack.currentItem !== calibrationStack)
        p.sideBar.switchToHome(false)
    }

    function test_calibrateFromHome() {
        p.sideBar.switchToHome(false)
        dm.reInitializeMethodModel(setup.currentMethodId)
        var titrantUpdated = titrant.mupdatedAt
        titrant.titrantName = "Cerium(IV)"
        titration.sampleAmountValue = 12.5
        wait(1100)                              // a new update time would differ from the stored one
        electrode.electrodeType = "Redox"
        electrode.electrodeName = "ORP 2"
        p.dynamicLoader.loadElectrodeCalibrationWithSetup()
        compare(calibrationStack.currentItem, process)
        compare(process.nextStepButton.text, "Calibrate Electrode")
        compare(process.electrodeSetupModel.count, 2)
        testDriver.clearDebugLines()
        process.nextStepButton.clicked()
        compare(dm.deviceMode, "Calibration")
        var lines = testDriver.debugLines()
        var modeSet = ElectrodePages.lineIndex(lines, "DeviceMode set to", "Calibration")
        verify(modeSet !== -1, lines.join("\n"))
        verify(lines.indexOf("Calibration Started") > modeSet, "the calibration starts after the mode is set")
        compare(method.calibratedElectrodeName, "ORP 2")
        compare(dm.isCalibrationFromMeasurement, false)
        compare(calibrationStack.skipSetup, true)
        compare(p.successPopup.fromHomeCalibrationButton, true)
        verify(process.dbTimer.running)
        tryCompare(process.dbTimer, "running", false, 20000)
        // Stored: the method's setups read back from the database hold the values, and the
        // titrant row keeps its update time.
        titrant.titrantName = "NaOH"
        titration.sampleAmountValue = 1
        dm.reInitializeMethodModel(setup.currentMethodId)
        compare(titrant.titrantName, "Cerium(IV)")
        compare(titration.sampleAmountValue, 12.5)
        compare(electrode.electrodeName, "ORP 2")
        compare(titrant.mupdatedAt.getTime(), titrantUpdated.getTime())
        tc.qmlStopMeasure()
        p.sideBar.switchToHome(false)
    }
}
