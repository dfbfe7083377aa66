import QtQuick 2.9
import QtTest 1.2
import "../qml/common/AcidMethod.js" as AcidMethod
import "../qml/common/PageTest.js" as PageTest

// Memory over many cycles on the real main window and back end against the simulated slave:
// VANTREL_BENCH_RUNS runs (120 by default) started from the titration pre-check, two cycles each
// with its curve picture (the second cycle stopped in one run of three: 200 finished of 120
// runs), each run completed (stored, logged, its summary shown, a new run begun). Every 20 runs
// and at the end, after a garbage collection, it prints the resident memory and the cycle
// records still alive, and at the end the growth after the first 10 runs per 100 runs, as
// "bench_records ..." lines; nothing here is an assertion on memory.
TestCase {
    name: "BenchRecords"
    property var window: null
    property var precheck: null
    property int runs: 0

    SignalSpy { id: completed; target: tc; signalName: "titrationCompletedSignal" }

    function initTestCase() {
        runs = runsAsked()   // a setting that is none is refused before anything runs
        tryCompare(dm, "mfgSerialNum", "VT2026000417", 20000)
        setup.isDataUpdated = true
        window = PageTest.createMainWindow(this)
        tc.newPoint.connect(window.newPoint)
        tc.titrationCompletedSignal.connect(window.titrationCompleted)
        precheck = PageTest.find(window, "Titration Pre-Check", function (o) { return o.variant === "screen" })
        verify(precheck !== null)
        AcidMethod.prepare({ method: method, electrode: electrode, titration: titration, titrant: titrant },
                           { id: "Fixed" , idValue: "Water" })
        // Short waits between doses: the figures are of memory, not of the titration.
        titration.tMin = 0.2
        titration.tMax = 0.5
        titration.deltaVmin = 0.05
        verify(titration.setTitrationSetupValues("pH"))
    }

    function cleanupTestCase() {
        if (window)
            window.destroy()
    }

    function finishCycle(screen, number) {
        completed.wait(120000)
        tryCompare(screen, "cycleIndex", number + 1)
        // The curve picture is taken on the next frame.
        window.update()
        verify(waitForRendering(window.contentItem, 20000), "a frame drawn")
    }

    // One run of two cycles, the second stopped once begun in one run of three, then
    // "Complete". Gives the records of the run's cycles, for the watch.
    function oneRun(stopSecond) {
        window.currentStack.push(precheck)
        precheck.changeHeaderButtonText()
        completed.clear()
        verify(testDriver.simulator("sample").indexOf("OK") === 0)
        precheck.runTitrationButton.clicked()
        var screen = window.currentFullscreen
        verify(screen !== null)
        tryCompare(screen, "titrationRunning", true, 20000)
        finishCycle(screen, 1)
        var cycles = [runtitration.titrationCycle(0)]
        verify(testDriver.simulator("sample").indexOf("OK") === 0)
        completed.clear()
        screen.titrationButton.clicked()
        tryCompare(screen, "titrationRunning", true, 20000)
        tryVerify(function () { return runtitration.titrationCyclesCount() === 2 }, 60000, "second cycle begun")
        cycles.push(runtitration.titrationCycle(1))
        if (stopSecond) {
            screen.titrationButton.clicked()
            compare(screen.titrationRunning, false)
            window.hidePopup()
        } else {
            finishCycle(screen, 2)
        }
        screen.completeButton.clicked()
        tryCompare(screen, "visible", false, 20000)
        return cycles
    }

    // The number of runs: VANTREL_BENCH_RUNS, 120 when it is not set.
    function runsAsked() {
        var text = testDriver.environment("VANTREL_BENCH_RUNS")
        if (text === undefined)
            return 120
        verify(/^\s*[0-9]+\s*$/.test(text) && Number(text) > 0,
               "VANTREL_BENCH_RUNS=\"" + text + "\" is no whole number of runs above 0")
        return Number(text)
    }

    function test_memoryOverManyRuns() {
        var warm = Math.min(10, runs)
        var rssWarm = 0
        var made = 0
        var t0 = Date.now()
        testDriver.clearWatched()
        for (var i = 0; i < runs; ++i) {
            var cycles = oneRun(i % 3 === 2)
            made += cycles.length
            testDriver.watch(cycles)
            cycles = null
            if (i + 1 === warm) {
                testDriver.collectGarbage()
                rssWarm = testDriver.residentKb()
            }
            if ((i + 1) % 20 === 0) {
                testDriver.collectGarbage()
                console.log("bench_records after_runs=" + (i + 1) + " cycles=" + made
                            + " seconds=" + ((Date.now() - t0) / 1000).toFixed(0)
                            + " rss_kB=" + testDriver.residentKb().toFixed(0)
                            + " cycle_records_alive=" + testDriver.watchedAlive())
            }
        }
        testDriver.collectGarbage()
        var rssEnd = testDriver.residentKb()
        var perHundred = runs > warm ? (rssEnd - rssWarm) * 100 / (runs - warm) : 0
        console.log("bench_records runs=" + runs + " cycles=" + made + " seconds=" + ((Date.now() - t0) / 1000).toFixed(0)
                    + " rss_after_" + warm + "_runs_kB=" + rssWarm.toFixed(0) + " rss_end_kB=" + rssEnd.toFixed(0)
                    + " growth_per_100_runs_kB=" + perHundred.toFixed(0)
                    + " cycle_records_alive=" + testDriver.watchedAlive() + "_of_" + made)
    }
}
