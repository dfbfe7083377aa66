import QtQuick 2.9
import "../Background"
import "../Buttons"

// The self test's count: about two seconds, then the result page.
MainContentBackground {
    id: selfTestProgress
    color: colors.azureColor
    header3Text: qsTr("Self Test") + ls.translatedText

    property alias cancelButton: cancelButton
    property alias progressBar: countdown.progressBar
    property alias simpletimer: countdown.simpletimer

    function startTimer() {
        countdown.start()
    }

    Text {
        id: messageText
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: -64
        font.family: robotoRegular.name
        font.pixelSize: 23
        color: colors.arsenicColor
        text: qsTr("Self test in progress...") + ls.translatedText
    }

    ProgressCountdown {
        id: countdown
        anchors.centerIn: parent
        onCompleted: settingsStack.push(diagnosticsSelftTest02)
    }

    Text {
        id: messageText1
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: 105
        font.family: robotoRegular.name
        font.pixelSize: 23
        color: colors.arsenicColor
        text: qsTr("Sensors - Ok...") + ls.translatedText
    }

    PopupAlternateButton {
        id: cancelButton
        objectName: "cancelButton"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        text: qsTr("Cancel") + ls.translatedText
        onClicked: {
            countdown.stop()
            settingsStack.pop()
        }
    }
}
