import QtQuick 2.9
import QtTest 1.2

// The run in progress and the titration and standardisation logs as the pages reach them.
TestCase {
    name: "TitrationRecords"

    SignalSpy {
        id: runChanged
        target: runtitration
        signalName: "valueChanged"
    }

    function test_runIsTheDataManagersRun() {
        verify(runtitration === dm.titrationModel)
        compare(runtitration.titrationCyclesCount(), 0)
        compare(runtitration.titrationCycle(0), null)
        compare(runtitration.titrationCycles.length, 0)
    }

    function test_knownAdditionRunStored() {
        runChanged.clear()
        runtitration.mkaCycleInput(
            '{"cycleno":1,"avgCalconc":12.5,"inclAvg":1,"runningDuration":"00:04:30"} | ',
            '{"additionNo":1,"cycleno":1,"E0":-12.5} | {"additionNo":2,"cycleno":1,"E0":-11} | ')
        compare(runChanged.count, 1)
        compare(runtitration.mkaTitrationCycles.length, 1)
        compare(runtitration.mkaTitrationCycles[0].avgCalconc, 12.5)
        compare(runtitration.mkaAdditionCycles.length, 2)
        compare(runtitration.mkaaddcycles.length, 2)
        compare(runtitration.mkaaddcycles[0].e0, -12.5)
        runtitration.titrationType = "Titration"
        runtitration.electrodeType = "ISE-MKA"
        runtitration.methodId = 99999
        verify(runtitration.setTitrationValues(false))
        verify(runtitration.id > 0)
        verify(runtitration.mkaTitrationCycles[0].id > 0)
    }

    function test_titrationLogged() {
        titrationLogModel.titrationModel = runtitration
        verify(titrationLogModel.saveLogValues(false))
        verify(titrationLogModel.id > 0 && titrationLogModel.id < 400001)
        compare(titrationLogModel.AvgConc, "")
        // Linked to the titrant's standardisation entry when there is one, else none (0).
        compare(titrationLogModel.standardisationLogModel.id, titrationLogModel.standardisationId)
        compare(titrationLogModel.calibrationModel.id, 0)
        titrationLogModel.AvgConc = "12.5 ppm"
        titrationLogModel.rsd = "0.5"
        verify(titrationLogModel.updateLog())
        verify(titrationLogModel.saveBlankConc(0.25))
    }

    function test_standardisationLogged() {
        standardisationLogModel.titrationModel = runtitration
        verify(standardisationLogModel.saveLogValues(false))
        verify(standardisationLogModel.id > 0 && standardisationLogModel.id < 300001)
        standardisationLogModel.AvgConc = "0.1001"
        standardisationLogModel.RSD = "0.12"
        verify(standardisationLogModel.updateStandardisationLog())
    }
}
