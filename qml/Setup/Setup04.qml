import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Controls.Material 2.2
import "../Background"
import "../Buttons"
import "../TimeDateLang"
import "../CustomComponent/ClockTime.js" as ClockTime

// Set-up step 3: how dates are shown, from today's date in the four formats. "Next" sets the
// choice; the time step stores it with the other settings.
SetupBackground {
    id: setupBackground1
    objectName: "Setup04"
    visible: false
    stepText: qsTr("Setup | Step 3 of 13") + ls.translatedText
    title: qsTr("Set Date Display Format") + ls.translatedText
    Material.theme: Material.Light
    Material.accent: Material.Blue

    property int position: 0
    property alias popupAlternateButton1: popupAlternateButton1
    property alias popupButton1: popupButton1
    property alias date_Button_1: date_Button_1
    property alias date_Button_2: date_Button_2
    property alias date_Button_3: date_Button_3
    property alias date_Button_4: date_Button_4

    readonly property var patterns: ["M/d/yyyy", "d/M/yyyy", "MMM-d-yyyy", "d-MMM-yyyy"]

    // The examples: today's date in each format.
    function dynamicChange() {
        var today = ClockTime.now()
        var buttons = [date_Button_1, date_Button_2, date_Button_3, date_Button_4]
        for (var i = 0; i < buttons.length; ++i)
            buttons[i].text = Qt.formatDate(today, patterns[i])
    }

    function resetRadioButtons() {
        date_Button_1.checked = false
        date_Button_2.checked = false
        date_Button_3.checked = false
        date_Button_4.checked = false
    }

    function choose(button, index) {
        resetRadioButtons()
        button.checked = true
        position = index
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 120
        spacing: 16

        PickerRadioButton {
            id: date_Button_1
            width: 240
            autoExclusive: false
            checked: setupBackground1.position === 0
            onClicked: setupBackground1.choose(date_Button_1, 0)
        }
        PickerRadioButton {
            id: date_Button_2
            width: 240
            autoExclusive: false
            checked: setupBackground1.position === 1
            onClicked: setupBackground1.choose(date_Button_2, 1)
        }
        PickerRadioButton {
            id: date_Button_3
            width: 240
            autoExclusive: false
            checked: setupBackground1.position === 2
            onClicked: setupBackground1.choose(date_Button_3, 2)
        }
        PickerRadioButton {
            id: date_Button_4
            width: 240
            autoExclusive: false
            checked: setupBackground1.position === 3
            onClicked: setupBackground1.choose(date_Button_4, 3)
        }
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
            setup.dateFormat_Index = setupBackground1.position
            setupStack.push(setup05)
        }
    }

    Component.onCompleted: dynamicChange()
}
