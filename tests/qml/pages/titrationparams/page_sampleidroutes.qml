import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest

// The "Auto-Incremental Prefix" row on each of its four routes (the setup menus of a method,
// regular and known-addition, and the setup steps of the titration process), in the real main
// window on the real back end: the prefix page opens with the prefix the user typed, without the
// running number that runs appended, Save unchanged keeps the stored identifier, and the next
// run goes on counting from it.
TestCase {
    name: "SampleIdRoutes"
    property var window: null
    property var prefixPage: null
    property var screen: null
    property var titrationStack: null
    property var loader: null
    property var process: null

    function initTestCase() {
        setup.isDataUpdated = true
        window = PageTest.createMainWindow(this)
        prefixPage = PageTest.find(window, null, function (o) { return o.prefixOf !== undefined && o.saveButton !== undefined })
        screen = PageTest.find(window, null, function (o) { return typeof o.nextSampleId === "function" })
        titrationStack = PageTest.find(window, "titrationStack")
        loader = PageTest.find(window, "dynamicLoader")
        process = PageTest.find(window, "processStack", function (o) { return o.titrationSummary !== undefined })
        verify(prefixPage && screen && titrationStack && loader && process)
    }

    function cleanupTestCase() {
        window.destroy()
    }

    function init() {
        window.hidePopup()
        window.processIndex = -1
        window.methodStack.pop(null)
        titrationStack.pop(null)
        window.currentStack = titrationStack
    }

    // The setup page of `route` with its rows loaded from the titration setup.
    function openSetup(route) {
        var mka = route.indexOf("known addition") === 0
        electrode.electrodeType = mka ? "ISE-MKA" : "pH"
        var page
        if (route.indexOf("process step") !== -1) {
            loader.loadTitrationWithSetup()
            compare(window.currentDynamicContent, process)
            page = process.currentItem
        } else if (mka) {
            page = PageTest.find(window, "MKA-Setup Titration", function (o) { return o.dynamic === false })
            titrationStack.push(page)
            page.loadModelData()
        } else {
            page = PageTest.find(window, "Setup Titration", function (o) { return o.inProcess === false })
            titrationStack.push(page)
            page.electrodeType = "pH"
            page.setupTitrationMenu()
            page.loadModelData()
        }
        compare(page.objectName, mka ? "MKA-Setup Titration" : "Setup Titration")
        return page
    }

    // The row's own button as the list shows it.
    function rowButton(page, title) {
        var list = page.titrationSetupMenu
        var i = page.indexOfElement(title)
        verify(i >= 0, "row " + title)
        list.positionViewAtIndex(i, ListView.Beginning)
        var item = list.itemAtIndex(i)
        verify(item !== null, "delegate of " + title)
        return item.button
    }

    function test_prefixRow_data() {
        var routes = ["home set-up", "process step", "known addition set-up", "known addition process step"]
        var cases = [
            { tag: "before the first run", stored: "Water", shown: "Water", next: "Water_001" },
            { tag: "after a run", stored: "Water_001", shown: "Water", next: "Water_002" },
            { tag: "ten-letter prefix after a run", stored: "ABCDEFGHIJ_014", shown: "ABCDEFGHIJ", next: "ABCDEFGHIJ_015" },
            { tag: "after the thousandth run", stored: "Water_1000", shown: "Water", next: "Water_1001" },
            { tag: "new prefix typed", stored: "Water_007", shown: "Water", typed: "Tap", kept: "Tap", next: "Tap_001" }
        ]
        var rows = []
        for (var r = 0; r < routes.length; ++r) {
            for (var c = 0; c < cases.length; ++c) {
                var row = { tag: routes[r] + ": " + cases[c].tag, route: routes[r] }
                for (var k in cases[c])
                    if (k !== "tag")
                        row[k] = cases[c][k]
                rows.push(row)
            }
        }
        return rows
    }

    function test_prefixRow(data) {
        titration.sampleID = "Auto-Incremental"
        titration.sampleIDValue = data.stored
        var page = openSetup(data.route)
        // The row shows the identifier the next run takes.
        compare(page.titrationSetupModel.get(page.indexOfElement("Auto-Incremental Prefix")).selector, data.stored)
        rowButton(page, "Auto-Incremental Prefix").touch()
        compare(window.currentStack.currentItem, prefixPage)
        compare(prefixPage.objectName, "Sample ID-Auto-Incremental")
        compare(prefixPage.sampleId, data.shown)
        compare(prefixPage.textInputLastValue, data.shown)
        if (data.typed !== undefined)
            prefixPage.sampleId = data.typed
        prefixPage.saveButton.clicked()
        compare(prefixPage.errorMessageVisibility, false, prefixPage.errorLabel.text)
        verify(window.currentStack.currentItem !== prefixPage, "the prefix page closes")
        compare(titration.sampleID, "Auto-Incremental")
        var kept = data.kept !== undefined ? data.kept : data.stored
        compare(titration.sampleIDValue, kept)
        compare(page.titrationSetupModel.get(page.indexOfElement("Auto-Incremental Prefix")).selector, kept)
        // The next run's identifier follows on from the kept one.
        compare(screen.nextSampleId(titration.sampleIDValue), data.next)
        // Opened again, the page shows the same prefix.
        rowButton(page, "Auto-Incremental Prefix").touch()
        compare(prefixPage.sampleId, data.typed !== undefined ? data.typed : data.shown)
        window.currentStack.pop()
    }

    // What a user types is still checked alone: an underscore or an eleventh letter is refused
    // and nothing stored changes.
    function test_typedPrefixIsChecked_data() {
        return [
            { tag: "underscore", typed: "Water_001", message: "Special characters are not allowed" },
            { tag: "eleven letters", typed: "ABCDEFGHIJK", message: "Invalid name. Please enter up to 10 alphanumeric characters." }
        ]
    }

    function test_typedPrefixIsChecked(data) {
        titration.sampleID = "Auto-Incremental"
        titration.sampleIDValue = "Water_003"
        var page = openSetup("home set-up")
        rowButton(page, "Auto-Incremental Prefix").touch()
        prefixPage.sampleId = data.typed
        prefixPage.saveButton.clicked()
        compare(prefixPage.errorLabel.text, data.message)
        verify(prefixPage.errorMessageVisibility)
        compare(window.currentStack.currentItem, prefixPage)
        compare(titration.sampleIDValue, "Water_003")
        window.currentStack.pop()
    }
}
