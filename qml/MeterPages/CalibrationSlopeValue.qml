import QtQuick 2.9
import "CalibrationKind.js" as CalibrationKind

// The keypad of a one-point calibration's slope; Save hands a number text back to the slope page.
CalibrationKeypad {
    id: page
    objectName: "Calibrate pH(Calibration Result screen)"
    visible: false
    // The electrode calibrated ({kind, iseType}, CalibrationKind.ofRecord); the header names it
    // in the language of the moment.
    property var calibration: ({ kind: "pH", iseType: "" })
    header3Text: CalibrationKind.header(calibration) + ls.translatedText
    fieldLabel: qsTr("Calibration Result Slope") + ":" + ls.translatedText

    function updateHeader() {
        if (!dm.calibrationModel)
            return
        var k = CalibrationKind.ofRecord(dm.calibrationModel)
        if (k.kind !== "") {
            calibration = k
            hasInfo = false
        }
    }

    // An empty text, or one that is not wholly a number, only flashes the border.
    function save(text) {
        if (!CalibrationKind.isNumberText(text)) {
            refuse()
            return false
        }
        calibrationSlope.textEdit2 = text
        currentDynamicContent.pop()
        return true
    }

    onSaveRequested: save(text)
}
