.pragma library
.import "NumberFormat.js" as NumberFormat
// The statistics of the result summaries (titration, known addition, standardisation): which
// cycles count, the average of each end point, the relative standard deviation (sample standard
// deviation over the average) and their texts. Every summary table computes here and nowhere
// else.

// Shown and stored where no number exists: the deviation of a zero average, a result that is
// not a number.
var placeholder = "---"

// `lists`: one array of results per end point, entry i belonging to row i; `flags`: the include
// flag of each row. The rows considered are those of the first list. Gives the number of counted
// rows, the averages (0 when no row counts, NaN where a counted entry is missing) and the
// relative deviations (null with fewer than two counted rows, NaN where undefined).
function compute(lists, flags) {
    var rows = (lists.length > 0 && lists[0]) ? lists[0].length : 0
    var picked = []
    for (var j = 0; j < lists.length; ++j)
        picked.push([])
    for (var i = 0; i < rows; ++i) {
        if (flags[i] !== true)
            continue
        for (var k = 0; k < lists.length; ++k)
            picked[k].push(lists[k] ? Number(lists[k][i]) : NaN)
    }
    var count = picked.length > 0 ? picked[0].length : 0
    var averages = []
    var rsds = []
    for (var e = 0; e < picked.length; ++e) {
        var values = picked[e]
        var sum = 0
        for (var v = 0; v < values.length; ++v)
            sum += values[v]
        var avg = count > 0 ? sum / count : 0
        averages.push(avg)
        if (count <= 1) {
            rsds.push(null)
            continue
        }
        var ss = 0
        for (var w = 0; w < values.length; ++w)
            ss += (values[w] - avg) * (values[w] - avg)
        var rsd = Math.sqrt(ss / (count - 1)) / avg
        rsds.push(avg !== 0 && isFinite(rsd) ? rsd : NaN)
    }
    return { count: count, averages: averages, rsds: rsds }
}

// The number of rows whose flag is set.
function countIncluded(flags) {
    var n = 0
    for (var i = 0; i < flags.length; ++i)
        if (flags[i] === true)
            ++n
    return n
}

// An average as the summaries show and store it: four significant digits, five decimals below
// 0.1, the placeholder for a value that is not a number.
function averageText(value) {
    return isFinite(value) ? String(NumberFormat.sigFigsDec(value, 4, 5)) : placeholder
}

// A relative deviation in percent with `decimals` decimals; with fewer than two counted rows
// (null) zero with `emptyDecimals` decimals; the placeholder where it is not defined.
function rsdText(rsd, decimals, emptyDecimals) {
    if (rsd === null)
        return (0).toFixed(emptyDecimals) + "%"
    if (!isFinite(rsd))
        return placeholder
    return (rsd * 100).toFixed(decimals) + "%"
}

// Texts joined one per line (screen) and with bars (stored).
function lines(texts) {
    return texts.join("\n")
}

function bars(texts) {
    return texts.join(" | ")
}

// A stored average or deviation text ("a | b | c") shown one piece per line, or only its first
// piece; the blanks around the bars stay with the pieces.
function storedLines(text, firstOnly) {
    var parts = String(text === undefined || text === null ? "" : text).split("|")
    return firstOnly ? parts[0] : parts.join("\n")
}

// A row's tap on `table` (a summary table with calConAvgStatus, calculateAverage() and
// calculateRsd() → bool): the cycle's flag is stored at once through storeFlag(cycleId, on)
// (→ bool), then everything is computed and stored anew. When a store is refused, `refused()`
// is called for the flag (the texts report their own), and the row, the flag and the texts stay
// as they were. True when the tap took effect.
function toggleRow(table, row, selection, index, storeFlag, refused) {
    if (!storeFlag(row.cycleId, selection)) {
        row.isChecked = !selection
        refused()
        return false
    }
    var before = table.calConAvgStatus
    var flags = before.slice()
    flags[index] = selection
    table.calConAvgStatus = flags
    table.calculateAverage()
    if (table.calculateRsd())
        return true
    table.calConAvgStatus = before
    storeFlag(row.cycleId, !selection)
    row.isChecked = !selection
    return false
}

// The average and deviation texts of a titration into the log entry of `logModel` and the
// average into the titration setup `setupModel`. False when either store is refused, with the
// texts held before put back.
function storeTitrationTexts(logModel, setupModel, averageText, rsdText) {
    var previousAverage = logModel.AvgConc
    var previousRsd = logModel.rsd
    var previousSetup = setupModel.avgConc
    logModel.AvgConc = averageText
    var setupStored = setupModel.storeAvgConc(logModel.AvgConc)
    logModel.rsd = rsdText
    if (setupStored && logModel.updateLog())
        return true
    logModel.AvgConc = previousAverage
    logModel.rsd = previousRsd
    setupModel.storeAvgConc(previousSetup)
    return false
}

// A field for a text: empty when it is not set.
function text(value) {
    return value === undefined || value === null ? "" : String(value)
}
