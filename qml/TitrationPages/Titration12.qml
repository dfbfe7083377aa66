import QtQuick 2.9
import "../Background"
import "../Buttons"

// After a calibration started for a titration: the sensor is calibrated; standardise the
// titrant before the titration?
PopupBackground {
    id: popup
    objectName: "Titration12"
    visible: false
    title: "Sensor Calibrated"

    property alias popupButton1: popupButton1
    property alias popupAlternateButton1: popupAlternateButton1

    function yes() {
        hidePopup()
        dynamicLoader.loadTitrantStandardization()
    }

    function no() {
        hidePopup()
        titrationStack.push(titrationPreCheck)
    }

    Rectangle {
        id: rectangle1
        x: 90
        y: 133
        width: 460
        height: 274
        color: colors.transparentColor

        Text {
            id: text1
            x: 43
            y: 14
            width: 374
            height: 73
            text: qsTr("The sensor has been successfully calibrated.") + ls.translatedText
            color: colors.arsenicColor
            font.family: robotoRegular.name
            font.pixelSize: 30
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }

        Text {
            id: text2
            x: 112
            y: 86
            width: 238
            height: 59
            text: qsTr("Would you like to standardize the titrant?") + ls.translatedText
            color: colors.arsenicColor
            font.family: robotoRegular.name
            font.pixelSize: 22
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }

        Text {
            id: text3
            x: 76
            y: 146
            width: 319
            height: 56
            text: qsTr("Standardizing the titrant is strongly encourage to provide an accurate reading.") + ls.translatedText
            color: colors.arsenicColor
            font.family: robotoRegular.name
            font.pixelSize: 17
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }

        PopupAlternateButton {
            id: popupAlternateButton1
            objectName: "noButton"
            x: 16
            y: 208
            text: qsTr("No") + ls.translatedText
            onClicked: popup.no()
        }

        PopupButton {
            id: popupButton1
            objectName: "yesButton"
            x: 234
            y: 208
            text: qsTr("Yes") + ls.translatedText
            onClicked: popup.yes()
        }
    }
}
