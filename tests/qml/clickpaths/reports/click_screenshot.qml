import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest
import "../../pages/library/LibraryTest.js" as Lib
import "../../../../qml/CustomComponent/ClockTime.js" as ClockTime

// Six taps on the screenshot area with a stick in: a picture of the window lands in
// /PyxenLine/Screenshots/ on the stick and the confirmation popup opens. The log export's
// date-range picker's close X lies half under that corner: a click in its middle closes the
// picker and counts no tap of the corner; six clicks beside it, where the corner is free, save a
// picture. Quick clicks (120-300 ms apart, each second one a double click) count as slow ones do,
// and a picture taken over an open question leaves it open: once the confirmation is closed, the
// question is in front again and answers.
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
    // The clicks `pace` ms apart, or (none given) more than the double-click interval apart.
    function sixClicksSave(x, y, pace) {
        window.screenshotSaved = false
        var before = ClockTime.now()
        if (pace !== undefined) {
            verify(testDriver.clicks(window, x, y, 6, pace))
        } else {
            for (var i = 0; i < 6; ++i)
                verify(testDriver.click(window, x, y))
        }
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
        compare(window.currentPopup, dateRange, "the picker in front again")
        compare(dateRange.visible, true)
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

    function test_quickClicks_data() {
        return [{ tag: "120 ms apart", pace: 120 }, { tag: "200 ms apart", pace: 200 }, { tag: "300 ms apart", pace: 300 }]
    }

    function test_quickClicks(data) {
        if (!testDriver.canClick())
            skip("no X server")
        stickIn()
        window.itemClicked = 0
        sixClicksSave(620, 35, data.pace)
        window.hidePopup()
        PageTest.settle(testCase, window)
    }

    function clickMiddle(item) {
        var at = item.mapToItem(window.contentItem, item.width / 2, item.height / 2)
        verify(testDriver.click(window, Math.round(at.x), Math.round(at.y)))
    }

    function test_overAQuestion() {
        if (!testDriver.canClick())
            skip("no X server")
        stickIn()
        window.itemClicked = 0
        var id = Lib.makeMethod(testCase, dm, method, "Photographed", "")
        method.id = id
        var question = window.pageRegistry.pageNamed("titration26")
        window.showPopup(question)
        PageTest.settle(testCase, window)
        sixClicksSave(620, 35, 150)
        var confirmation = window.currentPopup
        compare(confirmation, window.pageRegistry.pageNamed("screenShotConfirmPopup"))
        compare(confirmation.message, "Screenshot saved in USB")
        verify(testDriver.grab(window, "screenshot-over-question") !== "")
        clickMiddle(confirmation.returnHomeButton)
        compare(confirmation.visible, false, "the confirmation closed")
        compare(window.currentPopup, question, "the question in front again")
        compare(question.visible, true)
        PageTest.settle(testCase, window)
        verify(testDriver.grab(window, "screenshot-question-again") !== "")
        clickMiddle(question.popupButton1)
        compare(Lib.count(testDriver, "SELECT count(*) FROM methodSetupTable WHERE id=" + id), 0, "the method deleted")
        compare(window.currentPopup.title, "Method Deleted")
        window.hidePopup()
    }
}
