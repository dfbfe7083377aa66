import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest

// The sample molecular weight page in the real main window: opened as the setup pages open it,
// its checks, stored form, reload and change mark.
TestCase {
    name: "SampleMolWeight"
    property var window: null
    property var page: null

    SignalSpy { id: reloads; signalName: "setupReloaded" }

    // A process stack stand-in that counts its reloads.
    QtObject {
        id: fakeProcess
        property int loads: 0
        function loadModel() { loads++ }
    }

    function initTestCase() {
        window = PageTest.createMainWindow(this)
        page = PageTest.find(window, "", function (o) { return o.sampleMolecularWeightValue !== undefined })
        verify(page)
        reloads.target = page
    }

    function cleanupTestCase() {
        window.destroy()
    }

    function open(processIndex, value) {
        while (window.currentStack.currentItem === page)
            window.currentStack.pop()
        window.processIndex = processIndex
        page.errorMessageVisibility = false
        page.sampleMolecularWeightValue = value
        page.textInputLastValue = value
        window.currentStack.push(page)
        tryCompare(window.currentStack, "currentItem", page)
    }

    function test_save_data() {
        return [
            { tag: "upper end", text: "100000", stored: 100000 },
            { tag: "lower end", text: "0.01", stored: 0.01 },
            { tag: "rounded", text: "12.3456", stored: 12.35 },
            { tag: "point first", text: ".5", stored: 0.5 },
            { tag: "empty", text: "", stored: 0 },
            { tag: "too small", text: "0.009", refused: true },
            { tag: "too big", text: "100000.01", refused: true },
            { tag: "seven digits", text: "1234567", refused: true },
            { tag: "point last", text: "5.", refused: true },
            { tag: "negative", text: "-1", refused: true }
        ]
    }

    function test_save(data) {
        window.currentStack = window.methodStack
        window.methodStack.visible = true
        var depth = window.currentStack.depth
        titration.sampleMolecularWeight = 42
        titration.isTitrationChanged = false
        window.currentDynamicContent = fakeProcess
        fakeProcess.loads = 0
        reloads.clear()
        open(0, "42")
        page.field.text = data.text
        page.save()
        if (data.refused) {
            compare(page.errorLabel.text, "Invalid value.  Please enter a value between 0.01 - 100,000 with maximum 2 decimals.")
            verify(page.errorMessageVisibility)
            compare(window.currentStack.currentItem, page)
            compare(titration.sampleMolecularWeight, 42)
            compare(fakeProcess.loads, 0)
            compare(reloads.count, 0)
        } else {
            compare(window.currentStack.depth, depth)
            fuzzyCompare(titration.sampleMolecularWeight, data.stored, 1e-4)
            compare(fakeProcess.loads, 1)
            compare(reloads.signalArguments[0][0], "currentDynamicContent")
        }
    }
}
