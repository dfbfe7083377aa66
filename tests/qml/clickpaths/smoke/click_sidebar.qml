import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest

// The real main window on an X server: a click on the side bar's settings button shows the
// settings stack, home brings the home screen back.
TestCase {
    id: testCase
    name: "ClickSmoke"
    property var window: null

    function initTestCase() {
        setup.isDataUpdated = true
        window = PageTest.createMainWindow(this)
        window.show()
        PageTest.settle(testCase, window)
    }

    function cleanupTestCase() {
        window.destroy()
    }

    function test_sideBar() {
        if (!testDriver.canClick())
            skip("no X server")
        verify(testDriver.click(window, 45, 175))
        tryCompare(window.currentStack, "objectName", "settingsStack")
        verify(testDriver.grab(window, "settings") !== "")
        verify(testDriver.click(window, 45, 111))
        tryCompare(window.currentStack, "objectName", "titrationStack")
    }
}
