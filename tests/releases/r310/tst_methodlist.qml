import QtQuick 2.9
import QtTest 1.2
import "../../qml/common/PageTest.js" as PageTest
import "../../qml/pages/library/LibraryTest.js" as Lib

// The method list of release 3.1.0 on the real main window and back end: the list's height
// follows the number of methods, a row opens its method (tap) or its quick view (hold), the
// transfer buttons answer without a stick, with an empty library and with a stick that holds no
// methods, and none of them turns the current method into a new one. Then the standard
// concentration page with its fixed unit.
TestCase {
    id: testCase
    name: "MethodList310"
    when: windowShown

    property var window: null
    property var stack: null
    property var library: null
    property var list: null
    property var result: null
    property var quickView: null
    property var installPopup: null

    function initTestCase() {
        setup.isDataUpdated = true
        window = PageTest.createMainWindow(testCase)
        testDriver.connectMainWindow(window)
        window.show()
        stack = PageTest.find(window, "methodStack")
        library = PageTest.find(window, "Methods", function(o) { return o.populateModel !== undefined })
        list = library.methodListView
        result = PageTest.find(window, "ExportImportErrorPopUp")
        quickView = PageTest.find(window, "Method Quick View")
        installPopup = PageTest.find(window, "InstallMethodsPopUp")
        verify(stack && library && result && quickView && installPopup)
    }

    function cleanupTestCase() {
        if (window)
            window.destroy()
    }

    function init() {
        library.rowLoadTimer.stop()
        library.dbTimer.stop()
        window.hidePopup()
        window.currentStack = stack
        stack.visible = true
        stack.pop(null)
        Lib.clearMethods(dm, method)
        library.populateModel()
        idle()
    }

    // The list's own timers (loading the tapped row's method) have run.
    function idle() {
        tryVerify(function () { return !library.rowLoadTimer.running && !library.dbTimer.running }, 20000, "list at rest")
        list.forceLayout()
    }

    function store(n) {
        for (var i = 0; i < n; ++i)
            Lib.makeMethod(testCase, dm, method, "M" + i, "")
        library.populateModel()
        idle()
    }

    function test_1_heightFollowsTheMethods_data() {
        return [
            { tag: "none", n: 0, height: 0, scroll: false },
            { tag: "one", n: 1, height: 70, scroll: false },
            { tag: "two", n: 2, height: 140, scroll: false },
            { tag: "three", n: 3, height: 140, scroll: true },
            { tag: "five", n: 5, height: 140, scroll: true }
        ]
    }

    function test_1_heightFollowsTheMethods(data) {
        store(data.n)
        compare(list.count, data.n)
        compare(list.height, data.height)
        compare(library.scrollBar.visible, data.scroll)
        var at = list.mapToItem(library, 0, 0)
        compare([at.x, at.y, list.width], [32, 129, 440])
        // New Method stands 10 px below the list.
        compare(library.methodButton1.y, 129 + data.height + 10)
    }

    function test_2_tapOpensThePrecheck() {
        store(2)
        methodPrecheckHeader("stale header")
        var row = list.itemAtIndex(1)
        mouseClick(PageTest.find(row, "methodOpenArea"))
        compare(list.currentIndex, 1)
        compare(stack.depth, 2)
        verify(stack.currentItem.changeHeaderButtonText !== undefined, "the pre-check page")
        compare(stack.currentItem.header3Text, "")
        // 400 ms later the tapped method is the current one.
        tryCompare(method, "id", dm.methods[1].id, 20000)
    }

    function methodPrecheckHeader(text) {
        var precheck = PageTest.find(window, null, function(o) { return o.changeHeaderButtonText !== undefined && o.header3Text !== undefined })
        precheck.header3Text = text
    }

    function test_2_holdOpensTheQuickView() {
        store(2)
        var row = list.itemAtIndex(0)
        var area = PageTest.find(row, "methodOpenArea")
        mousePress(area, 50, 30)
        wait(1000)     // held at least this long (a hold; a loaded machine only holds longer)
        mouseRelease(area, 50, 30)
        compare(window.currentPopup, quickView)
        compare(quickView.methodMayoLabel.text, dm.methods[0].methodName)
        compare(stack.depth, 1, "holding opens no page")
    }

    // Without a stick: only the message; nothing written, the method report's list not loaded,
    // the current method kept.
    function test_3_withoutStick_data() {
        return [
            { tag: "export", button: "customExportButton1" },
            { tag: "import", button: "customImportButton1" }
        ]
    }

    function test_3_withoutStick(data) {
        compare(rm.usbIsReady, false)
        store(2)
        dm.reInitializeMethodModel(dm.methods[0].id)
        var current = method.id
        var logListBefore = dm.methodLogList.length
        result.code = -1
        library[data.button].clicked()
        compare(result.code, 5)
        compare(result.message, "USB Device not connected")
        compare(window.currentPopup, result)
        compare(dm.methodLogList.length, logListBefore, "method report list not loaded")
        idle()
        compare(method.id, current, "the current method stays")
    }

    function plugIn() {
        if (rm.usbIsReady)
            return
        verify(testDriver.writeFile("sticks/lab/readme.txt", "stick"))
        PageTest.plugStick(testCase, window, testDriver)
        tryCompare(rm, "usbIsReady", true, 20000)
        window.hidePopup()
    }

    function test_4_exportWithAnEmptyLibrary() {
        plugIn()
        result.code = -1
        library.customExportButton1.clicked()
        // The export goes on once the stick is mounted.
        tryCompare(result, "code", 0, 20000)
        compare(result.message, "No Methods available for Export")
        compare(window.currentPopup, result)
    }

    function test_4_exportOpensTheChoice() {
        plugIn()
        store(2)
        dm.reInitializeMethodModel(dm.methods[1].id)
        var current = method.id
        var select = PageTest.find(window, "SelectExportMethodsPopup")
        select.state = "print"
        library.customExportButton1.clicked()
        tryCompare(window, "currentPopup", select, 20000)
        compare(select.state, "export")
        compare(reportController.isCSV, true)
        compare(dm.methodLogList.length, 2)
        verify(testDriver.listFiles("sticks/lab/PyxenLine/methods_backup").length > 0, "the backup written")
        idle()
        compare(method.id, current, "the current method stays")
    }

    // The method text report is handed the export's date and time (the application's clock).
    function test_4_reportCarriesTheExportDate() {
        plugIn()
        store(1)
        dm.getMethodLogListFromDB()
        var progress = PageTest.find(window, "ExportinProgressPopUp")
        progress.methodlist = [dm.methodLogList[0].id]
        testDriver.clearDebugLines()
        verify(PageTest.withStick(testCase, rm, function () { return progress.processList() }), "the report written")
        var lines = testDriver.debugLines().filter(function(l) { return l.indexOf("Method exported at") >= 0 })
        compare(lines.length, 1)
        verify(lines[0].indexOf("2016-04-15") >= 0, lines[0])
    }

    // A stick whose method folder holds no method file (the export before left its files).
    function test_4_importWithoutAFile() {
        plugIn()
        var files = testDriver.listFiles("sticks/lab/PyxenLine/methods_backup")
        for (var i = 0; i < files.length; ++i)
            testDriver.removeFile("sticks/lab/PyxenLine/methods_backup/" + files[i])
        result.code = -1
        library.customImportButton1.clicked()
        tryCompare(result, "code", 1, 20000)
        compare(result.message, "USB does not contain an Importation file")
        compare(window.currentPopup, result)
        compare(installPopup.visible, false)
    }

    // The standard concentration: always molar, the unit a fixed "M" beside a wider field, the
    // error on one line; what is saved is stored as molar even where the method held "mM".
    function test_5_standardConcentration() {
        var page = PageTest.find(window, "Standard Concentration", function(o) { return o.save !== undefined })
        verify(page)
        compare(page.unitDropDown, undefined)
        compare(page.unitLabel.text, "M")
        compare([page.unitLabel.x, page.unitLabel.y, page.unitLabel.width, page.unitLabel.height], [461, 185, 33, 51])
        compare(page.fieldFrame.width, 267)
        compare(page.fieldFrame.anchors.leftMargin, 24)
        compare(page.field.width, 228)
        compare(page.errorLabel.width, 302)
        compare(page.errorLabel.wrapMode, Text.NoWrap)
        compare(page.errorLabel.elide, Text.ElideNone)

        titrant.standConcentration_Unit = "mM"
        stack.push(page)
        page.fieldText = "500"
        verify(!page.save(), "500 M is refused")
        compare(page.errorLabel.text, "Invalid value.  Please enter a value between 0.0001 - 100.0, maximum 5 decimals.")
        compare(page.errorLabel.lineCount, 1)
        compare(stack.currentItem, page)
        page.fieldText = "0.1"
        verify(page.save())
        compare(titrant.standConcentration_Unit, "M")
        compare(Number(titrant.standConcentration).toFixed(5), "0.10000")
        verify(stack.currentItem !== page, "the page closed")
    }
}
