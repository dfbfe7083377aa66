import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest

// A new titration's titrant step clicked through on an X server: the concentration mode to
// "Standardization", the pre-stir duration typed and saved (the row shows it), then on to the
// titration step.
TestCase {
    id: testCase
    name: "ClickTitrantSetup"
    property var window: null
    property var menu: null
    property var titrationStack: null

    function initTestCase() {
        setup.isDataUpdated = true
        window = PageTest.createMainWindow(this)
        window.show()
        PageTest.settle(testCase, window)
        menu = PageTest.find(window, "Setup Titrant", function (o) { return o.multipleOptionsOrigin === "phTitrant" })
        titrationStack = PageTest.find(window, "titrationStack")
        verify(menu && titrationStack)
    }

    function cleanupTestCase() {
        window.destroy()
    }

    // Clicks the middle of `item` (or the point x, y of it).
    function clickOn(item, x, y) {
        var p = item.mapToItem(window.contentItem, x === undefined ? item.width / 2 : x,
                               y === undefined ? item.height / 2 : y)
        verify(testDriver.click(window, Math.round(p.x), Math.round(p.y)), "click")
        PageTest.settle(testCase, window)
    }

    function rowButton(title) {
        return PageTest.find(window, "row:" + title, function (o) { return o.visible })
    }

    function buttonWithText(text) {
        return PageTest.find(window, "", function (o) {
            return o.visible && o.text === text && o.clicked !== undefined
        })
    }

    function test_titrantStep() {
        if (!testDriver.canClick())
            skip("no X server")
        // Home: start a new titration, then the set-up process page's button.
        clickOn(buttonWithText("Start a New Titration"))
        tryCompare(titrationStack.currentItem, "objectName", "New Titration Setup Process")
        var startPage = titrationStack.currentItem
        clickOn(startPage.nextButton)
        // The start page loads the new method into the set-up pages as its button acts (their
        // rows made anew): the titrant menu's rows are the ones to tap.
        tryCompare(titrationStack.currentItem, "objectName", "Setup Electrode")
        PageTest.settle(testCase, window)
        // The electrode step leads on to the titrant step ("Next: Setup Titrant").
        menu.loadModelData()
        titrationStack.push(menu)
        tryCompare(titrationStack, "currentItem", menu)
        compare(menu.titrantSetupModel.count, 4)
        verify(testDriver.grab(window, "titrant_manual") !== "")

        // "Conc. Input Mode": the popup, then "Standardization".
        var mode = rowButton("Conc. Input Mode")
        verify(mode !== null)
        clickOn(mode)
        tryCompare(mode.comboBox.popup, "visible", true)
        verify(testDriver.grab(window, "titrant_mode_popup") !== "")
        var list = mode.comboBox.popup.contentItem
        tryVerify(function () { return list.itemAtIndex(1) !== null })
        clickOn(list.itemAtIndex(1))
        tryCompare(titrant, "concInputMode", "Standardization")
        tryVerify(function () { return menu.titrantSetupModel.count > 4 })
        verify(testDriver.grab(window, "titrant_standardization") !== "")

        // "Pre-stir Duration": type a value and save it.
        var at = menu.indexOfElement("Pre-stir Duration")
        menu.titrantSetupListView.positionViewAtIndex(at, ListView.Contain)
        PageTest.settle(testCase, window)
        var stirRow = rowButton("Pre-stir Duration")
        verify(stirRow !== null)
        clickOn(stirRow)
        tryCompare(titrationStack.currentItem, "objectName", "Pre-stir Duration")
        var valuePage = titrationStack.currentItem
        clickOn(valuePage.field)
        tryCompare(valuePage.field, "activeFocus", true)
        verify(testDriver.typeText(window, "45"))
        tryCompare(valuePage, "fieldText", "45")
        verify(testDriver.key(window, "Return"))
        tryCompare(valuePage.field, "activeFocus", false)
        PageTest.settle(testCase, window)
        verify(testDriver.grab(window, "titrant_prestir_page") !== "")
        clickOn(valuePage.saveButton)
        tryCompare(titrationStack, "currentItem", menu)
        compare(titrant.preStirDuration, 45)
        menu.titrantSetupListView.positionViewAtIndex(menu.indexOfElement("Pre-stir Duration"), ListView.Contain)
        PageTest.settle(testCase, window)
        tryVerify(function () { return rowButton("Pre-stir Duration").detailText === "45 sec" }, 20000)
        verify(testDriver.grab(window, "titrant_prestir_saved") !== "")

        // "Next: Setup Titration": the titration step on top.
        clickOn(menu.nextStepButton)
        tryVerify(function () { return titrationStack.currentItem.setupTitrationMenu !== undefined })
        verify(titrationStack.currentItem !== menu)
    }
}
