import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest
import "../calibration/CalibrationPages.js" as Cal
import "LinkFaults.js" as LinkFaults

// A pH calibration point with the slave silent for 5 s and for 60 s, and restarted. During a
// silence the reading screen says so, greys the reading and takes no point from it, although
// the electrode went into another buffer meanwhile; afterwards the point of the new buffer is
// taken. A restart of either kind starts the calibration over with its reason: nothing
// accepted is kept.
TestCase {
    name: "LinkFaultsCalibration"
    property var window: null
    property var p: null

    function initTestCase() {
        tryCompare(dm, "mfgSerialNum", "VT2026000417", 5000)
        compare(testDriver.simulator("model buffer nominal=4.01 group=0"), "OK")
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

    function dipInto(nominal) {
        compare(testDriver.simulator("model buffer nominal=" + nominal + " group=0"), "OK")
    }

    function stableAt(nominal) {
        tryVerify(function () {
            return p.measure03.acceptButton.opacity === 1 && Math.abs(calibrationCycleModel.calValue - nominal) < 0.03
        }, 30000, "stable reading in buffer " + nominal + ": " + calibrationCycleModel.calValue)
    }

    function labels() {
        return [p.measure03.stepLabel, p.measure03.potentialLabel, p.measure03.temperatureLabel]
    }

    function test_faults_data() {
        // The buffer the point starts in, and the one the electrode is moved to meanwhile.
        var rows = LinkFaults.rowsOf("calibration point")
        var buffers = [["4.01", "7.00"], ["7.00", "10.01"], ["4.01", "4.01"], ["7.00", "7.00"], ["10.01", "4.01"]]
        for (var i = 0; i < rows.length; ++i) {
            rows[i].from = buffers[i][0]
            rows[i].to = buffers[i][1]
        }
        return rows
    }

    function test_faults(row) {
        dipInto(row.from)
        p.measure02.startButton.clicked()
        compare(p.stack.currentItem, p.measure03)
        stableAt(Number(row.from))
        var points = mc.getCalDonePoint()
        var stored = testDriver.sqlRows("SELECT COUNT(*) AS n FROM calibrationTable")[0].n
        var backlight = LinkFaults.simState("backlight")
        var mark = testDriver.transcript().length
        var since = LinkFaults.playFault(this, row)
        LinkFaults.expectShown(this, row, p.measure03.linkStatus, since, labels())
        dipInto(row.to)
        if (row.fault === "silence") {
            // Nothing is taken from the reading of before the silence.
            compare(p.measure03.acceptButton.enabled, false)
            compare(p.measure03.overrideButton.enabled, false)
            p.measure03.accept()
            p.measure03.override()
            compare(p.stack.currentItem, p.measure03)
            compare(mc.getCalDonePoint(), points)
            LinkFaults.expectGone(this, p.measure03.linkStatus, row, labels())
            // The point is the buffer the electrode is in now.
            stableAt(Number(row.to))
            p.measure03.acceptButton.clicked()
            compare(p.stack.currentItem, p.measure04)
            compare(mc.getCalDonePoint(), points + 1)
            p.measure04.nextBufferButton.clicked()
            compare(p.stack.currentItem, p.measure02)
            return
        }
        // A restart: the calibration starts over, nothing of it stored.
        tryVerify(function () { return p.stack.currentItem === p.measure02 }, row.ms + 10000, "back at the start page")
        var popup = window.currentPopup
        verify(popup !== null && popup.shownMessage.indexOf(LinkFaults.RestartText["calibration point"]) === 0, popup ? popup.shownMessage : "no popup")
        compare(popup.shownTitle, "Calibration Stopped")
        compare(mc.getCalDonePoint(), 0)
        compare(testDriver.sqlRows("SELECT COUNT(*) AS n FROM calibrationTable")[0].n, stored)
        LinkFaults.expectGone(this, p.measure02.linkStatus, row, [])
        LinkFaults.expectRestored(this, mark, backlight, "0")
        window.hidePopup()
        // The next point is taken without a restart of the program.
        p.measure02.startButton.clicked()
        stableAt(Number(row.to))
        p.measure03.acceptButton.clicked()
        compare(p.stack.currentItem, p.measure04)
        compare(mc.getCalDonePoint(), 1)
        p.measure04.nextBufferButton.clicked()
        compare(p.stack.currentItem, p.measure02)
    }
}
