import QtQuick 2.9
import QtTest 1.2
import "../../qml/common/PageTest.js" as PageTest

// Release 3.0.0 on an X server: on the display brightness page a press of the minus button
// empties the top bar, whose fill disappears when its animation has ended.
TestCase {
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
        wait(500)
    }

    function cleanupTestCase() {
        window.destroy()
    }

    function test_minusEmptiesOneBar() {
        if (!testDriver.canClick())
            skip("no X server")
        verify(testDriver.click(window, 45, 175))
        tryCompare(window.currentStack, "objectName", "settingsStack")
        wait(200)
        verify(testDriver.click(window, 365, 226))
        wait(200)
        var stack = window.settingsStack
        compare(stack.currentItem.objectName, "Display")
        var row = PageTest.find(stack.currentItem, null, function (o) { return o.titleLabel === "Display Brightness" })
        verify(row !== null)
        clickOn(row)
        wait(300)
        compare(stack.currentItem.objectName, "Display Brightness")
        var page = stack.currentItem
        compare(page.index, 4)
        var shown = function () { return page.fills.filter(function (f) { return f.visible }).length }
        compare(shown(), 4)
        testDriver.grab(window, "brightness-4")

        var bar = page.fills[3]
        clickOn(page.minusButton)
        // The click has landed and the bar is emptying: still shown.
        tryCompare(page, "index", 3, 1000)
        verify(bar.visible, "shown while its animation runs")
        testDriver.grab(window, "brightness-emptying")
        tryVerify(function () { return !bar.visible }, 1000, "hidden at the end of its animation")
        compare(shown(), 3)
        compare(setup.tempDisplayBrightness, 3)
        wait(100)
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
        wait(300)
        var library = window.currentStack.currentItem
        compare(library.objectName, "Methods")
        compare(library.methodListView.width, 500)
        compare(library.methodListView.height, 140)
        testDriver.grab(window, "method-list")
    }
}
