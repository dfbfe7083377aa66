import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest
import "CalibrationPages.js" as Cal

// The calibration reading screen against the simulated slave shows the temperature that is
// stored with the point, as the probe measures it (or the manual setting without a probe), with
// its source, while the point is read; the stored point carries the same temperature and source.
TestCase {
    name: "CalibrationTemperature"
    property var window: null
    property var p: null

    function initTestCase() {
        tryCompare(dm, "mfgSerialNum", "VT2026000417", 5000)
        setup.isDataUpdated = true
        window = PageTest.createMainWindow(this)
        p = Cal.pages(window)
        verify(testDriver.connectMainWindow(window))
        Cal.prepareMethodElectrode(electrode, method, titrant)
        setup.temperatureFormat_Index = 0
        setup.temperatureInput = 21.5
    }

    function cleanupTestCase() {
        testDriver.simulator("set probe present")
        window.destroy()
    }

    function shown() {
        return p.measure03.temperatureLabel.text + " " + p.measure03.sourceLabel.text
    }

    function test_1_probeTemperatureFollowedWhileReading() {
        compare(testDriver.simulator("set temperature 31.5"), "OK")
        Cal.startFromPopup(window, p)
        compare(p.stack.currentItem, p.measure02)
        p.measure02.startButton.clicked()
        compare(p.stack.currentItem, p.measure03)
        tryVerify(function () { return shown() === "31.5°C ATC" }, 5000, "shown: " + shown())
        compare(testDriver.simulator("set temperature 28.3"), "OK")
        tryVerify(function () { return shown() === "28.3°C ATC" }, 5000, "shown: " + shown())
        // In Fahrenheit as the settings ask.
        setup.temperatureFormat_Index = 1
        tryVerify(function () { return p.measure03.temperatureLabel.text === window.celciousTfahrenhite(28.3).toFixed(1) + "°F" },
                  5000, p.measure03.temperatureLabel.text)
        setup.temperatureFormat_Index = 0
    }

    // The point taken at the shown temperature is stored with it.
    function test_2_storedPointHasTheShownTemperature() {
        tryVerify(function () { return p.measure03.acceptButton.opacity === 1 }, 30000, "stable reading")
        compare(shown(), "28.3°C ATC")
        p.measure03.acceptButton.clicked()
        compare(p.stack.currentItem, p.measure04)
        p.measure04.doneButton.clicked()
        // One point: its slope is confirmed before the calibration is stored.
        compare(p.stack.currentItem, p.slope)
        fuzzyCompare(dm.calibrationcycles[0].temperature, 28.3, 0.05)
        compare(dm.calibrationcycles[0].temperatureMode, "ATC")
        p.slope.textEdit2 = "95"
        p.slope.saveButton.clicked()
        compare(p.stack.currentItem, p.summary)
        var rows = testDriver.sqlRows("SELECT temperature, temperatureMode FROM calibrationCycleTable WHERE calibrationID = "
                                      + calibrationLogModel.calId)
        compare(rows.length, 1)
        fuzzyCompare(Number(rows[0].temperature), 28.3, 0.05)
        compare(rows[0].temperatureMode, "ATC")
        p.summary.nextButton.clicked()
        tryCompare(p.successPopup, "visible", false, 4000)
    }

    // Without a probe the manual temperature of the settings is used, shown as MAN.
    function test_3_manualTemperatureWithoutAProbe() {
        compare(testDriver.simulator("set probe absent"), "OK")
        Cal.startFromPopup(window, p)
        compare(p.stack.currentItem, p.measure02)
        p.measure02.startButton.clicked()
        compare(p.stack.currentItem, p.measure03)
        tryVerify(function () { return shown() === "21.5°C MAN" }, 5000, "shown: " + shown())
        p.measure03.stopMeasure()
    }
}
