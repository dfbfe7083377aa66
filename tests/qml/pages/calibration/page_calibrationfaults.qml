import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest
import "CalibrationPages.js" as Cal

// What a calibration does when it fails, against the simulated slave: a slope the meter rejects
// at Done stores and logs nothing; a store that fails keeps the page; the slope of a one-point
// calibration is stored only when it is a number.
TestCase {
    id: testCase
    name: "CalibrationFaults"
    property var window: null
    property var p: null

    function initTestCase() {
        tryCompare(dm, "mfgSerialNum", "VT2026000417", 20000)
        setup.isDataUpdated = true
        window = PageTest.createMainWindow(this)
        p = Cal.pages(window)
        verify(testDriver.connectMainWindow(window))
        Cal.prepareMethodElectrode(electrode, method, titrant)
    }

    function cleanupTestCase() {
        mc.qmlStopCalibration()
        window.destroy()
    }

    function dipInto(nominal) {
        var since = testDriver.transcript().length
        compare(testDriver.simulator("model buffer nominal=" + nominal + " group=0"), "OK")
        // The reading follows over a few probe polls.
        PageTest.waitForSlavePolls(testCase, testDriver, since, 6)
    }

    // A point taken by Override half a second after Start, then accepted.
    function overriddenPoint() {
        p.measure02.startButton.clicked()
        wait(500)      // at least half a second (a loaded machine only waits longer)
        p.measure03.overrideButton.clicked()
        tryCompare(p.measure03.acceptButton, "opacity", 1, 20000)
        p.measure03.acceptButton.clicked()
        compare(p.stack.currentItem, p.measure04)
    }

    function stablePoint() {
        p.measure02.startButton.clicked()
        tryCompare(p.measure03.acceptButton, "opacity", 1, 20000)
        p.measure03.acceptButton.clicked()
        compare(p.stack.currentItem, p.measure04)
    }

    // A 75 % electrode: the meter rejects the calibration at Done. Nothing is stored or logged,
    // the slope message shows and the calibration starts over on the start page.
    function test_1_slopeErrorAtDone() {
        compare(testDriver.simulator("set slope 0.75"), "OK")
        dipInto("7.00")
        Cal.startFromPopup(window, p)
        overriddenPoint()
        p.measure04.nextBufferButton.clicked()
        dipInto("4.01")
        overriddenPoint()
        var logRows = dm.logMethods(3)
        var calibrations = testDriver.sqlRows("SELECT COUNT(*) AS n FROM calibrationTable")[0].n
        var calId = calibrationLogModel.calId
        p.measure04.doneButton.clicked()
        compare(mc.isSlopeErrorOnAccept(), 1)
        compare(testDriver.sqlRows("SELECT COUNT(*) AS n FROM calibrationTable")[0].n, calibrations)
        compare(p.stack.currentItem, p.measure02)
        compare(p.stack.depth, 1)
        compare(dm.logMethods(3), logRows)
        compare(calibrationLogModel.calId, calId)
        compare(window.currentPopup.objectName, "ExportImportErrorPopUp")
        verify(window.currentPopup.visible)
        window.hidePopup()
        compare(testDriver.simulator("set slope 0.95"), "OK")
    }

    // The calibration started over takes its points again; a store that fails (no calibration
    // record left) shows an error and keeps the page, with no log entry.
    function test_2_failedStoreAtDone() {
        dipInto("7.00")
        stablePoint()
        var logRows = dm.logMethods(3)
        dm.loadLastCalibration("Redox", "")
        compare(dm.calibrationModel, null)
        p.measure04.doneButton.clicked()
        compare(p.stack.currentItem, p.measure04)
        compare(p.measure04.errorMessage.visible, true)
        compare(dm.logMethods(3), logRows)
        mc.qmlStopCalibration()
    }

    // One pH point: Done opens the slope page with the point's slope; the keypad refuses what
    // is not a number; a failed store keeps the page.
    function test_3_slopePageOfOnePoint() {
        Cal.startFromPopup(window, p)
        stablePoint()
        p.measure04.doneButton.clicked()
        compare(p.stack.currentItem, p.slope)
        compare(p.slope.header3Text, "Calibrate pH")
        compare(p.slope.unitText.text, "%")
        compare(p.slope.hasInfo, true)
        compare(p.slope.textEdit2, dm.calibrationcycles[0].slope.toFixed(1))
        p.slope.openKeypad()
        compare(p.stack.currentItem, p.slopeValue)
        compare(p.slopeValue.textEdit2, p.slope.textEdit2)
        compare(p.slopeValue.hasInfo, false)
        var shown = p.slope.textEdit2
        var refused = ["", "-", ".", "1.2.3", "9-5"]
        for (var i = 0; i < refused.length; ++i) {
            Cal.type(p.slopeValue, refused[i])
            p.slopeValue.saveRequested(p.slopeValue.textEdit2)
            compare(p.stack.currentItem, p.slopeValue, refused[i])
            compare(String(p.slopeValue.displayBox.border.color), "#ff0000")
        }
        Cal.type(p.slopeValue, "95")
        p.slopeValue.saveRequested(p.slopeValue.textEdit2)
        compare(p.stack.currentItem, p.slope)
        compare(p.slope.textEdit2, "95")
        verify(shown !== "95")
        // A text that is not a number never reaches the records.
        p.slope.textEdit2 = "1.2.3"
        p.slope.saveButton.clicked()
        compare(p.stack.currentItem, p.slope)
        verify(dm.calibrationcycles[0].slope.toFixed(1) !== "1.2")
        p.slope.textEdit2 = "95"
        // The calibration gone from under the page: the store fails and the page stays.
        var cid = calibrationLogModel.calId
        dm.loadLastCalibration("Redox", "")
        p.slope.saveButton.clicked()
        compare(p.stack.currentItem, p.slope)
        compare(p.slope.errorMessage.visible, true)
        verify(dm.getCalibrationCyclesFromDb(cid))
    }

    // A saved slope of 95 goes into the point and the calibration, and the summary shows it.
    function test_4_slopeSaved() {
        Cal.startFromPopup(window, p)
        stablePoint()
        p.measure04.doneButton.clicked()
        compare(p.stack.currentItem, p.slope)
        p.slope.textEdit2 = "95"
        p.slope.saveButton.clicked()
        compare(p.stack.currentItem, p.summary)
        compare(p.summary.avgSlopeTextValue.text, "95.0%")
        var table = p.summary.summaryFlickable
        table.summaryListView.forceLayout()
        var row = table.summaryListView.itemAtIndex(0)
        compare(row.singleValue, true)
        compare(row.segmentSlope, "95.0%")
        compare(row.calibrationValue, "7.00")
        var cid = calibrationLogModel.calId
        verify(dm.getCalibrationCyclesFromDb(cid))
        compare(dm.calibrationcycles.length, 1)
        compare(dm.calibrationcycles[0].slope, 95)
        compare(dm.calibrationModel.avgSlope, 95)
    }
}
