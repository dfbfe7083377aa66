import QtQuick 2.9
import "../Background"
import "../Buttons"
import "../CustomComponent"

// A completion step with Back and Next to the completion page; the wizard does not open it.
SetupBackground {
    id: page
    objectName: "Setup09"
    visible: false
    stepText: qsTr("Setup | Step 13 of 13") + ls.translatedText
    title: qsTr("Completion") + ls.translatedText

    property alias popupButton1: popupButton1
    property alias popupAlternateButton1: popupAlternateButton1

    FitText {
        anchors.centerIn: parent
        width: 364
        height: 116
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
        fullPixelSize: 28
        color: colors.arsenicColor
        text: qsTr("Setup is complete! Please tap the finish button to begin using this instrument.") + ls.translatedText
    }

    PopupAlternateButton {
        id: popupAlternateButton1
        objectName: "backButton"
        x: 92
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        width: 220
        height: 60
        text: qsTr("Back") + ls.translatedText
        onClicked: setupStack.pop()
    }

    PopupButton {
        id: popupButton1
        objectName: "nextButton"
        anchors.left: popupAlternateButton1.right
        anchors.leftMargin: 16
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        width: 220
        height: 60
        text: qsTr("Next") + ls.translatedText
        onClicked: setupStack.push(setup10)
    }
}
