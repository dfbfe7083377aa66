import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest
import "CalibrationPages.js" as Cal

// A three-buffer pH calibration of the method's electrode, done from the pages against the
// simulated slave (an electrode of 95 % slope and 12 mV offset): the popup before a titration
// starts it, each point is started, read until stable and accepted, the buffer changed between
// points, and Done stores and logs it and shows the summary with its table.
TestCase {
    id: testCase
    name: "PhCalibration"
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
        window.destroy()
    }

    // Starts the point in the buffer `nominal` and accepts it once the reading is stable.
    function takePoint(nominal) {
        compare(p.stack.currentItem, p.measure02)
        p.measure02.startButton.clicked()
        compare(p.stack.currentItem, p.measure03)
        tryVerify(function () {
            return p.measure03.acceptButton.opacity === 1
                    && Math.abs(calibrationCycleModel.calValue - nominal) < 0.03
        }, 30000, "stable reading in buffer " + nominal + ": " + calibrationCycleModel.calValue)
        compare(p.measure03.overrideButton.opacity, 0)
        compare(p.measure03.overrideButton.scale, 0)
        compare(p.measure03.editButton.opacity, 1)
        compare(p.measure03.stepLabel.text, calibrationCycleModel.calValue.toFixed(2))
        p.measure03.acceptButton.clicked()
        compare(p.stack.currentItem, p.measure04)
    }

    function dipInto(nominal) {
        var since = testDriver.transcript().length
        compare(testDriver.simulator("model buffer nominal=" + nominal + " group=0"), "OK")
        // The reading follows over a few probe polls.
        PageTest.waitForSlavePolls(testCase, testDriver, since, 6)
    }

    function test_1_startedFromThePopupBeforeATitration() {
        window.showPopup(p.titration10)
        p.titration10.popupButton1.clicked()
        compare(p.titration10.visible, false)
        compare(dm.deviceMode, "Calibration")
        compare(method.calibratedElectrodeName, "PH-1")
        compare(window.currentDynamicContent, p.stack)
        compare(p.stack.currentItem, p.measure02)
        compare(p.stack.depth, 1)
        compare(p.measure02.header3Text, "Calibrate pH")
        compare(p.measure02.calibrationText.text, "Rinse electrode, place into\n calibration solution and tap\n the Start button.")
        compare(p.successPopup.fromHomeCalibrationButton, false)
    }

    // With the stirrer off and the speed level 2, Start runs the stirrer at level 2.
    function test_2_firstPointStartsTheStirrerAtItsLevel() {
        tc.qmlStopStirrer()
        dm.qmlStirSpeed = 2
        var before = testDriver.transcript().length
        p.measure03.userEditCalValue = true
        takePoint(4.01)
        var after = testDriver.transcript().substring(before)
        verify(/\tRX\tSSS 2/.test(after), "stirrer at level 2:\n" + after)
        compare(p.measure04.header3Text, "Calibrate pH")
        compare(p.measure04.state, "NonRedox")
        compare(p.measure04.nextBufferButton.visible, true)
        compare(mc.getCalDonePoint(), 1)
    }

    // Next below five points stops the stirrer and returns to the start page; the entry fields
    // of the calibration pages are empty again after Start.
    function test_3_nextPointsInOtherBuffers() {
        var before = testDriver.transcript().length
        p.measure04.nextBufferButton.clicked()
        compare(p.stack.currentItem, p.measure02)
        tryVerify(function () { return /\tRX\tSSS 0/.test(testDriver.transcript().substring(before)) }, 20000, "stirrer off")
        p.standard.textEdit2 = "7"
        p.slope.textEdit2 = "90.0"
        dipInto("7.00")
        takePoint(7.00)
        compare(p.standard.textEdit2, "")
        compare(p.slope.textEdit2, "")
        compare(p.measure03.userEditCalValue, false)
        p.measure04.nextBufferButton.clicked()
        dipInto("10.01")
        takePoint(10.01)
        compare(mc.getCalDonePoint(), 3)
    }

    function test_4_doneStoresLogsAndShowsTheSummary() {
        var logRows = dm.logMethods(3)
        var calibrations = testDriver.sqlRows("SELECT COUNT(*) AS n FROM calibrationTable")[0].n
        var calId = calibrationLogModel.calId
        p.measure04.doneButton.clicked()
        compare(p.stack.currentItem, p.summary)
        compare(p.stack.processRunning, false)
        compare(dm.logMethods(3), logRows + 1)
        compare(testDriver.sqlRows("SELECT COUNT(*) AS n FROM calibrationTable")[0].n, calibrations + 1)
        verify(calibrationLogModel.calId > calId)
        compare(testDriver.sqlRows("SELECT COUNT(*) AS n FROM calibrationCycleTable WHERE calibrationID = "
                                   + calibrationLogModel.calId)[0].n, 3)
        compare(p.summary.cid, calibrationLogModel.calId)
        compare(p.summary.calibrationLogId, calibrationLogModel.id)
        compare(p.summary.electrodeName, "PH-1")
        compare(p.summary.state, "regularCalibration")
        var table = p.summary.summaryFlickable
        verify(table.visible)
        compare(table.summaryModel.count, 3)
        compare(table.modelItemCount, 3)
        compare(table.summaryListView.height, 90)
        compare(table.contentHeight, 258)
        compare(p.summary.scrollbar.visible, false)
        verify(/^9[0-9]\.[0-9]%$/.test(p.summary.avgSlopeTextValue.text), p.summary.avgSlopeTextValue.text)
        compare(p.summary.avgSlopeTextValue.text, dm.calibrationModel.avgSlope.toFixed(1) + "%")
        var values = PageTest.rows(p.summary.calibrationCycles, ["calValue"]).map(function (r) { return r.calValue.toFixed(2) })
        compare(values, ["4.01", "7.00", "10.01"])
        // The rows: point number, value with the resolution's decimals, slope between the rows
        // of its segment, none on the last row.
        table.summaryListView.forceLayout()
        var row0 = table.summaryListView.itemAtIndex(0)
        var row2 = table.summaryListView.itemAtIndex(2)
        compare(row0.calPoint, "1")
        compare(row0.calibrationValue, "4.01")
        verify(/^-?[0-9]+\.[0-9]mV$/.test(row0.mVValue), row0.mVValue)
        verify(/^[0-9]+\.[0-9]%$/.test(row0.segmentSlope), row0.segmentSlope)
        compare(row2.segmentSlope, "")
        compare(row0.singleValue, false)
        // The stored calibration reads back with its three points.
        var cid = calibrationLogModel.calId
        verify(dm.getCalibrationCyclesFromDb(cid))
        compare(dm.calibrationcycles.length, 3)
        compare(dm.calibrationcycles[2].cycleNo, 3)
    }

    // Done on the summary of a calibration started for a titration shows the calibrated popup
    // and leaves the process; 3 s later the popup goes on to the titration pre-check page.
    function test_5_summaryDone() {
        p.summary.nextButton.clicked()
        compare(window.currentPopup, p.successPopup)
        verify(p.successPopup.visible)
        compare(dm.deviceMode, "Measure")
        compare(window.processIndex, -1)
        verify(window.currentStack.currentItem !== p.stack)
        tryCompare(p.successPopup, "visible", false, 20000)
        compare(window.currentStack.currentItem.objectName, PageTest.find(window, "titrationStack").currentItem.objectName)
    }
}
