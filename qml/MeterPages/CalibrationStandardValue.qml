import QtQuick 2.9
import "CalibrationKind.js" as CalibrationKind

// The keypad of a calibration point's standard value. Save checks the text against the range,
// decimals and form of the electrode kind and hands the number to the standard page.
CalibrationKeypad {
    id: page
    objectName: "Calibrate pH(Calibration Solution Standard Value Save screen)"
    visible: false
    // The electrode calibrated ({kind, iseType}, CalibrationKind.of); the header names it in the
    // language of the moment.
    property var calibration: ({ kind: "pH", iseType: "" })
    header3Text: CalibrationKind.header(calibration) + ls.translatedText
    fieldLabel: qsTr("Calibration Solution Standard Value") + ls.translatedText

    function onMeasurePath() {
        return currentStack === measureStack
    }

    function countDecimal(resolution) {
        return CalibrationKind.countDecimal(resolution)
    }

    function updateHeader() {
        var k = CalibrationKind.of(onMeasurePath(), measurementTemp, electrode)
        if (k.kind === "pH") {
            calibration = k
            objectName = "Calibrate pH(Calibration Solution Standard Value Save screen)"
            hasInfo = true
        } else if (k.kind === "Redox") {
            calibration = k
            hasInfo = false
        } else if (k.kind === "ISE") {
            calibration = k
            hasInfo = false
        }
    }

    // Bounds, form and message of the electrode kind; null for a kind without a rule.
    function rule() {
        var measure = onMeasurePath()
        var type = measure ? measurement.readMode : electrode.electrodeType
        var decimals = countDecimal(measure ? measurement.resolution : electrode.resolution)
        if (type === "pH") {
            var fraction = decimals > 0 ? "(\\.\\d{1," + decimals + "})?" : ""
            return { lower: -2, upper: 20, decimals: decimals,
                     form: new RegExp("^-?(0|([1-9]\\d{0,1})|(\\d{0,0}))" + fraction + "$"),
                     prefix: qsTr("Enter a pH value between ") + ls.translatedText }
        }
        if (type === "Redox")
            return { lower: -2000, upper: 2000, decimals: 1,
                     form: /^-?(0|([1-9]\d{0,3})|(\d{0,0}))(\.\d{1,1})?$/,
                     prefix: qsTr("Enter a value between ") + ls.translatedText }
        if (type === "ISE" || (!measure && (type === "ISE-Titration" || type === "ISE-MKA")))
            return { lower: 0, upper: 20000, decimals: 1,
                     form: /^-?(0|([1-9]\d{0,4})|(\d{0,0}))(\.\d{1,5})?$/,
                     prefix: qsTr("Enter a value between ") + ls.translatedText }
        return null
    }

    // The message that refuses `text`, "" when it is accepted, null when the kind has no rule.
    // Besides the range and the form, the text must be wholly a number: a lone "-" or "." is not.
    function refusalFor(text) {
        var r = rule()
        if (r === null)
            return null
        var message = r.prefix + r.lower.toFixed(r.decimals) + " - " + r.upper.toFixed(r.decimals)
        var v = parseFloat(text)
        if (text.length === 0 || v > r.upper || v < r.lower || !r.form.test(text)
                || !CalibrationKind.isNumberText(text))
            return message
        return ""
    }

    function save(text) {
        var refusal = refusalFor(text)
        if (refusal === null)
            return false
        if (refusal !== "") {
            refuse(refusal)
            return false
        }
        var v = parseFloat(text)
        calibrationCycleModel.calValueUser = v
        calibrationStandard.textEdit2 = String(v)
        measure03.userEditCalValue = true
        measure04.updateHeader()
        currentDynamicContent.pop()
        return true
    }

    onSaveRequested: save(text)
}
