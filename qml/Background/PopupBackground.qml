import QtQuick 2.9

// Frame of a modal popup: a see-through full-screen layer that swallows touches, a card and a
// title band. Popups declare their content as children, inside the card's area.
Rectangle {
    id: popup
    width: 640
    height: 480
    color: colors.transparentColor

    property alias successPopUp: popup
    property alias title: header.text

    MouseArea {
        anchors.fill: parent
        onClicked: popup.forceActiveFocus()
    }

    Rectangle {
        id: card
        x: 90
        y: 73
        width: 460
        height: 334
        radius: 14
        clip: true
        color: colors.whiteSmokeColor

        Rectangle {
            id: rectangle1
            x: 0
            y: 0
            width: 460
            height: 60
            radius: 14
            clip: false
            color: colors.whiteColor

            Rectangle {
                x: 0
                y: 46
                width: 460
                height: 14
                color: colors.whiteColor
            }

            Text {
                id: header
                x: 14
                y: 16
                width: 254
                height: 29
                font.family: robotoMedium.name
                font.weight: Font.Medium
                font.pixelSize: 27
                color: colors.arsenicColor
                text: ""
            }
        }
    }
}
