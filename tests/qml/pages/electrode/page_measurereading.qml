import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest
import "ElectrodePages.js" as ElectrodePages

// The direct measurement reading screen on the real main window, its readings written into
// `measurement` by hand: the texts by read mode, resolution and range, saving readings with
// automatic identifiers, the stirrer preset and a calibration from the reading.
TestCase {
    name: "MeasureReading"
    property var window: null
    property var p: null
    property var page: null

    SignalSpy { id: saved; target: measurementLogModel; signalName: "logSaved" }

    function initTestCase() {
        setup.isDataUpdated = true
        window = PageTest.createMainWindow(this)
        p = ElectrodePages.pages(window)
        for (var k in p)
            verify(p[k], k)
        page = p.reading
    }

    function cleanupTestCase() {
        window.destroy()
    }

    function reading(values) {
        var base = { iseType: "", readMode: "pH", resolution: 0.01, scaledValue: 7, mV: 0, measureMessage: "", significantDigits: 4,
                     directMeasurementUnit: "pH", temp: 25, isATC: false, sampleIdValue: "" }
        for (var k in base)
            measurement[k] = values[k] !== undefined ? values[k] : base[k]
    }

    function test_value_data() {
        return [
            { tag: "pH 0.01", v: { resolution: 0.01, scaledValue: 7 }, text: "7.00" },
            { tag: "pH 0.1", v: { resolution: 0.1, scaledValue: 7.04 }, text: "7.0" },
            { tag: "pH 0.001", v: { resolution: 0.001, scaledValue: 4.0005 }, text: "4.001" },
            { tag: "pH negative", v: { resolution: 0.1, scaledValue: -1.25 }, text: "-1.3" },
            { tag: "redox one decimal", v: { readMode: "Redox", scaledValue: 123.456, resolution: 0.001 }, text: "123.5" },
            { tag: "ISE 3 digits", v: { readMode: "ISE", scaledValue: 12.3456, significantDigits: 3 }, text: "12.3" },
            { tag: "ISE small", v: { readMode: "ISE", scaledValue: 0.012345, significantDigits: 3 }, text: "0.0123" },
            { tag: "2000.0 mV reads", v: { mV: 2000.0 }, text: "7.00" },
            { tag: "-2000.0 mV reads", v: { mV: -2000.0 }, text: "7.00" },
            { tag: "2001 mV", v: { mV: 2001 }, text: "mV OverRange" },
            { tag: "-2001 mV", v: { mV: -2001 }, text: "mV OverRange" },
            { tag: "message wins over the reading", v: { measureMessage: "Check Probe" }, text: "Check Probe" },
            { tag: "over range wins over the message", v: { mV: 2500, measureMessage: "Check Probe" }, text: "mV OverRange" }
        ]
    }

    function test_value(data) {
        reading(data.v)
        compare(page.stepLabel.text, data.text)
    }

    function test_countDecimal_data() {
        return [
            { tag: "0.1", value: 0.1, n: 1 }, { tag: "0.01", value: 0.01, n: 2 }, { tag: "0.001", value: 0.001, n: 3 },
            { tag: "whole", value: 1, n: 0 }
        ]
    }

    function test_countDecimal(data) {
        measurement.resolution = data.value
        compare(page.countDecimal(measurement.resolution), data.n)
    }

    function test_labels() {
        reading({ readMode: "ISE", iseType: "Fluoride (F-)", directMeasurementUnit: "None", mV: 59.16, temp: 25,
                  isATC: true, sampleIdValue: "None" })
        measurement.sensorName = "F-ISE"
        setup.temperatureFormat_Index = 0
        compare(page.header3Text, "Measure ISE Fluoride (F-)")
        compare(page.unitLabel.text, "")
        compare(page.potentialLabel.text, "59.2  mV")
        compare(page.temperatureLabel.text, "25.0°C")
        compare(page.badgeLabel.text, "ATC")
        compare(page.sampleLabel.text, "")
        compare(page.sensorLabel.text, "F-ISE")
        setup.temperatureFormat_Index = 1
        measurement.isATC = true                // the next reading shows the new unit
        compare(page.temperatureLabel.text, "77.0°F")
        setup.temperatureFormat_Index = 0
        reading({ readMode: "pH", directMeasurementUnit: "pH", isATC: false, sampleIdValue: "S_004" })
        compare(page.header3Text, "Measure pH ")
        compare(page.unitLabel.text, "pH")
        compare(page.badgeLabel.text, "MAN")
        compare(page.sampleLabel.text, "S_004")
        method.lastCalibration = ""
        compare(page.lastCalibrationText(), "")
        method.lastCalibration = "09:05 AM | 03/14/2026"
        var text = page.lastCalibrationText()
        verify(text.indexOf("Last Calibration:") === 0, text)
        verify(text.indexOf(" | ") > 0 && text.indexOf("2026") > 0 && /09:05|9:05/.test(text), text)
    }

    function test_automaticIdentifiers() {
        reading({})
        p.directMeasure.sIdMan = false
        measurement.sampleId = "Auto-Incremental"
        measurement.sampleIdValue = "S001"
        page.isAutoIncremented = false
        saved.clear()
        testDriver.clearDebugLines()
        var expected = ["S001", "S002", "S003"]
        for (var i = 0; i < expected.length; ++i) {
            page.saveButton.clicked()
            compare(measurement.sampleIdValue, expected[i])
        }
        compare(saved.count, 3, "one log entry a save")
        compare(page.isAutoIncremented, true)
        // Each save leaves its measurement report.
        verify(testDriver.sqlRows("SELECT id FROM reportSetupTable WHERE reportType = 'Measurement'").length >= 3)
        measurement.sampleIdValue = "AB999"
        page.saveButton.clicked()
        compare(measurement.sampleIdValue, "AB1000")
        measurement.sampleIdValue = "LOT-X"
        page.saveButton.clicked()
        compare(measurement.sampleIdValue, "LOT-X", "no counter: kept as it is")
        measurement.sampleIdValue = ""
        page.saveButton.clicked()
        compare(measurement.sampleIdValue, "", "an empty identifier is saved without advancing")
        // Another mode: the save after the one that notes it no longer advances.
        measurement.sampleId = "None"
        measurement.sampleIdValue = "S010"
        page.saveButton.clicked()
        compare(measurement.sampleIdValue, "S011")
        page.saveButton.clicked()
        compare(measurement.sampleIdValue, "S011")
        compare(page.isAutoIncremented, false)
    }

    function test_manualIdentifierOpensThePopup() {
        reading({})
        p.directMeasure.sIdMan = true
        saved.clear()
        page.saveButton.clicked()
        compare(window.currentPopup, p.manualSampleIdPopup)
        compare(saved.count, 0, "the popup stores the entry")
        window.hidePopup()
        p.directMeasure.sIdMan = false
    }

    function test_calibrationReference() {
        reading({ readMode: "pH" })
        measurement.sensorName = "Glass 1"
        dm.initiateCalibrationModelFromMeasure()
        verify(dm.calibrationModel !== null)
        p.directMeasure.sIdMan = false
        page.saveButton.clicked()
        compare(measurement.calLogId, dm.calibrationModel.id)
        compare(measurement.calAvg, dm.calibrationModel.avgSlope)
    }

    function test_stirPreset_data() {
        return [
            { tag: "Slow", stored: "Slow", start: 5, code: 2 },
            { tag: "No Stirring", stored: "No Stirring", start: 4, code: 0 },
            { tag: "Very Fast", stored: "Very Fast", start: 1, code: 5 },
            { tag: "unknown keeps", stored: "Turbo", start: 4, code: 4 }
        ]
    }

    function test_stirPreset(data) {
        measurement.stirSpeed = data.stored
        measurement.setMeasurementValues(measurement)
        dm.qmlStirSpeed = data.start
        measurementTemp.stirSpeed = ""
        page.loadStirButton()
        compare(dm.qmlStirSpeed, data.code)
        compare(measurementTemp.stirSpeed, data.stored, "the working copy follows")
    }

    function test_calibrateFromTheReading() {
        p.sideBar.switchToMeasure(false)
        measurement.readMode = "pH"
        measurement.sensorName = "pH Lab"
        testDriver.clearDebugLines()
        page.calibrationButton.clicked()
        compare(method.calibratedElectrodeName, "pH Lab")
        var lines = testDriver.debugLines()
        var modeSet = ElectrodePages.lineIndex(lines, "DeviceMode set to", "Calibration")
        verify(modeSet !== -1, lines.join("\n"))
        verify(lines.lastIndexOf("Calibration Started") > modeSet)
        verify(dm.deviceMode !== "Measurement", "the meter's signals go to the calibration")
        compare(dm.isCalibrationFromMeasurement, true)
        compare(p.measureStack.currentItem, p.calibrationStack)
        compare(p.calibrationStack.skipSetup, true)
        tc.qmlStopMeasure()
        p.sideBar.switchToHome(false)
    }
}
