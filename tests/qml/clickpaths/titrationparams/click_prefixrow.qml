import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest

// On an X server: a method whose automatic sample identifier has run once ("Water_001"); its
// "Auto-Incremental Prefix" row tapped on the setup menu opens the prefix page with "Water",
// and Save, unchanged, keeps the identifier for the next run.
TestCase {
    name: "ClickPrefixRow"
    property var window: null
    property var menu: null
    property var prefixPage: null

    function initTestCase() {
        setup.isDataUpdated = true
        window = PageTest.createMainWindow(this)
        window.show()
        menu = PageTest.find(window, "Setup Titration", function (o) { return o.inProcess === false })
        prefixPage = PageTest.find(window, null, function (o) { return o.prefixOf !== undefined && o.saveButton !== undefined })
        verify(menu && prefixPage)
        PageTest.settle(this, window)
    }

    function cleanupTestCase() {
        window.destroy()
    }

    function tap(item) {
        var centre = item.mapToItem(window.contentItem, item.width / 2, item.height / 2)
        verify(testDriver.click(window, Math.round(centre.x), Math.round(centre.y)))
        PageTest.settle(this, window)
    }

    function test_prefixRowSavedUnchanged() {
        if (!testDriver.canClick())
            skip("no X server")
        titration.resetTitrationValues()
        electrode.electrodeType = "pH"
        titration.sampleID = "Auto-Incremental"
        titration.sampleIDValue = "Water_001"
        var titrationStack = PageTest.find(window, "titrationStack")
        window.currentStack = titrationStack
        titrationStack.push(menu)
        menu.electrodeType = "pH"
        menu.setupTitrationMenu()
        menu.loadModelData()
        var i = menu.indexOfElement("Auto-Incremental Prefix")
        menu.titrationSetupMenu.positionViewAtIndex(i, ListView.End)
        PageTest.settle(this, window)
        verify(testDriver.grab(window, "1-prefix-row") !== "")
        tap(menu.titrationSetupMenu.itemAtIndex(i).button)
        compare(window.currentStack.currentItem, prefixPage)
        compare(prefixPage.sampleId, "Water")
        verify(testDriver.grab(window, "2-prefix-page") !== "")
        tap(prefixPage.saveButton)
        compare(prefixPage.errorMessageVisibility, false)
        compare(window.currentStack.currentItem, menu)
        compare(titration.sampleIDValue, "Water_001")
        verify(testDriver.grab(window, "3-saved") !== "")
        titrationStack.pop(null)
    }
}
