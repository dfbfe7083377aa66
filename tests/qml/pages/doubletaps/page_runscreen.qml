import QtQuick 2.9
import QtTest 1.2
import "../../common/AcidMethod.js" as AcidMethod
import "../../common/PageTest.js" as PageTest

// The run screen's cycle button turns from "Stop Cycle" into "Run <n> Cycle" and back as it is
// tapped: a quick triple tap stops a running cycle and starts none, or starts one and stops it
// not ("Your cycle has stopped and data has not been saved."), by mouse and by finger; a double
// tap whose first press slides a little on "Run 1st Cycle" starts the cycle and stops it not.
TestCase {
    id: testCase
    name: "DoubleTapRunScreen"
    property var window: null
    property var screen: null
    property var guard: null
    readonly property int gap: 90

    function initTestCase() {
        tryCompare(dm, "mfgSerialNum", "VT2026000417", 20000)
        setup.isDataUpdated = true
        window = PageTest.createMainWindow(this)
        window.show()
        guard = PageTest.find(window, "doubleTapGuard")
        verify(testDriver.connectMainWindow(window))
        AcidMethod.prepare({ method: method, electrode: electrode, titration: titration, titrant: titrant })
        verify(titration.setTitrationSetupValues("pH"))
        PageTest.settle(testCase, window)
    }

    function cleanupTestCase() {
        window.destroy()
    }

    function tripleTap(what, byTouch) {
        var button = screen.titrationButton
        var at = button.mapToItem(window.contentItem, button.width / 2, button.height / 2)
        var spot = { x: Math.round(at.x), y: Math.round(at.y) }
        var before = guard.droppedTaps
        verify(testDriver.taps(window, [spot, spot, spot], gap, byTouch), what)
        compare(guard.droppedTaps, before + 2, what + ": the later taps dropped")
    }

    function test_cycleButton_data() {
        return [{ tag: "mouse", touch: false }, { tag: "finger", touch: true }]
    }

    function test_cycleButton(data) {
        var precheck = PageTest.find(window, "Titration Pre-Check", function (o) { return o.variant === "screen" })
        window.currentStack.push(precheck)
        precheck.changeHeaderButtonText()
        precheck.runTitrationButton.clicked()
        screen = window.currentFullscreen
        verify(screen !== null && screen.visible)
        tryCompare(screen, "titrationRunning", true)
        tryCompare(screen.titrationButton, "text", "Stop Cycle")
        PageTest.settle(testCase, window)

        tripleTap("Stop Cycle", data.touch)
        compare(screen.titrationRunning, false, "stopped")
        var label = screen.titrationButton.text
        verify(label.indexOf("Run ") === 0, label)
        window.hidePopup()
        PageTest.settle(testCase, window)

        tripleTap(label, data.touch)
        compare(screen.titrationRunning, true, "started, and not stopped again")
        compare(screen.titrationButton.text, "Stop Cycle")

        screen.stopCycle("")
        tryCompare(screen, "titrationRunning", false)
        window.hidePopup()
        PageTest.hideFullscreen(testCase, window)
        window.currentStack.pop(null)
        window.resetProcessIndex()
        PageTest.settle(testCase, window)
    }

    // The run screen shown with its cycle stopped, the button offering the next run.
    function showStopped() {
        if (!screen || window.currentFullscreen !== screen || !screen.visible) {
            var precheck = PageTest.find(window, "Titration Pre-Check", function (o) { return o.variant === "screen" })
            window.currentStack.push(precheck)
            precheck.changeHeaderButtonText()
            precheck.runTitrationButton.clicked()
            screen = window.currentFullscreen
            verify(screen !== null && screen.visible)
        }
        if (screen.titrationRunning) {
            tryCompare(screen.titrationButton, "text", "Stop Cycle")
            screen.stopCycle("")
            tryCompare(screen, "titrationRunning", false)
            window.hidePopup()
        }
        compare(screen.titrationButton.text, "Run 1st Cycle")
        PageTest.settle(testCase, window)
    }

    function test_slidFirstTap_data() {
        var rows = []
        var slides = [8, 12, 24]
        for (var s = 0; s < slides.length; ++s) {
            rows.push({ tag: "slid " + slides[s] + " px, by mouse", slide: slides[s], touch: false })
            rows.push({ tag: "slid " + slides[s] + " px, by finger", slide: slides[s], touch: true })
        }
        return rows
    }

    function test_slidFirstTap(data) {
        showStopped()
        var button = screen.titrationButton
        var at = button.mapToItem(window.contentItem, button.width / 2, button.height / 2)
        var spot = { x: Math.round(at.x), y: Math.round(at.y) }
        var before = guard.droppedTaps
        verify(testDriver.taps(window, [{ x: spot.x, y: spot.y, toX: spot.x + data.slide, toY: spot.y }, spot], gap,
                               data.touch))
        compare(screen.titrationRunning, true, "started, and not stopped again")
        compare(screen.titrationButton.text, "Stop Cycle")
        compare(guard.droppedTaps, before + 1, "the second tap dropped")
        showStopped()
    }
}
