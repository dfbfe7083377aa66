import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest

// A new instrument on an X server: the first-run wizard from "Start Setup" to "Finish" by
// clicks, then a rinse from the burette section until the burette reports its end.
TestCase {
    id: testCase
    name: "ClickFirstRun"
    property var window: null
    property var stack: null

    function page(name) {
        return PageTest.find(window, name)
    }

    function tap(x, y) {
        verify(testDriver.click(window, x, y), "click " + x + "," + y)
        PageTest.settle(testCase, window)
    }

    function initTestCase() {
        window = PageTest.createMainWindow(this)
        verify(testDriver.connectMainWindow(window))
        window.show()
        stack = PageTest.find(window, "setupStack")
        PageTest.settle(testCase, window)
    }

    function cleanupTestCase() {
        window.destroy()
    }

    function test_wizardThenRinse() {
        if (!testDriver.canClick())
            skip("no X server")
        tryCompare(page("Welcome01").setupButton, "visible", true)
        verify(testDriver.grab(window, "01-welcome") !== "")
        tap(320, 404)
        tryCompare(stack, "currentItem", page("Setup02"))
        verify(testDriver.grab(window, "02-language") !== "")
        tap(320, 430)
        tryCompare(stack, "currentItem", page("Setup03"))
        verify(testDriver.grab(window, "03-date") !== "")
        tap(438, 430)
        tryCompare(stack, "currentItem", page("Setup04"))
        tap(212, 181)
        compare(page("Setup04").position, 1)
        verify(testDriver.grab(window, "04-dateformat") !== "")
        tap(438, 430)
        tryCompare(stack, "currentItem", page("Setup05"))
        verify(testDriver.grab(window, "05-time") !== "")
        tap(438, 430)
        tryCompare(stack, "currentItem", page("Setup06"))
        tap(262, 236)
        compare(page("Setup06").position, 1)
        verify(testDriver.grab(window, "06-unit") !== "")
        tap(438, 430)
        tryCompare(stack, "currentItem", page("Setup07"))
        // The name: Next on the empty field is refused, then a name typed.
        tap(438, 430)
        compare(page("Setup07").errorMessage.visible, true)
        verify(testDriver.grab(window, "07-name-refused") !== "")
        tap(410, 198)
        verify(page("Setup07").textInput1.activeFocus)
        verify(testDriver.typeText(window, "Bench 7"))
        tryCompare(page("Setup07"), "insValue", "Bench 7")
        verify(testDriver.grab(window, "07-name") !== "")
        tap(320, 120)
        tap(438, 430)
        tryCompare(stack, "currentItem", page("Setup08"))
        compare(setup.instrumentName, "Bench 7")
        var steps = ["Setup08", "Setup_TBD01", "Setup_TBD02", "Setup_TBD03", "Setup_TBD04", "Setup_TBD05"]
        for (var i = 0; i < steps.length; ++i) {
            tryCompare(stack, "currentItem", page(steps[i]))
            verify(testDriver.grab(window, "08-instruction-" + (i + 1)) !== "")
            tap(438, 430)
        }
        tryCompare(stack, "currentItem", page("Setup_BuretteSize"))
        tap(450, 175)
        verify(testDriver.grab(window, "09-burette-sizes") !== "")
        tap(420, 260)
        tryCompare(setup, "buretteSize", 50)
        verify(testDriver.grab(window, "09-burette") !== "")
        tap(438, 430)
        tryCompare(stack, "currentItem", page("Setup10"))
        verify(testDriver.grab(window, "10-complete") !== "")
        tap(320, 314)
        tryCompare(stack, "visible", false)
        compare(setup.isDataUpdated, true)
        verify(testDriver.grab(window, "11-home") !== "")

        // The burette section's Rinse, until the burette reports the end.
        tap(45, 365)
        tryCompare(window, "currentStack", window.buretteStack)
        var burette = page("Burette")
        dm.rinseCycles = 1
        tap(220, 418)
        compare(burette.rinseState, 1)
        compare(burette.rinseButton.text, "Stop")
        verify(testDriver.grab(window, "12-rinsing") !== "")
        tryCompare(burette, "rinseState", 0, 30000)
        compare(burette.rinseButton.text, "Rinse")
        compare(burette.dispenseButton.text, "Dispense")
        verify(testDriver.grab(window, "13-rinsed") !== "")

        // The dispense-volume page from the volume box: a preset typed on its keypad.
        tap(90 + 395, 340)
        tryCompare(window.buretteStack, "currentItem", page("Dispense Volume"))
        tap(90 + 42, 234)
        compare(page("Dispense Volume").keypadFrame.state, "keypadPresented")
        var keyX = function (column) { return 90 + 250 + 12 + column * 52 + 24 }
        var keyY = function (row) { return 110 + 66 + row * 40 + 18 }
        verify(testDriver.grab(window, "14-dispense-volume-keypad") !== "")
        tap(keyX(2), keyY(2))   // 3
        tap(keyX(3), keyY(1))   // .
        tap(keyX(1), keyY(1))   // 5
        compare(page("Dispense Volume").presetLabel.text, "3.5")
        verify(testDriver.grab(window, "14-dispense-volume") !== "")
        tap(keyX(2), keyY(3))   // Save
        tryCompare(window.buretteStack, "currentItem", burette)
        compare(burette.dispenseVolumeText, "3.50")
        // The installation-date page from its row.
        tap(90 + 245, 239)
        tryCompare(window.buretteStack, "currentItem", page("Burette Installation Date"))
        verify(testDriver.grab(window, "15-installation-date") !== "")
        tap(90 + 38 + 100, 440)
        tryCompare(window.buretteStack, "currentItem", burette)
    }
}
