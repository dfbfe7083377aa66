import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest
import "SettingsTest.js" as SettingsTest

// The settings menu and the display branch in the real main window against the simulated slave
// (no probe): the rows and their drop-downs, brightness preview and Save, the instrument name,
// date, time, language and manual temperature pages.
TestCase {
    id: testCase
    name: "DisplaySettings"
    when: windowShown
    property var window: null
    property var stack: null
    property var display: null
    property var sideBar: null

    function page(name) {
        return SettingsTest.page(this, window, name)
    }

    function row(title) {
        return display.displayListModel.get(display.indexOfElement(title))
    }

    // The row item of a title, scrolled into view.
    function rowItem(title) {
        display.displayListView.positionViewAtIndex(display.indexOfElement(title), ListView.Contain)
        var item = PageTest.find(display, "displayRow_" + title)
        verify(item !== null, title)
        return item
    }

    function openDisplay() {
        sideBar.switchToSettings(false)
        if (stack.depth > 1)
            sideBar.switchToSettings(false)
        compare(stack.depth, 1)
        page("Settings").displayButton.clicked()
        compare(stack.currentItem, display)
    }

    function tapRow(title) {
        rowItem(title).touch()
    }

    function back() {
        sideBar.backButtonAction()
    }

    function initTestCase() {
        window = SettingsTest.open(this)
        window.show()
        stack = window.settingsStack
        sideBar = PageTest.find(window, "sideBar")
        display = page("Display")
        testDriver.simulator("set probe absent")
        tryVerify(function () { return !dm.isProbePresent() }, 20000, "no probe")
    }

    function cleanupTestCase() {
        window.destroy()
    }

    function test_01_menu() {
        var menu = page("Settings")
        compare(stack.currentItem, menu)
        compare([menu.diagnosticsButton.text, menu.displayButton.text, menu.filesInfoButton.text,
                 menu.notificationsButton.text], ["Diagnostics", "Display", "Files and Info", "Notifications"])
        var targets = [[menu.diagnosticsButton, "Diagnostics"], [menu.filesInfoButton, "Files and Info"],
                       [menu.notificationsButton, "Notifications"], [menu.displayButton, "Display"]]
        for (var i = 0; i < targets.length; ++i) {
            targets[i][0].clicked()
            compare(stack.currentItem.objectName, targets[i][1])
            compare(sideBar.backButton.iconSource.toString().indexOf("LeftNav_Back_Active.png") >= 0, true)
            back()
            compare(stack.currentItem, menu)
        }
        // Back on the menu leaves it in place.
        back()
        compare(stack.currentItem, menu)
        compare(stack.depth, 1)
    }

    function test_02_rowsFromTheSettings() {
        setup.instrumentName = "Bench 7"
        setup.time = "07:45PM"
        setup.language = "English"
        setup.dateFormat_Index = 3
        setup.setSetupValues()
        openDisplay()
        compare(PageTest.titles(display.displayListModel),
                ["Display Brightness", "Instrument Name", "Date", "Date Display", "Time", "Language",
                 "Temperature Input", "Temperature Units"])
        compare(row("Display Brightness").selector, String(setup.displayBrightness))
        compare(row("Instrument Name").selector, "Bench 7")
        compare(row("Date").selector, Qt.formatDate(dm.currentDateTime(), "dd-MMM-yyyy"))
        compare(row("Time").selector, "07:45PM")
        compare(row("Temperature Input").selector, "MAN")
        compare(row("Date Display").loadIndex, 3)
        compare(display.indexOfElement("Volume"), undefined)
        // Scrolled out of view and back, the row shows the stored format.
        display.displayListView.positionViewAtEnd()
        compare(rowItem("Date Display").setIndex, 3)
        setup.dateFormat_Index = 0
        setup.setSetupValues()
        compare(row("Date").selector, Qt.formatDate(dm.currentDateTime(), "MM/dd/yyyy"))
    }

    function test_03_fahrenheitStoresAtOnce() {
        openDisplay()
        var units = rowItem("Temperature Units")
        units.itemSelected(1, "°F")
        compare(setup.temperatureFormat_Index, 1)
        var stored = testDriver.sqlRows("SELECT temperatureFormat_Index FROM setupTable")
        compare(Number(stored[0].temperatureFormat_Index), 1)
        compare(stack.currentItem, display)
        compare(row("Temperature Units").loadIndex, 1)
        compare(rowItem("Temperature Units").comboBox.displayText, "°F")
        rowItem("Temperature Units").itemSelected(0, "°C")
        compare(setup.temperatureFormat_Index, 0)
    }

    function test_04_brightnessPreviewAndBack() {
        setup.displayBrightness = 3
        setup.setSetupValues()
        openDisplay()
        var mark = SettingsTest.slaveCommands(testDriver).length
        tapRow("Display Brightness")
        var bright = page("Display Brightness")
        compare(stack.currentItem, bright)
        compare(bright.index, 3)
        bright.plusButton.clicked()
        bright.plusButton.clicked()
        bright.plusButton.clicked()
        compare(bright.index, 5)
        compare(setup.tempDisplayBrightness, 5)
        back()
        compare(stack.currentItem, display)
        compare(setup.displayBrightness, 3)
        compare(setup.tempDisplayBrightness, 3)
        tryVerify(function () {
            return SettingsTest.slaveCommands(testDriver).slice(mark).filter(function (c) { return c.indexOf("BLS") === 0 }).length >= 5
        }, 20000)
        // Nothing more follows: the probe polls after them reach the slave behind anything queued.
        PageTest.waitForSlavePolls(testCase, testDriver, testDriver.transcript().length)
        var sent = SettingsTest.slaveCommands(testDriver).slice(mark).filter(function (c) { return c.indexOf("BLS") === 0 })
        compare(sent, ["BLS 3", "BLS 3", "BLS 4", "BLS 5", "BLS 3"])
    }

    function test_05_brightnessMinusAndSave() {
        tapRow("Display Brightness")
        var bright = page("Display Brightness")
        // A stepper tapped three times quickly steps three times, by a finger as by the mouse.
        PageTest.settle(testCase, window)
        var spot = function (item) {
            var at = item.mapToItem(window.contentItem, item.width / 2, item.height / 2)
            var p = { x: Math.round(at.x), y: Math.round(at.y) }
            return [p, p, p]
        }
        compare(bright.index, 3)
        verify(testDriver.taps(window, spot(bright.plusButton), 80, true))
        compare(bright.index, 5)
        verify(testDriver.taps(window, spot(bright.minusButton), 80, false))
        compare(bright.index, 2)
        bright.minusButton.clicked()
        compare(bright.index, 1)
        bright.plusButton.clicked()
        bright.popupButton1.clicked()
        compare(setup.displayBrightness, 2)
        compare(stack.currentItem, display)
        compare(row("Display Brightness").selector, "2")
        tapRow("Display Brightness")
        compare(bright.index, 2)
        back()
    }

    // A brightness the slave never takes (its command lost as often as it is sent again): the
    // page says the display keeps its old one; the next tap sends it again and the note goes.
    function test_05a_brightnessNotTaken() {
        var slave = function () {
            var w = testDriver.simulator("state").split(" ").filter(function (x) { return x.indexOf("backlight=") === 0 })
            return w.length ? w[0].substring(10) : ""
        }
        setup.displayBrightness = 3
        setup.setSetupValues()
        openDisplay()
        tapRow("Display Brightness")
        var bright = page("Display Brightness")
        tryVerify(function () { return slave() === "3" }, 10000, "backlight 3 on the slave")
        compare(bright.linkStatus.visible, false)
        compare(testDriver.simulator("fault lose BLS 4"), "OK")
        bright.plusButton.clicked()
        tryVerify(function () { return bright.linkStatus.visible }, 20000, "the brightness told not taken")
        compare(bright.linkStatus.text, "The display keeps its old brightness: the burette and probe controller did not take this one.")
        compare(slave(), "3")
        bright.plusButton.clicked()
        tryVerify(function () { return slave() === "5" }, 10000, "backlight 5 on the slave")
        tryVerify(function () { return !bright.linkStatus.visible }, 10000, "the note gone")
        back()
        compare(setup.displayBrightness, 3)
        tryVerify(function () { return slave() === "3" }, 10000, "the stored level back on the slave")
    }

    function test_06_instrumentName_data() {
        return [
            { tag: "14 characters", name: "Bench-14_chars", saved: true, message: "" },
            { tag: "15 characters", name: "Bench-15_charsX", saved: false, message: "Invalid name. Please enter up to 14 alphanumeric characters." },
            { tag: "empty", name: "", saved: false, message: "Instrument Name is mandatory" },
            { tag: "special character", name: "Lab#1", saved: false, message: "Special characters are not allowed" },
            { tag: "too long and special", name: "Lab#1 abcdefghijk", saved: false, message: "Invalid name. Please enter up to 14 alphanumeric characters." }
        ]
    }

    function test_06_instrumentName(data) {
        setup.instrumentName = "Bench 7"
        setup.setSetupValues()
        openDisplay()
        tapRow("Instrument Name")
        var namePage = page("Instrument Name")
        compare(namePage.insValue, "Bench 7")
        namePage.insValue = data.name
        namePage.interiorSettingsBlueButton1.clicked()
        if (data.saved) {
            compare(setup.instrumentName, data.name)
            compare(stack.currentItem, display)
            compare(row("Instrument Name").selector, data.name)
        } else {
            compare(setup.instrumentName, "Bench 7")
            compare(stack.currentItem, namePage)
            compare(namePage.errorMessage.visible, true)
            compare(namePage.errorMessage.text, data.message)
            compare(namePage.warningImage.visible, true)
            back()
        }
    }

    function test_07_nameFieldCapsAndFallsBack() {
        tapRow("Instrument Name")
        var namePage = page("Instrument Name")
        var field = namePage.textInput1
        field.forceActiveFocus()
        compare(field.text, "")
        field.focus = false
        compare(field.text, namePage.textInputLastValue)
        field.text = "abcdefghijklmnopqrstuvwxyz"
        compare(field.text, "abcdefghijklmnopqrst")
        back()
    }

    function test_08_date() {
        openDisplay()
        tapRow("Date")
        var datePage = page("Date")
        compare(stack.currentItem, datePage)
        var picker = datePage.datePage
        picker.yearTumbler.currentIndex = 24  // 2024
        picker.monthTumbler.currentIndex = 2  // Mar
        picker.dayTumbler.currentIndex = 4    // 05
        testDriver.writeFile("commands.log", "")
        datePage.popupButton1.clicked()
        tryVerify(function () { return testDriver.readFile("commands.log").indexOf("hwclock\t-w") > 0 }, 20000)
        var log = testDriver.readFile("commands.log")
        verify(/^date\t-s\t05 Mar 2024 \d\d:\d\d:\d\d\n/.test(log), log)
        verify(log.indexOf("hwclock\t-w") > 0, log)
        compare(setup.date.getFullYear(), 2024)
        compare(setup.date.getMonth(), 2)
        compare(setup.date.getDate(), 5)
        compare(setup.date.getHours(), 0)
        compare(stack.currentItem, display)
    }

    function test_09_time_data() {
        return [
            { tag: "12:30 AM", h24: false, hour: 0, min: 30, ap: 0, time: "12:30AM", clock: "0:30:00", index: 0 },
            { tag: "12:30 PM", h24: false, hour: 0, min: 30, ap: 1, time: "12:30PM", clock: "12:30:00", index: 0 },
            { tag: "07:45 PM", h24: false, hour: 7, min: 45, ap: 1, time: "07:45PM", clock: "19:45:00", index: 0 },
            { tag: "24-hour 19:45", h24: true, hour: 19, min: 45, ap: 0, time: "19:45", clock: "19:45:00", index: 1 }
        ]
    }

    function test_09_time(data) {
        setup.timeFormat_Index = data.h24 ? 1 : 0
        openDisplay()
        tapRow("Time")
        var timePage = page("Time")
        var picker = timePage.timePage
        compare(picker.timeFormatIndex, data.h24 ? 1 : 0)
        picker.hourTumbler.currentIndex = data.hour
        picker.minTumbler.currentIndex = data.min
        picker.apTumbler.currentIndex = data.ap
        testDriver.writeFile("commands.log", "")
        timePage.popupButton1.clicked()
        tryVerify(function () { return testDriver.readFile("commands.log").indexOf("hwclock\t-w") > 0 }, 20000)
        var log = testDriver.readFile("commands.log")
        var expected = new RegExp("^date\\t-s\\t\\d\\d \\w\\w\\w \\d\\d\\d\\d " + data.clock + "\\n")
        verify(expected.test(log), log)
        verify(log.indexOf("hwclock\t-w") > 0, log)
        compare(setup.time, data.time)
        compare(setup.timeFormat_Index, data.index)
        compare(stack.currentItem, display)
        compare(row("Time").selector, data.time)
    }

    function test_10_language() {
        openDisplay()
        tapRow("Language")
        var langPage = page("Language")
        compare(langPage.langPage.selectedLanguage, setup.language)
        langPage.langPage.setCurrentLanguage("Deutsch")
        langPage.popupButton1.clicked()
        compare(setup.language, "Deutsch")
        compare(stack.currentItem, display)
        compare(row("Language").selector, "Deutsch")
        // The rows are created afresh, with their captions.
        compare(rowItem("Language").titleLabel, "Language")
        tapRow("Language")
        langPage.langPage.setCurrentLanguage("English")
        langPage.popupButton1.clicked()
        compare(setup.language, "English")
    }

    function test_11_manualTemperature_data() {
        return [
            { tag: "100.0 °C", unit: 0, text: "100.0", stored: 100 },
            { tag: "0 °C", unit: 0, text: "0", stored: 0 },
            { tag: ".5 °C", unit: 0, text: ".5", stored: 0.5 },
            { tag: "12.34 °C", unit: 0, text: "12.34", stored: 12.34 },
            { tag: "100.1 °C", unit: 0, text: "100.1", stored: null },
            { tag: "-1 °C", unit: 0, text: "-1", stored: null },
            { tag: "5. °C", unit: 0, text: "5.", stored: null },
            { tag: "50- °C", unit: 0, text: "50-", stored: null },
            { tag: "empty °C", unit: 0, text: "", stored: null },
            { tag: "192.0 °F", unit: 1, text: "192.0", stored: 88.888888 },
            { tag: "212 °F", unit: 1, text: "212", stored: null },
            { tag: "31.9 °F", unit: 1, text: "31.9", stored: null },
            { tag: "empty °F", unit: 1, text: "", stored: null }
        ]
    }

    function test_11_manualTemperature(data) {
        setup.temperatureInput = 25
        setup.temperatureFormat_Index = data.unit
        setup.setSetupValues()
        openDisplay()
        tapRow("Temperature Input")
        var tempPage = page("Temperature Input")
        compare(stack.currentItem, tempPage)
        compare(tempPage.tempValue, data.unit === 0 ? "25.0" : "77.00")
        tempPage.tempValue = data.text
        tempPage.popupButton1.clicked()
        if (data.stored !== null) {
            fuzzyCompare(setup.temperatureInput, data.stored, 0.0001)
            compare(stack.currentItem, display)
        } else {
            compare(setup.temperatureInput, 25)
            verify(!isNaN(setup.temperatureInput))
            compare(stack.currentItem, tempPage)
            compare(tempPage.errorMessage.visible, true)
            compare(tempPage.errorMessage.text, data.unit === 0
                    ? "Invalid value. Please enter a value between 0.0 - 100.0 °C"
                    : "Invalid value. Please enter a value between 32.0 - 192.0 °F.")
            back()
        }
        setup.temperatureFormat_Index = 0
        setup.setSetupValues()
    }

    function test_12_temperatureFieldFilter() {
        openDisplay()
        tapRow("Temperature Input")
        var tempPage = page("Temperature Input")
        tempPage.tempValue = "2a5"
        compare(tempPage.tempValue, "25")
        tempPage.tempValue = "123456"
        compare(tempPage.tempValue, "12345")
        back()
    }
}
