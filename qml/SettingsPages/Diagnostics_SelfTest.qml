import QtQuick 2.9
import "../Background"
import "../Buttons"

// The self test's start page.
MainContentBackground {
    id: selfTestPage
    color: colors.azureColor
    header3Text: qsTr("Self Test") + ls.translatedText

    property alias startButton: startButton

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 136
        spacing: 30
        Text {
            id: messageText
            width: 460
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.family: robotoRegular.name
            font.pixelSize: 22
            color: colors.arsenicColor
            text: qsTr("Descriptive text about why to run a self-test, what gets tested, etc. The self test checks the sensors and the burette drive of the instrument.") + ls.translatedText
        }
        Text {
            id: messageText1
            width: 460
            horizontalAlignment: Text.AlignHCenter
            font.family: robotoRegular.name
            font.pixelSize: 22
            color: colors.arsenicColor
            text: qsTr("Tap the start button to start the self-test") + ls.translatedText
        }
    }

    PopupButton {
        id: startButton
        objectName: "startButton"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        text: qsTr("Start") + ls.translatedText
        onClicked: {
            diagnosticsSelfTest01.startTimer()
            settingsStack.push(diagnosticsSelfTest01)
        }
    }
}
