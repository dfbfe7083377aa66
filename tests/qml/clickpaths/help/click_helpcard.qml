import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest

// The context help card clicked through on an X server: the info area opens the dark card of the
// home page, a click beside the card closes it without reaching the side bar, and the new-titration
// page gets the white card.
TestCase {
    id: testCase
    name: "ClickHelpCard"
    property var window: null
    property var card: null

    function initTestCase() {
        setup.isDataUpdated = true
        window = PageTest.createMainWindow(this)
        window.show()
        card = PageTest.find(window, "tipsCard")
        verify(card !== null)
        PageTest.settle(testCase, window)
    }

    function cleanupTestCase() {
        window.destroy()
    }

    function colourAt(x, y) {
        return String(grabImage(window.contentItem).pixel(x, y))
    }

    function test_helpCard() {
        if (!testDriver.canClick())
            skip("no X server")
        compare(window.currentStack.currentItem.objectName, "Home")
        verify(testDriver.click(window, 595, 432))
        tryCompare(card, "visible", true)
        PageTest.settle(testCase, window)
        verify(testDriver.grab(window, "help-home") !== "")
        compare(colourAt(120, 375), "#313e47")
        verify(testDriver.click(window, 45, 240))
        tryCompare(card, "visible", false)
        tryCompare(window.currentStack, "objectName", "titrationStack", 20000)
        tryCompare(window.currentStack.currentItem, "objectName", "Home", 20000)
        PageTest.settle(testCase, window)

        PageTest.find(window, "Home").startNewMethod()
        tryCompare(window.currentStack.currentItem, "objectName", "New Titration Setup Process")
        PageTest.settle(testCase, window)
        verify(testDriver.click(window, 595, 432))
        tryCompare(card, "visible", true)
        PageTest.settle(testCase, window)
        verify(testDriver.grab(window, "help-newtitration") !== "")
        compare(colourAt(120, 375), "#ffffff")
        // The close button.
        verify(testDriver.click(window, 586, 50))
        tryCompare(card, "visible", false)
        compare(window.currentStack.currentItem.objectName, "New Titration Setup Process")
    }
}
