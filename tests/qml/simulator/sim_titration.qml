import QtQuick 2.9
import QtTest 1.2

// Against the simulated slave (10 mL of 0.01 M strong acid, 0.1 M strong base in the burette):
// a titration started and watched from QML through "tc" as the run page does, its result in
// the run's cycle, a second titration after it, then a direct measurement through "tc" and "mc".
TestCase {
    name: "TitrationSimulator"

    SignalSpy { id: points; target: tc; signalName: "newPoint" }
    SignalSpy { id: completed; target: tc; signalName: "titrationCompletedSignal" }
    SignalSpy { id: stable; target: mc; signalName: "qmlStableCalibration" }

    Connections {
        target: tc
        // The main window's handler: the run ends inside its completion.
        function onTitrationCompletedSignal() { tc.qmlStopTitration() }
    }

    function initTestCase() {
        // The slave's identity arrives first.
        tryCompare(dm, "mfgSerialNum", "VT2026000417", 20000)
    }

    function test_1_titration() {
        titration.titrationTechnique = "Equivalence Pt."
        titration.displayUnits = "pH"
        titration.noOfEndPoints = 1
        titration.maxTotalTitrantVolume = 1.3
        titration.preDoseTitrantVolume = 0.7
        titration.preStirDuration = 0
        titration.stirSpeed = "Fast"
        titration.titrationProcessControl = "User Defined"
        titration.deltaE = 15
        titration.deltaVmin = 0.01
        titration.deltaVmax = 0.3
        titration.stablityCriteria = 10
        titration.tMin = 1
        titration.tMax = 3
        titration.resultUnits = "M"
        titration.sampleAmount = "Fixed Volume"
        titration.sampleAmountValue = 10
        titrant.titrantConcentrationValue = 0.1
        electrode.electrodeType = "pH"
        dm.deviceMode = "Titration"
        runtitration.cycleno = 1

        tc.qmlStartTitration()
        completed.wait(90000)
        verify(points.count > 5)
        var first = points.signalArguments[0][0]
        compare(first.x, 0)
        verify(Math.abs(first.y - 2.0) < 0.1, "initial pH " + first.y)
        var cycle = runtitration.titrationCycle(0)
        verify(cycle !== null)
        verify(Math.abs(cycle.veqp - 1.0) <= 0.03, "end point " + cycle.veqp + " mL")
        verify(Math.abs(cycle.calCon - 0.01) <= 0.0003, "result " + cycle.calCon)
        compare(dm.qmlStirrerState, false)
    }

    // A second run in the same process, once the script engine has collected what it was
    // handed of the first: the first run's cycle, read above, is still the run's and was not
    // freed under it.
    function test_2_secondTitration() {
        verify(testDriver.simulator("sample").indexOf("OK") === 0) // a fresh sample in the beaker
        gc()
        points.clear()
        completed.clear()
        runtitration.cycleno = 1
        tc.qmlStartTitration()
        completed.wait(90000)
        verify(points.count > 5)
        var cycle = runtitration.titrationCycle(0)
        verify(cycle !== null)
        verify(Math.abs(cycle.veqp - 1.0) <= 0.03, "end point " + cycle.veqp + " mL")
        compare(dm.qmlStirrerState, false)
    }

    function test_3_measurement() {
        measurement.readMode = "pH"
        stable.clear()
        tc.qmlStartMeasure()
        compare(dm.deviceMode, "Measurement")
        stable.wait(60000)
        // Past the equivalence point: the beaker is alkaline.
        verify(measurement.scaledValue > 10, "pH " + measurement.scaledValue)
        tc.qmlStopMeasure()
        compare(dm.deviceMode, "")
    }
}
