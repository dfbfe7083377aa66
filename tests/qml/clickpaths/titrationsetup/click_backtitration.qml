import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest

// On an X server, as a user would: the home screen's titration button opens the run's titration
// setup step, "Titration Type" is switched to "Back Titration" in its list, and "Next: Save
// Settings" leads on to the pre-check page.
TestCase {
    id: testCase
    name: "ClickBackTitration"
    property var window: null
    property var home: null

    function initTestCase() {
        setup.isDataUpdated = true
        // A method being set up from the home screen, so that the home screen offers its steps.
        method.lastTitration = "10:00 AM 01/02/2026"
        method.isChangeFromHome = true
        method.methodName = ""
        window = PageTest.createMainWindow(this)
        window.show()
        home = PageTest.find(window, "Home")
        home.updateUI()
        PageTest.settle(testCase, window)
    }

    function cleanupTestCase() {
        window.destroy()
    }

    // The row titled `title`, scrolled to the top of the menu: its place in the window and the
    // drop-down list it opens.
    function rowOf(page, title) {
        var list = page.titrationSetupMenu
        var i = page.indexOfElement(title)
        list.positionViewAtIndex(i, ListView.Beginning)
        PageTest.settle(testCase, window)
        var item = list.itemAtIndex(i)
        return { at: item.mapToItem(window.contentItem, 0, 0), list: item.button.comboBox.popup }
    }

    // Taps a row's value area once and waits until its list has come in, its transition over,
    // by the list's own word (the scale its transition animates may end a hair short of 1 on a
    // loaded machine); gives the row's place.
    function openListOn(page, title) {
        var row = rowOf(page, title)
        verify(testDriver.click(window, row.at.x + 440 - 120, row.at.y + 35))
        tryVerify(function () { return row.list.opened === true }, 20000, "the list over the row")
        PageTest.settle(testCase, window)
        return row.at
    }

    // Waits until no list stands over the page any more (it closes once an entry is picked).
    function listClosed() {
        tryVerify(function () {
            var items = window.overlay.children
            for (var i = 0; i < items.length; ++i)
                if (items[i].visible && items[i].opacity > 0 && items[i].height > 0)
                    return false
            return true
        }, 20000, "no list over the page")
        PageTest.settle(testCase, window)
    }

    function test_backTitrationToThePreCheck() {
        if (!testDriver.canClick())
            skip("no X server")
        // Home: the titration step button.
        verify(testDriver.click(window, 90 + 30 + 304 + 70, 106 + 294 + 30))
        var stack = PageTest.find(window, "processStack", function (o) { return o.titrationSummary !== undefined })
        tryCompare(window, "currentDynamicContent", stack)
        var page = stack.currentItem
        compare(page.objectName, "Setup Titration")
        PageTest.settle(testCase, window)
        verify(testDriver.grab(window, "setup") !== "")

        // "Titration Type": open its list on the value area, pick the second entry.
        var at = openListOn(page, "Titration Type")
        verify(testDriver.grab(window, "typelist") !== "")
        verify(testDriver.click(window, at.x + 440 - 120, at.y + 35 + 40 + 20))
        tryCompare(titration, "titrationType", "Back Titration")
        compare(page.indexOfElement("Blank Required"), undefined)
        verify(page.indexOfElement("Reagent Amount") !== undefined)
        PageTest.settle(testCase, window)
        verify(testDriver.grab(window, "back") !== "")

        // "Next: Save Settings": the pre-check page.
        compare(page.nextButton.text, "Next: Save Settings")
        verify(testDriver.click(window, 90 + 160 + 115, 430))
        tryCompare(stack.currentItem, "objectName", "Titration Pre-Check")
        compare(stack.currentItem.header3Text, "pH Titration | Pre-Check")
        PageTest.settle(testCase, window)
        verify(testDriver.grab(window, "precheck") !== "")
    }

    // "Titration Process Control" to "User Defined": the list of the seven values, a row opens
    // its value page, a refused entry shows its message.
    function test_userDefinedProcessControl() {
        if (!testDriver.canClick())
            skip("no X server")
        var loader = PageTest.find(window, "dynamicLoader")
        loader.loadTitrationWithSetup()
        var stack = window.currentDynamicContent
        var page = stack.currentItem
        PageTest.settle(testCase, window)
        var at = openListOn(page, "Titration Process Control")
        // The fourth entry of the list that opens over the row.
        verify(testDriver.click(window, at.x + 440 - 120, at.y + 35 + 3 * 48))
        tryCompare(titration, "titrationProcessControl", "User Defined")
        tryCompare(window.currentStack.currentItem, "objectName", "User Defined Process Control")
        listClosed()
        verify(testDriver.grab(window, "processcontrol") !== "")
        // The first row: its value page.
        verify(testDriver.click(window, 90 + 32 + 220, 128 + 35))
        tryVerify(function () { return window.currentStack.currentItem.objectName === "Target ΔE" }, 20000,
                  "the row's value page")
        var detail = window.currentStack.currentItem
        detail.textInput.text = "100.5"
        verify(testDriver.click(window, 90 + 275, 480 - 20 - 30))
        tryCompare(detail.errorMessage, "visible", true)
        PageTest.settle(testCase, window)
        verify(testDriver.grab(window, "processcontrolrefused") !== "")
    }
}
