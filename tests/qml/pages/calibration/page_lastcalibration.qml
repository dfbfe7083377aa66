import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest
import "CalibrationPages.js" as Cal

// The method's last calibration, written when a calibration of its electrode is stored: a pH
// method not yet calibrated is asked to calibrate on the way to its titration; after a
// two-buffer calibration from the pages (against the simulated slave) the way to the titration
// goes straight to its pre-check, the method's row keeps the time, and the measurement screen's
// "Last Calibration" line shows it at once.
TestCase {
    name: "LastCalibration"
    property var window: null
    property var p: null
    property var saveQuestion: null
    property var reading: null

    function initTestCase() {
        tryCompare(dm, "mfgSerialNum", "VT2026000417", 5000)
        setup.isDataUpdated = true
        window = PageTest.createMainWindow(this)
        p = Cal.pages(window)
        verify(testDriver.connectMainWindow(window))
        saveQuestion = PageTest.find(window, "Titration07")
        reading = PageTest.find(window, "Measure ReadMode")
        Cal.prepareMethodElectrode(electrode, method, titrant)
        titration.displayUnits = "pH"
        verify(method.saveMethodValues("Acid Check"))
    }

    function cleanupTestCase() {
        window.destroy()
    }

    function takePoint(nominal) {
        p.measure02.startButton.clicked()
        compare(p.stack.currentItem, p.measure03)
        tryVerify(function () {
            return p.measure03.acceptButton.opacity === 1
                    && Math.abs(calibrationCycleModel.calValue - nominal) < 0.03
        }, 30000, "stable reading in buffer " + nominal + ": " + calibrationCycleModel.calValue)
        p.measure03.acceptButton.clicked()
        compare(p.stack.currentItem, p.measure04)
    }

    // "No" on the save-method question, on the way to the titration.
    function goOnWithoutSaving() {
        window.showPopup(saveQuestion)
        PageTest.find(saveQuestion, "saveAsMethodNo").clicked()
    }

    function test_1_uncalibratedMethodIsAsked() {
        compare(method.lastCalibration, "")
        compare(reading.calibrationLabel.text, "")
        goOnWithoutSaving()
        tryCompare(window, "currentPopup", p.titration10)
        window.hidePopup()
    }

    function test_2_calibrationIsTheMethodsLastCalibration() {
        Cal.startFromPopup(window, p)
        compare(p.stack.currentItem, p.measure02)
        takePoint(4.01)
        p.measure04.nextBufferButton.clicked()
        compare(testDriver.simulator("model buffer nominal=7.00 group=0"), "OK")
        takePoint(7.00)
        p.measure04.doneButton.clicked()
        compare(p.stack.currentItem, p.summary)

        var at = dm.calibrationModel.mcreatedAt
        var stamp = Qt.formatDateTime(at, "hh:mm AP | MM/dd/yyyy")
        compare(method.lastCalibration, stamp)
        compare(testDriver.sqlRows("SELECT lastCalibration FROM methodSetupTable WHERE id = " + method.id)[0].lastCalibration,
                stamp)
        // The reading screen's line follows the change without being reloaded.
        var dv = PageTest.find(window, null, function (o) { return o.formatTime_Date !== undefined })
        compare(reading.calibrationLabel.text,
                "Last Calibration:" + Qt.formatTime(at, "hh:mm AP") + " | " + dv.formatDate(at))

        p.summary.nextButton.clicked()
        tryCompare(p.successPopup, "visible", false, 4000)
    }

    function test_3_titrationOfTheSameMethodIsNotAskedAgain() {
        var titrationStack = PageTest.find(window, "titrationStack")
        titrationStack.pop(null)
        goOnWithoutSaving()
        tryVerify(function () { return titrationStack.currentItem.objectName === "Titration Pre-Check" }, 3000,
                  "the titration's pre-check")
        verify(window.currentPopup !== p.titration10)
        compare(p.titration10.visible, false)
    }
}
