import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest
import "BurettePage.js" as BurettePage

// The stops of the burette page in the real main window against the simulated slave, its
// motions at their real speed and a 20 mL burette: a stop ("SH") lost on the way while a dose
// or a continuous dispense runs still stops the burette soon after the tap (sent again while the
// burette reports busy after it), and the page ends as after any stop; a stop tapped while a
// motion that failed, or that a restart ended, goes home is no normal end: the page says why
// the motion ended.
TestCase {
    id: testCase
    name: "BuretteStops"
    when: windowShown
    property var window: null
    property var burette: null
    property var volumePage: null

    readonly property string doseLost: "The dose failed: the burette does not report it under way."

    function simState(key) {
        return BurettePage.simState(testDriver, key)
    }

    // The transcript lines since mark (its length when taken) of that kind and text.
    function linesSince(mark, kind, text) {
        return testDriver.transcript().substring(mark).split("\n").filter(function (l) {
            var f = l.split("\t")
            return f[1] === kind && f[2] !== undefined && f[2].indexOf(text) === 0
        })
    }

    // Both buttons ready and taking a tap (the page ignores taps for 500 ms after the last, and
    // takes one for a late Stop for a while after a motion that ended by itself).
    function idle() {
        return burette.rinseState === 0 && burette.dispenseState === 0 && !burette.debounceTimer.running
               && !burette.lateStopTimer.running
    }

    function moved() {
        return Number(simState("dosed_ul")) + Number(simState("waste_ul"))
    }

    // A start from the page: a preset dose, a continuous dispense held, or a rinse.
    function start(motion) {
        if (motion === "dose") {
            BurettePage.savePreset(burette, volumePage, "10")
            burette.dispenseButton.clicked()
            compare(burette.dispenseButton.text, "Stop")
        } else if (motion === "continuous") {
            burette.dispenseVolumeText = "Continuous"
            volumePage.isContinuous = true
            mousePress(burette.dispenseButton)
        } else {
            burette.rinseClicked()
            compare(burette.rinseButton.text, "Stop")
        }
    }

    // The page's stop of that motion: a tap of Stop, or the continuous dispense let go.
    function stop(motion) {
        if (motion === "continuous")
            mouseRelease(burette.dispenseButton)
        else if (motion === "dose")
            burette.dispenseButton.clicked()
        else
            burette.rinseClicked()
        tryVerify(function () { return burette.dispenseButton.text === "Wait" || burette.rinseButton.text === "Wait" },
                  2000, "the page waits for the burette")
    }

    function initTestCase() {
        compare(testDriver.simulator("set time-scale 1"), "OK")
        window = PageTest.createMainWindow(this)
        verify(testDriver.connectMainWindow(window))
        window.show()
        burette = PageTest.find(window, "Burette")
        volumePage = PageTest.find(window, "Dispense Volume")
        verify(burette !== null && volumePage !== null)
        tryCompare(dm, "mfgSerialNum", "VT2026000417", 20000)
        window.skipToHome()
        PageTest.find(window, "sideBar").switchToBurette(false)
        compare(window.currentStack, window.buretteStack)
        if (setup.buretteSize !== 20) {
            burette.buretteSizeButton.itemSelected(1, "20 mL")
            window.hidePopup()
        }
        tryVerify(function () { return simState("capacity_ml") === "20" }, 20000, "a 20 mL burette on the slave")
        tryVerify(function () { return simState("position") === "2" && simState("busy") === "0" }, 30000, "burette at load")
        tryVerify(idle, 20000)
    }

    function cleanupTestCase() {
        window.destroy()
    }

    function init() {
        tryVerify(idle, 30000)
        tryVerify(function () { return simState("position") === "2" && simState("busy") === "0" }, 30000, "burette at load")
        compare(testDriver.simulator("fault clear"), "OK")
        dm.rinseCycles = 3
    }

    // A 10 mL dose stopped after 1.5 mL (1.5 s), a continuous dispense let go after 1 s (2 mL of
    // the stroke): the stop lost once, twice or four times in a row goes again every half second
    // while the burette reports busy; the burette stops within about that of each loss, homes,
    // and the page is ready with nothing to say.
    function test_lostStop_data() {
        return [
            { tag: "dose, lost once", motion: "dose", after: 1500, lost: 1 },
            { tag: "dose, lost four times", motion: "dose", after: 1500, lost: 4 },
            { tag: "continuous dispense, lost once", motion: "continuous", after: 2000, lost: 1 },
            { tag: "continuous dispense, lost twice", motion: "continuous", after: 2000, lost: 2 },
        ]
    }

    function test_lostStop(row) {
        var before = moved()
        var mark = testDriver.transcript().length
        start(row.motion)
        tryVerify(function () { return moved() - before >= row.after }, 10000, "the burette moves")
        compare(testDriver.simulator("fault lose SH " + row.lost), "OK")
        var atStop = moved() - before
        stop(row.motion)
        tryVerify(idle, 30000, "the page is ready again")
        compare(burette.refusalMessage.visible, false)
        compare(burette.dispenseButton.text, "Dispense")
        compare(burette.rinseButton.text, "Rinse")
        var atEnd = moved() - before
        // Half a second a loss (a dose moves 1 mL a second, a stroke 2 mL), twice that on a loaded
        // machine, and one more: far from the whole dose or stroke.
        var most = atStop + (row.motion === "dose" ? 1000 : 2000) * (row.lost + 1)
        console.log("Stop " + row.tag + ": " + atStop + " uL at the stop, " + atEnd + " uL at the end")
        verify(atEnd <= most, atStop + " uL at the stop, " + atEnd + " at the end")
        compare(linesSince(mark, "EV", "lost: SH").length, row.lost)
        verify(linesSince(mark, "RX", "SH").length >= 1)
        compare(simState("position"), "2")
    }

    // A dose, continuous dispense or rinse stroke that the slave never carries out (every send
    // lost) is given up and the burette sent home; the stop tapped while it goes home, the
    // moment a chemist whose burette does not move taps it, ends nothing more: the page says why
    // the motion ended. The same for a dose a restart of the slave ended.
    function test_stopAsTheMotionFails_data() {
        return [
            { tag: "dose", motion: "dose", fault: "fault lose BDS 4", text: doseLost },
            { tag: "continuous dispense", motion: "continuous", fault: "fault lose BES 4", text: doseLost },
            { tag: "rinse", motion: "rinse", fault: "fault lose BES 4",
              text: "The rinse failed: the burette does not report its stroke under way." },
            { tag: "dose, restart", motion: "dose", fault: "restart",
              text: "The dose was stopped: the burette and probe controller restarted." },
        ]
    }

    function test_stopAsTheMotionFails(row) {
        testDriver.clearDebugLines()
        var mark = testDriver.transcript().length
        if (row.fault !== "restart")
            compare(testDriver.simulator(row.fault), "OK")
        start(row.motion)
        if (row.fault === "restart") {
            tryVerify(function () { return simState("busy") === "1" }, 5000, "the dose runs")
            mark = testDriver.transcript().length
            compare(testDriver.simulator("restart keep-line 300"), "OK")
        } else {
            tryVerify(function () { return linesSince(mark, "EV", "lost: ").length === 4 }, 15000, "every send lost")
            // The burette's reports after the last send hold one and a half seconds back, so that
            // the return home lasts long enough for the tap.
            compare(testDriver.simulator("set answer-delay 1500"), "OK")
        }
        // The burette sent home: the chemist taps Stop.
        tryVerify(function () { return linesSince(mark, "RX", "SH").length > 0 }, 30000, "the burette sent home")
        stop(row.motion)
        compare(testDriver.simulator("set answer-delay 0"), "OK")
        tryVerify(idle, 30000, "the page is ready again")
        compare(burette.refusalMessage.visible, true)
        compare(burette.refusalMessage.text, row.text)
        compare(burette.dispenseButton.text, "Dispense")
        compare(burette.rinseButton.text, "Rinse")
        compare(dm.rinseCycles, 3)
        verify(!testDriver.debugLines().some(function (l) { return l.indexOf("Dispense completed") >= 0 }), "no dose told completed")
    }
}
