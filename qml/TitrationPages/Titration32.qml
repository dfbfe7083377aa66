import QtQuick 2.4
import "../Background"
import "../Buttons"
import "../CustomComponent"

// Earlier mock-up of a method installation in progress: the bar stands at three quarters and
// Cancel does nothing.
PopupBackground {
    id: popup
    title: qsTr("Install in Progress") + ls.translatedText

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
            objectName: "mockCancel"
            x: 115
            y: 196
            width: 230
            height: 60
            text: qsTr("Cancel") + ls.translatedText
        }
        Text {
            id: text2
            x: 31
            y: 20
            width: 378
            height: 74
            text: qsTr("Please do not remove the USB drive until transfer is complete. This process will take approximately 2 minutes.") + ls.translatedText
            color: "#344550"
            font.family: robotoRegular.name
            font.pixelSize: 18
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
        }
        TransferProgressBar {
            id: progressBar1
            objectName: "mockProgress"
            x: 31
            y: 122
            width: 400
            height: 30
            maximumValue: 1
            value: 0.75
        }
    }
}
