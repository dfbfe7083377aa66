import QtQuick 2.9
import "../Background"
import "../Buttons"
import "../TimeDateLang"
import "../CustomComponent/ClockTime.js" as ClockTime

// The time of day and the 12- or 24-hour display: the system clock takes the chosen time on
// today's date (seconds zero), the hardware clock follows, and the time text and the format are
// stored.
MainContentBackground {
    id: timePageFrame
    objectName: "Time"
    color: colors.lightWhiteSmokeColor
    header3Text: qsTr("Time") + ls.translatedText

    property alias popupButton1: popupButton1
    property alias timePage: timePage

    // The format comes from the settings, the time from the clock.
    function setCurrentTime(time, formatIndex) {
        if (setup.timeFormat_Index === 0) {
            timePage.timeFormatIndex = 0
            timePage.button12HourChecked = true
            timePage.button24HourChecked = false
        } else {
            timePage.timeFormatIndex = 1
            timePage.button24HourChecked = true
            timePage.button12HourChecked = false
        }
        timePage.setCurrentTime()
    }

    function formatTime() {
        if (timePage.timeFormatIndex === 0)
            return timePage.selectedHour + ":" + timePage.selectedMin + timePage.selectedAp
        return timePage.selectedHour + ":" + timePage.selectedMin
    }

    // The time for the clock, 24-hour with seconds: 7:05:00, 0:30:00, 19:45:00.
    function clockText() {
        var hour
        if (timePage.timeFormatIndex === 1) {
            hour = timePage.selectedHour
        } else {
            hour = parseInt(timePage.selectedHour, 10) % 12
            if (timePage.selectedAp === "PM")
                hour += 12
        }
        return hour + ":" + timePage.selectedMin + ":00"
    }

    function sysTime() {
        setup.setupSysDateTime2(clockText(), ClockTime.now())
    }

    TimePage1 {
        id: timePage
        anchors.horizontalCenter: parent.horizontalCenter
        y: 130
    }

    PopupButton {
        id: popupButton1
        objectName: "saveButton"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        text: qsTr("Save Time") + ls.translatedText
        onClicked: {
            timePage.settle()
            timePageFrame.sysTime()
            setup.saveHardwareClock()
            setup.time = timePageFrame.formatTime()
            setup.timeFormat_Index = timePage.timeFormatIndex
            setup.setSetupValues()
            settingsStack.pop()
        }
    }
}
