import QtQuick 2.9
import "../Background"
import "../Buttons"

// The question asked before a running process is abandoned.
PopupBackground {
    id: root
    visible: false
    title: "Save Method"

    property string processName: ""
    property alias setTitle: root.title
    property alias setMessage: messageText.text

    signal cancelled()
    signal goneBack()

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
        onClicked: root.goneBack()
    }

    Rectangle {
        id: frame
        x: 90
        y: 133
        width: 460
        height: 274
        color: colors.transparentColor

        Text {
            id: messageText
            x: 16
            y: 8
            width: 424
            height: 194
            text: qsTr("Message") + ls.translatedText
            color: colors.arsenicColor
            font.family: robotoRegular.name
            font.pixelSize: 31
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }

        PopupAlternateButton {
            id: cancelButton
            x: 16
            y: 208
            height: 50
            width: processName === "Standardization" ? 236 : 206
            text: qsTr("Cancel %1").arg(processName) + ls.translatedText
            onClicked: {
                startTitrationFullscreen.count = 1
                root.cancelled()
            }
        }

        PopupButton {
            id: confirmationButton
            anchors.left: cancelButton.right
            anchors.leftMargin: 12
            anchors.right: parent.right
            anchors.rightMargin: 20
            y: 208
            height: 50
            text: qsTr("Go Back") + ls.translatedText
            onClicked: root.goneBack()
        }
    }
}
