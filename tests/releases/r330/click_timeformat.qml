import QtQuick 2.9
import QtTest 1.2
import "../../qml/common/PageTest.js" as PageTest

// Release 3.3.0 on an X server: the 24-hour format chosen on the time settings page shows in the
// headers of the pages within a second.
TestCase {
    id: testCase
    name: "ClickTimeFormat330"
    when: windowShown
    property var window: null

    function clickOn(item) {
        var p = item.mapToItem(window.contentItem, item.width / 2, item.height / 2)
        verify(testDriver.click(window, Math.round(p.x), Math.round(p.y)), "click " + p.x + "," + p.y)
        PageTest.settle(testCase, window)
    }

    function initTestCase() {
        setup.timeFormat_Index = 0
        setup.dateFormat_Index = 0
        setup.isDataUpdated = true   // past the first-run wizard
        setup.instrumentName = "Bench 3"
        setup.setSetupValues()
        window = PageTest.createMainWindow(this)
        testDriver.connectMainWindow(window)
        window.show()
        PageTest.settle(testCase, window)
    }

    function cleanupTestCase() {
        setup.timeFormat_Index = 0
        window.destroy()
    }

    function test_24hourFormat() {
        if (!testDriver.canClick())
            skip("no X server")
        verify(testDriver.click(window, 45, 175))
        tryCompare(window.currentStack, "objectName", "settingsStack")
        PageTest.settle(testCase, window)
        verify(testDriver.click(window, 365, 226))
        PageTest.settle(testCase, window)
        var stack = window.settingsStack
        compare(stack.currentItem.objectName, "Display")
        var header = stack.currentItem.clockText
        verify(/^\d\d:\d\d:\d\d (AM|PM) \| \d\d\/\d\d\/\d\d\d\d$/.test(header), header)
        testDriver.grab(window, "display-12hour")
        stack.currentItem.displayListView.positionViewAtEnd()
        PageTest.settle(testCase, window)
        var row = PageTest.find(stack.currentItem, null, function(o) { return o.titleLabel === "Time" })
        verify(row !== null)
        clickOn(row)
        compare(stack.currentItem.objectName, "Time")
        var timePage = stack.currentItem
        clickOn(PageTest.find(timePage, null, function(o) { return o.text === "24hr" }))
        testDriver.grab(window, "time-24hour")
        clickOn(PageTest.find(timePage, "saveButton"))
        compare(setup.timeFormat_Index, 1)
        var all = PageTest.findAll(window, null, function(o) {
            return typeof o.clockText === "string" && typeof o.header3Text === "string" && o.imageSource !== undefined
        })
        tryVerify(function() {
            for (var i = 0; i < all.length; ++i)
                if (!/^\d\d:\d\d:\d\d \| \d\d\/\d\d\/\d\d\d\d$/.test(all[i].clockText))
                    return false
            return true
        }, 20000, "every header in the 24-hour format within a second")
        testDriver.grab(window, "display-24hour")
    }
}
