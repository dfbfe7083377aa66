import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest
import "SettingsTest.js" as SettingsTest

// The temperature probe calibration from the display list's "Temperature Input" row, against the
// simulated slave's probe: the new offset, the "ATC" record and its log row, the summary on top;
// refused entries (the empty field among them) record nothing.
TestCase {
    name: "ProbeCalibration"
    when: windowShown
    property var window: null
    property var stack: null
    property var display: null
    property var sideBar: null
    property var probePage: null

    function rowItem(title) {
        display.displayListView.positionViewAtIndex(display.indexOfElement(title), ListView.Contain)
        var item = PageTest.find(display, "displayRow_" + title)
        verify(item !== null, title)
        return item
    }

    function count(table) {
        return Number(testDriver.sqlRows("SELECT COUNT(*) AS n FROM " + table)[0].n)
    }

    // The display list opened from the menu, then the "Temperature Input" row tapped.
    function openProbePage() {
        sideBar.switchToSettings(false)
        if (stack.depth > 1)
            sideBar.switchToSettings(false)
        SettingsTest.page(this, window, "Settings").displayButton.clicked()
        compare(display.displayListModel.get(display.indexOfElement("Temperature Input")).selector, "ATC")
        rowItem("Temperature Input").touch()
        compare(stack.currentItem, probePage)
    }

    function initTestCase() {
        window = SettingsTest.open(this)
        window.show()
        verify(testDriver.connectMainWindow(window))
        stack = window.settingsStack
        sideBar = PageTest.find(window, "sideBar")
        display = SettingsTest.page(this, window, "Display")
        probePage = PageTest.find(window, "Temperature Input", function (o) { return o.tempValue1 !== undefined })
        verify(probePage !== null)
        testDriver.simulator("set temperature-rate 0")
        testDriver.simulator("set temperature 24.4")
        testDriver.simulator("set probe present")
        tryVerify(function () { return dm.isProbePresent() && Math.abs(dm.probeTemp - 24.4) < 0.001 }, 20000, "probe at 24.4")
    }

    function cleanupTestCase() {
        window.destroy()
    }

    function test_01_unsetAtcTemperatureTakesTheReading() {
        setup.setTemperatureOffset(0.2)
        setup.temperatureInputAtc = 0
        // The working temperature takes the offset from the next reading on.
        tryVerify(function () { return Math.abs(dm.probeTemperature() - 24.6) < 0.001 }, 20000)
        openProbePage()
        fuzzyCompare(setup.temperatureInputAtc, 24.6, 0.001)
        compare(probePage.tempValue1, "24.4")
        compare(probePage.label2.text, "24.6°C")
        sideBar.backButtonAction()
    }

    function test_02_calibration() {
        setup.temperatureFormat_Index = 0
        setup.setTemperatureOffset(0.2)
        setup.setSetupValues()
        var calibrations = count("calibrationTable")
        var logRows = count("calibrationLogTable")
        openProbePage()
        probePage.tempValue1 = "25.0"
        probePage.popupButton1.clicked()
        fuzzyCompare(setup.getTemperatureOffset(), 0.6, 0.0001)
        fuzzyCompare(setup.temperatureInputAtc, 25.0, 0.0001)
        var stored = testDriver.sqlRows("SELECT temperatureOffset FROM setupTable")
        fuzzyCompare(Number(stored[0].temperatureOffset), 0.6, 0.0001)
        compare(count("calibrationTable"), calibrations + 1)
        compare(count("calibrationLogTable"), logRows + 1)
        var record = testDriver.sqlRows("SELECT id, electrodeType FROM calibrationTable ORDER BY id DESC LIMIT 1")[0]
        compare(record.electrodeType, "ATC")
        var point = testDriver.sqlRows("SELECT calValue, temperature, offset FROM calibrationCycleTable WHERE calibrationId = " + record.id)
        compare(point.length, 1)
        fuzzyCompare(Number(point[0].calValue), 25.0, 0.0001)
        fuzzyCompare(Number(point[0].temperature), 24.4, 0.0001)
        fuzzyCompare(Number(point[0].offset), 0.6, 0.0001)
        // The summary is pushed above the page.
        compare(stack.currentItem, probePage.calibrationSummary)
        compare(probePage.calibrationSummary.electrodeType, "ATC")
        compare(probePage.calibrationSummary.cid, calibrationLogModel.calId)
        compare(probePage.calibrationSummary.calibrationLogId, calibrationLogModel.id)
        // The new offset is shown with the reading.
        compare(probePage.label2.text, "25.0°C")
        stack.pop()
        sideBar.backButtonAction()
    }

    function test_03_fahrenheitOffsetUnrounded() {
        setup.temperatureFormat_Index = 1
        setup.setTemperatureOffset(0)
        setup.setSetupValues()
        openProbePage()
        compare(probePage.label2.text, "75.9°F")
        probePage.tempValue1 = "77.0"
        probePage.popupButton1.clicked()
        fuzzyCompare(setup.temperatureInputAtc, 25.0, 0.0001)
        fuzzyCompare(setup.getTemperatureOffset(), 25 - (75.9 - 32) * 0.5555555555555556, 0.0001)
        compare(stack.currentItem, probePage.calibrationSummary)
        stack.pop()
        sideBar.backButtonAction()
        setup.temperatureFormat_Index = 0
        setup.setSetupValues()
    }

    function test_04_refusedEntriesRecordNothing_data() {
        return [
            { tag: "empty °C", unit: 0, text: "", message: "Invalid value. Please enter a value between 0.0 - 100.0 °C" },
            { tag: "100.1 °C", unit: 0, text: "100.1", message: "Invalid value. Please enter a value between 0.0 - 100.0 °C" },
            { tag: "letters °C", unit: 0, text: "2a", message: "Invalid value. Please enter a value between 0.0 - 100.0 °C" },
            { tag: "empty °F", unit: 1, text: "", message: "Invalid value. Please enter a value between 32.0 - 192.0 °F." },
            { tag: "31.9 °F", unit: 1, text: "31.9", message: "Invalid value. Please enter a value between 32.0 - 192.0 °F." }
        ]
    }

    function test_04_refusedEntriesRecordNothing(data) {
        setup.temperatureFormat_Index = data.unit
        setup.setTemperatureOffset(0.3)
        setup.temperatureInputAtc = 20
        setup.setSetupValues()
        var calibrations = count("calibrationTable")
        openProbePage()
        probePage.tempValue1 = data.text
        probePage.popupButton1.clicked()
        compare(probePage.errorMessage.visible, true)
        compare(probePage.errorMessage.text, data.message)
        fuzzyCompare(setup.getTemperatureOffset(), 0.3, 0.0001)
        fuzzyCompare(setup.temperatureInputAtc, 20, 0.0001)
        verify(!isNaN(setup.getTemperatureOffset()))
        compare(count("calibrationTable"), calibrations)
        compare(stack.currentItem, probePage)
        sideBar.backButtonAction()
        setup.temperatureFormat_Index = 0
        setup.setSetupValues()
    }
}
