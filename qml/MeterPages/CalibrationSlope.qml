import QtQuick 2.9
import QtQuick.Controls 2.2
import "../Background"
import "../Buttons"
import "CalibrationKind.js" as CalibrationKind
import "../CustomComponent/NumberFormat.js" as NumberFormat

// The slope of a one-point calibration: shown from the point, replaced on the keypad page, and
// stored in the point and the calibration on Save, which then opens the summary.
MainContentBackground {
    id: page
    objectName: "Calibrate pH(Calibration Result screen)"
    width: 550
    visible: false
    color: colors.azureColor
    // The electrode calibrated ({kind, iseType}, CalibrationKind.ofRecord); the header names it
    // in the language of the moment.
    property var calibration: ({ kind: "pH", iseType: "" })
    header3Text: CalibrationKind.header(calibration) + ls.translatedText

    property alias textEdit2: slopeText.text
    property alias saveButton: saveButton
    property alias slopeBox: slopeBox
    property alias unitText: unitText
    property alias errorMessage: errorMessage

    function updateHeader() {
        errorMessage.visible = false
        slopeBox.border.color = colors.summerSkyColor
        var points = dm.calibrationcycles
        if (points.length > 0)
            textEdit2 = NumberFormat.fixedForm(points[0].slope, 1)
        calibrationSlopeValue.textEdit2 = textEdit2
        if (!dm.calibrationModel)
            return
        var k = CalibrationKind.ofRecord(dm.calibrationModel)
        if (k.kind === "pH") {
            calibration = k
            objectName = "Calibrate pH(Calibration Result screen)"
            hasInfo = true
            unitText.text = "%"
        } else if (k.kind === "Redox") {
            calibration = k
            hasInfo = false
            unitText.text = ""
        } else if (k.kind === "ISE") {
            calibration = k
            hasInfo = false
            unitText.text = "mV/dec"
        }
    }

    function openKeypad() {
        calibrationSlopeValue.updateHeader()
        currentDynamicContent.push(calibrationSlopeValue)
    }

    function flashBorder() {
        slopeBox.border.color = colors.redColor
        colorChangeTimer.restart()
    }

    // Only a text that is wholly a number is stored; a store that fails keeps the page.
    function save() {
        if (!CalibrationKind.isNumberText(textEdit2)) {
            flashBorder()
            return false
        }
        var v = parseFloat(textEdit2)
        var point = dm.calibrationcycles[0]
        if (!point || !point.updateSlopeValue(v) || !dm.calibrationModel.updateAvgSlopeValue(v)) {
            errorMessage.visible = true
            return false
        }
        currentDynamicContent.openSummary()
        return true
    }

    Timer {
        id: colorChangeTimer
        interval: 240
        repeat: false
        onTriggered: slopeBox.border.color = colors.summerSkyColor
    }

    Text {
        x: 234
        y: 170
        width: 236
        text: qsTr("Slope") + ls.translatedText
        horizontalAlignment: Text.AlignHCenter
        font.family: robotoMedium.name
        font.pixelSize: 21
        color: colors.arsenicColor
    }

    Text {
        x: 40
        y: 209
        width: 180
        height: 60
        text: qsTr("Calibration Result") + ls.translatedText
        wrapMode: Text.WordWrap
        verticalAlignment: Text.AlignVCenter
        font.family: robotoRegular.name
        font.pixelSize: 21
        color: colors.arsenicColor
    }

    Rectangle {
        id: slopeBox
        x: 234
        y: 209
        width: 236
        height: 60
        radius: 10
        color: colors.zirconColor
        border.width: 2
        border.color: colors.summerSkyColor

        Label {
            id: slopeText
            objectName: "slopeText"
            anchors.fill: parent
            anchors.leftMargin: 20
            anchors.rightMargin: 20
            text: ""
            horizontalAlignment: Text.AlignRight
            verticalAlignment: Text.AlignVCenter
            font.family: robotoRegular.name
            font.pixelSize: 24
            color: colors.summerSkyColor
        }
        MouseArea {
            anchors.fill: parent
            onClicked: page.openKeypad()
        }
    }

    Text {
        id: unitText
        x: 478
        y: 209
        width: 64
        height: 60
        text: ""
        verticalAlignment: Text.AlignVCenter
        font.family: robotoRegular.name
        font.pixelSize: 18
        color: colors.arsenicColor
    }

    Label {
        id: errorMessage
        x: 40
        y: 300
        width: 470
        visible: false
        text: qsTr("The slope could not be stored.") + ls.translatedText
        horizontalAlignment: Text.AlignHCenter
        font.family: robotoRegular.name
        font.pixelSize: 17
        color: colors.orangepeelColor
    }

    PopupButton {
        id: saveButton
        objectName: "saveButton"
        x: 175
        y: 400
        width: 200
        height: 60
        text: qsTr("Save") + ls.translatedText
        onClicked: page.save()
    }
}
