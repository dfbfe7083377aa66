import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest

// On an X server: the log export page opened as a log page opens it, the custom date range
// shown, and a tap on "Export" without a stick answers "USB Device not connected".
TestCase {
    id: testCase
    name: "ClickExportLog"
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

    function test_exportWithoutStick() {
        if (!testDriver.canClick())
            skip("no X server")
        var page = PageTest.find(window, "ExportLogScreen")
        var print = PageTest.find(window, "PrintLogScreen")
        var result = PageTest.find(window, "ExportImportErrorPopUp", function (o) { return o.parent !== window.contentItem })
        page.loadModelData(0)
        window.currentStack.push(page)
        tryCompare(page, "visible", true)
        testDriver.grab(window, "exportlog")
        page.exportByDropdown.currentIndex = 2
        page.exportByDropdown.activated(2)
        page.customRadioButton.toggle()
        page.customRadioButton.clicked()
        PageTest.settle(testCase, window)
        testDriver.grab(window, "exportlog-custom")
        // "Export" at (160, 400) on the page, 90 px right of the screen's edge.
        var p = page.exportButton.mapToItem(window.contentItem, page.exportButton.width / 2, 30)
        verify(testDriver.click(window, Math.round(p.x), Math.round(p.y)))
        tryCompare(result, "visible", true, 20000)
        compare(result.message, "USB Device not connected")
        testDriver.grab(window, "exportlog-nostick")
        window.hidePopup()
        window.currentStack.pop()
        print.loadModelData(1)
        window.currentStack.push(print)
        tryCompare(print, "visible", true)
        print.dataSetBtn.clicked()
        PageTest.settle(testCase, window)
        testDriver.grab(window, "printlog-dataset")
    }
}
