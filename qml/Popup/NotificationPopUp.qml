import QtQuick 2.9
import "../Background"
import "../Buttons"

// Notice of a calibration-due, log-nearly-full or maintenance-due event. It carries no "Do not
// show this message again" choice: nothing could honour it, and a due calibration must keep
// being announced.
PopupBackground {
    id: notificationPopUp
    visible: false

    property alias title: header.text
    property alias message: msg.text
    property alias popupAlternateButton1: popupAlternateButton1
    property alias popupAlternateButton2: popupAlternateButton2

    function loadModel(title, message, button2text) {
        header.text = title
        msg.text = message
        if (button2text.length > 0) {
            popupAlternateButton2.text = button2text
            popupAlternateButton2.visible = true
        } else {
            popupAlternateButton2.visible = false
        }
    }

    Image {
        x: 504
        y: 87
        width: 32
        height: 32
        source: paths.iconCloseWindow
    }

    MouseArea {
        id: mouseArea
        x: 490
        y: 73
        width: 60
        height: 60
        onClicked: hidePopup()
    }

    Text {
        id: header
        x: 123
        y: 89
        width: 254
        height: 29
        text: ""
        color: colors.arsenicColor
        font.family: robotoMedium.name
        font.weight: Font.Medium
        font.pixelSize: 27
        wrapMode: Text.NoWrap
        horizontalAlignment: Text.AlignLeft
    }

    Rectangle {
        id: rectangle1
        x: 90
        y: 133
        width: 460
        height: 274
        color: colors.transparentColor

        Text {
            id: msg
            x: 29
            y: 27
            width: 403
            height: 111
            text: qsTr("Standardizing the titrant is strongly encouraged to provide an accurate reading.") + ls.translatedText
            color: colors.arsenicColor
            font.family: robotoRegular.name
            font.pixelSize: 20
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }

        PopupAlternateButton {
            id: popupAlternateButton1
            width: 206
            height: 50
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 16
            text: qsTr("Ignore") + ls.translatedText
            onClicked: hidePopup()
        }

        PopupAlternateButton {
            id: popupAlternateButton2
            width: 206
            height: 50
            anchors.left: parent.left
            anchors.leftMargin: 229
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 16
            text: ""
            onClicked: {
                sideBar.switchToLogs(false)
                hidePopup()
            }
        }
    }
}
