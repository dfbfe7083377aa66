// Fixtures of the log page tests: entries stored through the back end's log models, the pages
// of the log area found in the real main window, and the switch to the logs.
.import "../summary/SummaryFixture.js" as Summary

// The log model snapshots the current method, electrode and titrant setups, as a run does.
function useCurrentSetups(logModel) {
    logModel.methodModel = method
    logModel.electrodeSetupModel = electrode
    logModel.titrantSetupModel = titrant
}

// A titration log entry of a finished run; `setup` gives the method name, electrode type, ISE
// type, titration type, sample identification and the stored average and RSD.
function storeTitration(test, o) {
    method.methodName = o.methodName !== undefined ? o.methodName : "Acid Test"
    electrode.electrodeType = o.electrodeType || "pH"
    electrode.iseType = o.iseType || "Fluoride"
    titration.titrationType = o.setupType || "Direct Titration"
    titration.sampleID = o.sampleID || "None"
    titration.sampleIDValue = o.sampleIDValue || ""
    useCurrentSetups(titrationLogModel)
    titrationLogModel.titrationSetupModel = titration
    Summary.storeRun(test, o.runType || "Titration", o.cycles || [{ calCon: 0.5 }, { calCon: 0.25 }])
    titrationLogModel.AvgConc = o.avg !== undefined ? o.avg : "0.375"
    titrationLogModel.rsd = o.rsd !== undefined ? o.rsd : "47.14%"
    test.verify(titrationLogModel.updateLog(), "average stored")
    return titrationLogModel.id
}

// A titrant log entry: a standardisation with its cycles and stored average.
function storeStandardisation(test, o) {
    titrant.titrantName = o.titrantName || "NaOH"
    titrant.titrantName_userDefined = o.userName || ""
    titrant.concInputMode = o.mode || "Standardization"
    titrant.resultUnits = o.units || "M"
    titrant.noOfEndPoints = 1
    useCurrentSetups(standardisationLogModel)
    Summary.storeRun(test, "Standardization", o.cycles || [{ calCon: 0.1002 }, { calCon: 0.0998 }])
    standardisationLogModel.AvgConc = o.avg || "0.1000"
    standardisationLogModel.RSD = o.rsd || "0.28%"
    test.verify(standardisationLogModel.updateStandardisationLog(), "average stored")
    return standardisationLogModel.id
}

// A measurement log entry.
function storeMeasurement(test, o) {
    measurement.readMode = o.readMode || "pH"
    measurement.iseType = o.iseType || ""
    measurement.scaledValue = o.value !== undefined ? o.value : 7.0
    measurement.resolution = o.resolution || 0.01
    measurement.significantDigits = o.sig || 3
    measurement.directMeasurementUnit = o.unit || "pH"
    measurement.mV = o.mV !== undefined ? o.mV : -12.34
    measurement.temp = o.temp !== undefined ? o.temp : 25.0
    measurement.isATC = o.isATC !== undefined ? o.isATC : true
    measurement.sampleIdValue = o.sampleIdValue || "S1"
    measurement.sensorName = o.sensorName || "Probe A"
    measurement.calLogId = o.calLogId || 4
    measurement.calAvg = o.calAvg !== undefined ? o.calAvg : 98.76
    measurement.calDateTime = new Date(2026, 11, 20, 9, 30)
    measurementLogModel.measurementModel = measurement
    test.verify(measurementLogModel.saveLogValues(false), "measurement logged")
    return measurementLogModel.id
}

// A calibration record of `type` with its points ({calValue, voltage, slope}), logged.
function storeCalibration(test, type, name, avgSlope, points) {
    // The first stored calibration creates the calibration tables.
    if (testDriver.sqlRows("SELECT name FROM sqlite_master WHERE name = 'calibrationTable'").length === 0)
        test.verify(dm.insertATCCalibrationValues(25.0, 24.5, 0.5))
    test.verify(testDriver.sqlExec(
        "INSERT INTO calibrationTable (electrodeName, electrodeType, resolution, iseType, significantDigits,"
        + " directMeasureUnit, mcreatedAt, mupdatedAt, avgSlope) VALUES ('" + name + "', '" + type
        + "', '0.01', '', '3', 'None', datetime('now'), datetime('now'), " + avgSlope + ")"))
    var calId = Summary.one(test, "SELECT MAX(id) FROM calibrationTable")
    for (var i = 0; i < points.length; ++i) {
        var p = points[i]
        test.verify(testDriver.sqlExec(
            "INSERT INTO calibrationCycleTable (calibrationID, timestamp, voltage, slope, calValue, temperature,"
            + " cycleNo, offset, temperatureMode, buffer) VALUES (" + calId + ", '20/12/2026 | 09:30 AM', '"
            + p.voltage + "', '" + p.slope + "', '" + p.calValue + "', '25.0', " + (i + 1) + ", 0, 'ATC', 0)"))
    }
    test.verify(dm.getCalibrationCyclesFromDb(calId))
    calibrationLogModel.saveLogValues(false, dm.calibrationModel)
    test.compare(calibrationLogModel.calId, calId)
    return { calId: calId, logId: calibrationLogModel.id }
}

function count(test, table) {
    return Number(Summary.one(test, "SELECT count(*) FROM " + table))
}
