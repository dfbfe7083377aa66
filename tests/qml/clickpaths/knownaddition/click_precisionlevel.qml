import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest

// The known-addition setup menu clicked through on an X server: a result unit picked on the
// option-list page and saved, then "Precision Level" opened, a value typed and saved, and the
// row showing it.
TestCase {
    id: testCase
    name: "ClickKnownAdditionSetup"
    property var window: null
    property var menu: null

    function initTestCase() {
        setup.isDataUpdated = true
        window = PageTest.createMainWindow(this)
        window.show()
        PageTest.settle(testCase, window)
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
        PageTest.settle(testCase, window)
    }

    function menuRowButton(title) {
        var i = menu.indexOfElement(title)
        verify(i >= 0, title)
        menu.titrationSetupMenu.positionViewAtIndex(i, ListView.Contain)
        PageTest.settle(testCase, window)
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
        PageTest.settle(testCase, window)
        verify(testDriver.grab(window, "menu") !== "")

        clickItem(menuRowButton("Result Units"))
        var options = window.currentStack.currentItem
        compare(options.objectName, "Result Units")
        options.optionsListView.positionViewAtIndex(3, ListView.Contain)
        PageTest.settle(testCase, window)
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
        tryCompare(page, "fieldText", "7.5", 20000)
        PageTest.settle(testCase, window)
        verify(testDriver.grab(window, "precision") !== "")
        // The enter key ends the editing and the keyboard goes.
        verify(testDriver.key(window, "Return"))
        tryCompare(page.field, "focus", false, 20000)
        PageTest.settle(testCase, window)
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
        PageTest.settle(testCase, window)
        verify(testDriver.key(window, "Return"))
        PageTest.settle(testCase, window)
        clickItem(page.saveButton)
        compare(window.currentStack.currentItem, page)
        compare(page.errorLabel.visible, true)
        verify(testDriver.grab(window, "precision-refused") !== "")
        window.currentStack.pop()
    }

    // "User Defined" opens the list of the six values; a row opens its value page, whose saved
    // value the row then shows.
    function test_userDefinedProcessControl() {
        if (!testDriver.canClick())
            skip("no X server")
        titration.deltaVmax = 0.5
        var control = menuRowButton("MKA Process Control")
        clickItem(control)
        verify(testDriver.grab(window, "processcontrol-dropdown") !== "")
        // The row's own list: its last entry is "User Defined".
        var entries = control.comboBox.popup.contentItem
        tryVerify(function () { return entries.itemAtIndex(3) !== null })
        clickItem(entries.itemAtIndex(3))
        compare(titration.mkaProcessControl, "User Defined")
        var list = window.currentStack.currentItem
        compare(list.objectName, "MKA User Defined Process Control")
        PageTest.settle(testCase, window)
        verify(testDriver.grab(window, "userdefined-list") !== "")
        list.electrodeSetupMenu.positionViewAtIndex(5, ListView.Contain)
        PageTest.settle(testCase, window)
        clickItem(list.electrodeSetupMenu.itemAtIndex(5))
        var page = window.currentStack.currentItem
        compare(page.state, "dVmax")
        clickItem(page.field)
        verify(testDriver.typeText(window, "0.75"))
        verify(testDriver.key(window, "Return"))
        PageTest.settle(testCase, window)
        verify(testDriver.grab(window, "dvmax") !== "")
        clickItem(page.saveButton)
        tryCompare(window.currentStack, "currentItem", list)
        compare(titration.deltaVmax, 0.75)
        list.electrodeSetupMenu.positionViewAtIndex(5, ListView.Contain)
        PageTest.settle(testCase, window)
        tryVerify(function () {
            var row = list.electrodeSetupMenu.itemAtIndex(5)
            return row !== null && row.detailText === "0.750"
        }, 20000)
        verify(testDriver.grab(window, "userdefined-saved") !== "")
        clickItem(list.saveButton)
        tryCompare(window.currentStack, "currentItem", menu)
    }

    function test_servingSizePage() {
        if (!testDriver.canClick())
            skip("no X server")
        titration.servingUnit = "g"
        titration.sampleAmount = "Fixed Weight"
        menu.setMultipleOptions(14, "Result Units")
        clickItem(menuRowButton("Serving Size"))
        var page = window.currentStack.currentItem
        compare(page.objectName, "Serving Size")
        PageTest.settle(testCase, window)
        verify(testDriver.grab(window, "servingsize") !== "")
        window.currentStack.pop()
    }
}
