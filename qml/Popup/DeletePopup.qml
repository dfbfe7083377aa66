import QtQuick 2.4
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import "../Background"

// Notice that a method has been deleted. The host decides what the close button does.
PopupBackground {
    id: deletePopup
    objectName: "deletePopup"
    title: "Delete Method"

    property alias image1: image1
    property alias button1: button1

    Rectangle {
        id: rectangle1
        x: 90
        y: 133
        width: 460
        height: 274
        color: "transparent"

        Text {
            id: text1
            objectName: "deletePopupMessage"
            x: 91
            y: 83
            width: 278
            height: 109
            color: "#344550"
            font.pixelSize: 30
            font.family: robotoRegular.name
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: qsTr("Your method has been deleted") + ls.translatedText
        }
    }

    Button {
        id: button1
        x: 490
        y: 72
        width: 60
        height: 60
        style: ButtonStyle {
            background: Rectangle { color: "transparent" }
        }

        Image {
            id: image1
            x: 14
            y: 14
            width: 32
            height: 32
            source: "../assets/Icons_Misc/Icon_CloseWindow.png"
        }
    }
}
