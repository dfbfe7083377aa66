import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Controls.Material 2.2
import "../Background"
import "../Buttons"
import "../TimeDateLang"

// Set-up step 5: the temperature unit. "Next" sets it; the burette step or Finish stores it.
SetupBackground {
    id: setupBackground1
    objectName: "Setup06"
    visible: false
    stepText: qsTr("Setup | Step 5 of 13") + ls.translatedText
    title: qsTr("Set Temperature Units") + ls.translatedText
    Material.theme: Material.Light
    Material.accent: Material.Blue

    property int position: setup.temperatureFormat_Index
    property alias popupButton1: popupButton1
    property alias popupAlternateButton1: popupAlternateButton1
    property alias radioButton1: radioButton1
    property alias radioButton2: radioButton2

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 140
        spacing: 30

        PickerRadioButton {
            id: radioButton1
            width: 140
            height: 44
            autoExclusive: false
            text: qsTr("°C") + ls.translatedText
            onClicked: {
                radioButton1.checked = true
                radioButton2.checked = false
                setupBackground1.position = 0
            }
        }
        PickerRadioButton {
            id: radioButton2
            width: 140
            height: 44
            autoExclusive: false
            text: qsTr("°F") + ls.translatedText
            onClicked: {
                radioButton2.checked = true
                radioButton1.checked = false
                setupBackground1.position = 1
            }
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
            setup.temperatureFormat_Index = setupBackground1.position
            setupStack.push(setup07)
        }
    }

    Component.onCompleted: {
        console.log(">>>> temper format index " + setup.temperatureFormat_Index)
        radioButton1.checked = setup.temperatureFormat_Index === 0
        radioButton2.checked = setup.temperatureFormat_Index === 1
    }
}
