import QtQuick 2.9
import "../Background"
import "../Buttons"

// A second form of the stick question, kept for its instance; both buttons only close it.
PopupBackground {
    id: usbPopUp
    objectName: "Titration30"
    visible: false
    title: qsTr("USB Drive Detected") + ls.translatedText

    property alias popupButton1: popupButton1
    property alias popupAlternateButton1: popupAlternateButton1

    Rectangle {
        id: rectangle1
        x: 90
        y: 133
        width: 460
        height: 274
        color: "transparent"

        Text {
            x: 31
            y: 21
            width: 409
            height: 110
            text: qsTr("A USB drive with methods has been detected. Do you want to install these methods?") + ls.translatedText
            color: "#344550"
            font.family: robotoRegular.name
            font.pixelSize: 30
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }

        Text {
            x: 47
            y: 137
            width: 366
            height: 47
            text: qsTr("You may choose which methods to install on the next screen.") + ls.translatedText
            color: "#344550"
            font.family: robotoRegular.name
            font.pixelSize: 20
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }

        PopupAlternateButton {
            id: popupAlternateButton1
            x: 16
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 18
            text: qsTr("No") + ls.translatedText
            onClicked: hidePopup()
        }

        PopupButton {
            id: popupButton1
            y: 206
            anchors.left: popupAlternateButton1.right
            anchors.leftMargin: 12
            text: qsTr("Yes") + ls.translatedText
            onClicked: hidePopup()
        }
    }
}
