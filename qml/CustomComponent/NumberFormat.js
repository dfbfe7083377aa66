.pragma library
// Significant-figure rounding shared by the main window and DisplayValues (which the report
// generator also loads in an engine of its own, so nothing here may read a context object),
// and the letter filter of the numeric entry fields.

// Fixed decimals for small values, significant figures for large ones. Text, or a number when
// the rounded value has more integer digits than `sig`.
function sigFigsDec(n, sig, dec) {
    if (Math.abs(n) < Math.pow(10, sig - dec))
        return fixedForm(n, dec)
    var p = n.toPrecision(sig)
    if (Math.abs(p) >= Math.pow(10, sig))
        return Math.round(p)
    return p
}

// `sig` significant figures; the number 0 for n not above 0. With `asText` the result is always
// a text, otherwise the rounded number itself unless its text is shorter than `sig`.
function sigFigs(n, sig, asText) {
    if (!(n > 0))
        return 0
    var mult = Math.pow(10, sig - Math.floor(Math.log(n) / Math.LN10) - 1)
    var v = Math.round(n * mult) / mult
    if (v.toString().length < sig)
        return v.toPrecision(sig)
    return asText ? v.toString() : v
}

// `value` rounded to `decimals` decimals and written with exactly that many ("fixed" form:
// 0.1 with 3 decimals is 0.100). An exact half rounds away from zero. A value that rounds to
// zero is written without a sign (-0.04 with 1 decimal is 0.0).
function fixedForm(value, decimals) {
    var text = Number(value).toFixed(decimals)
    return /^-0(\.0*)?$/.test(text) ? text.substring(1) : text
}

// `value` rounded to `decimals` decimals in its shortest form: trailing zeros and a trailing
// point dropped (25.000 is 25, 0.10 is 0.1), never in exponent form (0.00001 stays 0.00001).
function shortForm(value, decimals) {
    var text = fixedForm(value, decimals)
    if (text.indexOf(".") >= 0)
        text = text.replace(/0+$/, "").replace(/\.$/, "")
    return text
}

// `n` written with `dec` decimals (to the nearest) and read back as a number, so that trailing
// zeros and a bare point disappear and single-precision noise is gone: 0.1f with 4 gives 0.1.
function decimalValue(n, dec) {
    return Number(fixedForm(n, dec))
}

// Letter filter of a numeric field: removes the first ASCII letter ("A" to "Z", "a" to "z") of
// `input`'s text and puts the cursor one place before where it stood. The text change this makes
// runs the field's handler again, so every letter goes, one per pass. True when one was removed.
function dropFirstLetter(input) {
    var t = input.text
    for (var i = 0; i < t.length; ++i) {
        var c = t.charAt(i)
        if ((c >= "A" && c <= "Z") || (c >= "a" && c <= "z")) {
            var k = input.cursorPosition
            input.text = t.replace(c, "")
            input.cursorPosition = Math.max(0, k - 1)
            return true
        }
    }
    return false
}

// A whole number 0 to 99 as two digits ("07", "12").
function twoDigits(n) {
    return n < 10 ? "0" + n : "" + n
}

// A result unit as a narrow cell shows it beside its value: the consumption units as the result
// unit's option list shows them in the display language, shortened in English ("F*Consumption
// mmol" to "F*Cons. mmol", "Consumption mmol" to "Cons. mmol"); any other unit as it is.
function shortUnit(unit) {
    if (unit !== "F*Consumption mmol" && unit !== "Consumption mmol")
        return unit
    var shown = qsTranslate("MultipleOptions", unit)
    if (shown !== unit)
        return shown
    return unit === "F*Consumption mmol" ? "F*Cons. mmol" : "Cons. mmol"
}

// An end-point volume (mL) with three decimals. 0 is an end point the run did not find: it is
// said in words, never shown as a volume.
function endPointVolume(volumeMl) {
    var v = Number(volumeMl)
    return v > 0 ? fixedForm(v, 3) : qsTranslate("NumberFormat", "No end point")
}

// The unit shown beside an end-point volume: none beside the words of an end point not found.
function endPointUnit(volumeMl) {
    return Number(volumeMl) > 0 ? "mL" : ""
}

// The words of a result that does not exist: a cycle whose end point was not found has none,
// and neither has an average of cycles none of which has one. The records' texts (a stored
// average "a | b") hold them untranslated; they are shown in the display language.
var noResult = "No end point"

// Whether `value` is a result: a finite number, or the text of one.
function isResult(value) {
    if (typeof value === "number")
        return isFinite(value)
    if (typeof value !== "string" || value.trim() === "")
        return false
    return isFinite(Number(value))
}

// A result (a concentration, a blank, a titrant's concentration) with four significant digits,
// five decimals below 0.1; a result that does not exist in words.
function result(value) {
    return isResult(value) ? String(sigFigsDec(Number(value), 4, 5)) : qsTranslate("NumberFormat", noResult)
}

// The unit shown beside a result: none beside the words of one that does not exist.
function resultUnit(value, unit) {
    return isResult(value) ? unit : ""
}

// A stored average or deviation text, whole ("a | b") or one piece of it, as shown: the words
// of a result that does not exist in the display language, everything else as stored.
function storedResult(text) {
    var parts = String(text === undefined || text === null ? "" : text).split("|")
    for (var i = 0; i < parts.length; ++i) {
        var piece = parts[i].trim()
        if (piece === noResult)
            parts[i] = parts[i].replace(noResult, qsTranslate("NumberFormat", noResult))
    }
    return parts.join("|")
}

// The unit shown beside a stored average (one piece, as stored or as shown): none beside the
// words.
function storedResultUnit(text, unit) {
    var piece = String(text).trim()
    return piece === noResult || piece === qsTranslate("NumberFormat", noResult) ? "" : unit
}

// A stored average text ("a" or "a | b") with its unit, as one line shows it: "a | b unit"; where
// a piece is the words of no result, each number piece carries the unit and the words none.
// An empty text stays empty.
function storedResultText(text, unit) {
    var whole = String(text === undefined || text === null ? "" : text)
    if (whole.trim() === "")
        return ""
    var parts = whole.split("|")
    var words = false
    for (var i = 0; i < parts.length; ++i)
        words = words || parts[i].trim() === noResult
    if (!words)
        return unit ? whole + " " + unit : whole
    var out = []
    for (var j = 0; j < parts.length; ++j) {
        var piece = parts[j].trim()
        out.push(piece === noResult ? qsTranslate("NumberFormat", noResult) : (unit ? piece + " " + unit : piece))
    }
    return out.join(" | ")
}
