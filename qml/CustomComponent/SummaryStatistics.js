.pragma library
.import "NumberFormat.js" as NumberFormat
// The statistics of the result summaries (titration, known addition, standardisation): which
// cycles count, the average of each end point, the relative standard deviation (sample standard
// deviation over the average), computed by the back end (ResultStatistics, through the run's
// resultStatistics()), and their texts. Every summary table takes them from here.

// Shown and stored where no number exists: the deviation of a zero average.
var placeholder = "---"

// The statistics of `lists` (one array of results per end point, entry i belonging to row i)
// under `flags` (the include flag of each row), computed by the run's back end `run`
// (runtitration): the number of counted rows, and for each end point the number of counted
// rows with a result (`found`), the average (0 when no row counts, NaN when counted rows exist
// and none has a result) and the relative deviation (null with fewer than two results, NaN
// where undefined). A row without a result (no end point) enters no average and no deviation.
function compute(run, lists, flags) {
    var s = run.resultStatistics(lists, flags)
    return { count: s.found.length > 0 && s.counted > 0 ? s.found[0] : s.counted, counted: s.counted,
             found: s.found, averages: s.averages, rsds: s.rsds }
}

// The number of rows whose flag is set.
function countIncluded(flags) {
    var n = 0
    for (var i = 0; i < flags.length; ++i)
        if (flags[i] === true)
            ++n
    return n
}

// An average as the summaries store it: four significant digits, five decimals below 0.1; an
// average of cycles none of which has a result is none: the untranslated words of that
// (NumberFormat.storedResult shows them in the display language).
function averageText(value) {
    return isFinite(value) ? String(NumberFormat.sigFigsDec(value, 4, 5)) : NumberFormat.noResult
}

// The relative deviation `rsd` of the results whose average is `average`, in percent with
// `decimals` decimals; with fewer than two results (null) zero with `emptyDecimals` decimals;
// the placeholder where it is not defined; no deviation (the words of averageText) where the
// average is none.
function rsdText(rsd, average, decimals, emptyDecimals) {
    if (typeof average === "number" && isNaN(average))
        return NumberFormat.noResult
    if (rsd === null || rsd === undefined)
        return (0).toFixed(emptyDecimals) + "%"
    if (!isFinite(rsd))
        return placeholder
    return (rsd * 100).toFixed(decimals) + "%"
}

// Stored texts as shown: the words of a result that does not exist in the display language.
function shown(texts) {
    var out = []
    for (var i = 0; i < texts.length; ++i)
        out.push(NumberFormat.storedResult(texts[i]))
    return out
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
    var parts = NumberFormat.storedResult(text).split("|")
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
