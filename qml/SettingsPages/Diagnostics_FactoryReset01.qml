import QtQuick 2.9
import "../Background"
import "../Buttons"

// The factory reset's count-down: after two seconds the busy popup covers the screen and the
// reset runs (methods kept on request, settings and data erased, application restarted). Leaving
// the page, by Cancel or by the side bar, stops the count. A method backup that fails erases
// nothing; a restart that does not happen closes the popup with a message.
MainContentBackground {
    id: progressPage
    objectName: "Factory Reset"
    color: colors.azureColor
    header3Text: qsTr("Factory Reset") + ls.translatedText

    property bool isChecked: false
    property alias cancelButton: cancelButton
    property alias progressBar: countdown.progressBar
    property alias simpletimer: countdown.simpletimer
    property alias restartTimer: restartTimer
    property alias failureText: failureText

    function startTimer() {
        failureText.visible = false
        countdown.start()
    }

    function fail(message) {
        restartTimer.stop()
        hidePopup()
        busy_popup.dismiss()
        failureText.text = message + ls.translatedText
        failureText.visible = true
        console.log("Factory reset: " + message)
    }

    function runReset() {
        if (isChecked === true && !rm.backupMethods()) {
            fail(qsTr("The methods could not be kept. Nothing has been erased."))
            return
        }
        setup.resetSetupValues()
        rm.wipeDatabase()
        if (!rm.restartApp()) {
            fail(qsTr("The application could not be restarted. Please switch the instrument off and on."))
            return
        }
        restartTimer.stop()
    }

    onVisibleChanged: {
        if (!visible)
            countdown.stop()
    }

    // The restart runs without holding the screen; when it fails, the popup closes with a message.
    Connections {
        target: typeof rm !== "undefined" ? rm : null
        ignoreUnknownSignals: true
        function onRestartFailed() {
            if (progressPage.visible)
                fail(qsTr("The application could not be restarted. Please switch the instrument off and on."))
        }
    }

    Text {
        id: messageText
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: -64
        font.family: robotoRegular.name
        font.pixelSize: 23
        color: colors.arsenicColor
        text: qsTr("Factory reset in progress...") + ls.translatedText
    }

    ProgressCountdown {
        id: countdown
        anchors.centerIn: parent
        onCompleted: {
            busy_popup.state = "factoryReset"
            showPopup(busy_popup)
            restartTimer.start()
        }
    }

    Text {
        id: failureText
        objectName: "failureText"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: countdown.bottom
        anchors.topMargin: 30
        width: 460
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        font.family: robotoRegular.name
        font.pixelSize: 19
        color: colors.orangepeelColor
        visible: false
    }

    Timer {
        id: restartTimer
        interval: 500
        repeat: true
        running: false
        onTriggered: progressPage.runReset()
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
