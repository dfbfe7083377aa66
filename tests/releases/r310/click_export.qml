import QtQuick 2.12
import QtTest 1.2
import "../../qml/common/PageTest.js" as PageTest
import "../../qml/pages/library/LibraryTest.js" as Lib

// Release 3.1.0 on an X server: the side bar's Methods, the method list of two rows, Export
// without a USB stick ("USB Device not connected", nothing written); then the pages of this
// release that differ, for a look at their pictures.
TestCase {
    id: testCase
    name: "ClickExport310"
    when: windowShown
    property var window: null
    property var stack: null
    property var library: null
    property var result: null

    function initTestCase() {
        setup.isDataUpdated = true
        window = PageTest.createMainWindow(this)
        testDriver.connectMainWindow(window)
        window.show()
        PageTest.settle(testCase, window)
        stack = PageTest.find(window, "methodStack")
        library = PageTest.find(window, "Methods", function (o) { return o.populateModel !== undefined })
        result = PageTest.find(window, "ExportImportErrorPopUp")
        verify(stack && library && result)
        Lib.clearMethods(dm, method)
        Lib.makeMethod(this, dm, method, "Acid 0.1", "")
        Lib.makeMethod(this, dm, method, "Chloride", "secret")
        Lib.makeMethod(this, dm, method, "Base 0.1", "")
    }

    function cleanupTestCase() {
        if (window)
            window.destroy()
    }

    function clickOn(item) {
        var p = item.mapToItem(window.contentItem, item.width / 2, item.height / 2)
        verify(testDriver.click(window, Math.round(p.x), Math.round(p.y)), "click " + p.x + "," + p.y)
        PageTest.settle(testCase, window)
    }

    function test_1_exportWithoutStick() {
        if (!testDriver.canClick())
            skip("no X server")
        compare(rm.usbIsReady, false)
        verify(testDriver.click(window, 45, 300), "side bar: Methods")
        tryCompare(window, "currentStack", stack)
        compare(stack.currentItem, library)
        tryCompare(library.methodListView, "height", 140)
        testDriver.grab(window, "methods")
        clickOn(library.customExportButton1)
        tryCompare(result, "visible", true)
        compare(result.message, "USB Device not connected")
        compare(window.currentPopup, result)
        compare(testDriver.listFiles("sticks").length, 0, "nothing written")
        testDriver.grab(window, "export-without-stick")
        window.hidePopup()
    }

    // Pictures of the other pages of this release (looked at, not compared).
    function test_2_pictures_data() {
        return [
            { tag: "setup-electrode", page: "Setup Electrode" },
            { tag: "setup-titrant", page: "Setup Titrant" },
            { tag: "setup-titration", page: "Setup Titration" },
            { tag: "mka-setup-titration", page: "MKA-Setup Titration" },
            { tag: "standard-concentration", page: "Standard Concentration" }
        ]
    }

    function test_2_pictures(data) {
        if (!testDriver.canClick())
            skip("no X server")
        var page = PageTest.find(window, data.page, function (o) { return o.parent === stack.contentItem || o.parent === null || o.header3Text !== undefined })
        verify(page !== null)
        window.currentStack = stack
        stack.push(page)
        PageTest.settle(testCase, window)
        testDriver.grab(window, data.tag)
        stack.pop(null)
        PageTest.settle(testCase, window)
    }

    // The summary's method block with long values and a long translated label.
    function test_2_summaryPicture() {
        if (!testDriver.canClick())
            skip("no X server")
        var page = PageTest.find(window, "Titration Summary")
        var summary = PageTest.find(page, "SummaryScrollView")
        verify(page && summary)
        var header = PageTest.find(summary, null, function (o) { return o.width === 434 && o.height === 120 && o.color !== undefined })
        var values = PageTest.findAll(header, null, function (o) { return o.parent === header && o.width === 250 })
        compare(values.length, 6)
        var texts = ["Acid 0.1 | Direct Titration", "pH | Combination", "NaOH | 0.1000 M", "0.0120 mmol", "S-17", "04/15/2016 03:04 PM"]
        for (var i = 0; i < values.length; ++i)
            values[i].text = texts[i]
        window.currentStack = stack
        stack.push(page)
        PageTest.settle(testCase, window)
        testDriver.grab(window, "summary-block")
        stack.pop(null)
        PageTest.settle(testCase, window)
    }

    function test_3_tips_data() {
        return [ { tag: "tips-short", title: "Methods" }, { tag: "tips-long", title: "Setup Titrant" }, { tag: "tips-home", title: "Home" } ]
    }

    function test_3_tips(data) {
        if (!testDriver.canClick())
            skip("no X server")
        var tips = PageTest.find(window, "Tips", function (o) { return o.presentTipsFor !== undefined })
        tips.presentTipsFor(data.title)
        PageTest.settle(testCase, window)
        testDriver.grab(window, data.tag)
        tips.dismiss()
    }
}
