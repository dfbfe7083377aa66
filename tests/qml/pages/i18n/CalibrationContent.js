// The overflow check of the calibration pages with icons on their buttons: the reading screen
// with Override, and with Edit and Accept, and the summary of a logged pH and a redox
// calibration with Export, Print and Done, in one language.

.import "../../common/PageTest.js" as PageTest
.import "../logs/LogFixture.js" as Logs
.import "Overflow.js" as Overflow
.import "LiveContent.js" as LiveContent

function measure(test, window, page, label) {
    return LiveContent.measure(test, window, LiveContent.entryOf(window, "", page), label, true)
}

// A calibration shown on `summary` as the calibration log opens it.
function showCalibration(summary, cal, type, name, slope) {
    dm.getCalibrationCyclesFromDb(cal.calId)
    summary.calibrationLogId = cal.logId
    summary.cid = cal.calId
    summary.electrodeName = name
    summary.electrodeType = type
    summary.avgSlope = slope
    summary.injectSummaryModel()
}

function checkAll(test, window, language) {
    ls.updateLanguage("English")
    var reading = PageTest.find(window, null, function (o) { return o.showStableButtons !== undefined && LiveContent.entryOf(window, "", o) !== null })
    var summary = PageTest.find(window, "Calibration Summary", function (o) { return LiveContent.entryOf(window, "", o) !== null })
    test.verify(reading && summary, "the reading screen and the calibration summary")
    var ph = Logs.storeCalibration(test, "pH", "Glass pH 0042", 98.5,
                                   [{ calValue: 4.01, voltage: 177.1, slope: 0 }, { calValue: 7.0, voltage: 0.5, slope: 98.5 },
                                    { calValue: 10.01, voltage: -171.3, slope: 98.4 }])
    var redox = Logs.storeCalibration(test, "Redox", "Pt Ring 0042", 12.5, [{ calValue: 220, voltage: 232.5, slope: 0 }])
    ls.updateLanguage(language)
    var found = []
    var states = [["unstable", false], ["stable", true]]
    for (var s = 0; s < states.length; ++s) {
        reading.showStableButtons(states[s][1])
        found = found.concat(measure(test, window, reading, "[" + states[s][0] + "]"))
    }
    showCalibration(summary, ph, "pH", "Glass pH 0042", 98.5)
    found = found.concat(measure(test, window, summary, "[pH]"))
    showCalibration(summary, redox, "Redox", "Pt Ring 0042", 12.5)
    found = found.concat(measure(test, window, summary, "[redox]"))
    return found
}
