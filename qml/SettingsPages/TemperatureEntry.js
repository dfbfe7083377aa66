// The checks of the temperature entry fields: a number of up to three digits with up to two
// decimals, within the range of the unit shown (0 to 100 °C, 32 to 192 °F). An empty field or a
// text that is no number is refused like a value out of range.

var pattern = /^\d{0,3}(\.\d{1,2})?$/

function range(unitIndex) {
    return unitIndex === 0 ? { low: 0, high: 100 } : { low: 32, high: 192 }
}

// The accepted value in the unit shown, or NaN when the text is refused.
function accepted(text, unitIndex) {
    var value = parseFloat(text)
    var r = range(unitIndex)
    if (isNaN(value) || value < r.low || value > r.high || !pattern.test(text))
        return NaN
    return value
}

// The message of a refused entry, in the unit shown.
function rangeMessage(unitIndex) {
    if (unitIndex === 0)
        return qsTr("Invalid value. Please enter a value between") + ls.translatedText + " 0.0 - 100.0 °C"
    return qsTr("Invalid value. Please enter a value between 32.0 - 192.0 °F.") + ls.translatedText
}
