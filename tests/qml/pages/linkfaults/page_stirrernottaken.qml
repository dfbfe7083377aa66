import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest
import "../calibration/CalibrationPages.js" as Cal
import "LinkFaults.js" as LinkFaults

// A calibration point whose stirrer speed the slave never takes (its command lost on the way
// as often as it is sent, and again after its resends): the reading screen says that the
// stirrer is not as shown while the point is read, and the next point asks for the speed again;
// the slave takes it and the note goes.
TestCase {
    name: "StirrerNotTaken"
    property var window: null
    property var p: null

    readonly property string notTakenText: "The stirrer is not as shown: the burette and probe controller did not take its speed."

    function initTestCase() {
        tryCompare(dm, "mfgSerialNum", "VT2026000417", 5000)
        compare(testDriver.simulator("model buffer nominal=7.00 group=0"), "OK")
        setup.isDataUpdated = true
        window = PageTest.createMainWindow(this)
        p = Cal.pages(window)
        verify(testDriver.connectMainWindow(window))
        LinkFaults.useBuretteSize(this)
        Cal.prepareMethodElectrode(electrode, method, titrant)
        Cal.startFromPopup(window, p)
        compare(p.stack.currentItem, p.measure02)
    }

    function cleanupTestCase() {
        window.destroy()
    }

    function stableAt(nominal) {
        tryVerify(function () {
            return p.measure03.acceptButton.opacity === 1 && Math.abs(calibrationCycleModel.calValue - nominal) < 0.03
        }, 30000, "stable reading in buffer " + nominal + ": " + calibrationCycleModel.calValue)
    }

    function test_stirrerLostPastItsResends() {
        // The speed the stirrer control holds, the stirrer off.
        tc.qmlSetStirSpeed(3)
        var speed = String(dm.qmlStirSpeed)
        compare(speed, "3")
        compare(LinkFaults.simState("stir"), "0")
        // The point's start sends the speed twice (the stirrer on, its speed), each with its
        // resends: lost five times, the second send is given up.
        compare(testDriver.simulator("fault lose SSS 5"), "OK")
        var mark = testDriver.transcript().length
        p.measure02.startButton.clicked()
        compare(p.stack.currentItem, p.measure03)
        tryVerify(function () { return p.measure03.linkStatus.visible }, 20000, "the stirrer told not taken")
        compare(p.measure03.linkStatus.text, notTakenText)
        compare(tc.stirrerNotTaken, true)
        compare(LinkFaults.simState("stir"), "0")
        compare(LinkFaults.transcriptSince(mark).split("\n").filter(function (l) { return /\tEV\tlost: SSS /.test(l) }).length, 5)
        // The point is read and accepted as ever (the chemist has been told).
        stableAt(7.00)
        compare(p.measure03.linkStatus.visible, true)
        p.measure03.acceptButton.clicked()
        compare(p.stack.currentItem, p.measure04)
        p.measure04.nextBufferButton.clicked()
        compare(p.stack.currentItem, p.measure02)
        // The next point asks for the speed again: the slave takes it, the note goes.
        compare(testDriver.simulator("model buffer nominal=4.01 group=0"), "OK")
        p.measure02.startButton.clicked()
        compare(p.stack.currentItem, p.measure03)
        tryVerify(function () { return LinkFaults.simState("stir") === speed }, 10000, "the stirrer at its speed")
        tryCompare(tc, "stirrerNotTaken", false, 10000)
        compare(p.measure03.linkStatus.visible, false)
        stableAt(4.01)
        p.measure03.acceptButton.clicked()
        compare(p.stack.currentItem, p.measure04)
    }
}
