import QtQuick 2.9
import "../Background"
import "../Buttons"
import "../TimeDateLang"
import "../CustomComponent/ClockTime.js" as ClockTime

// Set-up step 2: today's date. "Next" sets the system and hardware clocks to the picked day,
// clears the burette installation date and stores the date at once.
SetupBackground {
    id: setupBackground1
    objectName: "Setup03"
    visible: false
    stepText: qsTr("Setup | Step 2 of 13") + ls.translatedText
    title: qsTr("Set Date") + ls.translatedText

    property alias datePage: datePage
    property alias popupButton1: popupButton1
    property alias popupAlternateButton1: popupAlternateButton1

    // The system clock gets the picked day and keeps its time of day.
    function sysDate() {
        var currentTime = ClockTime.now()
        setup.setupSysDateTime(datePage.selectedDay(), currentTime)
    }

    DatePage {
        id: datePage
        anchors.horizontalCenter: parent.horizontalCenter
        y: 110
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
        onClicked: {
            datePage.settle()
            setupBackground1.sysDate()
            setup.saveHardwareClock()
            setup04.dynamicChange()
            setup.installationDate = ""
            setup.date = datePage.selectedDay()
            setup.setSetupValues()
            setupStack.push(setup04)
        }
    }
}
