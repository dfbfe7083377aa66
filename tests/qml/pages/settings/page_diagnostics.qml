import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest
import "SettingsTest.js" as SettingsTest

// The connected-devices page, the self-test pages and the drop-down setting pages in the real
// main window, pushed as another page would push them.
TestCase {
    name: "DiagnosticsPages"
    when: windowShown
    property var window: null
    property var stack: null
    property var sideBar: null

    function initTestCase() {
        window = SettingsTest.open(this)
        window.show()
        stack = window.settingsStack
        sideBar = PageTest.find(window, "sideBar")
    }

    function cleanupTestCase() {
        window.destroy()
    }

    function test_01_connectedDevices() {
        var devices = SettingsTest.pageByHeader(this, window, "Connectivity")
        compare(PageTest.rows(devices.displayModel, ["title", "selector"]),
                [{ title: "Printer", selector: "Connected" }, { title: "Computer", selector: "Not Connected" },
                 { title: "USB Flash Drive", selector: "Not Connected" }])
    }

    function test_02_selfTest() {
        var start = PageTest.find(window, null, function (o) { return o.header3Text === "Self Test" && o.startButton !== undefined })
        var progress = PageTest.find(window, null, function (o) { return o.header3Text === "Self Test" && o.cancelButton !== undefined })
        var result = PageTest.find(window, null, function (o) { return o.header3Text === "Self Test" && o.restartButton !== undefined })
        stack.push(start)
        var before = setup.instrumentName
        // Cancel during the count returns to the start page.
        start.startButton.clicked()
        compare(stack.currentItem, progress)
        verify(progress.simpletimer.running, "counting")
        progress.cancelButton.clicked()
        compare(stack.currentItem, start)
        compare(progress.simpletimer.running, false)
        // A full run: about two seconds, then the result page, the bar back at 0 beneath it.
        var started = Date.now()
        start.startButton.clicked()
        compare(progress.progressBar.value, 0)
        tryVerify(function () { return stack.currentItem === result }, 20000, "result page")
        var elapsed = Date.now() - started
        verify(elapsed >= 1800 && elapsed < 3200, "result after " + elapsed + " ms")
        compare(progress.progressBar.value, 0)
        result.restartButton.clicked()
        compare(stack.currentItem, result)
        compare(setup.instrumentName, before)
        sideBar.switchToSettings(false)
    }

    function test_03_dropdownPages_data() {
        return [
            { tag: "screen saver", header: "Screen Saver", option: 2, text: "30min", property: "screenSaverTime" },
            { tag: "screen sensitivity", header: "Screen Sensitivity", option: 1, text: "Medium", property: "screenSensitivity" },
            { tag: "date display", header: "Date Display", option: 3, text: "DD-MMM-YYYY", property: "dateFormat_Index", index: 3 }
        ]
    }

    function test_03_dropdownPages(data) {
        var p = PageTest.find(window, null, function (o) { return o.header3Text === data.header && o.options !== undefined })
        verify(p !== null)
        stack.push(p)
        p.ddBtn1.clicked()
        compare(p.isDropdown, true)
        p.ddBtn1.clicked()
        compare(p.isDropdown, true)
        p.choose(data.option)
        compare(p.isDropdown, false)
        compare(p.ddBtn1.selectorText, data.text)
        p.interiorSettingsBlueButton1.clicked()
        compare(setup[data.property], data.index !== undefined ? data.index : data.text)
        var stored = testDriver.sqlRows("SELECT " + data.property + " AS v FROM setupTable")[0].v
        compare(String(stored), String(data.index !== undefined ? data.index : data.text))
        verify(stack.currentItem !== p)
    }

    function test_04_temperatureUnits() {
        var units = PageTest.find(window, null, function (o) { return o.header3Text === "Temperature Units" })
        setup.temperatureFormat_Index = 1
        units.loadTemperatureFormat()
        compare([units.radioButton1.checked, units.radioButton2.checked], [false, true])
        stack.push(units)
        units.radioButton2.clicked()
        units.radioButton1.clicked()
        compare(setup.temperatureFormat_Index, 0)
        compare([units.radioButton1.checked, units.radioButton2.checked], [true, false])
        units.popupButton1.clicked()
        compare(Number(testDriver.sqlRows("SELECT temperatureFormat_Index AS v FROM setupTable")[0].v), 0)
    }
}
