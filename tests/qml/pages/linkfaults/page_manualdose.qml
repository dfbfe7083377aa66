import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest
import "../burette/BurettePage.js" as BurettePage
import "LinkFaults.js" as LinkFaults

// A preset dose from the burette page with the slave silent for 5 s and for 60 s, and
// restarted (burette motions at their real speed): the page says so while the slave is silent,
// the dose in flight ends at exactly its preset after a silence, and after a restart the page
// shows why the dose ended and is ready for the next dose. A dose, a rinse or a refill the
// slave refuses shows the failure and leaves the page ready.
TestCase {
    name: "LinkFaultsManualDose"
    when: windowShown
    property var window: null
    property var burette: null
    property var volumePage: null

    function savePreset(entry) {
        BurettePage.savePreset(burette, volumePage, entry)
        compare(burette.dispenseVolumeText, entry)
    }

    // Both buttons ready and taking a tap (the page ignores taps for 500 ms after the last, and
    // takes one for a late Stop for a while after a motion that ended by itself).
    function idle() {
        return burette.rinseState === 0 && burette.dispenseState === 0 && !burette.debounceTimer.running
               && !burette.lateStopTimer.running
    }

    function dosed() {
        return Number(LinkFaults.simState("dosed_ul"))
    }

    // A preset dose from the page, followed until the page is ready again.
    function doseAndWait(entry) {
        savePreset(entry)
        tryVerify(idle, 30000)
        var before = dosed()
        burette.dispenseButton.clicked()
        compare(burette.dispenseButton.text, "Stop")
        tryVerify(idle, 60000, "the dose and its refill end")
        compare(burette.dispenseButton.text, "Dispense")
        compare(dosed() - before, Number(entry) * 1000)
    }

    function initTestCase() {
        compare(testDriver.simulator("set time-scale 1"), "OK")
        window = PageTest.createMainWindow(this)
        verify(testDriver.connectMainWindow(window))
        window.show()
        burette = PageTest.find(window, "Burette")
        volumePage = PageTest.find(window, "Dispense Volume")
        tryCompare(dm, "mfgSerialNum", "VT2026000417", 5000)
        window.skipToHome()
        PageTest.find(window, "sideBar").switchToBurette(false)
        compare(window.currentStack, window.buretteStack)
        LinkFaults.useBuretteSize(this)
    }

    function cleanupTestCase() {
        window.destroy()
    }

    function test_faults_data() {
        return LinkFaults.rowsOf("manual dose")
    }

    function test_faults(row) {
        tryVerify(idle, 30000)
        savePreset("3.00")
        var before = dosed()
        var backlight = LinkFaults.simState("backlight")
        burette.dispenseButton.clicked()
        tryVerify(function () { return LinkFaults.simState("busy") === "1" }, 3000, "the dose runs")
        var mark = testDriver.transcript().length
        var since = LinkFaults.playFault(this, row)
        LinkFaults.expectShown(this, row, burette.linkStatus, since, [])
        verify(!idle(), "the page waits for the dose meanwhile")
        if (row.fault === "silence") {
            LinkFaults.expectGone(this, burette.linkStatus, row, [])
            tryVerify(idle, 60000, "the dose and its refill end")
            compare(dosed() - before, 3000)
            compare(burette.refusalMessage.visible, false)
            LinkFaults.expectNothingBlind(this, mark)
        } else {
            tryVerify(idle, row.ms + 30000, "the page is ready again")
            compare(burette.refusalMessage.visible, true)
            compare(burette.refusalMessage.text, LinkFaults.RestartText["manual dose"])
            LinkFaults.expectGone(this, burette.linkStatus, row, [])
            LinkFaults.expectRestored(this, mark, backlight, "0")
        }
        doseAndWait("1.00")
    }

    // A restart during a rinse, or during the refill after a dose (a reset behind the line: the
    // new slave reports the burette at rest, which is no end of the refill), ends it with its
    // reason; the number of rinse cycles is the one set.
    function test_restartDuringAMotion_data() {
        return [
            { tag: "rinse, line down", motion: "rinse", fault: "restart " + LinkFaults.RestartDownMs },
            { tag: "refill, reset behind the line", motion: "refill", fault: "restart keep-line " + LinkFaults.BootMs },
            { tag: "refill, two resets", motion: "refill", fault: "two resets" },
        ]
    }

    function test_restartDuringAMotion(row) {
        tryVerify(idle, 30000)
        compare(dm.rinseCycles, 3)
        if (row.motion === "rinse") {
            burette.rinseClicked()
            compare(burette.rinseButton.text, "Stop")
        } else {
            savePreset("5.00")
            burette.dispenseButton.clicked()
            tryCompare(burette.dispenseButton, "text", "Wait", 30000, "the refill begins")
        }
        tryVerify(function () { return LinkFaults.simState("busy") === "1" }, 5000, "the " + row.motion + " runs")
        LinkFaults.playNamedFault(this, row.fault)
        tryVerify(idle, LinkFaults.RestartDownMs + 30000, "the page is ready again")
        compare(burette.refusalMessage.visible, true)
        compare(burette.refusalMessage.text, LinkFaults.RestartText[row.motion])
        compare(burette.rinseButton.text, "Rinse")
        compare(burette.dispenseButton.text, "Dispense")
        compare(dm.rinseCycles, 3)
        compare(tc.isRinsing(), false)
        tryVerify(function () { return LinkFaults.simState("position") === "2" }, 30000, "burette homed")
        doseAndWait("0.50")
    }

    // Resets behind the line with the burette idle at load: nothing is told on the page (no
    // motion was stopped), and the slave gets the burette size, the backlight and the stirrer
    // again and is homed; the next dose is of the right volume. Two resets in a row; one about
    // 1.3 s after the line opened, when the new count could as well be the old one going on;
    // several while the burette is on its way home after a restart.
    function test_resetsIdleAtLoad_data() {
        return [
            { tag: "two resets", fault: "two resets" },
            { tag: "reset 1.3 s after the opening", fault: "after the opening" },
            { tag: "resets while homing", fault: "while homing" },
        ]
    }

    function test_resetsIdleAtLoad(row) {
        tryVerify(idle, 30000)
        var backlight = LinkFaults.simState("backlight")
        var shown = burette.refusalMessage.visible ? burette.refusalMessage.text : ""
        tryVerify(function () { return LinkFaults.simState("position") === "2" }, 30000, "burette at load")
        if (row.fault === "after the opening") {
            var opened = testDriver.transcript().length
            compare(testDriver.simulator("restart " + LinkFaults.ReopenDownMs), "OK")
            // The new line answers; the reset comes once its clock is past 1.3 s.
            tryVerify(function () {
                return LinkFaults.transcriptSince(opened).split("\n").some(function (l) {
                    var f = l.split("\t")
                    return f[1] === "TX" && f[2].indexOf("MG ") === 0 && Number(f[2].split(" ")[4]) >= 1300
                })
            }, 15000, "the reopened slave counts past 1.3 s")
            compare(testDriver.simulator("restart keep-line " + LinkFaults.BootMs), "OK")
        } else if (row.fault === "while homing") {
            compare(testDriver.simulator("restart keep-line 0"), "OK")
            tryVerify(function () { return LinkFaults.simState("busy") === "1" }, 10000, "homed after the restart")
            LinkFaults.resetsInARow(this, 2)
        } else {
            LinkFaults.resetsInARow(this, 2)
        }
        tryVerify(function () {
            return LinkFaults.simState("capacity_ml") === String(LinkFaults.BuretteSizeMl)
                && LinkFaults.simState("backlight") === backlight && LinkFaults.simState("stir") === "0"
                && LinkFaults.simState("position") === "2" && LinkFaults.simState("busy") === "0"
        }, 20000, "size, backlight and stirrer on the slave again and the burette homed: " + testDriver.simulator("state"))
        compare(burette.refusalMessage.visible ? burette.refusalMessage.text : "", shown, "nothing told")
        doseAndWait("1.00")
    }

    // Answers slower than one poll interval and than any give-up time: probe requests are in
    // flight when a dose starts, and the answers to those written before it carry the dose
    // before's done flag. The dose reaches its preset before the refill starts.
    function test_lateAnswers_data() {
        return LinkFaults.lateAnswerRows
    }

    function test_lateAnswers(row) {
        tryVerify(idle, 30000)
        doseAndWait("0.50") // the slave's done flag is 1 from here on
        LinkFaults.delayAnswers(this, row.delay)
        var mark = testDriver.transcript().length
        doseAndWait("1.00")
        compare(testDriver.simulator("set answer-delay 0"), "OK")
        // Nothing moved the burette while the dose ran: the refill came after it.
        var motions = LinkFaults.transcriptSince(mark).split("\n").filter(function (l) {
            return /\tRX\t(BDS|BES|BHS|SH)\b/.test(l)
        }).map(function (l) { return l.split("\t")[2] })
        compare(motions, ["BDS 1000", "BHS"])
    }

    // Nothing starts while the slave is silent: the dose is refused with the reason.
    function test_noDoseDuringASilence() {
        tryVerify(idle, 30000)
        savePreset("1.00")
        compare(testDriver.simulator("fault silence on"), "OK")
        tryVerify(function () { return burette.linkStatus.visible }, LinkFaults.ShownWithinMs + 1000)
        burette.dispenseButton.clicked()
        compare(burette.dispenseState, 0)
        compare(burette.refusalMessage.text, "No answer from the burette and probe controller.")
        burette.rinseClicked()
        compare(burette.rinseState, 0)
        compare(testDriver.simulator("fault silence off"), "OK")
        tryVerify(function () { return !burette.linkStatus.visible }, 5000)
    }

    // The slave answers a dose, a rinse stroke or the refill with an error line.
    function test_refused_data() {
        return [
            { tag: "dose", fault: "fault refuse BDS OOR", start: "dose", text: "The dose failed: the burette refused it (OOR)." },
            { tag: "rinse", fault: "fault refuse BES NA", start: "rinse", text: "The rinse failed: the burette refused it (NA)." },
            { tag: "refill", fault: "fault refuse BHS CE", start: "dose", text: "The refill failed: the burette refused it (CE)." },
        ]
    }

    function test_refused(row) {
        tryVerify(idle, 30000)
        savePreset("0.50")
        compare(testDriver.simulator(row.fault), "OK")
        if (row.start === "dose") {
            burette.dispenseButton.clicked()
            compare(burette.dispenseButton.text, "Stop")
        } else {
            burette.rinseClicked()
            compare(burette.rinseButton.text, "Stop")
        }
        tryVerify(idle, 30000, "the page is ready again")
        compare(burette.refusalMessage.visible, true)
        compare(burette.refusalMessage.text, row.text)
        compare(burette.dispenseButton.text, "Dispense")
        compare(burette.rinseButton.text, "Rinse")
        tryVerify(function () { return LinkFaults.simState("position") === "2" }, 30000, "burette home")
        doseAndWait("0.50")
    }
}
