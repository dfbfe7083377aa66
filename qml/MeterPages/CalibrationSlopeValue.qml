import QtQuick 2.9
import "CalibrationKind.js" as CalibrationKind

// The keypad of a one-point calibration's slope; Save hands a number text back to the slope page.
CalibrationKeypad {
    id: page
    objectName: "Calibrate pH(Calibration Result screen)"
    visible: false
    header3Text: qsTr("Calibrate pH") + ls.translatedText
    fieldLabel: qsTr("Calibration Result Slope") + ":" + ls.translatedText

    function updateHeader() {
        if (!dm.calibrationModel)
            return
        var k = CalibrationKind.ofRecord(dm.calibrationModel)
        if (k.kind === "pH")
            header3Text = qsTr("Calibrate pH") + ls.translatedText
        else if (k.kind === "Redox")
            header3Text = qsTr("Calibrate RmV") + ls.translatedText
        else if (k.kind === "ISE")
            header3Text = qsTr("Calibrate ") + ls.translatedText + k.iseType
        if (k.kind !== "")
            hasInfo = false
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
