import QtQuick 2.9
import QtTest 1.2
import "../../qml/common/PageTest.js" as PageTest

// Release 3.0.0 on an X server: on the display brightness page a press of the minus button
// empties the top bar, whose fill disappears when its animation has ended.
TestCase {
    id: testCase
    name: "ClickBrightness300"
    when: windowShown
    property var window: null

    function clickOn(item) {
        var p = item.mapToItem(window.contentItem, item.width / 2, item.height / 2)
        verify(testDriver.click(window, Math.round(p.x), Math.round(p.y)), "click " + p.x + "," + p.y)
    }

    function initTestCase() {
        setup.isDataUpdated = true   // past the first-run wizard
        setup.displayBrightness = 4
        setup.setSetupValues()
        window = PageTest.createMainWindow(this)
        testDriver.connectMainWindow(window)
        window.show()
        PageTest.settle(testCase, window)
    }

    function cleanupTestCase() {
        window.destroy()
    }

    function test_minusEmptiesOneBar() {
        if (!testDriver.canClick())
            skip("no X server")
        verify(testDriver.click(window, 45, 175))
        tryCompare(window.currentStack, "objectName", "settingsStack", 20000)
        PageTest.settle(testCase, window)
        verify(testDriver.click(window, 365, 226))
        var stack = window.settingsStack
        tryCompare(stack.currentItem, "objectName", "Display", 20000)
        PageTest.settle(testCase, window)
        var row = PageTest.find(stack.currentItem, null, function (o) { return o.titleLabel === "Display Brightness" })
        verify(row !== null)
        clickOn(row)
        tryCompare(stack.currentItem, "objectName", "Display Brightness", 20000)
        PageTest.settle(testCase, window)
        var page = stack.currentItem
        compare(page.index, 4)
        var shown = function () { return page.fills.filter(function (f) { return f.visible }).length }
        compare(shown(), 4)
        testDriver.grab(window, "brightness-4")

        var bar = page.fills[3]
        var emptying = []
        var step = function () { if (bar.visible) emptying.push(bar.width) }
        bar.widthChanged.connect(step)
        clickOn(page.minusButton)
        // The click has landed and the bar is emptying: still shown.
        tryCompare(page, "index", 3, 20000)
        testDriver.grab(window, "brightness-emptying")
        tryVerify(function () { return !bar.visible }, 10000, "hidden at the end of its animation")
        bar.widthChanged.disconnect(step)
        verify(emptying.some(function (w) { return w > 0 && w < 30 }), "shown while its animation runs: " + emptying)
        compare(shown(), 3)
        compare(setup.tempDisplayBrightness, 3)
        PageTest.settle(testCase, window)
        testDriver.grab(window, "brightness-3")
    }

    // The method list of this release: 500 wide, two rows, no scroll bar beside it.
    function test_methodListPicture() {
        if (!testDriver.canClick())
            skip("no X server")
        var names = ["Acid", "Base", "Chloride"]
        for (var i = 0; i < names.length; ++i) {
            dm.reInitializeMethodModel(99999)
            method.saveMethodValues(names[i], "")
        }
        dm.reInitializeMethodModel(99999)
        var sideBar = PageTest.find(window, "sideBar")
        sideBar.switchToSection(3)
        tryCompare(window.currentStack.currentItem, "objectName", "Methods", 20000)
        PageTest.settle(testCase, window)
        var library = window.currentStack.currentItem
        tryCompare(library.methodListView, "width", 500, 10000)
        tryCompare(library.methodListView, "height", 140, 10000)
        testDriver.grab(window, "method-list")
    }
}
