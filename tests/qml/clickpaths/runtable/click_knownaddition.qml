import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest

// On an X server: the known-addition run screen with its addition table and a finished cycle in
// the cycle list, and the titration process's pre-check step, as pictures.
TestCase {
    id: testCase
    name: "ClickKnownAddition"
    property var window: null

    function initTestCase() {
        setup.isDataUpdated = true
        window = PageTest.createMainWindow(this)
        window.show()
        method.methodName = "Nitrate"
        electrode.electrodeType = "ISE-MKA"
        titration.resultUnits = "mg/L"
        titration.blankRequired = "Determine"
        titration.sampleID = "None"
        titration.sampleIDValue = "S"
        titration.sampleAmount = "Fixed Weight"
        titration.reagentWeightType = "Fixed Weight"
        PageTest.settle(testCase, window)
    }

    function cleanupTestCase() {
        window.destroy()
    }

    function test_table() {
        if (!testDriver.canClick())
            skip("no X server")
        var precheck = PageTest.find(window, "Titration Pre-Check", function (o) { return o.variant === "dynamic" })
        var stack = PageTest.find(window, "processStack", function (o) { return o.titrationSummary !== undefined })
        stack.skipSetup = true
        stack.initStack()
        window.currentStack.push(stack)
        stack.push(precheck)
        precheck.changeHeaderButtonText()
        PageTest.settle(testCase, window)
        verify(testDriver.grab(window, "1-precheck-step") !== "")
        verify(testDriver.click(window, 90 + 38 + 210 + 12 + 105, 430))   // Start MKA
        var screen = window.currentFullscreen
        tryVerify(function () { return screen && screen.visible })
        dm.sigMKAPointsToUI("0.5", "-20.0", "0", "999", "0.1", "-57.9", "210.5")
        dm.sigMKAPointsToUI("1", "-35.5", "0.0456", "3.2", "0.1", "-57.9", "210.5")
        PageTest.settle(testCase, window)
        verify(testDriver.grab(window, "2-additions") !== "")
        // An estimate at the fit's floor with its precision, and a very large one: each in its cell.
        dm.sigMKAPointsToUI("1.5", "-50.1", "4.1436e-08", "2.73985e+08", "0.1", "-57.9", "210.5")
        dm.sigMKAPointsToUI("2.25", "-61.7", "2500000000", "1000", "0.1", "-57.9", "210.5")
        PageTest.settle(testCase, window)
        verify(testDriver.grab(window, "2b-capped-values") !== "")
        dm.mkaTitrationCompleted("0.0456", "-57.9", "98.5")
        PageTest.settle(testCase, window)
        verify(testDriver.grab(window, "3-cycle-done") !== "")
        window.hideFullscreen()
        PageTest.settle(testCase, window)
    }
}
