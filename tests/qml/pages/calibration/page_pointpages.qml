import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest
import "CalibrationPages.js" as Cal

// One calibration point against the simulated slave: an unstable reading offers only Override
// with a blinking mark; the standard value typed on the keypad, refused when empty or no
// number, forgotten on Cancel, sent to the meter on Save; then a redox calibration.
TestCase {
    id: testCase
    name: "PointPages"
    property var window: null
    property var p: null

    function initTestCase() {
        tryCompare(dm, "mfgSerialNum", "VT2026000417", 20000)
        setup.isDataUpdated = true
        window = PageTest.createMainWindow(this)
        p = Cal.pages(window)
        verify(testDriver.connectMainWindow(window))
        Cal.prepareMethodElectrode(electrode, method, titrant)
        Cal.startFromPopup(window, p)
    }

    function cleanupTestCase() {
        mc.qmlStopCalibration()
        window.destroy()
    }

    // While unstable only Override is shown and reachable, and the mark blinks every 400 ms;
    // Override takes the reading and shows Accept and Edit.
    function test_1_unstableReading() {
        compare(testDriver.simulator("set noise 3"), "OK")
        p.measure02.startButton.clicked()
        compare(p.stack.currentItem, p.measure03)
        tryVerify(function () { return p.measure03.overrideButton.opacity === 1 && p.measure03.alertAnimation.running }, 10000, "unstable")
        compare(p.measure03.acceptButton.opacity, 0)
        compare(p.measure03.acceptButton.scale, 0)
        compare(p.measure03.editButton.scale, 0)
        compare(p.measure03.alertAnimation.interval, 400)
        var shown = p.measure03.checkBox.visible
        tryVerify(function () { return p.measure03.checkBox.visible !== shown }, 20000, "the mark blinks")
        compare(p.measure03.header3Text, "Calibrate pH")
        compare(p.measure03.objectName, "Calibrate pH(Override screen)")
        compare(p.measure03.unitLabel.text, "pH")
        verify(/^-?[0-9]+\.[0-9]  mV$/.test(p.measure03.potentialLabel.text), p.measure03.potentialLabel.text)
        verify(/^[0-9]+\.[0-9]°C$/.test(p.measure03.temperatureLabel.text), p.measure03.temperatureLabel.text)
        p.measure03.overrideButton.clicked()
        tryCompare(p.measure03.acceptButton, "opacity", 1, 20000)
        compare(p.measure03.editButton.opacity, 1)
        compare(p.measure03.overrideButton.opacity, 0)
        compare(testDriver.simulator("set noise 0.005"), "OK")
    }

    function test_2_emptyStandardValueIsRefused() {
        p.measure03.editButton.clicked()
        compare(p.stack.currentItem, p.standard)
        compare(p.standard.header3Text, "Calibrate pH")
        compare(p.standard.unitText.text, "pH")
        compare(p.standard.hasInfo, true)
        compare(p.standard.textEdit2, "")
        p.standard.saveButton.clicked()
        compare(p.stack.currentItem, p.standard)
        compare(p.standard.errorMessage.visible, true)
        compare(p.standard.errorMessage.text, "Value cannot be empty.")
        compare(String(p.standard.valueBox.border.color), "#ff0000")
        tryVerify(function () { return String(p.standard.valueBox.border.color) === "#ffffff" }, 20000, "border back")
    }

    function test_3_keypadEntryAndCancel() {
        p.standard.openKeypad()
        compare(p.stack.currentItem, p.standardValue)
        compare(p.standardValue.errorMsg.visible, false)
        Cal.type(p.standardValue, "-")
        p.standardValue.saveRequested(p.standardValue.textEdit2)
        compare(p.stack.currentItem, p.standardValue)
        compare(p.standardValue.errorMsg.text, "Enter a pH value between -2.00 - 20.00")
        Cal.type(p.standardValue, "4.00")
        p.standardValue.saveRequested(p.standardValue.textEdit2)
        compare(p.stack.currentItem, p.standard)
        compare(p.standard.textEdit2, "4")
        compare(calibrationCycleModel.calValueUser, 4)
        compare(p.measure03.userEditCalValue, true)
        // Cancel forgets what the meter never got.
        p.standard.cancelButton.clicked()
        compare(p.stack.currentItem, p.measure03)
        compare(p.measure03.userEditCalValue, false)
        compare(calibrationCycleModel.calValueUser, undefined)
        p.measure03.editButton.clicked()
        compare(p.standard.textEdit2, "")
        p.standard.saveButton.clicked()
        compare(p.stack.currentItem, p.standard)
    }

    // Save sends the entered number once; the reading shows it and Accept reports it as entered.
    function test_4_savedStandardValue() {
        p.standard.openKeypad()
        Cal.type(p.standardValue, "4.05")
        p.standardValue.saveRequested(p.standardValue.textEdit2)
        p.standard.saveButton.clicked()
        compare(p.stack.currentItem, p.measure03)
        tryCompare(p.measure03.stepLabel, "text", "4.05", 20000)
        compare(p.measure03.userEditCalValue, true)
        // Cancel after a saved value keeps it.
        p.measure03.editButton.clicked()
        p.standard.cancelButton.clicked()
        compare(p.measure03.userEditCalValue, true)
        compare(calibrationCycleModel.calValueUser, 4.05)
        p.measure03.acceptButton.clicked()
        compare(p.stack.currentItem, p.measure04)
        compare(mc.getCalDonePoint(), 1)
    }

    // A redox electrode: only Done after a point, and the summary in the redox table.
    function test_5_redoxCalibration() {
        mc.qmlStopCalibration()
        compare(testDriver.simulator("model redox-std mv=220"), "OK")
        electrode.electrodeType = "Redox"
        Cal.startFromPopup(window, p)
        compare(p.stack.currentItem, p.measure02)
        compare(p.measure02.header3Text, "Calibrate RmV")
        compare(p.measure02.calibrationText.text, "Make sure the electrode is in your\n calibration solution before pressing\n the start calibration button below.")
        p.measure02.startButton.clicked()
        compare(p.measure03.header3Text, "Calibrate RmV")
        compare(p.measure03.objectName, "Calibrate Redox")
        compare(p.measure03.unitLabel.text, "RmV")
        tryCompare(p.measure03.acceptButton, "opacity", 1, 20000)
        p.measure03.acceptButton.clicked()
        compare(p.stack.currentItem, p.measure04)
        compare(p.measure04.state, "Redox")
        compare(p.measure04.nextBufferButton.visible, false)
        compare(p.measure04.hasInfo, false)
        var logRows = dm.logMethods(3)
        p.measure04.doneButton.clicked()
        compare(p.stack.currentItem, p.summary)
        compare(dm.logMethods(3), logRows + 1)
        compare(p.summary.state, "redoxCalibration")
        verify(p.summary.redoxSummaryFlickable.visible)
        verify(!p.summary.summaryFlickable.visible)
        compare(p.summary.avgSlopeTextValue.visible, false)
        compare(p.summary.redoxSummaryFlickable.modelItemCount, 1)
        p.summary.redoxSummaryFlickable.summaryListView.forceLayout()
        var row = p.summary.redoxSummaryFlickable.summaryListView.itemAtIndex(0)
        verify(/^[0-9]+\.[0-9]RmV$/.test(row.calibrationValue), row.calibrationValue)
        verify(/mV$/.test(row.segmentSlope), row.segmentSlope)
        compare(row.singleValue, true)
    }

    // Five points at most: after the fourth Next returns to the start page and stops the
    // stirrer, after the fifth it only sets the device mode.
    function test_6_fivePointsAtMost() {
        mc.qmlStopCalibration()
        electrode.electrodeType = "pH"
        compare(testDriver.simulator("model buffer nominal=1.68 group=0"), "OK")
        Cal.startFromPopup(window, p)
        var buffers = ["1.68", "4.01", "7.00", "10.01", "12.46"]
        for (var i = 0; i < buffers.length; ++i) {
            if (i > 0) {
                var dipped = testDriver.transcript().length
                compare(testDriver.simulator("model buffer nominal=" + buffers[i] + " group=0"), "OK")
                PageTest.waitForSlavePolls(testCase, testDriver, dipped, 4)
            }
            compare(p.stack.currentItem, p.measure02)
            p.measure02.startButton.clicked()
            wait(400)      // at least this long after Start (a loaded machine only waits longer)
            p.measure03.overrideButton.clicked()
            tryCompare(p.measure03.acceptButton, "opacity", 1, 20000)
            p.measure03.acceptButton.clicked()
            compare(p.stack.currentItem, p.measure04, "point " + (i + 1))
            compare(mc.getCalDonePoint(), i + 1)
            var before = testDriver.transcript().length
            dm.deviceMode = "Measure"
            p.measure04.nextBufferButton.clicked()
            compare(dm.deviceMode, "Calibration")
            if (i < 4) {
                compare(p.stack.currentItem, p.measure02)
                tryVerify(function () { return /\tRX\tSSS 0/.test(testDriver.transcript().substring(before)) }, 20000, "stirrer off")
            } else {
                compare(p.stack.currentItem, p.measure04)
                PageTest.waitForSlavePolls(testCase, testDriver, before)
                verify(!/\tRX\tSSS 0/.test(testDriver.transcript().substring(before)), "the stirrer keeps running")
            }
        }
    }
}
