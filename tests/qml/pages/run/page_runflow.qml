import QtQuick 2.9
import QtTest 1.2
import "../../common/AcidMethod.js" as AcidMethod
import "../../common/PageTest.js" as PageTest

// A titration against the simulated slave, started from the titration pre-check page: the run
// screen draws its curve and lists each cycle's result; "Complete" after two cycles stores the
// run with a curve picture per cycle and its log entry, opens the summary and closes the screen.
TestCase {
    name: "RunFlow"
    property var window: null
    property var precheck: null
    property var screen: null

    SignalSpy { id: completed; target: tc; signalName: "titrationCompletedSignal" }


    function initTestCase() {
        tryCompare(dm, "mfgSerialNum", "VT2026000417", 20000)
        setup.isDataUpdated = true
        window = PageTest.createMainWindow(this)
        // The start-up code's connections of the controller to the main window (plain
        // connections, served after the data manager's own, as at start-up).
        tc.newPoint.connect(window.newPoint)
        tc.titrationCompletedSignal.connect(window.titrationCompleted)
        precheck = PageTest.find(window, "Titration Pre-Check", function (o) { return o.variant === "screen" })
        verify(precheck !== null)
        AcidMethod.prepare({ method: method, electrode: electrode, titration: titration, titrant: titrant })
        // Stored, as the setup step's save does: the summary reloads the method from its tables.
        verify(titration.setTitrationSetupValues("pH"))
    }

    function cleanupTestCase() {
        window.destroy()
    }

    function runOneCycle(number) {
        completed.clear()
        tryCompare(screen, "titrationRunning", true)
        compare(screen.header3Text, "Cycle No. " + number + " | Acid | RUNNING")
        completed.wait(120000)
        tryCompare(screen, "cycleIndex", number + 1)
        compare(screen.titrationRunning, false)
        compare(screen.header3Text, "Cycle No. " + number + " | Acid | STOPPED")
        verify(screen.splineSeries.count > 5, "curve points " + screen.splineSeries.count)
        verify(screen.pHValueLabel.text !== "")
        var rows = screen.processListview.rowModel
        compare(rows.count, number)
        var row = rows.get(number - 1)
        compare(row.cycleNum, number)
        compare(row.expanded, true)
        verify(Math.abs(row.cycleVeqp - 1.0) <= 0.03, "end point " + row.cycleVeqp)
        verify(Math.abs(row.cycleCalCon - 0.01) <= 0.0003, "result " + row.cycleCalCon)
        verify(screen.completeButton.visible)
    }

    function test_1_twoCyclesFromThePreCheck() {
        window.currentStack.push(precheck)
        precheck.changeHeaderButtonText()
        compare(precheck.runTitrationButton.text, "Start Titration")
        precheck.runTitrationButton.clicked()
        compare(window.processIndex, 0)
        screen = window.currentFullscreen
        verify(screen !== null && screen.visible)
        compare(dm.deviceMode, "Titration")
        compare(runtitration.titrationType, "Titration")
        runOneCycle(1)
        compare(screen.titrationButton.text, "Run 2nd Cycle")
        verify(testDriver.simulator("sample").indexOf("OK") === 0) // a fresh sample in the beaker
        screen.titrationButton.clicked()
        runOneCycle(2)
        compare(screen.titrationButton.text, "Run 3rd Cycle")
        // The second curve picture is taken on the next frame.
        window.update()
        verify(waitForRendering(window.contentItem, 20000), "a frame drawn")
    }

    function test_2_completeStoresTheRunAndShowsTheSummary() {
        var logsBefore = dm.logMethods(1)
        var idBefore = runtitration.id
        var stack = window.currentDynamicContent
        screen.completeButton.clicked()
        verify(runtitration.id > idBefore)
        compare(runtitration.titrationType, "Titration")
        compare(dm.logMethods(1), logsBefore + 1)
        compare(stack.currentItem, stack.titrationSummary)
        // The identifier moves on only after the run, its entry and its summary took it.
        compare(titration.sampleIDValue, "Water_002")
        verify(screen.visible)
        tryCompare(screen, "visible", false, 20000)
        compare(screen.cycleIndex, 1)
        compare(screen.processListview.rowModel.count, 0)

        dm.getTitrationCycleLogFromDb(runtitration.id)
        var cycles = dm.titrationcycles
        compare(cycles.length, 2)
        for (var i = 0; i < cycles.length; ++i) {
            var bytes = new Uint8Array(cycles[i].cycleImage)
            var head = []
            for (var k = 0; k < 8; ++k)
                head.push(bytes[k])
            compare(head, [0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A], "cycle " + (i + 1) + " picture")
        }

        dm.startLogFetch("TITRATION")
        tryVerify(function () { return dm.titrationLogList.length === logsBefore + 1 }, 20000)
        var newest = null
        for (var j = 0; j < dm.titrationLogList.length; ++j) {
            var entry = dm.titrationLogList[j]
            if (newest === null || entry.id > newest.id)
                newest = entry
        }
        compare(newest.titrationSetupModel.sampleIDValue, "Water_001")
    }
}
