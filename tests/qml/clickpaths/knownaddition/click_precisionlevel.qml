import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest

// The known-addition setup menu clicked through on an X server: a result unit picked on the
// option-list page and saved, then "Precision Level" opened, a value typed and saved, and the
// row showing it.
TestCase {
    name: "ClickKnownAdditionSetup"
    property var window: null
    property var menu: null

    function initTestCase() {
        setup.isDataUpdated = true
        window = PageTest.createMainWindow(this)
        window.show()
        wait(500)
        menu = PageTest.find(window, "MKA-Setup Titration", function (o) { return o.dynamic === false })
        verify(menu !== null)
    }

    function cleanupTestCase() {
        window.destroy()
    }

    // Clicks the middle of `item` where the window shows it.
    function clickItem(item) {
        var p = item.mapToItem(window.contentItem, item.width / 2, item.height / 2)
        verify(testDriver.click(window, Math.round(p.x), Math.round(p.y)), "click at " + p.x + "," + p.y)
        wait(300)
    }

    function menuRowButton(title) {
        var i = menu.indexOfElement(title)
        verify(i >= 0, title)
        menu.titrationSetupMenu.positionViewAtIndex(i, ListView.Contain)
        wait(100)
        return menu.titrationSetupMenu.itemAtIndex(i).button
    }

    function test_pickUnitAndPrecision() {
        if (!testDriver.canClick())
            skip("no X server")
        electrode.electrodeType = "ISE-MKA"
        titration.resultUnits = "M"
        titration.sampleAmount = "Fixed Volume"
        titration.mkaProcessControlPrecision = 2
        // The known-addition titrant page pushes the menu after filling it.
        menu.loadModelData()
        window.currentStack.push(menu)
        wait(500)
        verify(testDriver.grab(window, "menu") !== "")

        clickItem(menuRowButton("Result Units"))
        var options = window.currentStack.currentItem
        compare(options.objectName, "Result Units")
        options.optionsListView.positionViewAtIndex(3, ListView.Contain)
        wait(100)
        clickItem(options.optionsListView.itemAtIndex(3))
        compare(options.selectedIndex, 3)
        verify(testDriver.grab(window, "resultunits") !== "")
        clickItem(options.saveButton)
        tryCompare(window.currentStack, "currentItem", menu)
        compare(titration.resultUnits, "mg/L")
        verify(menu.isElementPresent("Sample Mol. Wt."))
        verify(testDriver.grab(window, "menu-mgL") !== "")

        clickItem(menuRowButton("Precision Level"))
        var page = window.currentStack.currentItem
        compare(page.header3Text, "Precision Level")
        clickItem(page.field)
        compare(page.fieldText, "")
        verify(testDriver.typeText(window, "7.5"))
        wait(300)
        compare(page.fieldText, "7.5")
        verify(testDriver.grab(window, "precision") !== "")
        // The enter key ends the editing and the keyboard goes.
        verify(testDriver.key(window, "Return"))
        wait(500)
        compare(page.field.focus, false)
        clickItem(page.saveButton)
        tryCompare(window.currentStack, "currentItem", menu)
        compare(titration.mkaProcessControlPrecision, 7.5)
        menuRowButton("Precision Level")
        compare(menu.titrationSetupModel.get(menu.indexOfElement("Precision Level")).selector, "7.5 %")
        verify(testDriver.grab(window, "menu-precision") !== "")
    }

    // A refused value shows its message under the field, in orange.
    function test_refusedPrecision() {
        if (!testDriver.canClick())
            skip("no X server")
        clickItem(menuRowButton("Precision Level"))
        var page = window.currentStack.currentItem
        clickItem(page.field)
        verify(testDriver.typeText(window, "20.5"))
        wait(300)
        verify(testDriver.key(window, "Return"))
        wait(500)
        clickItem(page.saveButton)
        compare(window.currentStack.currentItem, page)
        compare(page.errorLabel.visible, true)
        verify(testDriver.grab(window, "precision-refused") !== "")
        window.currentStack.pop()
    }
}
