import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest

// The run screen's parts: the live curve's scale, the cycle list's rows, the stirrer control,
// the cycle button through five cycles, a user stop and the close control.
TestCase {
    id: testCase
    name: "RunScreen"
    property var window: null
    property var screen: null
    property var list: null

    function initTestCase() {
        setup.isDataUpdated = true
        window = PageTest.createMainWindow(this)
        method.methodName = "Acid"
        electrode.electrodeType = "pH"
        titration.displayUnits = "pH"
        titration.sampleAmount = "Fixed Weight"
        // The titration instance: the one the main window starts for a titration.
        var screens = PageTest.findAll(window, "Cycle screen")
        window.processIndex = 0
        window.showFullscreenOn(screens[0])
        screen = dm.deviceMode === "Titration" ? screens[0] : screens[1]
        PageTest.hideFullscreen(testCase, window)
        list = screen.processListview
    }

    function cleanupTestCase() {
        window.destroy()
    }

    function show() {
        window.showFullscreenOn(screen)
        compare(screen.titrationRunning, true)
    }

    function hide() {
        PageTest.hideFullscreen(testCase, window)
    }

    function test_curveScale_data() {
        return [
            { tag: "pH first point", units: "pH", points: [[0, 7]], xMax: 0.5, yMin: 6.6, yMax: 7.4, y: "7.00", x: "0.000" },
            { tag: "mV first point", units: "mV", points: [[0, -237.2]], xMax: 0.5, yMin: -257.2, yMax: -217.2, y: "-237.2", x: "0.000" },
            { tag: "volume axis grows", units: "pH", points: [[0, 7], [4.566, 8], [4.5, 7.5]], xMax: 5.0226, yMin: 6.6, yMax: 8.4, y: "7.50", x: "4.500" }
        ]
    }

    function test_curveScale(data) {
        titration.displayUnits = data.units
        show()
        for (var i = 0; i < data.points.length; ++i)
            window.newPoint(Qt.point(data.points[i][0], data.points[i][1]))
        compare(screen.splineSeries.count, data.points.length)
        fuzzyCompare(screen.valueAxisX.max, data.xMax, 1e-9)
        fuzzyCompare(screen.valueAxisY.min, data.yMin, 1e-9)
        fuzzyCompare(screen.valueAxisY.max, data.yMax, 1e-9)
        compare(screen.pHValueLabel.text, data.y)
        compare(screen.mLValueLabel.text, data.x)
        hide()
        compare(screen.splineSeries.count, 0)
        compare(screen.xMax, 0.5)
    }

    function test_listRows_data() {
        return [
            { tag: "two end points", blank: false, count: 2, unit: "mg/L", height: 139, label: "Conc. 1", conc: "0.01235 mg/L" },
            { tag: "blank", blank: true, count: 2, unit: "mg/L", height: 88, label: "Blank", conc: "0.01235 mmol" },
            { tag: "factor unit", blank: false, count: 1, unit: "F*Consumption mmol", height: 88, label: "Conc. 1", conc: "0.01235 F*Cons. mmol" },
            { tag: "consumption unit", blank: false, count: 1, unit: "Consumption mmol", height: 88, label: "Conc. 1", conc: "0.01235 Cons. mmol" },
            // in another language, as the result unit's option list says it
            { tag: "consumption unit, Deutsch", language: "Deutsch", blank: false, count: 1, unit: "Consumption mmol", height: 88, label: "Konz. 1", conc: "0.01235 Verbrauch mmol" },
            { tag: "factor unit, 日本語", language: "日本語", blank: false, count: 1, unit: "F*Consumption mmol", height: 88, label: null, conc: "0.01235 F*消費量 mmol" },
            // an end point the run did not find, in words
            { tag: "no end point, Deutsch", language: "Deutsch", blank: false, count: 1, unit: "M", height: 88, label: "Konz. 1",
              conc: "0.01235 M", veqp: 0, volume: "Kein Endpunkt" },
            { tag: "no end point, 日本語", language: "日本語", blank: false, count: 1, unit: "M", height: 88, label: null,
              conc: "0.01235 M", veqp: 0, volume: "終点なし" }
        ]
    }

    function test_listRows(data) {
        ls.updateLanguage(data.language || "English")
        dm.blankTitrationMode = data.blank
        list.clearList()
        list.addCycle({ cycleNo: 1, calCon: 0.012345, calCon2: 0.5, calCon3: 0, veqp: data.veqp === undefined ? 1.2345 : data.veqp,
                        veqp2: 1.2345, veqp3: 0,
                        concUnit: data.unit, endPointsCount: data.count })
        waitForRendering(list)
        var row = PageTest.find(list, "cycleRow")
        compare(row.height, data.height)
        if (data.label !== null)
            compare(row.concLabel, data.label)
        compare(row.conc1, data.conc)
        compare(row.volume1, data.volume || "1.234 mL")
        dm.blankTitrationMode = false
        ls.updateLanguage("English")
    }

    function test_listSelection() {
        list.clearList()
        compare(list.selectedIndex, -1)
        list.clearList()
        compare(list.selectedIndex, -1)
        var cycle = { cycleNo: 1, calCon: 1, calCon2: 0, calCon3: 0, veqp: 1, veqp2: 0, veqp3: 0, concUnit: "M", endPointsCount: 1 }
        list.addCycle(cycle)
        cycle.cycleNo = 2
        list.addCycle(cycle)
        compare(list.selectedIndex, 1)
        compare(list.rowModel.get(0).expanded, false)
        list.expandCellAtIndex(0)           // selects only
        compare(list.rowModel.get(0).expanded, false)
        list.expandCellAtIndex(0)           // then toggles
        compare(list.rowModel.get(0).expanded, true)
        list.addMkaCycle(0.5, -58, 3)       // not a known-addition method: nothing added
        compare(list.rowModel.count, 2)
        compare(list.rowModel.get(0).expanded, false)
    }

    function test_stirrer_data() {
        return [
            { tag: "speed 1", index: 0, name: "Very Slow" },
            { tag: "speed 5", index: 4, name: "Very Fast" }
        ]
    }

    function test_stirrer(data) {
        var stir = screen.stirComponent
        dm.deviceMode = "Titration"
        stir.switchState()
        compare(stir.state, "popup")
        var before = dm.qmlStirrerState
        stir.stirAction()                   // only closes the list
        compare(stir.state, "")
        compare(dm.qmlStirrerState, before)
        stir.switchState()
        stir.speedSelectedFromList(data.index)
        compare(stir.state, "")
        compare(dm.qmlStirSpeed, data.index + 1)
        compare(titration.stirSpeed, data.name)
        compare(screen.updateSetupStirSpeed(0), "No Stirring")
    }

    // Cycle 1 stopped: the same cycle is offered again; five accepted cycles leave only
    // "Complete".
    function test_cycleButton() {
        show()
        screen.titrationButton.clicked()            // stop
        compare(screen.titrationRunning, false)
        compare(screen.titrationButton.text, "Run 1st Cycle")
        compare(screen.completeButton.visible, false)
        compare(screen.header3Text, "Cycle No. 1 | STOPPED")
        window.hidePopup()
        var names = ["Run 2nd Cycle", "Run 3rd Cycle", "Run 4th Cycle", "Run 5th Cycle", "Run "]
        for (var n = 2; n <= 6; ++n) {
            screen.cycleIndex = n
            screen.updateCycleButtonText()
            compare(screen.titrationButton.text, names[n - 2])
            verify(screen.completeButton.visible)
        }
        compare(screen.titrationButton.visible, false)
        hide()
    }
}
