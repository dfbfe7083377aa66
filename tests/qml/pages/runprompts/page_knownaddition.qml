import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest

// A known-addition run on the run screen, its additions and cycle ends coming as the data
// manager's two signals: the table rows, the cycle averages of the cycle's own additions (a
// stopped cycle's dropped) and what "Complete" stores.
TestCase {
    name: "KnownAdditionRun"
    property var window: null
    property var precheck: null
    property var screen: null

    function initTestCase() {
        setup.isDataUpdated = true
        window = PageTest.createMainWindow(this)
        precheck = PageTest.find(window, "Titration Pre-Check", function (o) { return o.variant === "screen" })
        electrode.electrodeType = "ISE-MKA"
        titration.resultUnits = "mg/L"
        titration.blankRequired = "No"
        titration.sampleID = "None"
        titration.sampleIDValue = "Soil"
        titration.sampleAmount = "Fixed Weight"
        titration.reagentWeightType = "Fixed Weight"
    }

    function cleanupTestCase() {
        window.destroy()
    }

    function rowTexts() {
        var list = []
        for (var i = 0; i < screen.mkamodel.count; ++i) {
            var r = screen.mkamodel.get(i)
            list.push(r.volValue + " | " + r.mVValue + " | " + r.concValue + " | " + r.precisionValue)
        }
        return list
    }

    function addition(volume, mV, conc, precision) {
        dm.sigMKAPointsToUI(volume, mV, conc, precision, "0.1", "-57.9", "210.5")
    }

    function startRun() {
        if (window.currentStack.find(function (item) { return item === precheck }))
            window.currentStack.pop(precheck)
        else
            window.currentStack.push(precheck)
        // A finished run reloads the stored method; this run's method is a known-addition one.
        electrode.electrodeType = "ISE-MKA"
        precheck.changeHeaderButtonText()
        compare(precheck.runTitrationButton.text, "Start MKA")
        precheck.runTitrationButton.clicked()
        screen = window.currentFullscreen
        verify(screen.visible)
        compare(screen.titrationRunning, true)
        compare(screen.cycleIndex, 1)
        verify(screen.timerRect.visible)
    }

    function test_1_rowsAndOneCycle() {
        startRun()
        addition("0.5", "-20.0", "0", "999")
        addition("1", "-35.5", "0.0456", "3.2")
        compare(rowTexts(), ["0.500 | -20.0 | --- | ---", "1.000 | -35.5 | 0.04560 mg/L | 3.2%"])
        compare(screen.mkamodel.get(1).cycleValue, 1)
        compare(screen.mkatimerCount, 2)
        dm.mkaTitrationCompleted("0.0456", "-57.9", "98.5")
        compare(screen.titrationRunning, false)
        compare(screen.cycleIndex, 2)
        compare(screen.processListview.rowModel.count, 1)
        var cycle = screen.mkaCycleArray[0]
        compare(cycle.avgVolume, 0.75)
        compare(cycle.avgPrecision, 3.2)
        compare(cycle.avgCalconc, 0.0456)
        verify(screen.completeButton.visible)

        screen.completeButton.clicked()
        verify(runtitration.id > 0)
        dm.getMKAtitrationCycleFromDB(runtitration.id)
        dm.getMKAadditionFromDB(runtitration.id)
        compare(dm.mkaTitrationCycle.length, 1)
        compare(dm.mkaAdditionCycle.length, 2)
        tryCompare(screen, "visible", false, 10000)
    }

    // Cycle 2 is stopped once after one addition and run again: its average takes only its own
    // two additions; the stopped cycle's addition is not stored.
    function test_2_averagesOfTheCycleItself() {
        startRun()
        addition("0.5", "-20.0", "0", "999")
        addition("1", "-30", "0.05", "4")
        dm.mkaTitrationCompleted("0.05", "-58", "99")
        compare(screen.cycleIndex, 2)
        screen.titrationButton.clicked()            // the second cycle
        compare(screen.titrationRunning, true)
        compare(rowTexts(), [])
        addition("9", "-90", "0", "999")
        screen.titrationButton.clicked()            // stopped by the user
        compare(screen.titrationRunning, false)
        compare(screen.cycleIndex, 2)
        compare(screen.header3Text, "Cycle No. 2 | STOPPED")
        window.hidePopup()
        screen.titrationButton.clicked()            // the second cycle again
        addition("2", "-40", "0.06", "2")
        addition("4", "-50", "0.07", "1.5")
        dm.mkaTitrationCompleted("0.07", "-58.5", "101")
        compare(screen.mkaCycleArray.length, 2)
        var second = screen.mkaCycleArray[1]
        compare(second.cycleno, 2)
        compare(second.avgVolume, 3)
        compare(second.avgmVvalue, -45)
        compare(second.avgPrecision, 1.5)
        compare(screen.mkaAdditonArray.length, 4)

        screen.completeButton.clicked()
        dm.getMKAtitrationCycleFromDB(runtitration.id)
        dm.getMKAadditionFromDB(runtitration.id)
        compare(dm.mkaTitrationCycle.length, 2)
        compare(dm.mkaAdditionCycle.length, 4)
    }

    function test_3_exponentTexts() {
        compare(screen.getExponentialValueFixed("1.5e-05"), 0.000015)
        compare(screen.getExponentialValueFixed("2.5"), 2.5)
        compare(screen.getExponentialValueFixed("-1.2E+03"), -1200)
        verify(isNaN(screen.getExponentialValueFixed("nan")))
    }
}
