import QtQuick 2.9
import "../Background"
import "../Buttons"

// A fixed pre-check of one sample method: the instruction to put the electrode into the sample
// and the four actions of a pre-check, none of which does anything.
MainContentBackground {
    id: mainContentBackground1
    objectName: "Titration27"
    visible: false
    header3Text: qsTr("Method 01 - Mayo | Pre-Check") + ls.translatedText

    property alias interiorSettingsBlueButton1: interiorSettingsBlueButton1

    Text {
        id: stepLabel
        x: 30
        y: 150
        width: 490
        text: qsTr("Make sure the electrode is in your\n sample solution before pressing\n the start titration button below.") + ls.translatedText
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        font.family: robotoRegular.name
        font.pixelSize: 24
        color: colors.arsenicColor
    }

    Grid {
        x: 50
        y: 300
        columns: 2
        rowSpacing: 12
        columnSpacing: 12

        PopupAlternateButton {
            id: popupAlternateButton1
            text: qsTr("Run a Blank") + ls.translatedText
        }
        InteriorSettingsBlueButton {
            id: interiorSettingsBlueButton1
            width: 206
            height: 50
            text: qsTr("Start Titration") + ls.translatedText
        }
        PopupAlternateButton {
            id: popupAlternateButton2
            text: qsTr("Calibrate") + ls.translatedText
        }
        PopupAlternateButton {
            id: popupAlternateButton3
            text: qsTr("Standardize") + ls.translatedText
        }
    }
}
