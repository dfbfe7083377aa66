import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest
import "../electrode/ElectrodePages.js" as ElectrodePages
import "LinkFaults.js" as LinkFaults

// A direct measurement with the stirrer running, with the slave silent for 5 s and for 60 s,
// and restarted (its line down, or reset behind it): the reading screen says so and greys the
// reading, no reading is saved from it, the potential of after the fault is shown, after a
// restart the page tells it and the stirrer runs again at its level, and saving works again.
TestCase {
    name: "LinkFaultsMeasurement"
    property var window: null
    property var page: null

    function initTestCase() {
        tryCompare(dm, "mfgSerialNum", "VT2026000417", 5000)
        compare(testDriver.simulator("model flat mv=59.16"), "OK")
        setup.isDataUpdated = true
        window = PageTest.createMainWindow(this)
        verify(testDriver.connectMainWindow(window))
        LinkFaults.useBuretteSize(this)
        var p = ElectrodePages.pages(window)
        page = p.reading
        measurement.readMode = "pH"
        measurement.resolution = 0.01
        measurement.stirSpeed = "Medium"
        measurement.sampleId = "None"
        measurement.setMeasurementValues(measurement)
        p.sideBar.switchToMeasure(false)
        tryCompare(window, "measureMode", true, 2000)
        tryCompare(page.potentialLabel, "text", "59.2  mV", 10000)
    }

    function cleanupTestCase() {
        window.destroy()
    }

    function labels() {
        return [page.stepLabel, page.potentialLabel, page.temperatureLabel, page.unitLabel]
    }

    function saved() {
        return dm.logMethods(4)
    }

    function test_faults_data() {
        var rows = LinkFaults.rowsOf("direct measurement")
        var potentials = ["30", "-20", "75", "12", "-45"]
        for (var i = 0; i < rows.length; ++i)
            rows[i].mv = potentials[i]
        return rows
    }

    function test_faults(row) {
        dm.qmlStirSpeed = 3
        tc.qmlStartStirrer()
        tryVerify(function () { return LinkFaults.simState("stir") === "3" }, 3000, "stirring")
        var backlight = LinkFaults.simState("backlight")
        var mark = testDriver.transcript().length
        var count = saved()
        var since = LinkFaults.playFault(this, row)
        LinkFaults.expectShown(this, row, page.linkStatus, since, labels())
        compare(testDriver.simulator("model flat mv=" + row.mv), "OK")
        // Nothing is saved from the reading of before the fault once it is shown as not
        // current. A reset behind the open line is seen only when the slave answers again:
        // until then the last reading is as current as any, and saving it is right.
        if (row.fault !== "restart keep-line") {
            page.saveReading()
            compare(saved(), count)
        }
        LinkFaults.expectGone(this, page.linkStatus, row, labels())
        if (row.fault !== "silence") {
            LinkFaults.expectRestored(this, mark, backlight, "3")
            tryVerify(function () { return window.currentPopup !== null }, 5000, "the restart is told")
            compare(window.currentPopup.shownMessage, LinkFaults.RestartText["direct measurement"])
            window.hidePopup()
        }
        tryCompare(page.potentialLabel, "text", Number(row.mv).toFixed(1) + "  mV", 10000)
        page.saveReading()
        compare(saved(), count + 1)
    }
}
