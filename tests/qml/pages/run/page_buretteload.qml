import QtQuick 2.9
import QtTest 1.2
import "../../common/AcidMethod.js" as AcidMethod
import "../../common/PageTest.js" as PageTest

// The burette's load sensor fails on the simulated slave (the burette is never reported at its
// load position). A cycle's start homes as every motion does and ends unstarted, its reason on
// the run screen: nothing stored, the burette free for other motions, the screen usable by
// touch; with the sensor back the cycle starts and doses. A cycle that begins at load runs to
// its result, and its return home that never reaches load is told on the run screen.
TestCase {
    id: testCase
    name: "RunBuretteLoad"
    when: windowShown
    property var window: null
    property var screen: null

    readonly property string refillText: "The refill failed: the burette does not report its load position."
    readonly property string startText: "The titration could not start: the burette does not report its load position."
    readonly property string returnHomeText: "The return home failed: the burette does not report its load position."

    SignalSpy { id: completed; target: tc; signalName: "titrationCompletedSignal" }
    SignalSpy { id: dispenseFailed; target: tc; signalName: "dispenseFailed" }

    function initTestCase() {
        tryCompare(dm, "mfgSerialNum", "VT2026000417", 20000)
        setup.isDataUpdated = true
        window = PageTest.createMainWindow(this)
        verify(testDriver.connectMainWindow(window))
        AcidMethod.prepare({ method: method, electrode: electrode, titration: titration, titrant: titrant },
                           { id: "None" })
        verify(titration.setTitrationSetupValues("pH"))
    }

    function cleanupTestCase() {
        testDriver.simulator("fault load-sensor on")
        window.destroy()
    }

    function since(mark) {
        return testDriver.transcript().substring(mark)
    }

    // The burette's motions on the wire since mark.
    function motions(mark) {
        var out = []
        since(mark).split("\n").forEach(function (l) {
            var m = /\tRX\t(BDS [0-9]+|BES|BHS|SH)$/.exec(l)
            if (m)
                out.push(m[1])
        })
        return out
    }

    function tapOn(item) {
        var at = item.mapToItem(window.contentItem, item.width / 2, item.height / 2)
        verify(testDriver.tap(window, Math.round(at.x), Math.round(at.y)), "tap on " + item)
    }

    function shownPopup(title, message, timeout) {
        tryVerify(function () {
            var p = window.currentPopup
            return !!p && p.visible && p.shownTitle === title
        }, timeout, title)
        var popup = window.currentPopup
        verify(popup.shownMessage.indexOf(message) === 0, popup.shownMessage)
        return popup
    }

    function closePopup(popup) {
        tapOn(PageTest.find(popup, "validationOk"))
        tryCompare(popup, "visible", false)
    }

    function expectResult(rows) {
        completed.wait(120000)
        tryCompare(screen, "titrationRunning", false)
        compare(screen.processListview.rowModel.count, rows)
        var row = screen.processListview.rowModel.get(rows - 1)
        compare(row.cycleNum, rows)
        verify(Math.abs(row.cycleVeqp - 1.0) <= 0.03, "end point " + row.cycleVeqp)
    }

    // A manual dose goes, and its refill fails on the sensor as every homing does.
    function expectManualDose() {
        var mark = testDriver.transcript().length
        dispenseFailed.clear()
        verify(tc.qmlStartDispense(0.5))
        dispenseFailed.wait(30000)
        compare(dispenseFailed.signalArguments[0][0], refillText)
        compare(motions(mark), ["BDS 500", "BHS", "SH", "SH", "SH"])
    }

    function test_1_startThatNeverReachesLoad() {
        compare(testDriver.simulator("fault load-sensor off"), "OK")
        // The controller learns that the burette is away from load.
        expectManualDose()
        var cycles = runtitration.titrationCycles.length
        var runId = runtitration.id
        var logs = dm.logMethods(1)
        var precheck = PageTest.find(window, "Titration Pre-Check", function (o) { return o.variant === "screen" })
        window.currentStack.push(precheck)
        precheck.changeHeaderButtonText()
        var mark = testDriver.transcript().length
        precheck.runTitrationButton.clicked()
        screen = window.currentFullscreen
        verify(screen !== null && screen.visible)
        compare(screen.titrationRunning, true)
        var popup = shownPopup("Cycle Stopped", startText, 30000)
        compare(popup.shownMessage.split("\n")[0], startText)
        compare(screen.titrationRunning, false)
        verify(screen.header3Text.indexOf("STOPPED") > 0, screen.header3Text)
        // Homed as every motion is, nothing dosed, the stirrer never on, nothing homed after.
        compare(motions(mark), ["BHS", "SH", "SH", "SH"])
        verify(!/\tRX\tSSS [1-5]/.test(since(mark)), "the stirrer stays off")
        compare(tc.isRunActive(), false)
        compare(completed.count, 0)
        compare(screen.processListview.rowModel.count, 0)
        compare(runtitration.titrationCycles.length, cycles)
        compare(runtitration.id, runId)
        compare(dm.logMethods(1), logs)
        closePopup(popup)
        compare(motions(mark), ["BHS", "SH", "SH", "SH"])
        // The screen can be left, and its cycle started again.
        verify(PageTest.find(screen, "closeArea").enabled)
        compare(screen.titrationButton.text, "Run 1st Cycle")
        expectManualDose()

        // With the sensor back the cycle starts and doses (its result: the next test); stopped.
        compare(testDriver.simulator("fault load-sensor on"), "OK")
        compare(testDriver.simulator("sample"), "OK")
        mark = testDriver.transcript().length
        tapOn(screen.titrationButton)
        tryCompare(screen, "titrationRunning", true)
        tryVerify(function () { return screen.splineSeries.count >= 2 }, 30000, "the cycle doses")
        compare(motions(mark)[0], "BHS")
        testDriver.clearDebugLines()
        tapOn(screen.titrationButton)
        tryCompare(screen, "titrationRunning", false)
        tryVerify(function () { return testDriver.logged("End Titration Home Complete") }, 30000, "home again")
        compare(screen.processListview.rowModel.count, 0)
        // The stop's note closes by itself.
        tryVerify(function () { return !window.currentPopup.visible }, 10000, "note closed")
    }

    function test_2_returnHomeThatNeverReachesLoad() {
        // The last cycle left the burette at load, where the controller knows it.
        compare(testDriver.simulator("fault load-sensor off"), "OK")
        compare(testDriver.simulator("sample"), "OK")
        completed.clear()
        dispenseFailed.clear()
        var mark = testDriver.transcript().length
        tapOn(screen.titrationButton)
        tryCompare(screen, "titrationRunning", true)
        expectResult(1)
        // Told as what it is: no refill was asked.
        var popup = shownPopup("Burette Not at Load", returnHomeText, 30000)
        compare(popup.shownMessage, returnHomeText)
        // Homed again as every motion is before it was told.
        var all = motions(mark)
        verify(all.length > 0 && all[0].indexOf("BDS") === 0, all.join(" "))
        var lastDose = all.length - 1
        while (all[lastDose].indexOf("BDS") !== 0)
            --lastDose
        compare(all.slice(lastDose + 1), ["SH", "SH", "SH", "SH"])
        compare(dispenseFailed.count, 0)
        closePopup(popup)
        verify(screen.visible)
        compare(screen.titrationButton.text, "Run 2nd Cycle")
    }
}
