import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest
import "CalibrationPages.js" as Cal

// A stored calibration's points never come into the next one: after a one-point calibration
// stored with Done, left each way a chemist leaves it (the slope page's back, the summary, the
// side bar through the measurement screen, a reset of the slave), a new calibration of three
// buffers holds its own three points, on its summary and in the cycle table.
TestCase {
    id: testCase
    name: "NextCalibration"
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

    function dipInto(nominal) {
        var since = testDriver.transcript().length
        compare(testDriver.simulator("model buffer nominal=" + nominal + " group=0"), "OK")
        PageTest.waitForSlavePolls(testCase, testDriver, since, 6)
    }

    function takePoint(nominal) {
        dipInto(nominal)
        compare(p.stack.currentItem, p.measure02)
        p.measure02.startButton.clicked()
        compare(p.stack.currentItem, p.measure03)
        tryVerify(function () {
            return p.measure03.acceptButton.opacity === 1 && Math.abs(calibrationCycleModel.calValue - Number(nominal)) < 0.03
        }, 30000, "stable reading in buffer " + nominal)
        p.measure03.acceptButton.clicked()
        compare(p.stack.currentItem, p.measure04)
    }

    function storedPoints(calibrationId) {
        return testDriver.sqlRows("SELECT calValue FROM calibrationCycleTable WHERE calibrationID = " + calibrationId
                                  + " ORDER BY id").map(function (r) { return Number(r.calValue).toFixed(2) })
    }

    function newestCalibration() {
        return testDriver.sqlRows("SELECT MAX(id) AS id FROM calibrationTable")[0].id
    }

    // A one-point calibration in the 7.00 buffer, stored with Done: its slope page is shown.
    function onePointCalibration() {
        window.resetProcessIndex()
        Cal.startFromPopup(window, p)
        compare(p.stack.currentItem, p.measure02)
        takePoint("7.00")
        p.measure04.doneButton.clicked()
        compare(p.stack.currentItem, p.slope)
        var id = newestCalibration()
        compare(storedPoints(id), ["7.00"])
        return id
    }

    function test_nextCalibration_data() {
        return [
            // Back to the calibration's first page, calibrated again from there.
            { tag: "the slope page's back", leave: function () {
                p.sideBar.backButtonAction()
                compare(p.stack.currentItem, p.measure02)
            } },
            // The slope saved, the summary's Next: a new calibration from the popup.
            { tag: "the summary", leave: function () {
                p.slope.textEdit2 = "95.0"
                verify(p.slope.save())
                compare(p.stack.currentItem, p.summary)
                p.summary.nextButton.clicked()
                window.hidePopup()
                PageTest.settle(testCase, window)
                window.resetProcessIndex()
                Cal.startFromPopup(window, p)
            } },
            // The side bar to the measurement screen, which loads the newest calibration (as a
            // restart does), and home: a new calibration from the popup.
            { tag: "the side bar", leave: function () {
                p.sideBar.switchToMeasure(true)
                PageTest.settle(testCase, window)
                p.sideBar.switchToHome(true)
                PageTest.settle(testCase, window)
                window.resetProcessIndex()
                Cal.startFromPopup(window, p)
            } },
            // The slave resets on the slope page; back, and calibrated again.
            { tag: "a reset of the slave", leave: function () {
                testDriver.clearDebugLines()
                compare(testDriver.simulator("restart keep-line 800"), "OK")
                tryVerify(function () {
                    return testDriver.warningLines().some(function (l) { return l.indexOf("it has restarted") !== -1 })
                }, 20000, "the slave's restart seen")
                var since = testDriver.transcript().length
                PageTest.waitForSlavePolls(testCase, testDriver, since, 2)
                p.sideBar.backButtonAction()
                compare(p.stack.currentItem, p.measure02)
            } }
        ]
    }

    function test_nextCalibration(data) {
        var earlier = onePointCalibration()
        data.leave()
        PageTest.settle(testCase, window)
        compare(p.stack.currentItem, p.measure02)
        takePoint("4.01")
        p.measure04.nextBufferButton.clicked()
        takePoint("7.00")
        p.measure04.nextBufferButton.clicked()
        takePoint("10.01")
        compare(mc.getCalDonePoint(), 3)
        p.measure04.doneButton.clicked()
        compare(p.stack.currentItem, p.summary)
        compare(dm.calibrationcycles.length, 3)
        var shown = PageTest.rows(p.summary.calibrationCycles, ["calValue"]).map(function (r) { return r.calValue.toFixed(2) })
        compare(shown, ["4.01", "7.00", "10.01"])
        var id = newestCalibration()
        verify(id > earlier)
        compare(storedPoints(id), ["4.01", "7.00", "10.01"])
        compare(storedPoints(earlier), ["7.00"])
        p.sideBar.switchToHome(true)
        PageTest.settle(testCase, window)
    }
}
