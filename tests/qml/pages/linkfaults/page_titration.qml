import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest
import "../../common/AcidMethod.js" as AcidMethod
import "LinkFaults.js" as LinkFaults

// A titration started by taps from the pre-check, with the slave silent for 5 s and for 60 s,
// and restarted: the run screen says so in time and greys its live values; after a silence the
// run goes on by itself to the right result, after a restart it ends as a stop with its reason
// (no cycle stored), and the next cycle runs. A dose the slave refuses ends the cycle the same
// way with the refusal as its reason.
TestCase {
    name: "LinkFaultsTitration"
    property var window: null
    property var precheck: null
    property var screen: null

    SignalSpy { id: completed; target: tc; signalName: "titrationCompletedSignal" }

    function initTestCase() {
        tryCompare(dm, "mfgSerialNum", "VT2026000417", 5000)
        setup.isDataUpdated = true
        window = PageTest.createMainWindow(this)
        verify(testDriver.connectMainWindow(window))
        precheck = PageTest.find(window, "Titration Pre-Check", function (o) { return o.variant === "screen" })
        LinkFaults.useBuretteSize(this)
        AcidMethod.prepare({ method: method, electrode: electrode, titration: titration, titrant: titrant },
                           { id: "None" })
        verify(titration.setTitrationSetupValues("pH"))
    }

    function cleanupTestCase() {
        window.destroy()
    }

    // Starts the next cycle (the first from the pre-check) with a fresh sample, and waits
    // until it doses.
    function startCycle() {
        compare(testDriver.simulator("sample"), "OK")
        if (screen === null) {
            window.currentStack.push(precheck)
            precheck.changeHeaderButtonText()
            precheck.runTitrationButton.clicked()
            screen = window.currentFullscreen
            verify(screen !== null && screen.visible)
        } else {
            screen.titrationButton.clicked()
        }
        tryCompare(screen, "titrationRunning", true)
        tryVerify(function () { return screen.splineSeries.count >= 2 }, 30000, "the cycle doses")
    }

    function expectResult(rowsBefore) {
        completed.wait(90000)
        tryCompare(screen, "titrationRunning", false)
        var rows = screen.processListview.rowModel
        compare(rows.count, rowsBefore + 1)
        var row = rows.get(rows.count - 1)
        // Every completed cycle is listed, under its own number.
        compare(row.cycleNum, rows.count)
        verify(Math.abs(row.cycleVeqp - 1.0) <= 0.03, "end point " + row.cycleVeqp)
        verify(Math.abs(row.cycleCalCon - 0.01) <= 0.0003, "result " + row.cycleCalCon)
    }

    function test_faults_data() {
        return LinkFaults.rowsOf("titration")
    }

    function test_faults(row) {
        startCycle()
        var rows = screen.processListview.rowModel.count
        var backlight = LinkFaults.simState("backlight")
        var mark = testDriver.transcript().length
        completed.clear()
        var since = LinkFaults.playFault(this, row)
        LinkFaults.expectShown(this, row, screen.linkStatus, since, [screen.pHValueLabel, screen.mLValueLabel])
        // The run keeps its state meanwhile.
        compare(screen.titrationRunning, true)
        verify(screen.header3Text.indexOf("RUNNING") > 0, screen.header3Text)
        if (row.fault === "silence") {
            compare(completed.count, 0)
            LinkFaults.expectGone(this, screen.linkStatus, row, [screen.pHValueLabel, screen.mLValueLabel])
            LinkFaults.expectNothingBlind(this, mark)
            expectResult(rows)
            return
        }
        // A restart ends the cycle as a stop, with its reason; nothing is stored.
        tryCompare(screen, "titrationRunning", false, row.ms + 10000)
        verify(screen.header3Text.indexOf("STOPPED") > 0, screen.header3Text)
        var popup = window.currentPopup
        verify(popup !== null && popup.shownMessage.indexOf(LinkFaults.RestartText.titration) === 0, popup ? popup.shownMessage : "no popup")
        compare(popup.shownTitle, "Cycle Stopped")
        verify(popup.shownMessage.indexOf("Your cycle has stopped and data has not been saved.") > 0)
        window.hidePopup()
        compare(completed.count, 0)
        compare(screen.processListview.rowModel.count, rows)
        compare(tc.isRunActive(), false)
        compare(dm.qmlStirrerState, false)
        LinkFaults.expectGone(this, screen.linkStatus, row, [screen.pHValueLabel])
        LinkFaults.expectRestored(this, mark, backlight, "0")
        // The next cycle runs to its result without a restart of the program.
        startCycle()
        expectResult(rows)
    }

    // Answers slower than one poll interval and than any give-up time (up to nine probe
    // requests in flight at every dose): no dose is ended by an answer from before it, so every
    // dose is delivered whole before the next and the doses add up to the run's volume.
    function test_lateAnswers_data() {
        return LinkFaults.lateAnswerRows
    }

    function test_lateAnswers(row) {
        LinkFaults.delayAnswers(this, row.delay)
        var before = Number(LinkFaults.simState("dosed_ul"))
        var mark = testDriver.transcript().length
        startCycle()
        var rows = screen.processListview.rowModel.count
        completed.clear()
        expectResult(rows)
        compare(testDriver.simulator("set answer-delay 0"), "OK")
        var commanded = 0
        LinkFaults.transcriptSince(mark).split("\n").forEach(function (l) {
            var m = /\tRX\tBDS ([0-9]+)/.exec(l)
            if (m)
                commanded += Number(m[1])
        })
        verify(commanded > 0)
        compare(Number(LinkFaults.simState("dosed_ul")) - before, commanded)
        // The curve's last volume is what the run counted.
        verify(Math.abs(Number(screen.mLValueLabel.text) - commanded / 1000) <= 0.001,
               "run volume " + screen.mLValueLabel.text + " mL, dosed " + commanded / 1000 + " mL")
    }

    function test_refusedDose() {
        startCycle()
        var rows = screen.processListview.rowModel.count
        completed.clear()
        compare(testDriver.simulator("fault refuse BDS OOR"), "OK")
        tryCompare(screen, "titrationRunning", false, 30000)
        var popup = window.currentPopup
        verify(popup !== null && popup.shownMessage.indexOf("The dose failed: the burette refused it (OOR).") === 0,
               popup ? popup.shownMessage : "no popup")
        window.hidePopup()
        verify(screen.header3Text.indexOf("STOPPED") > 0, screen.header3Text)
        compare(completed.count, 0)
        compare(screen.processListview.rowModel.count, rows)
        tryVerify(function () { return LinkFaults.simState("position") === "2" }, 30000, "burette homed")
        startCycle()
        expectResult(rows)
    }
}
