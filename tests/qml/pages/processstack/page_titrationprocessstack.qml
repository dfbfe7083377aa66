import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest

// The titration process stack in the real main window: the first-page rule, initStack and
// loadModel as the process loader uses them.
TestCase {
    name: "TitrationProcessStack"
    property var window: null
    property var stack: null

    function initTestCase() {
        window = PageTest.createMainWindow(this)
        stack = PageTest.find(window, "processStack", function (o) { return o.titrationSummary !== undefined })
        verify(stack !== null)
    }

    function cleanupTestCase() {
        window.destroy()
    }

    function test_firstPage_data() {
        return [
            { tag: "skip wins over only", skip: true, only: true, mka: false, page: "" },
            { tag: "full regular", skip: false, only: false, mka: false, page: "Setup Titration", onlySetup: false },
            { tag: "only regular", skip: false, only: true, mka: false, page: "Setup Titration", onlySetup: true },
            { tag: "full known addition", skip: false, only: false, mka: true, page: "MKA-Setup Titration", onlySetup: false },
            { tag: "only known addition", skip: false, only: true, mka: true, page: "MKA-Setup Titration", onlySetup: true }
        ]
    }

    function test_firstPage(data) {
        stack.skipSetup = data.skip
        stack.onlySetup = data.only
        stack.mkaType = data.mka
        stack.initStack()
        compare(stack.depth, 1)
        compare(stack.currentItem.objectName, data.page)
        if (data.page !== "")
            compare(stack.currentItem.onlySetup, data.onlySetup)
    }

    function test_initStackAfterAFullProcess() {
        stack.skipSetup = false
        stack.onlySetup = false
        stack.mkaType = false
        stack.initStack()
        stack.push(stack.summaryPage())
        compare(stack.depth, 2)
        stack.initStack()
        compare(stack.depth, 1)
        compare(stack.currentItem.objectName, "Setup Titration")
    }

    function test_loadModelSetsTheElectrodeOfRegularPages() {
        stack.skipSetup = false
        stack.onlySetup = false
        stack.mkaType = false
        stack.initStack()
        stack.currentItem.electrodeType = "Redox"
        stack.fromDynamicLoader = true
        stack.loadModel()
        compare(stack.fromDynamicLoader, false)
        compare(stack.currentItem.electrodeType, "pH")
    }
}
