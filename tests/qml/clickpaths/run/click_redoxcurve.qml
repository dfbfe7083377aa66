import QtQuick 2.9
import QtTest 1.2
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
        tryCompare(dm, "mfgSerialNum", "VT2026000417", 5000)
        setup.isDataUpdated = true
        window = PageTest.createMainWindow(this)
        tc.newPoint.connect(window.newPoint)
        tc.titrationCompletedSignal.connect(window.titrationCompleted)
        window.show()
        precheck = PageTest.find(window, "Titration Pre-Check", function (o) { return o.variant === "screen" })
        method.methodName = "Redox"
        electrode.electrodeType = "Redox"
        titration.titrationType = "Direct Titration"
        titration.titrationTechnique = "Equivalence Pt."
        titration.displayUnits = "pH"
        titration.noOfEndPoints = 1
        titration.maxTotalTitrantVolume = 1.15
        titration.preDoseTitrantVolume = 0.9
        titration.preStirDuration = 0
        titration.stirSpeed = "Fast"
        titration.titrationProcessControl = "User Defined"
        titration.deltaE = 40
        titration.deltaVmin = 0.01
        titration.deltaVmax = 0.3
        titration.stablityCriteria = 10
        titration.tMin = 1
        titration.tMax = 3
        titration.resultUnits = "M"
        titration.sampleAmount = "Fixed Volume"
        titration.sampleAmountValue = 10
        titration.blankRequired = "No"
        titration.sampleID = "None"
        titrant.titrantConcentrationValue = 0.1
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
        completed.wait(45000)
        PageTest.settle(this, window)
        verify(testDriver.grab(window, "2-redox-cycle-done") !== "")
        window.hideFullscreen()
    }
}
