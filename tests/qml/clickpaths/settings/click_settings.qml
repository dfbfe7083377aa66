import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest

// The settings section clicked through on an X server: the menu, the display list, a new
// instrument name typed and saved (the row shows it), a brightness step, the date and language
// pages; Diagnostics, Factory Reset, Start and Cancel.
TestCase {
    id: testCase
    name: "ClickSettings"
    when: windowShown
    property var window: null
    property var stack: null

    function click(x, y) {
        verify(testDriver.click(window, x, y), "click " + x + "," + y)
        PageTest.settle(testCase, window)
    }

    function grab(name) {
        verify(testDriver.grab(window, name) !== "")
    }

    function initTestCase() {
        setup.isDataUpdated = true
        setup.instrumentName = "Bench 3"
        setup.setSetupValues()
        window = PageTest.createMainWindow(this)
        testDriver.connectMainWindow(window)
        window.show()
        stack = window.settingsStack
        PageTest.settle(testCase, window)
    }

    function cleanupTestCase() {
        window.destroy()
    }

    function test_01_instrumentName() {
        if (!testDriver.canClick())
            skip("no X server")
        click(45, 175)
        tryCompare(window.currentStack, "objectName", "settingsStack")
        grab("settings-menu")
        click(365, 226)
        compare(stack.currentItem.objectName, "Display")
        grab("display-list")
        click(350, 237)
        compare(stack.currentItem.objectName, "Instrument Name")
        click(420, 198)
        var field = PageTest.find(window, "nameInput", function (o) { return o.inputMethodHints === Qt.ImhNoPredictiveText && o.parent.parent.parent.objectName === "Instrument Name" })
        verify(field !== null)
        compare(field.activeFocus, true)
        compare(field.text, "")
        verify(testDriver.typeText(window, "Lab 42"))
        tryCompare(field, "text", "Lab 42")
        grab("instrument-name-typed")
        // Closing the keyboard, then Save.
        field.focus = false
        PageTest.settle(testCase, window)
        grab("instrument-name")
        click(365, 430)
        compare(stack.currentItem.objectName, "Display")
        compare(setup.instrumentName, "Lab 42")
        var display = stack.currentItem
        compare(display.displayListModel.get(display.indexOfElement("Instrument Name")).selector, "Lab 42")
        grab("display-list-renamed")
    }

    function test_02_brightnessDateLanguage() {
        if (!testDriver.canClick())
            skip("no X server")
        click(350, 159)
        compare(stack.currentItem.objectName, "Display Brightness")
        grab("brightness")
        click(45, 47) // back
        var display = stack.currentItem
        compare(display.objectName, "Display")
        compare(setup.tempDisplayBrightness, setup.displayBrightness)
        click(350, 315)
        compare(stack.currentItem.objectName, "Date")
        grab("date")
        click(45, 47)
        display.displayListView.positionViewAtEnd()
        PageTest.settle(testCase, window)
        grab("display-list-end")
        display.displayListView.positionViewAtBeginning()
        PageTest.settle(testCase, window)
    }

    function test_03_factoryResetCancel() {
        if (!testDriver.canClick())
            skip("no X server")
        click(45, 175)
        if (stack.depth > 1)
            click(45, 175)
        compare(stack.depth, 1)
        click(365, 154)
        compare(stack.currentItem.objectName, "Diagnostics")
        grab("diagnostics")
        click(350, 159)
        compare(stack.currentItem.objectName, "Factory Reset")
        grab("factory-reset")
        click(365, 435)
        var progress = stack.currentItem
        verify(progress.cancelButton !== undefined)
        PageTest.settle(testCase, window)
        grab("factory-reset-progress")
        click(365, 435)
        compare(stack.currentItem.objectName, "Factory Reset")
        compare(progress.simpletimer.running, false)
        wait(2200)     // nothing may follow the cancel: a longer pause only looks longer for it
        verify(testDriver.readFile("commands.log").indexOf("systemctl") === -1)
    }

    // The other pages of the section, each shown on top of the stack for a picture.
    function test_04_otherPages() {
        if (!testDriver.canClick())
            skip("no X server")
        var headers = ["Notifications", "Files and Info", "Software Versions", "Calibration Due Alarm",
                       "Maintenance Due", "Time", "Language", "Temperature Input", "Self Test", "Screen Saver",
                       "Temperature Units", "Connectivity"]
        for (var i = 0; i < headers.length; ++i) {
            var header = headers[i]
            var p = PageTest.find(window.settingsStack, null, function (o) { return o.header3Text === header })
            verify(p !== null, header)
            stack.push(p)
            PageTest.settle(testCase, window)
            grab("page-" + header.toLowerCase().replace(/ /g, "-"))
            stack.pop()
        }
    }
}
