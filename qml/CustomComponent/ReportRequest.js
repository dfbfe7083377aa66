.pragma library
.import Vantrel.Names 1.0 as Names
// The report request of the log export and print pages: which log, which of its entries, which
// report form. `choice` holds what the page shows: kind (0 titration, 1 titrant, 2 calibration,
// 3 measurement, 4 all logs), mode ("All", "Data Set", "Date Range" or ""), csv, shortFormat,
// custom, tenDays, thirtyDays, fromDate, toDate, firstNo, lastNo. `lists` are the data manager's
// four log lists, newest entry first. The result is {request, empty}: `empty` is true when a
// single log holds no entry to bound the request by (nothing is to be sent then).

var kinds = [Names.LogKind.titration, Names.LogKind.titrant, Names.LogKind.calibration, Names.LogKind.directMeasure,
             Names.LogKind.allLogs]
var limitKeys = [["titrationLimitMin", "titrationLimitMax"], ["standLimitMin", "standLimitMax"],
                 ["calLimitMin", "calLimitMax"], ["measureLimitMin", "measureLimitMax"]]

function _bounds(list) {
    if (!list || list.length === 0)
        return null
    return { min: list[list.length - 1].id, max: list[0].id }
}

function _dates(request, choice) {
    if (choice.custom === true) {
        request.fromDate = choice.fromDate
        request.toDate = choice.toDate
    } else {
        request.lastDays = choice.tenDays === true ? "10" : (choice.thirtyDays === true ? "30" : "60")
    }
}

function _limits(request, lists) {
    for (var k = 0; k < 4; ++k) {
        var b = _bounds(lists[k])
        request[limitKeys[k][0]] = b ? b.min : -1
        request[limitKeys[k][1]] = b ? b.max : -1
    }
}

function build(choice, lists) {
    var request = {}
    var kind = choice.kind
    if (kind !== 0 && kind !== 1 && kind !== 2 && kind !== 3 && kind !== 4)
        return { request: request, empty: false }
    var mode = choice.mode
    request.exportOf = kinds[kind]
    request.fileType = choice.csv === true ? "CSV" : "Report"
    request.format = choice.shortFormat === true ? "short" : "Long"
    if (mode !== "All" && mode !== "Data Set" && mode !== "Date Range")
        return { request: request, empty: false }
    request.exportBy = mode
    if (mode === "Data Set") {
        // As typed: the report controller reads a text that is no number as 0.
        request.recordOffsetMin = String(choice.firstNo)
        request.recordOffsetMax = String(choice.lastNo)
        return { request: request, empty: false }
    }
    if (kind === 4) {
        _limits(request, lists)
    } else {
        var b = _bounds(lists[kind])
        if (!b)
            return { request: request, empty: true }
        request.recordOffsetMin = b.min
        request.recordOffsetMax = b.max
    }
    if (mode === "Date Range")
        _dates(request, choice)
    return { request: request, empty: false }
}
