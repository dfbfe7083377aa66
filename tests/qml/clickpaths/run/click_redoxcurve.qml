import QtQuick 2.9
import QtTest 1.2
import "../../common/AcidMethod.js" as AcidMethod
import "../../common/PageTest.js" as PageTest

// On an X server against the simulated slave: a redox electrode whose method carries the display
// units "pH" titrated from the pre-check; the live curve is drawn in millivolts (axis title,
// bounds padded by 20 mV, caption "mV: ", readout with one decimal).
TestCase {
    name: "ClickRedoxCurve"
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
                           { id: "None" })
        method.methodName = "Redox"
        electrode.electrodeType = "Redox"
        window.currentStack.push(precheck)
        precheck.changeHeaderButtonText()
        PageTest.settle(this, window)
    }

    function cleanupTestCase() {
        window.destroy()
    }

    function test_curveInMillivolts() {
        if (!testDriver.canClick())
            skip("no X server")
        verify(testDriver.click(window, 464, 430))           // Start Titration
        var screen = window.currentFullscreen
        tryVerify(function () { return screen && screen.visible && screen.splineSeries.count >= 8 }, 30000)
        verify(testDriver.grab(window, "1-redox-curve") !== "")
        compare(screen.valueAxisY.titleText, "mV")
        compare(PageTest.find(screen, "pHLabel").text, "mV: ")
        verify(/^-?[0-9]+\.[0-9]$/.test(screen.pHValueLabel.text), screen.pHValueLabel.text)
        verify(screen.valueAxisY.max - screen.yMax > 19.9 && screen.yMin - screen.valueAxisY.min > 19.9)
        completed.wait(120000)
        PageTest.settle(this, window)
        verify(testDriver.grab(window, "2-redox-cycle-done") !== "")
        window.hideFullscreen()
    }
}
