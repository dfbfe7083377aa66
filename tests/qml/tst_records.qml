import QtQuick 2.9
import QtTest 1.2

// The calibration and measurement records and their logs as the pages reach them.
TestCase {
    name: "Records"

    SignalSpy {
        id: savedSpy
        target: measurementLogModel
        signalName: "logSaved"
    }

    SignalSpy {
        id: calValueSpy
        target: calibrationCycleModel
        signalName: "valueChanged"
    }

    function test_measurementSettings() {
        compare(measurement.readMode, "pH")
        compare(measurement.stirSpeed, "Medium")
        verify(measurement !== measurementTemp)
        measurementTemp.readMode = "Redox"
        compare(measurement.readMode, "pH")
        measurement.sampleId = "Manual"
        measurement.sampleIdValue = "S001"
        verify(measurement.setMeasurementValues(measurement))
    }

    function test_livePoint() {
        calValueSpy.clear()
        calibrationCycleModel.voltage = 12.5
        compare(calValueSpy.count, 0)
        calibrationCycleModel.calValue = 7.01
        compare(calValueSpy.count, 1)
        compare(calibrationCycleModel.calValue.toFixed(2), "7.01")
    }

    function test_calibrationStoredAndLogged() {
        verify(dm.insertATCCalibrationValues(25.0, 24.5, 0.5))
        compare(dm.calibrationModel.electrodeType, "ATC")
        compare(dm.calibrationcycles.length, 1)
        compare(dm.calibrationcycles[0].offset, 0.5)
        verify(dm.calibrationModel.id > 0)
        verify(calibrationLogModel.saveLogValues(true, dm.calibrationModel))
        compare(calibrationLogModel.calId, dm.calibrationModel.id)
        verify(calibrationLogModel.id > 0 && calibrationLogModel.id < 200001)

        // A calibration started but not stored is not logged.
        var logged = calibrationLogModel.id
        dm.initiateCalibrationModelFromMeasure()
        verify(dm.calibrationModel.isCalibrationRunning)
        compare(dm.calibrationModel.id, 0)
        verify(!calibrationLogModel.saveLogValues(true, dm.calibrationModel))
        compare(calibrationLogModel.id, logged)
        compare(calibrationLogModel.calibrationModel.electrodeType, "ATC")
    }

    function test_measurementLogged() {
        measurement.scaledValue = 7.0123456
        measurement.stability = true
        measurementLogModel.measurementModel = measurement
        savedSpy.clear()
        verify(measurementLogModel.saveLogValues(false))
        compare(savedSpy.count, 1)
        verify(measurementLogModel.id > 0 && measurementLogModel.id < 100001)
        compare(measurementLogModel.measurementModel.scaledValue.toFixed(4), "7.0123")
    }
}
