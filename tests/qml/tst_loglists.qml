import QtQuick 2.9
import QtTest 1.2

// The data manager's log lists and log deletion as the log pages reach them.
TestCase {
    name: "LogLists"

    SignalSpy {
        id: measuresSpy
        target: dm
        signalName: "measuresChanged"
    }

    function test_listsReachable() {
        compare(typeof dm.titrationLogList.length, "number")
        compare(typeof dm.standLogList.length, "number")
        compare(typeof dm.calibratoinLogList.length, "number")
        compare(typeof dm.measures.length, "number")
    }

    function test_measurementLogFetchedAndDeleted() {
        measurementLogModel.measurementModel = measurement
        verify(measurementLogModel.saveLogValues(false))
        verify(measurementLogModel.saveLogValues(false))
        var stored = dm.logMethods(4)
        verify(stored >= 2)
        verify(dm.checkDB())

        measuresSpy.clear()
        dm.startLogFetch("MEASUREMENT")
        compare(dm.measures.length, 0)
        tryVerify(function() { return dm.measures.length === stored }, 20000)
        compare(measuresSpy.count, stored)
        compare(dm.measures[0].sno, stored)
        compare(dm.measures[stored - 1].sno, 1)

        dm.deleteMeasurementLog()
        compare(dm.logMethods(4), 0)
        // Numbering starts again at 1.
        verify(measurementLogModel.saveLogValues(false))
        compare(measurementLogModel.id, 1)
    }
}
