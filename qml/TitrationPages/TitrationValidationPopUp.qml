import QtQuick 2.9
import "../Buttons"

// A message box (a title, two lines and "OK") telling why an input was refused or an operation
// failed; the dynamic loader creates one for each call.
Rectangle {
    id: successPopUp
    objectName: "TitrationValidationPopUp"
    width: 640
    height: 480
    visible: false
    color: colors.transparentColor

    property string methodName: ""
    // The title and message as the caller passed them.
    property string shownTitle: ""
    property string shownMessage: ""
    property string message: ""

    // Centred in the window, wherever its creator places it.
    Component.onCompleted: x = 0
    property alias successPopUp: successPopUp
    property alias title: header.text
    property alias text1: text1
    property alias text2: text2
    property alias okButton: okButton

    function loadModel(title, message, name) {
        console.log("TitrationValidationPopUp.loadModel", title, message, name)
        shownTitle = title
        shownMessage = message
        successPopUp.message = message
        header.text = title
        text1.text = message
        text2.text = name
    }

    MouseArea {
        anchors.fill: parent
        onClicked: successPopUp.forceActiveFocus()
    }

    Rectangle {
        id: subRectangle
        x: 90
        y: 73
        width: 460
        height: 334
        radius: 14
        color: colors.whiteSmokeColor
        border.width: 1
        border.color: "#f79905"

        Rectangle {
            id: rectangle1
            x: 1
            y: 1
            width: parent.width - 2
            height: 60
            color: "transparent"
            Text {
                id: header
                x: 14
                y: 16
                text: "Title"
                font.family: robotoMedium.name
                font.weight: Font.Medium
                font.pixelSize: 27
                color: colors.arsenicColor
            }
            Rectangle {
                id: rectangleLine
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: "#f79905"
            }
        }

        Column {
            x: 20
            y: 90
            width: 420
            spacing: 6
            Text {
                id: text1
                width: parent.width
                text: qsTr("Your method has\nbeen saved as") + ls.translatedText
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                font.family: robotoRegular.name
                font.pixelSize: 24
                color: "#344550"
            }
            Text {
                id: text2
                width: parent.width
                text: successPopUp.methodName
                visible: text !== ""
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                font.family: robotoBold.name
                font.bold: true
                font.pixelSize: 24
                color: "#344550"
            }
        }

        PopupButton {
            id: okButton
            objectName: "validationOk"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 334 - 66
            text: qsTr("OK") + ls.translatedText
            onClicked: {
                hidePopup()
                successPopUp.visible = false
            }
        }
    }
}
