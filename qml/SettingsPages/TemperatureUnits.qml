import QtQuick 2.9
import "../Background"
import "../Buttons"
import "../TimeDateLang"

// The unit in which temperatures are shown and taken: a tap sets it, Save stores the settings.
MainContentBackground {
    id: unitsPage
    header3Text: qsTr("Temperature Units") + ls.translatedText

    property int position: 0
    property alias popupButton1: popupButton1
    property alias radioButton1: radioButton1
    property alias radioButton2: radioButton2

    function loadTemperatureFormat() {
        var fahrenheit = setup.temperatureFormat_Index > 0
        radioButton1.checked = !fahrenheit
        radioButton2.checked = fahrenheit
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 150
        spacing: 36

        PickerRadioButton {
            id: radioButton1
            autoExclusive: false
            text: qsTr("°C") + ls.translatedText
            onClicked: {
                radioButton1.checked = true
                radioButton2.checked = false
                unitsPage.position = 0
                setup.temperatureFormat_Index = unitsPage.position
            }
        }
        PickerRadioButton {
            id: radioButton2
            autoExclusive: false
            text: qsTr("°F") + ls.translatedText
            onClicked: {
                radioButton2.checked = true
                radioButton1.checked = false
                unitsPage.position = 1
                setup.temperatureFormat_Index = unitsPage.position
            }
        }
    }

    PopupButton {
        id: popupButton1
        objectName: "saveButton"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        text: qsTr("Save") + ls.translatedText
        onClicked: {
            setup.setSetupValues()
            settingsStack.pop()
        }
    }
}
