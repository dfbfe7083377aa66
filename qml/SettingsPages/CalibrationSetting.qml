import QtQuick 2.4
import "../Background"
import "../Buttons"

// Entry page of the touch-screen calibration: an explanation and the start button.
MainContentBackground {
    id: mainContentBackground
    objectName: "Screen Calibration"
    width: 550
    height: 480
    color: colors.lightWhiteSmokeColor
    header3Text: qsTr("Screen Calibration") + ls.translatedText

    PopupButton {
        id: popupButton1
        objectName: "startCalibrationButton"
        x: 165
        y: 400
        width: 220
        height: 60
        text: qsTr("Start Calibration") + ls.translatedText
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
    }

    Text {
        id: text3
        objectName: "calibrationExplanation"
        x: 25
        y: 189
        width: 500
        height: 54
        text: qsTr("If your display seems out of alignment, you may use the screen calibration function to re-align.") + ls.translatedText
        color: colors.arsenicColor
        font.pixelSize: 22
        font.family: robotoRegular.name
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
    }

    Text {
        id: text2
        objectName: "calibrationPrompt"
        x: 54
        y: 254
        width: 442
        height: 26
        text: qsTr("Tap the Start Calibration button to begin.") + ls.translatedText
        color: colors.arsenicColor
        font.pixelSize: 22
        font.family: robotoRegular.name
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.NoWrap
    }
}
