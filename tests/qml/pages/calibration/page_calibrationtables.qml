import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest
import "CalibrationPages.js" as Cal

// The calibration pages' checks and tables without a running calibration: the standard-value
// keypad's ranges and forms, decimals of a resolution, the temperature and redox tables, the
// summary's slope line and scroll bar, and the popups around a calibration.
TestCase {
    name: "CalibrationTables"
    property var window: null
    property var p: null

    ListModel { id: points }

    function initTestCase() {
        setup.isDataUpdated = true
        window = PageTest.createMainWindow(this)
        p = Cal.pages(window)
    }

    function cleanupTestCase() {
        window.destroy()
    }

    function init() {
        points.clear()
        setup.temperatureFormat_Index = 0
    }

    function test_countDecimal_data() {
        return [
            { tag: "1", res: 1, decimals: 0 },
            { tag: "0.1", res: 0.1, decimals: 1 },
            { tag: "0.01", res: 0.01, decimals: 2 },
            { tag: "0.001", res: 0.001, decimals: 3 },
            { tag: "0.0001", res: 0.0001, decimals: 2 },
            { tag: "0.5", res: 0.5, decimals: 2 }
        ]
    }

    function test_countDecimal(data) {
        compare(p.measure03.countDecimal(data.res), data.decimals)
        compare(p.standardValue.countDecimal(data.res), data.decimals)
    }

    // The keypad of the standard value: what each electrode kind accepts; a lone sign or point
    // is refused like any text that is not a number.
    function test_standardValueKeypad_data() {
        var ph2 = "Enter a pH value between -2.00 - 20.00"
        var ph3 = "Enter a pH value between -2.000 - 20.000"
        var redox = "Enter a value between -2000.0 - 2000.0"
        var ise = "Enter a value between 0.0 - 20000.0"
        var rows = []
        var add = function (type, res, list, ok, message) {
            for (var i = 0; i < list.length; ++i)
                rows.push({ tag: type + " " + res + " '" + list[i] + "'", type: type, res: res, text: list[i],
                            ok: ok, message: message })
        }
        add("pH", 0.01, ["7.00", "7", ".5", "-1.5", "20", "-2"], true, ph2)
        add("pH", 0.01, ["7.005", "07", "100", "20.01", "-2.5", "", "-", ".", "-."], false, ph2)
        add("pH", 0.001, ["7.005"], true, ph3)
        add("pH", 0.001, ["7.0005", "-"], false, ph3)
        add("Redox", 0.1, ["-2000", "150.5", "0"], true, redox)
        add("Redox", 0.1, ["150.55", "2000.1", "-"], false, redox)
        add("ISE-Titration", 0.1, ["0.00001", "20000"], true, ise)
        add("ISE-MKA", 0.1, ["20000.5", "-1", "123456", "-"], false, ise)
        return rows
    }

    function test_standardValueKeypad(data) {
        electrode.electrodeType = data.type
        electrode.resolution = data.res
        var keypad = p.standardValue
        p.standard.textEdit2 = "keep"
        calibrationCycleModel.calValueUser = undefined
        p.measure03.userEditCalValue = false
        keypad.errorMsg.visible = false
        Cal.type(keypad, data.text)
        var stack = p.stack
        if (window.currentStack.currentItem !== stack)
            window.currentStack.push(stack)
        stack.pop(null)
        stack.push(keypad)
        var depth = stack.depth
        window.currentDynamicContent = stack
        keypad.saveRequested(keypad.textEdit2)
        if (data.ok) {
            compare(stack.depth, depth - 1)
            compare(calibrationCycleModel.calValueUser, parseFloat(data.text))
            compare(p.standard.textEdit2, String(parseFloat(data.text)))
            compare(p.measure03.userEditCalValue, true)
        } else {
            compare(stack.depth, depth)
            compare(keypad.errorMsg.visible, true)
            compare(keypad.errorMsg.text, data.message)
            compare(String(keypad.displayBox.border.color), "#ff0000")
            tryVerify(function () { return String(keypad.displayBox.border.color) === "#ffffff" }, 20000, "border white again")
            compare(keypad.textEdit2, data.text)
            compare(calibrationCycleModel.calValueUser, undefined)
            compare(p.standard.textEdit2, "keep")
            compare(p.measure03.userEditCalValue, false)
        }
    }

    function test_keypadKeys() {
        var keypad = p.slopeValue
        keypad.textEdit2 = ""
        keypad.deleteLast()
        compare(keypad.textEdit2, "")
        keypad.append("9")
        keypad.append("5")
        keypad.append(".")
        keypad.deleteLast()
        compare(keypad.textEdit2, "95")
    }

    // The temperature table: the values are temperatures, the offset a difference of two.
    function test_temperatureTable_data() {
        return [
            { tag: "Celsius", format: 0, row: ["25.0°C", "25.0°C", "0.0°C"] },
            { tag: "Fahrenheit", format: 1, row: ["77.1F", "77.0F", "0.1F"] }
        ]
    }

    function test_temperatureTable(data) {
        setup.temperatureFormat_Index = data.format
        var table = p.summary.tempsummaryFlickable
        points.append({ calValue: 25.04, temperature: 25.0, offset: 0.04 })
        table.summaryModel = points
        table.setupSummary()
        table.summaryListView.forceLayout()
        var row = table.summaryListView.itemAtIndex(0)
        compare([row.calibrationValue, row.tempValue, row.segmentSlope], data.row)
        compare(row.singleValue, true)
        compare(table.summaryListView.height, 30)
    }

    // Five rows give a list of 150 and a content of 318, which a following one-row summary of the
    // temperature table keeps; the pH table goes back to its own height.
    function test_contentHeight() {
        for (var i = 0; i < 5; ++i)
            points.append({ calValue: 25, temperature: 25, offset: 0, voltage: 0, slope: 97.5, resolution: 2 })
        var temp = p.summary.tempsummaryFlickable
        var spy = signalSpy.createObject(this, { target: temp, signalName: "modelInjectedWithCount" })
        temp.summaryModel = points
        temp.setupSummary()
        compare(temp.summaryListView.height, 150)
        compare(temp.contentHeight, 318)
        verify(spy.count >= 1)
        compare(spy.signalArguments[spy.count - 1][0], 5)
        var regular = p.summary.summaryFlickable
        regular.summaryModel = points
        regular.setupSummary()
        compare(regular.contentHeight, 318)
        while (points.count > 1)
            points.remove(0)
        temp.setupSummary()
        compare(temp.contentHeight, 318)
        compare(temp.summaryListView.height, 30)
        regular.setupSummary()
        compare(regular.contentHeight, 258)
    }

    Component { id: signalSpy; SignalSpy {} }

    function test_redoxTable() {
        points.append({ calValue: 220, voltage: 215.04, temperature: 24.96, offset: -4.96 })
        points.append({ calValue: 220, voltage: 220, temperature: 25, offset: 0 })
        var table = p.summary.redoxSummaryFlickable
        table.summaryModel = points
        table.setupSummary()
        table.summaryListView.forceLayout()
        var row = table.summaryListView.itemAtIndex(0)
        compare([row.calibrationValue, row.mVValue, row.tempValue, row.segmentSlope], ["220.0RmV", "215.0mV", "25.0°C", "-5.0mV"])
        var last = table.summaryListView.itemAtIndex(1)
        compare(last.segmentSlope, "0.0mV")
        compare(row.singleValue, false)
    }

    // Print without a printer service counts as no printer: "Printer not connected".
    function test_printWithoutPrinter() {
        p.summary.printSummary()
        compare(window.currentPopup.objectName, "ExportImportErrorPopUp")
        verify(window.currentPopup.visible)
        window.hidePopup()
    }

    function test_exportOpensTheExportScreen() {
        var depth = window.currentStack.depth
        p.summary.exportSummary()
        compare(window.currentStack.depth, depth + 1)
        compare(window.currentStack.currentItem.modeValue, "Calibration Log")
        window.currentStack.pop()
    }

    // The calibrate-sensor popup's No and close mark, by the titrant's input mode and the
    // method's last standardisation.
    function test_calibrateSensorPopup_data() {
        return [
            { tag: "No, standardised", button: "no", mode: "Standardization", last: "01/01/2026", next: "precheck" },
            { tag: "No, manual entry", button: "no", mode: "Manual Entry", last: "", next: "precheck" },
            { tag: "No, to standardise", button: "no", mode: "Standardization", last: "", next: "Titration13" },
            { tag: "close, standardised", button: "close", mode: "Standardization", last: "01/01/2026", next: "Titration13" },
            { tag: "close, manual entry", button: "close", mode: "Manual Entry", last: "", next: "precheck" }
        ]
    }

    function test_calibrateSensorPopup(data) {
        var titrationStack = PageTest.find(window, "titrationStack")
        titrationStack.pop(null)
        titrant.concInputMode = data.mode
        method.lastStandardization = data.last
        window.showPopup(p.titration10)
        if (data.button === "no")
            p.titration10.popupAlternateButton1.clicked()
        else
            p.titration10.closeArea.clicked(null)
        compare(p.titration10.visible, false)
        if (data.next === "precheck") {
            compare(titrationStack.depth, 2)
            compare(titrationStack.currentItem.objectName, "Titration Pre-Check")
        } else {
            compare(window.currentPopup.objectName, data.next)
            verify(window.currentPopup.visible)
            compare(titrationStack.depth, 1)
        }
        window.hidePopup()
        titrationStack.pop(null)
    }

    function test_standardiseOfferPopup() {
        var titrationStack = PageTest.find(window, "titrationStack")
        titrationStack.pop(null)
        window.showPopup(p.titration12)
        p.titration12.popupAlternateButton1.clicked()
        compare(p.titration12.visible, false)
        compare(titrationStack.depth, 2)
        titrationStack.pop(null)
        window.showPopup(p.titration12)
        p.titration12.popupButton1.clicked()
        compare(p.titration12.visible, false)
        compare(window.processIndex, 1)
        compare(window.currentDynamicContent.skipSetup, true)
        window.currentStack.pop(null)
        window.resetProcessIndex()
    }

    // A second call while the popup waits does not lengthen the wait; from the home screen's
    // calibration it goes home and clears its mark.
    function test_successPopup() {
        var titrationStack = PageTest.find(window, "titrationStack")
        titrationStack.pop(null)
        titrationStack.push(p.titration12)
        p.successPopup.fromHomeCalibrationButton = true
        window.showPopup(p.successPopup)
        p.successPopup.dismissAfter3Sec()
        wait(1500)     // a second call some time after the first
        p.successPopup.dismissAfter3Sec()
        tryCompare(p.successPopup, "visible", false, 20000)
        compare(p.successPopup.fromHomeCalibrationButton, false)
        compare(titrationStack.depth, 1)
    }

    // An ion-selective electrode of the method: the pages name its ion, slopes are in mV/dec and
    // the table shows values to the calibration's significant digits with their unit.
    function test_ionSelectiveTexts() {
        electrode.electrodeType = "ISE-Titration"
        electrode.iseType = "Sodium (Na+)"
        electrode.directMeasureUnit = "ppm"
        electrode.significantDigits = 3
        dm.initiateCalibrationModelFromTitration()
        compare(dm.calibrationModel.electrodeType, "ISE-Titration")
        var pages = [p.measure02, p.measure03, p.standard, p.standardValue, p.measure04, p.slope, p.slopeValue]
        for (var i = 0; i < pages.length; ++i) {
            pages[i].updateHeader()
            compare(pages[i].header3Text, "Calibrate Sodium (Na+)", pages[i].objectName)
        }
        compare(p.measure03.objectName, "Calibrate ISE")
        compare(p.measure03.unitLabel.text, "ppm")
        compare(p.standard.unitText.text, "ppm")
        compare(p.standard.hasInfo, false)
        compare(p.measure04.state, "NonRedox")
        compare(p.slope.unitText.text, "mV/dec")
        p.measure02.changeText()
        compare(p.measure02.calibrationText.text, p.measure02.makeSureText)
        var values = [0.05, 0.5, 1234.5]
        for (var k = 0; k < values.length; ++k)
            points.append({ calValue: values[k], voltage: -12.34, temperature: 25, slope: 57.84, resolution: 2 })
        var table = p.summary.summaryFlickable
        table.summaryModel = points
        table.setupSummary()
        table.summaryListView.forceLayout()
        var texts = []
        for (var r = 0; r < 3; ++r)
            texts.push(table.summaryListView.itemAtIndex(r).calibrationValue)
        compare(texts, ["0.0500ppm", "0.500ppm", "1230ppm"])
        var first = table.summaryListView.itemAtIndex(0)
        compare(first.mVValue, "-12.3mV")
        compare(first.tempValue, "25.0°C")
        compare(first.segmentSlope, "57.8mV/dec")
        compare(table.iseVisible, true)
        compare(table.slopeUnit, "mV/dec")
        compare(table.contentHeight, 258)
    }
}
