import QtQuick 2.9
import "../Background"
import "../Buttons"

// A simpler form of the method password question, kept with its content switched off: shown, it
// is an empty titled frame. The method library asks through passwordVerificationPopUp.
PopupBackground {
    id: hiddenPasswordPopup
    objectName: "Titration23"
    visible: false
    title: qsTr("Enter Password") + ls.translatedText

    property alias popupButton1: popupButton1

    Rectangle {
        id: rectangle1
        x: 90
        y: 133
        width: 460
        height: 274
        color: "transparent"
        visible: false

        Text {
            x: 24
            y: 10
            width: 412
            text: qsTr("This Method has been password protected. Please enter the password to make changes.") + ls.translatedText
            wrapMode: Text.WordWrap
            font.family: robotoRegular.name
            font.pixelSize: 19
            color: colors.arsenicColor
        }
        Text {
            x: 24
            y: 110
            text: qsTr("Password") + ls.translatedText
            font.family: robotoRegular.name
            font.pixelSize: 21
            color: colors.arsenicColor
        }
        Rectangle {
            x: 150
            y: 100
            width: 286
            height: 46
            radius: 5
            border.color: colors.deepazureColor
            TextEdit {
                anchors.fill: parent
                anchors.margins: 8
                text: tapToTextString
                font.family: robotoRegular.name
                font.pixelSize: 21
                color: colors.summerSkyColor
            }
        }
        PopupAlternateButton {
            id: popupAlternateButton1
            x: 16
            y: 208
            text: qsTr("Cancel") + ls.translatedText
        }
        // No action: the content is never shown, so the button is never tapped.
        PopupButton {
            id: popupButton1
            x: 238
            y: 208
            text: qsTr("Submit") + ls.translatedText
        }
    }
}
