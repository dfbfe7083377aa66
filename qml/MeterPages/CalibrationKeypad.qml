import QtQuick 2.9
import QtQuick.Controls 2.2
import "../Background"
import "../CustomComponent"

// A value typed on the numeric keypad of a calibration page: a label beside the keypad, a display
// that each key appends to, delete, Save and an error line under the keypad. The member page
// checks the text on Save (`saveRequested`) and answers with refuse(message) or its own action.
MainContentBackground {
    id: keypadPage
    width: 550
    color: colors.azureColor

    property string fieldLabel: ""
    property alias textEdit2: display.text
    property alias errorMsg: errorMessage
    property alias displayBox: displayBox
    property alias colorChangeTimer: colorChangeTimer
    property string labelText: display.text

    signal saveRequested(string text)

    function append(character) {
        display.text = display.text + character
    }

    function deleteLast() {
        errorMessage.visible = false
        if (display.text.length > 0)
            display.text = display.text.substring(0, display.text.length - 1)
    }

    // The display border turns red for one timer interval.
    function flashBorder() {
        displayBox.border.color = colors.redColor
        colorChangeTimer.restart()
    }

    // A refused entry: the red border and, when given, the message under the keypad.
    function refuse(message) {
        flashBorder()
        if (message !== undefined && message !== "") {
            errorMessage.text = message
            errorMessage.visible = true
        }
    }

    Timer {
        id: colorChangeTimer
        interval: 240
        repeat: false
        onTriggered: displayBox.border.color = colors.whiteColor
    }

    Text {
        id: label
        x: 28
        y: 150
        width: 170
        height: 90
        text: keypadPage.fieldLabel
        wrapMode: Text.WordWrap
        verticalAlignment: Text.AlignVCenter
        font.family: robotoRegular.name
        font.pixelSize: 21
        color: colors.arsenicColor
    }

    Rectangle {
        id: keypadFrame
        x: 214
        y: 92
        width: 290
        height: 288
        radius: 10
        color: colors.zirconColor

        Rectangle {
            id: displayBox
            x: 15
            y: 14
            width: 260
            height: 58
            radius: 8
            color: colors.whiteColor
            border.width: 2
            border.color: colors.whiteColor

            Label {
                id: display
                objectName: "keypadDisplay"
                anchors.fill: parent
                anchors.leftMargin: 12
                anchors.rightMargin: 12
                text: ""
                clip: true
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignVCenter
                font.family: robotoRegular.name
                font.pixelSize: 34
                color: colors.summerSkyColor
            }

            MouseArea {
                anchors.fill: parent
                onClicked: errorMessage.visible = false
            }
        }

        NumericKeypad {
            x: 15
            y: 84
            keyWidth: 59
            keyHeight: 42
            spacing: 8
            deleteIconWidth: 30
            deleteIconHeight: 22
            saveText: qsTr("Save") + ls.translatedText
            onKeyTyped: keypadPage.append(character)
            onDeleteTapped: keypadPage.deleteLast()
            onSaveTapped: keypadPage.saveRequested(display.text)
        }
    }

    Label {
        id: errorMessage
        x: 214
        y: 384
        width: 300
        height: 22
        visible: false
        text: ""
        wrapMode: Text.WordWrap
        verticalAlignment: Text.AlignVCenter
        font.family: robotoRegular.name
        font.pixelSize: 15
        color: colors.orangepeelColor
    }
}
