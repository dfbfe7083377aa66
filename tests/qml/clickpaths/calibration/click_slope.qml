import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest
import "../../pages/calibration/CalibrationPages.js" as Cal

// A one-point pH calibration clicked on the screen against the simulated slave: Done opens the
// slope page, whose keypad refuses a lone minus and takes a new slope; Save shows the summary.
TestCase {
    id: testCase
    name: "ClickSlope"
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

    function point(nominal, last) {
        compare(p.stack.currentItem, p.measure02)
        click(315, 430)                       // Start
        compare(p.stack.currentItem, p.measure03)
        tryVerify(function () {
            return p.measure03.acceptButton.opacity === 1 && Math.abs(calibrationCycleModel.calValue - nominal) < 0.03
        }, 30000, "stable in " + nominal)
        testDriver.grab(window, "reading-" + nominal)
        click(455, 430)                       // Accept
        compare(p.stack.currentItem, p.measure04)
        if (!last) {
            testDriver.grab(window, "point-successful")
            click(243, 430)                   // Next
            compare(p.stack.currentItem, p.measure02)
        }
    }

    // One point: Done opens the slope page; its keypad replaces the slope, Save shows the summary.
    function test_oneCalibrationPointAndItsSlope() {
        if (!testDriver.canClick())
            skip("no X server")
        compare(testDriver.simulator("model buffer nominal=7.00 group=0"), "OK")
        PageTest.settle(testCase, window)
        window.showPopup(p.titration10)
        PageTest.settle(testCase, window)
        click(429, 366)                       // Yes
        point(7.00, true)
        click(455, 430)                       // Done
        compare(p.stack.currentItem, p.slope)
        PageTest.settle(testCase, window)
        testDriver.grab(window, "slope")
        click(442, 239)                       // the slope field
        compare(p.stack.currentItem, p.slopeValue)
        p.slopeValue.textEdit2 = ""
        click(549, 297)                       // -
        click(482, 347)                       // Save: refused
        compare(p.stack.currentItem, p.slopeValue)
        testDriver.grab(window, "slope-refused")
        click(549, 197)                       // delete
        click(482, 197)                       // 9
        click(415, 247)                       // 5
        testDriver.grab(window, "slope-keypad")
        click(482, 347)                       // Save
        compare(p.stack.currentItem, p.slope)
        compare(p.slope.textEdit2, "95")
        click(365, 430)                       // Save on the slope page
        compare(p.stack.currentItem, p.summary)
        compare(p.summary.avgSlopeTextValue.text, "95.0%")
        PageTest.settle(testCase, window)
        testDriver.grab(window, "slope-summary")
    }
}
