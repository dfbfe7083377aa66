import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest
import "../../../../qml/CustomComponent/ClockTime.js" as ClockTime

// Six taps on the screenshot area with a stick in: a picture of the window lands in
// /PyxenLine/Screenshots/ on the stick and the confirmation popup opens.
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

    function test_sixTapsSaveAPicture() {
        if (!testDriver.canClick())
            skip("no X server")
        verify(testDriver.writeFile("sticks/shots/readme.txt", "stick"))
        PageTest.plugStick(testCase, window, testDriver)
        tryCompare(rm, "usbIsReady", true, 20000)
        PageTest.settle(testCase, window)
        var before = ClockTime.now()
        for (var i = 0; i < 6; ++i) {
            verify(testDriver.click(window, 620, 35))
            wait(450)      // at least this far apart, not to make double clicks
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
        tryVerify(function () { return !!window.currentPopup && window.currentPopup.objectName === "ExportImportErrorPopUp" }, 20000)
        verify(testDriver.grab(window, "screenshot") !== "")
    }
}
