import QtQuick 2.9
import QtTest 1.2
import "../qml/common/PageTest.js" as PageTest

// Every release's main window, run through that release's runner: each page slot has its
// registry name (qml/registry/pagenames.h) and each registry name its slot, but for the pages
// a release leaves out on purpose; the idle order names declared pages only.
TestCase {
    id: testCase
    name: "PageNames"

    property var window: null

    // The pages each release leaves out, by its version text (every release of the table).
    readonly property var droppedPages: ({
        "V3.4.0": [],
        "V3.3.0": [],
        "V3.1.0": ["screenShotConfirmPopup"],
        "V3.0.0": ["screenShotConfirmPopup", "servingSize"]
    })

    function initTestCase() {
        setup.isDataUpdated = true
        window = PageTest.createMainWindow(testCase, true)
    }

    function cleanupTestCase() {
        if (window)
            window.destroy()
    }

    function test_slotsAndNamesAgree() {
        var dropped = droppedPages[dm.titrationQMLVersion]
        verify(dropped !== undefined, "a release of the table: " + dm.titrationQMLVersion)
        var registry = window.pageRegistry
        var names = registry.names()
        var declared = registry.declaredNames()
        compare(declared.filter(function(n) { return names.indexOf(n) < 0 }), [], "slots without a registry name")
        compare(declared.filter(function(n, i) { return declared.indexOf(n) !== i }), [], "slots declared twice")
        compare(names.filter(function(n) { return declared.indexOf(n) < 0 }).sort(), dropped.slice().sort(),
                "registry names without a slot")
        compare(registry.idleOrder.filter(function(n) { return declared.indexOf(n) < 0 }), [],
                "idle order names without a slot")
        // Nothing of this made a page.
        compare(registry.madePage("titrationProcessStack"), null)
    }
}
