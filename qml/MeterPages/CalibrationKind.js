.pragma library
// What the calibration pages need to know of the electrode being calibrated: its kind ("pH",
// "Redox", "ISE" or "" for a kind they do not know), the ion of an ion-selective electrode and
// the unit of its values. A calibration started from the direct measurement takes the
// measurement's read mode, one started for a method the method's electrode type; the method's
// ion-selective types "ISE-Titration" and "ISE-MKA" are ion-selective electrodes like "ISE".

function _isIse(type) {
    return type === "ISE" || type === "ISE-Titration" || type === "ISE-MKA"
}

// onMeasurePath: the calibration belongs to the direct measurement (the measure stack is current).
function of(onMeasurePath, measurementTemp, electrode) {
    if (onMeasurePath) {
        var mode = measurementTemp.readMode
        if (mode === "pH" || mode === "Redox")
            return { kind: mode, iseType: "", unit: "" }
        if (mode === "ISE")
            return { kind: "ISE", iseType: measurementTemp.iseType, unit: measurementTemp.directMeasurementUnit }
        return { kind: "", iseType: "", unit: "" }
    }
    var type = electrode.electrodeType
    if (type === "pH" || type === "Redox")
        return { kind: type, iseType: "", unit: "" }
    if (type === "ISE-Titration" || type === "ISE-MKA")
        return { kind: "ISE", iseType: electrode.iseType, unit: electrode.directMeasureUnit }
    return { kind: "", iseType: "", unit: "" }
}

// The calibration pages' header for an electrode ({kind, iseType}): the ion of an ion-selective
// electrode after the words; "" for a kind the pages do not know.
function header(calibration) {
    if (calibration.kind === "pH")
        return qsTr("Calibrate pH")
    if (calibration.kind === "Redox")
        return qsTr("Calibrate RmV")
    if (calibration.kind === "ISE")
        return qsTr("Calibrate ") + calibration.iseType
    return ""
}

// The same from a calibration record (dm.calibrationModel); null gives the unknown kind.
function ofRecord(calibration) {
    if (!calibration)
        return { kind: "", iseType: "", unit: "" }
    var type = calibration.electrodeType
    if (type === "pH" || type === "Redox")
        return { kind: type, iseType: "", unit: "" }
    if (_isIse(type))
        return { kind: "ISE", iseType: calibration.iseType, unit: calibration.directMeasureUnit }
    return { kind: "", iseType: "", unit: "" }
}

// Slope unit of a calibration record's kind: "%" for pH, "mV/dec" for ion-selective electrodes.
function slopeUnit(type) {
    return type === "pH" ? "%" : "mV/dec"
}

// Decimals a resolution stands for: 0 for a whole number; else the digits after the point up to
// and including the first "1" (all of them and one more when there is none), 2 when that is
// above 3. A single-precision resolution is first brought back to the number it was set as.
function countDecimal(resolution) {
    var r = Number(Number(resolution).toPrecision(7))
    if (Math.floor(r) === r)
        return 0
    var text = String(r)
    var point = text.indexOf(".")
    var digits = point >= 0 ? text.substring(point + 1) : ""
    var first = digits.indexOf("1")
    var count = (first >= 0 ? first : digits.length) + 1
    return count > 3 ? 2 : count
}

// A text that is wholly one finite decimal number (optional minus, digits, at most one point
// with a digit on at least one side).
function isNumberText(text) {
    return /^-?(\d+\.?\d*|\.\d+)$/.test(String(text)) && isFinite(parseFloat(text))
}
