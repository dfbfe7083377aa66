import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest
import "../../pages/calibration/CalibrationPages.js" as Cal

// A three-buffer pH calibration clicked on the screen against the simulated slave: Yes on the
// "Calibrate Sensor" popup, then for each buffer Start, Accept once stable and Next, the buffer
// changed between points; Done shows the summary, whose Done leaves the calibration.
TestCase {
    id: testCase
    name: "ClickPhCalibration"
    property var window: null
    property var p: null

    function initTestCase() {
        tryCompare(dm, "mfgSerialNum", "VT2026000417", 20000)
        setup.isDataUpdated = true
        window = PageTest.createMainWindow(this)
        p = Cal.pages(window)
        verify(testDriver.connectMainWindow(window))
        Cal.prepareMethodElectrode(electrode, method, titrant)
        window.show()
        PageTest.settle(testCase, window)
    }

    function cleanupTestCase() {
        mc.qmlStopCalibration()
        window.destroy()
    }

    function click(x, y) {
        verify(testDriver.click(window, x, y), "click at " + x + "," + y)
        PageTest.settle(testCase, window)
    }

    // Edit on the reading: the standard value typed on the keypad and saved to the meter.
    function typedStandard() {
        click(243, 430)                       // Edit
        compare(p.stack.currentItem, p.standard)
        click(442, 239)                       // the value box
        compare(p.stack.currentItem, p.standardValue)
        click(348, 197)                       // 7
        click(549, 247)                       // .
        click(348, 347)                       // 0
        click(348, 347)                       // 0
        compare(p.standardValue.textEdit2, "7.00")
        testDriver.grab(window, "standard-keypad")
        click(482, 347)                       // Save on the keypad
        compare(p.stack.currentItem, p.standard)
        compare(p.standard.textEdit2, "7")
        testDriver.grab(window, "standard-value")
        click(455, 430)                       // Save
        compare(p.stack.currentItem, p.measure03)
        tryCompare(p.measure03.stepLabel, "text", "7.00", 20000)
    }

    function point(nominal, last, typed) {
        compare(p.stack.currentItem, p.measure02)
        click(315, 430)                       // Start
        compare(p.stack.currentItem, p.measure03)
        tryVerify(function () {
            return p.measure03.acceptButton.opacity === 1 && Math.abs(calibrationCycleModel.calValue - nominal) < 0.03
        }, 30000, "stable in " + nominal)
        testDriver.grab(window, "reading-" + nominal)
        if (typed)
            typedStandard()
        click(455, 430)                       // Accept
        compare(p.stack.currentItem, p.measure04)
        if (!last) {
            testDriver.grab(window, "point-successful")
            click(243, 430)                   // Next
            compare(p.stack.currentItem, p.measure02)
        }
    }

    function test_clickedCalibration() {
        if (!testDriver.canClick())
            skip("no X server")
        window.showPopup(p.titration10)
        PageTest.settle(testCase, window)
        testDriver.grab(window, "calibrate-sensor")
        click(429, 366)                       // Yes
        compare(p.stack.currentItem, p.measure02)
        testDriver.grab(window, "start")
        point(4.01, false)
        compare(testDriver.simulator("model buffer nominal=7.00 group=0"), "OK")
        PageTest.settle(testCase, window)
        point(7.00, false, true)
        compare(testDriver.simulator("model buffer nominal=10.01 group=0"), "OK")
        PageTest.settle(testCase, window)
        point(10.01, true)
        var logRows = dm.logMethods(3)
        click(455, 430)                       // Done
        compare(p.stack.currentItem, p.summary)
        compare(dm.logMethods(3), logRows + 1)
        compare(p.summary.calibrationCycles.count, 3)
        PageTest.settle(testCase, window)
        testDriver.grab(window, "summary")
        click(460, 430)                       // Done on the summary
        compare(window.currentPopup, p.successPopup)
        testDriver.grab(window, "calibrated")
        tryCompare(p.successPopup, "visible", false, 20000)
    }
}
