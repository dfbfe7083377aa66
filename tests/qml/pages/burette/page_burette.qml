import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest
import "BurettePage.js" as BurettePage

// The burette page in the real main window against the simulated slave, the burette's end
// events connected as at start-up: rinse, stop, preset and continuous dispense, a refused
// preset, a preset larger than a new burette size, and a burette the slave never reports back at
// its load position.
TestCase {
    id: testCase
    name: "BurettePage"
    when: windowShown
    property var window: null
    property var burette: null
    property var volumePage: null

    // The commands the slave received, polls left out.
    function commands() {
        var list = []
        var lines = testDriver.transcript().split("\n")
        for (var i = 0; i < lines.length; ++i) {
            var parts = lines[i].split("\t")
            if (parts.length >= 3 && parts[1] === "RX" && parts[2] !== "MG")
                list.push(parts.slice(2).join("\t"))
        }
        return list
    }

    function commandsSince(mark) {
        return commands().slice(mark)
    }

    // Motion commands only (the status queries and burette-size polls left out).
    function motions(list) {
        return list.filter(function (c) { return c === "BES" || c === "BHS" || c.indexOf("BDS") === 0 || c === "SH" })
    }

    // Both buttons ready and taking a tap (a tap soon after a motion that ended by itself is
    // taken for its late Stop).
    function idle() {
        return burette.rinseState === 0 && burette.dispenseState === 0 && !burette.lateStopTimer.running
    }

    function waitIdle(timeout) {
        tryVerify(idle, timeout, "both buttons idle")
        compare(burette.rinseButton.text, "Rinse")
        compare(burette.dispenseButton.text, "Dispense")
    }

    function savePreset(entry) {
        BurettePage.savePreset(burette, volumePage, entry)
    }

    function initTestCase() {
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
        compare(burette.rinseCyclesLabel.text, "3")
        // The burette reports its size while idle; let it settle.
        PageTest.waitForSlavePolls(testCase, testDriver, testDriver.transcript().length)
        waitIdle(20000)
    }

    function cleanupTestCase() {
        window.destroy()
    }

    function init() {
        waitIdle(20000)
    }

    function test_1_rinseOfTwoCycles() {
        dm.rinseCycles = 2
        var mark = commands().length
        burette.rinseButton.clicked()
        compare(burette.rinseState, 1)
        compare(burette.rinseButton.text, "Stop")
        compare(burette.dispenseButton.text, "- - - - -")
        compare(burette.dispenseState, 2)
        tryCompare(burette.rinseCyclesLabel, "text", "1", 20000)
        compare(burette.rinseState, 1)
        waitIdle(30000)
        compare(dm.rinseCycles, 2)
        var sent = motions(commandsSince(mark))
        // A burette away from its load position is homed first.
        if (sent[0] === "BHS")
            sent.shift()
        compare(sent, ["BES", "BHS", "BES", "BHS"])
    }

    function test_2_rinseStopped() {
        dm.rinseCycles = 3
        var mark = commands().length
        burette.rinseButton.clicked()
        // A second tap within 500 ms is ignored.
        burette.rinseButton.clicked()
        compare(burette.rinseState, 1)
        wait(600)      // past the 500 ms (a loaded machine only waits longer; the rinse runs on)
        burette.rinseButton.clicked()
        compare(burette.rinseButton.text, "Wait")
        compare(burette.rinseState, 2)
        compare(dm.rinseCycles, 3)
        waitIdle(20000)
        var sent = commandsSince(mark)
        var stop = sent.indexOf("SH")
        verify(stop > 0, sent.join(","))
        verify(sent.indexOf("BBG", stop) > stop, sent.join(","))
    }

    function test_3_presetDispense() {
        savePreset("2.5")
        compare(burette.dispenseVolumeText, "2.50")
        var mark = commands().length
        burette.dispenseButton.clicked()
        compare(burette.dispenseButton.text, "Stop")
        compare(burette.rinseButton.text, "- - - - -")
        compare(burette.rinseState, 2)
        tryCompare(burette.dispenseButton, "text", "Wait", 20000)
        waitIdle(20000)
        var sent = commandsSince(mark)
        var dose = sent.indexOf("BDS 2500")
        verify(dose >= 0, sent.join(","))
        var refill = sent.indexOf("BHS", dose)
        verify(refill > dose, sent.join(","))
        verify(sent.indexOf("BBG", refill) > refill, sent.join(","))
    }

    // A preset the back end refuses starts nothing: both buttons stay usable, the reason shows.
    function test_4_refusedPreset() {
        savePreset("0")
        compare(burette.dispenseVolumeText, "0.00")
        var mark = commands().length
        burette.dispenseButton.clicked()
        compare(burette.dispenseState, 0)
        compare(burette.rinseState, 0)
        compare(burette.dispenseButton.text, "Dispense")
        compare(burette.rinseButton.text, "Rinse")
        compare(burette.refusalMessage.visible, true)
        compare(burette.refusalMessage.text, "The volume to dispense must be more than 0 mL")
        PageTest.waitForSlavePolls(testCase, testDriver, testDriver.transcript().length)
        compare(motions(commandsSince(mark)), [])
        // The next action hides the reason.
        dm.rinseCycles = 1
        burette.rinseButton.clicked()
        compare(burette.refusalMessage.visible, false)
        waitIdle(20000)
        dm.rinseCycles = 3
    }

    function test_6_presetAboveANewSize() {
        var sized = commands().length
        burette.buretteSizeButton.itemSelected(1, "20 mL")
        compare(setup.buretteSize, 20)
        tryVerify(function () { return commandsSince(sized).indexOf("BSG") > commandsSince(sized).indexOf("BSS 20") }, 20000)
        savePreset("20")
        compare(burette.dispenseVolumeText, "20.00")
        var mark = commands().length
        burette.buretteSizeButton.itemSelected(0, "10 mL")
        compare(setup.buretteSize, 10)
        compare(burette.buretteSizeButton.detailText, "10 mL")
        tryVerify(function () { return commandsSince(mark).indexOf("BSG") > commandsSince(mark).indexOf("BSS 10") }, 20000)
        verify(commandsSince(mark).indexOf("BSS 10") >= 0)
        burette.dispenseButton.clicked()
        waitIdle(30000)
        verify(commandsSince(mark).indexOf("BDS 10000") >= 0, commandsSince(mark).join(","))
    }

    // While a continuous dispense is held the rinse button is locked.
    function test_5_continuousHoldLocksTheRinse() {
        burette.dispenseVolumeText = "Continuous"
        volumePage.isContinuous = true
        var mark = commands().length
        mousePress(burette.dispenseButton)
        tryVerify(function () { return commandsSince(mark).indexOf("BES") >= 0 }, 20000)
        compare(burette.dispenseButton.text, "Dispense")
        compare(burette.rinseState, 2)
        compare(burette.rinseButton.text, "- - - - -")
        burette.rinseButton.clicked()
        compare(burette.rinseState, 2)
        wait(300)      // held at least this long (a loaded machine only holds longer)
        mouseRelease(burette.dispenseButton)
        compare(burette.dispenseButton.text, "Wait")
        compare(burette.dispenseState, 2)
        waitIdle(20000)
        // The stop goes again while the burette reports busy after it (its homing cannot be
        // told from the stroke going on).
        var sent = motions(commandsSince(mark))
        compare(sent.slice(0, 2), ["BES", "SH"])
        compare(sent.filter(function (c) { return c !== "SH" }), ["BES"])
    }

    // The slave's load sensor fails: after a preset dose the burette is homed again three times,
    // then the page says why the refill failed and is ready again.
    function test_8_refillThatNeverReachesLoad() {
        savePreset("1.0")
        compare(testDriver.simulator("fault load-sensor off"), "OK")
        var mark = commands().length
        burette.dispenseButton.clicked()
        tryCompare(burette.dispenseButton, "text", "Wait", 20000)
        waitIdle(30000)
        compare(burette.refusalMessage.visible, true)
        compare(burette.refusalMessage.text, "The refill failed: the burette does not report its load position.")
        compare(motions(commandsSince(mark)), ["BDS 1000", "BHS", "SH", "SH", "SH"])
        compare(testDriver.simulator("fault load-sensor on"), "OK")
        // The next action hides the reason.
        dm.rinseCycles = 1
        burette.rinseButton.clicked()
        compare(burette.refusalMessage.visible, false)
        waitIdle(20000)
        dm.rinseCycles = 3
    }

    function test_7_stepper() {
        dm.rinseCycles = 1
        PageTest.find(burette, "minusButton").clicked()
        compare(dm.rinseCycles, 1)
        dm.rinseCycles = 10
        PageTest.find(burette, "plusButton").clicked()
        compare(dm.rinseCycles, 10)
        PageTest.find(burette, "minusButton").clicked()
        compare(dm.rinseCycles, 9)
        // Tapped three times quickly, by a finger and by the mouse, each stepper steps three times.
        dm.rinseCycles = 3
        // Once the confirmation a change shows for three seconds has gone from over the page.
        tryVerify(function () {
            var shown = window.contentItem.parent.children
            for (var i = 0; i < shown.length; ++i)
                if (shown[i].objectName === "Titration09" && shown[i].visible)
                    return false
            return true
        }, 10000, "no confirmation over the page")
        PageTest.settle(this, window)
        var spot = function (name) {
            var b = PageTest.find(burette, name)
            var at = b.mapToItem(window.contentItem, b.width / 2, b.height / 2)
            var p = { x: Math.round(at.x), y: Math.round(at.y) }
            return [p, p, p]
        }
        verify(testDriver.taps(window, spot("plusButton"), 80, true))
        compare(dm.rinseCycles, 6)
        verify(testDriver.taps(window, spot("minusButton"), 80, false))
        compare(dm.rinseCycles, 3)
    }

    // The size the burette has already, picked again, changes nothing and says nothing; another
    // one is stored and told.
    function test_7_theSizeItHasPickedAgain() {
        window.hidePopup()
        var size = setup.buretteSize
        var row = size === 10 ? 0 : size === 20 ? 1 : 2
        testDriver.clearDebugLines()
        burette.buretteSizeButton.itemSelected(row, size + " mL")
        compare(setup.buretteSize, size)
        var popup = window.currentPopup
        verify(popup === null || !popup.visible || popup.objectName !== "Titration09", "no popup")
        compare(testDriver.logged(">>>> burette size: " + size), false, "nothing stored")
        var other = size === 50 ? 20 : 50
        burette.buretteSizeButton.itemSelected(other === 20 ? 1 : 2, other + " mL")
        compare(setup.buretteSize, other)
        compare([window.currentPopup.objectName, window.currentPopup.visible, window.currentPopup.title],
                ["Titration09", true, "Burette Size Changed"])
        window.hidePopup()
        burette.buretteSizeButton.itemSelected(row, size + " mL")
        compare(setup.buretteSize, size)
        window.hidePopup()
    }
}
