import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest
import "../../../../qml/CustomComponent/ClockTime.js" as ClockTime

// Six taps on the screenshot area with a stick in: a picture of the window lands in
// /PyxenLine/Screenshots/ on the stick and the confirmation popup opens. The log export's
// date-range picker's close X lies half under that corner: a click in its middle closes the
// picker and counts no tap of the corner; six clicks beside it, where the corner is free, save a
// picture.
TestCase {
    id: testCase
    name: "Screenshot"
    property var window: null

    function initTestCase() {
        setup.isDataUpdated = true
        window = PageTest.createMainWindow(this)
        testDriver.connectMainWindow(window)
        window.show()
        PageTest.settle(testCase, window)
    }

    function cleanupTestCase() {
        window.destroy()
    }

    function two(n) { return (n < 10 ? "0" : "") + n }
    function shotName(d) {
        return two(d.getDate()) + "_" + two(d.getMonth() + 1) + "_" + d.getFullYear() + "_" + two(d.getHours()) + "_"
                + two(d.getMinutes()) + "_" + two(d.getSeconds()) + ".jpg"
    }

    function stickIn() {
        if (rm.usbIsReady)
            return
        verify(testDriver.writeFile("sticks/shots/readme.txt", "stick"))
        PageTest.plugStick(testCase, window, testDriver)
        tryCompare(rm, "usbIsReady", true, 20000)
        PageTest.settle(testCase, window)
    }

    // A picture saved at the sixth click at (x, y): on the stick, named by its time, and said so.
    // The driver's clicks at one spot come more than the double-click interval apart.
    function sixClicksSave(x, y) {
        window.screenshotSaved = false
        var before = ClockTime.now()
        for (var i = 0; i < 6; ++i)
            verify(testDriver.click(window, x, y))
        tryCompare(window, "screenshotSaved", true, 20000)
        var after = ClockTime.now()
        var found = ""
        for (var t = before.getTime() - 1000; t <= after.getTime() + 1000 && found === ""; t += 1000) {
            var name = "sticks/shots/PyxenLine/Screenshots/" + shotName(new Date(t))
            if (testDriver.readFile(name).length > 0)     // binary: read up to its first NUL
                found = name
        }
        verify(found !== "", "a picture on the stick")
        tryVerify(function () { return !!window.currentPopup && window.currentPopup.objectName === "ExportImportErrorPopUp" && window.currentPopup.visible }, 20000)
    }

    function test_besideTheDateRangeX() {
        if (!testDriver.canClick())
            skip("no X server")
        stickIn()
        var exportPage = PageTest.find(window, "ExportLogScreen")
        var dateRange = PageTest.find(window, "ExportDateRange")
        exportPage.openDatePopup(0)
        PageTest.settle(testCase, window)
        var counted = window.itemClicked
        // The middle of the X (34 x 34 at 586, 20).
        verify(testDriver.click(window, 603, 37))
        compare(dateRange.visible, false, "the picker closed")
        compare(window.itemClicked, counted, "no tap of the corner")
        exportPage.openDatePopup(0)
        PageTest.settle(testCase, window)
        sixClicksSave(632, 64)
        verify(testDriver.grab(window, "screenshot-daterange") !== "")
        window.hidePopup()
        PageTest.settle(testCase, window)
    }

    function test_sixTapsSaveAPicture() {
        if (!testDriver.canClick())
            skip("no X server")
        stickIn()
        sixClicksSave(620, 35)
        verify(testDriver.grab(window, "screenshot") !== "")
    }
}
