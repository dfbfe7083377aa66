import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest
import "../electrode/ElectrodePages.js" as ElectrodePages

// The measure section against the simulated slave (a constant potential of 59.16 mV): the live
// reading and its texts, a reading out of range, a temperature without probe, a new read mode
// saved on the setup page, and leaving the section, which stops the stirrer and the readings.
TestCase {
    id: testCase
    name: "MeasureFlow"
    property var window: null
    property var p: null
    property var page: null

    function initTestCase() {
        tryCompare(dm, "mfgSerialNum", "VT2026000417", 20000)
        setup.isDataUpdated = true
        window = PageTest.createMainWindow(this)
        p = ElectrodePages.pages(window)
        page = p.reading
        measurement.readMode = "pH"
        measurement.resolution = 0.01
        measurement.stirSpeed = "Medium"
        measurement.setMeasurementValues(measurement)
        p.sideBar.switchToMeasure(false)
        tryCompare(window, "measureMode", true, 20000)
    }

    function cleanupTestCase() {
        window.destroy()
    }

    function test_1_liveReading() {
        tryCompare(page.potentialLabel, "text", "59.2  mV", 10000)
        compare(dm.deviceMode, "Measurement")
        compare(page.header3Text, "Measure pH ")
        verify(/^[0-9]+\.[0-9]{2}$/.test(page.stepLabel.text), page.stepLabel.text)
        tryCompare(page.badgeLabel, "text", "ATC", 20000)
    }

    function test_2_overRange() {
        compare(testDriver.simulator("model flat mv=2500").indexOf("OK"), 0)
        tryCompare(page.stepLabel, "text", "mV OverRange", 10000)
        compare(testDriver.simulator("model flat mv=59.16").indexOf("OK"), 0)
        tryCompare(page.potentialLabel, "text", "59.2  mV", 10000)
    }

    function test_3_temperatureWithoutProbe() {
        compare(testDriver.simulator("set temperature 130").indexOf("OK"), 0)
        tryCompare(page.badgeLabel, "text", "MAN", 10000)
        compare(testDriver.simulator("set temperature 25").indexOf("OK"), 0)
        tryCompare(page.badgeLabel, "text", "ATC", 10000)
    }

    function test_4_newReadModeSaved() {
        page.setupButton.clicked()
        compare(p.measureStack.currentItem, p.directMeasure)
        var r = ElectrodePages.row(p.directMeasure.titrationSetupMenu, p.directMeasure.titrationSetupModel,
                                   "measureRow", "Read Mode")
        r.itemSelected(1, "Redox")
        p.directMeasure.saveButton.clicked()
        compare(p.measureStack.currentItem, page)
        compare(measurement.readMode, "Redox")
        compare(page.header3Text, "Measure Redox ")
        tryCompare(page.stepLabel, "text", "59.2", 10000)
        compare(dm.deviceMode, "Measurement")
    }

    // Leaving the section stops the measurement: the stirrer gets its off command, and for the
    // next second no reading reaches the measurement although the slave's potential changes (the
    // slave link's own probe-data polling goes on; its answers no longer feed the meter).
    function test_5_leavingStopsTheReadings() {
        tc.qmlStartStirrer()
        tryVerify(function () { return testDriver.simulator("state").indexOf("stir=0") === -1 }, 20000, "stirring")
        testDriver.clearDebugLines()
        var before = testDriver.transcript().length
        p.sideBar.switchToSettings(false)
        verify(testDriver.logged("TitrationControllerBase::qmlStopMeasure"))
        verify(testDriver.logged("Measurement Stopped"))
        compare(dm.deviceMode, "")
        compare(testDriver.simulator("model flat mv=150").indexOf("OK"), 0)
        var mV = measurement.mV
        tryVerify(function () {
            var sent = testDriver.transcript().substring(before)
            return /\tRX\tSSS 0/.test(sent) && /\tTX\tMG 150\./.test(sent)
        }, 20000, "the stirrer-off command reached the slave, which answered with the new potential")
        // A poll more after that answer: its reading would have reached the meter by now.
        PageTest.waitForSlavePolls(testCase, testDriver, testDriver.transcript().length, 1)
        var after = testDriver.transcript().substring(before)
        compare(measurement.mV, mV, "no reading after the stop")
        compare(page.potentialLabel.text, "59.2  mV")
    }
}
