import QtQuick 2.9
import QtQuick.Controls 2.2
import "../Background"
import "../Buttons"
import "CalibrationKind.js" as CalibrationKind
import "../CustomComponent"

// The standard value of the running calibration point: a tap on the box opens the keypad page,
// which brings the entered value back; Save fixes the point's value to it in the meter and
// returns to the reading; Cancel returns and forgets the entry.
MainContentBackground {
    id: page
    objectName: "Calibrate pH(Calibration Solution Standard Value Save screen)"
    width: 550
    visible: false
    color: colors.azureColor
    // The electrode calibrated ({kind, iseType}, CalibrationKind.of); the header names it in the
    // language of the moment.
    property var calibration: ({ kind: "pH", iseType: "" })
    header3Text: CalibrationKind.header(calibration) + ls.translatedText

    property alias textEdit2: textEdit2.text
    property alias saveButton: saveButton
    property alias cancelButton: cancelButton
    property alias errorMessage: errorMessage
    property alias valueBox: rectangle3
    property alias unitText: calibrationUnit
    // The value last sent to the meter for this point (undefined: none); the stack clears it
    // at each point's start.
    property var sentValue: undefined

    function updateHeader() {
        rectangle3.border.color = colors.transparentColor
        errorMessage.visible = false
        var measure = currentStack === measureStack
        var k = CalibrationKind.of(measure, measurementTemp, electrode)
        if (k.kind === "pH") {
            calibration = k
            objectName = "Calibrate pH(Calibration Solution Standard Value Save screen)"
            hasInfo = true
            calibrationUnit.text = qsTr("pH") + ls.translatedText
        } else if (k.kind === "Redox") {
            calibration = k
            hasInfo = false
            calibrationUnit.text = qsTr("RmV") + ls.translatedText
        } else if (k.kind === "ISE") {
            calibration = k
            hasInfo = false
            calibrationUnit.text = k.unit
        }
    }

    function openKeypad() {
        calibrationStandardValue.updateHeader()
        calibrationStandardValue.errorMsg.visible = false
        currentDynamicContent.push(calibrationStandardValue)
    }

    // Only a value that came back from the keypad is sent; an empty box (or one whose value was
    // forgotten) is refused.
    function save() {
        var value = calibrationCycleModel.calValueUser
        if (textEdit2.text.length < 1 || typeof value !== "number" || !isFinite(value)) {
            rectangle3.border.color = colors.redColor
            errorMessage.visible = true
            colorChangeTimer.restart()
            return false
        }
        measure04.updateHeader()
        mc.calEdit(value)
        sentValue = value
        currentDynamicContent.pop()
        return true
    }

    // Leaving without saving forgets an entry the meter never got, so that Accept does not
    // report it; a value saved before for this point stands.
    function cancel() {
        if (sentValue === undefined) {
            measure03.userEditCalValue = false
            calibrationCycleModel.calValueUser = undefined
            textEdit2.text = ""
        } else {
            measure03.userEditCalValue = true
            calibrationCycleModel.calValueUser = sentValue
            textEdit2.text = String(sentValue)
        }
        currentDynamicContent.pop()
    }

    Timer {
        id: colorChangeTimer
        interval: 240
        repeat: false
        onTriggered: rectangle3.border.color = colors.whiteColor
    }

    FitText {
        id: text2
        x: 40
        y: 215
        width: 188
        height: 48
        text: qsTr("Calibration Solution Standard Value") + ls.translatedText
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        font.family: robotoRegular.name
        fullPixelSize: 21
        color: colors.arsenicColor
    }

    Rectangle {
        id: rectangle3
        x: 234
        y: 209
        width: 236
        height: 60
        radius: 10
        color: colors.zirconColor
        border.width: 2
        border.color: colors.transparentColor

        Label {
            id: textEdit2
            objectName: "standardValueText"
            x: 20
            y: 18
            width: 196
            height: 24
            text: ""
            font.family: robotoRegular.name
            font.pixelSize: 21
            verticalAlignment: Text.AlignVCenter
            color: colors.summerSkyColor
        }
        MouseArea {
            anchors.fill: parent
            onClicked: page.openKeypad()
        }
    }

    Text {
        id: calibrationUnit
        x: 490
        y: 227
        width: 28
        height: 24
        text: qsTr("pH") + ls.translatedText
        font.pixelSize: 21
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: colors.arsenicColor
    }

    Label {
        id: errorMessage
        x: 234
        y: 280
        visible: false
        text: qsTr("Value cannot be empty.") + ls.translatedText
        font.family: robotoRegular.name
        font.pixelSize: 17
        verticalAlignment: Text.AlignVCenter
        color: colors.orangepeelColor
    }

    PopupAlternateButton {
        id: cancelButton
        objectName: "cancelButton"
        x: 53
        y: 400
        width: 200
        height: 60
        text: qsTr("Cancel") + ls.translatedText
        onClicked: page.cancel()
    }

    PopupButton {
        id: saveButton
        objectName: "saveButton"
        x: 265
        y: 400
        width: 200
        height: 60
        text: qsTr("Save") + ls.translatedText
        onClicked: page.save()
    }
}
