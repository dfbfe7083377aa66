import QtQuick 2.9
import QtQuick.Controls 2.2
import QtTest 1.2
import "../../common/PageTest.js" as PageTest
import "BurettePage.js" as BurettePage

// The burette page in the real main window against the simulated slave (motions forty times
// their real speed; the dose a restart stops four times, the one the chemist stops at its real
// speed): a motion that ends by itself (the slave refuses it, it completes, a restart of the
// slave stops it) brings its button back to Rinse or Dispense under the finger of a chemist about
// to tap Stop. A tap soon after starts nothing and the page's line stays; a tap once the page's
// late-stop time is over, or soon after the chemist's own Stop, starts the motion.
TestCase {
    id: testCase
    name: "BuretteLateStops"
    when: windowShown
    property var window: null
    property var burette: null
    property var volumePage: null
    // When both buttons came back to their start after the motion began (ms since the epoch).
    property double backAt: 0
    property bool watching: false

    readonly property string doseRefused: "The dose failed: the burette refused it (NA)."
    readonly property string rinseRefused: "The rinse failed: the burette refused it (NA)."
    readonly property string doseRestarted: "The dose was stopped: the burette and probe controller restarted."

    Connections {
        id: backWatch
        target: null
        function onRinseStateChanged() { testCase.stampBack() }
        function onDispenseStateChanged() { testCase.stampBack() }
    }

    // A completed dose's end is its refill's start ("Wait"): its late-stop time counts from there.
    property bool endsAtWait: false

    function stampBack() {
        if (watching && backAt === 0 && burette.rinseState === 0
                && (burette.dispenseState === 0 || (endsAtWait && burette.dispenseState === 2)))
            backAt = Date.now()
    }

    function simState(key) {
        return BurettePage.simState(testDriver, key)
    }

    // The commands the slave received since mark (the transcript's length then) that begin so.
    function received(mark, command) {
        return testDriver.transcript().substring(mark).split("\n").filter(function (l) {
            var f = l.split("\t")
            return f[1] === "RX" && f[2] !== undefined && f[2].indexOf(command) === 0
        }).length
    }

    function idle() {
        return burette.rinseState === 0 && burette.dispenseState === 0 && !burette.debounceTimer.running
    }

    function button(motion) {
        return motion === "rinse" ? burette.rinseButton : burette.dispenseButton
    }

    // A tap on the motion's start: a click, or for a continuous dispense a press held until
    // `holdUntil` says (none: lifted at once).
    function tapStart(motion, holdUntil) {
        if (motion !== "continuous") {
            mouseClick(button(motion))
            return
        }
        mousePress(burette.dispenseButton)
        if (holdUntil)
            tryVerify(holdUntil, 10000, "the continuous dispense runs")
        mouseRelease(burette.dispenseButton)
    }

    function initTestCase() {
        window = PageTest.createMainWindow(this)
        verify(testDriver.connectMainWindow(window))
        window.show()
        burette = PageTest.find(window, "Burette")
        volumePage = PageTest.find(window, "Dispense Volume")
        verify(burette !== null && volumePage !== null)
        backWatch.target = burette
        tryCompare(dm, "mfgSerialNum", "VT2026000417", 20000)
        window.skipToHome()
        PageTest.find(window, "sideBar").switchToBurette(false)
        compare(window.currentStack, window.buretteStack)
    }

    function cleanupTestCase() {
        window.destroy()
    }

    function init() {
        tryVerify(idle, 30000)
        tryVerify(function () { return simState("position") === "2" && simState("busy") === "0" }, 30000, "burette at load")
        tryVerify(function () { return !burette.lateStopTimer.running }, 5000)
        compare(testDriver.simulator("fault clear"), "OK")
        compare(testDriver.simulator("set time-scale 40"), "OK")
        dm.rinseCycles = 1
    }

    // end: how the first motion ends (by itself, or by the chemist's Stop); after: ms from the buttons' return to the late
    // tap; command: the slave's start command of the motion (each start sends it once); text: the
    // page's line ("" none); dosed: uL the slave doses over both motions (the late tap's none).
    function test_tapAsTheMotionEnds_data() {
        return [
            { tag: "dose refused, tap 0.3 s after", motion: "dose", end: "fault refuse BDS", after: 300,
              command: "BDS", text: doseRefused, dosed: 5000 },
            { tag: "dose refused, tap 1.0 s after", motion: "dose", end: "fault refuse BDS", after: 1000,
              command: "BDS", text: doseRefused, dosed: 5000 },
            { tag: "dose completed, tap 0.8 s after its end", motion: "dose", end: "", after: 800,
              command: "BDS", text: "", dosed: 10000 },
            { tag: "dose stopped by its Stop, tap 0.3 s after", motion: "dose", end: "stop", after: 300,
              command: "BDS", text: "" },
            { tag: "dose stopped by a restart, tap 1.0 s after", motion: "dose", end: "restart", after: 1000,
              command: "BDS", text: doseRestarted },
            { tag: "rinse refused, tap 0.3 s after", motion: "rinse", end: "fault refuse BES", after: 300,
              command: "BES", text: rinseRefused },
            { tag: "rinse refused, tap 1.0 s after", motion: "rinse", end: "fault refuse BES", after: 1000,
              command: "BES", text: rinseRefused },
            { tag: "rinse completed, tap 1.0 s after", motion: "rinse", end: "", after: 1000,
              command: "BES", text: "" },
            { tag: "continuous dispense refused, tap 1.0 s after", motion: "continuous", end: "fault refuse BES",
              after: 1000, command: "BES", text: doseRefused },
        ]
    }

    function test_tapAsTheMotionEnds(row) {
        if (row.motion === "continuous") {
            burette.dispenseVolumeText = "Continuous"
            volumePage.isContinuous = true
        } else if (row.motion === "dose") {
            BurettePage.savePreset(burette, volumePage, "5")
        }
        var mark = testDriver.transcript().length
        var dosedBefore = Number(simState("dosed_ul"))
        if (row.end.indexOf("fault") === 0)
            compare(testDriver.simulator(row.end), "OK")
        else if (row.end === "restart")
            compare(testDriver.simulator("set time-scale 4"), "OK")
        else if (row.end === "stop")
            compare(testDriver.simulator("set time-scale 1"), "OK")
        backAt = 0
        endsAtWait = row.motion === "dose" && row.end === ""
        watching = true
        // The motion starts and ends by itself; a continuous dispense is held until the page has
        // told its end.
        tapStart(row.motion, function () { return backAt > 0 })
        if (row.motion !== "continuous")
            compare(button(row.motion).text, "Stop")
        if (row.end === "restart") {
            tryVerify(function () { return simState("busy") === "1" }, 5000, "the dose runs")
            compare(testDriver.simulator("restart keep-line 300"), "OK")
        } else if (row.end === "stop") {
            tryVerify(function () { return !burette.debounceTimer.running }, 5000)
            mouseClick(burette.dispenseButton)
            compare(burette.dispenseButton.text, "Wait")
        }
        tryVerify(function () { return backAt > 0 }, 30000, "the motion ends")
        watching = false
        compare(burette.refusalMessage.visible, row.text !== "")
        if (row.text !== "")
            compare(burette.refusalMessage.text, row.text)

        tryVerify(function () { return Date.now() - backAt >= row.after }, 5000)
        tryVerify(idle, 5000, "the refill ends")
        compare(testDriver.simulator("set time-scale 40"), "OK")
        if (row.end === "stop") {
            // After the chemist's own Stop a tap is a new dose however soon.
            mouseClick(burette.dispenseButton)
            compare(burette.dispenseButton.text, "Stop")
            tryVerify(idle, 30000, "the new dose ends")
            compare(received(mark, row.command), 2)
            return
        }
        // The late Stop: nothing starts, the line stays.
        var late = Date.now() - backAt
        tapStart(row.motion)
        verify(late < burette.lateStopWindow, "the tap came " + late + " ms after the end")
        compare(burette.rinseState, 0)
        compare(burette.dispenseState, 0)
        compare(burette.refusalMessage.visible, row.text !== "")
        if (row.text !== "")
            compare(burette.refusalMessage.text, row.text)
        compare(received(mark, row.command), 1)

        // A tap after that time is a retry: the motion starts, the line goes.
        tryVerify(function () { return Date.now() - backAt > burette.lateStopWindow + 100 }, 5000)
        tryVerify(function () { return !burette.linkStatus.silent }, 20000, "the controller answers")
        tapStart(row.motion, function () { return received(mark, row.command) === 2 })
        compare(burette.refusalMessage.visible, false)
        if (row.motion !== "continuous")
            compare(button(row.motion).text, "Stop")
        tryVerify(idle, 30000, "the retry ends")
        compare(received(mark, row.command), 2)
        if (row.dosed !== undefined)
            compare(Number(simState("dosed_ul")) - dosedBefore, row.dosed)
    }
}
