import QtQuick 2.9
import "../Background"
import "../Buttons"
import "../TimeDateLang"
import "../CustomComponent/ClockTime.js" as ClockTime

// Set-up step 4: the time of day and the 12- or 24-hour display. "Next" sets the system and
// hardware clocks and stores every setting (the date format of step 3 included).
SetupBackground {
    id: setupBackground1
    objectName: "Setup05"
    visible: false
    stepText: qsTr("Setup | Step 4 of 13") + ls.translatedText
    title: qsTr("Set Time") + ls.translatedText

    property alias timePage: timePage
    property alias popupButton1: popupButton1
    property alias popupAlternateButton1: popupAlternateButton1

    // The hour of the day (0 to 23) the wheels show; "12" counts as 0 on the 12-hour dial.
    function hourOfDay() {
        var hour = parseInt(timePage.selectedHour, 10)
        if (timePage.timeFormatIndex === 1)
            return hour
        return (hour % 12) + (timePage.selectedAp === "PM" ? 12 : 0)
    }

    // The time as the settings keep it: 09:05PM on the 12-hour dial, 21:05 on the 24-hour one.
    function displayedTime() {
        if (setup.timeFormat_Index === 0)
            return timePage.selectedHour + ":" + timePage.selectedMin + timePage.selectedAp
        return timePage.selectedHour + ":" + timePage.selectedMin
    }

    // The time handed to the clock, in 24-hour form with seconds.
    function clockTime() {
        if (timePage.timeFormatIndex === 1)
            return timePage.selectedHour + ":" + timePage.selectedMin + ":00"
        return hourOfDay() + ":" + timePage.selectedMin + ":00"
    }

    function sysTime() {
        console.log(timePage.timeFormatIndex)
        setup.setupSysDateTime2(clockTime(), ClockTime.now())
    }

    TimePage {
        id: timePage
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
            timePage.settle()
            setup.timeFormat_Index = timePage.timeFormatIndex
            setup.time = setupBackground1.displayedTime()
            setupBackground1.sysTime()
            setup.saveHardwareClock()
            setup.timeFormat_Index = timePage.timeFormatIndex
            setup.setSetupValues()
            setupStack.push(setup06)
            console.log("Time selected : " + setup.time + " with timeFormatIndex : " + setup.timeFormat_Index)
        }
    }
}
