import QtQuick 2.9
import QtQuick.Controls 2.2

// A key of the numeric keypad: light face with blue text, the two colours swapped while held.
// Every tap types ("100" typed quickly stays "100"); Save sets everyTap false.
TapButton {
    id: keypadButton
    width: 48
    height: 36

    background: Rectangle {
        anchors.fill: parent
        radius: 5
        color: keypadButton.pressed ? colors.summerSkyColor : colors.solitudeColor
    }

    contentItem: Text {
        width: 48
        height: 36
        text: keypadButton.text
        color: keypadButton.pressed ? colors.solitudeColor : colors.summerSkyColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.family: robotoRegular.name
        font.pixelSize: 19
    }
}
