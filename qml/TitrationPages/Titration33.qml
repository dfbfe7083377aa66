import QtQuick 2.4
import "../Background"
import "../Buttons"

// Earlier mock-up of a finished method installation; its buttons do nothing.
PopupBackground {
    id: popup
    title: qsTr("Installation Complete") + ls.translatedText

    property alias popupButton1: popupButton1
    property alias popupAlternateButton1: popupAlternateButton1

    Rectangle {
        id: rectangle1
        x: 90
        y: 133
        width: 460
        height: 274
        color: "transparent"

        PopupAlternateButton {
            id: popupAlternateButton1
            objectName: "mockReturnHome"
            x: 16
            width: 208
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 18
            text: qsTr("Return to Home") + ls.translatedText
        }
        PopupButton {
            id: popupButton1
            objectName: "mockViewMethods"
            y: 206
            width: 208
            anchors.left: popupAlternateButton1.right
            anchors.leftMargin: 12
            text: qsTr("View Methods") + ls.translatedText
        }
        Text {
            id: text1
            x: 38
            y: 38
            width: 384
            height: 88
            text: qsTr("Your methods have been installed.") + ls.translatedText
            color: "#344550"
            font.family: robotoRegular.name
            font.pixelSize: 35
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
        }
        Text {
            id: text2
            x: 26
            y: 132
            width: 409
            height: 47
            text: qsTr("You may now remove your USB drive") + ls.translatedText
            color: "#344550"
            font.family: robotoRegular.name
            font.pixelSize: 20
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
        }
    }
}
