import QtQuick 2.9
import QtTest 1.2
import "../../common/AcidMethod.js" as AcidMethod
import "../../common/PageTest.js" as PageTest

// Clicked through on an X server against the simulated slave: the pre-check's start, the
// sample-weight prompt, "Save-Run", the cycle to its end, "Complete" and the summary.
TestCase {
    id: testCase
    name: "ClickTitration"
    property var window: null
    property var precheck: null

    SignalSpy { id: completed; target: tc; signalName: "titrationCompletedSignal" }

    function initTestCase() {
        tryCompare(dm, "mfgSerialNum", "VT2026000417", 20000)
        setup.isDataUpdated = true
        window = PageTest.createMainWindow(this)
        tc.newPoint.connect(window.newPoint)
        tc.titrationCompletedSignal.connect(window.titrationCompleted)
        window.show()
        precheck = PageTest.find(window, "Titration Pre-Check", function (o) { return o.variant === "screen" })
        AcidMethod.prepare({ method: method, electrode: electrode, titration: titration, titrant: titrant },
                           { amount: "Variable Volume", amountValue: 5 })
        window.currentStack.push(precheck)
        precheck.changeHeaderButtonText()
        PageTest.settle(testCase, window)
    }

    function cleanupTestCase() {
        window.destroy()
    }

    function test_titration() {
        if (!testDriver.canClick())
            skip("no X server")
        verify(testDriver.grab(window, "1-precheck") !== "")
        verify(testDriver.click(window, 464, 430))           // Start Titration
        var prompt = PageTest.find(window, "VariableSampleAmountPopup")
        tryVerify(function () { return prompt.visible })
        compare(prompt.state, "volume")
        verify(testDriver.click(window, 341, 237))           // the amount field
        tryVerify(function () { return prompt.textInput.activeFocus })
        verify(testDriver.typeText(window, "0"))
        verify(testDriver.key(window, "Return"))
        tryVerify(function () { return !prompt.textInput.activeFocus })
        verify(testDriver.click(window, 428, 366))           // Save-Run: refused
        tryVerify(function () { return prompt.errorMessageVisibility })
        verify(prompt.visible)
        verify(testDriver.grab(window, "2a-refused") !== "")
        verify(testDriver.click(window, 341, 237))
        tryVerify(function () { return prompt.textInput.activeFocus })
        verify(testDriver.typeText(window, "10"))
        verify(testDriver.key(window, "Return"))
        tryVerify(function () { return !prompt.textInput.activeFocus })
        verify(testDriver.grab(window, "2-amount") !== "")
        verify(testDriver.click(window, 428, 366))           // Save-Run
        tryVerify(function () { return !prompt.visible })
        compare(titration.sampleAmountValue, 10)
        var screen = window.currentFullscreen
        tryVerify(function () { return screen && screen.visible && screen.titrationRunning })
        tryVerify(function () { return screen.splineSeries.count > 3 }, 30000)
        verify(testDriver.grab(window, "3-running") !== "")
        completed.wait(120000)
        tryCompare(screen, "cycleIndex", 2)
        PageTest.settle(testCase, window)
        verify(testDriver.grab(window, "4-cycle-done") !== "")
        verify(testDriver.click(window, 456, 430))           // Complete
        tryVerify(function () { return !screen.visible }, 20000)
        var stack = window.currentDynamicContent
        compare(stack.currentItem, stack.titrationSummary)
        compare(titration.sampleIDValue, "Water_002")
        PageTest.settle(testCase, window)
        verify(testDriver.grab(window, "5-summary") !== "")
    }
}
