import QtQuick 2.9
import QtQuick.Controls 2.0
import "../Buttons"

// The chevron button above or below a picker wheel; every tap steps.
TapButton {
    id: stepButton
    property bool up: true
    width: 32
    height: 20

    background: Rectangle {
        color: colors.transparentColor
        Image {
            anchors.fill: parent
            source: stepButton.up ? paths.iconChevronSwipeUp : paths.iconChevronSwipeDown
        }
    }
}
