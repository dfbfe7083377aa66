import QtQuick 2.9
import "../Background"
import "../Buttons"
import "../TimeDateLang"
import "../CustomComponent/ClockTime.js" as ClockTime

// The instrument's date: the system clock takes the chosen day at the current time of day, the
// hardware clock follows, and the day is stored as the date setting.
MainContentBackground {
    id: datePageFrame
    objectName: "Date"
    color: colors.lightWhiteSmokeColor
    header3Text: qsTr("Date") + ls.translatedText

    property alias popupButton1: popupButton1
    property alias datePage: datePage

    function setCurrentDate() {
        datePage.setCurrentDate()
    }

    // The chosen day at 00:00 local time, read with English month names.
    function chosenDate() {
        var text = datePage.selectedDate + " " + datePage.selectedMonth + " " + datePage.selectedYear
        return Date.fromLocaleString(Qt.locale("C"), text, "dd MMM yyyy")
    }

    function sysDate() {
        var now = ClockTime.now()
        setup.setupSysDateTime(chosenDate(), now)
    }

    DatePage {
        id: datePage
        anchors.horizontalCenter: parent.horizontalCenter
        y: 130
    }

    PopupButton {
        id: popupButton1
        objectName: "saveButton"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        text: qsTr("Save Date") + ls.translatedText
        onClicked: {
            datePage.settle()
            datePageFrame.sysDate()
            setup.saveHardwareClock()
            setup.date = datePageFrame.chosenDate()
            setup.setSetupValues()
            display01.loadModelData()
            settingsStack.pop()
        }
    }
}
