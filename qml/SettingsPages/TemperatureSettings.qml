import QtQuick 2.9
import "../Background"
import "../Buttons"
import "TemperatureEntry.js" as TemperatureEntry
import "../CustomComponent/NumberFormat.js" as NumberFormat

// The manual temperature, the working temperature while no probe is connected: shown and taken
// in the chosen unit, stored in °C.
MainContentBackground {
    id: temperaturePage
    objectName: "Temperature Input"
    color: colors.lightWhiteSmokeColor
    header3Text: qsTr("Temperature Input") + ls.translatedText

    property string labelText: entry.text
    property string textInputLastValue: entry.text
    property alias tempValue: entry.text
    property alias textEdit1: entry.field
    property alias errorMessageVisibility: errorMessage.visible
    property alias popupButton1: popupButton1
    property alias errorMessage: errorMessage
    // The unit of the last refused entry (0 °C, 1 °F), -1 while none; its message shows in the
    // language of the moment.
    property int refusedUnit: -1

    function loadUI() {
        var text = setup.temperatureFormat_Index === 0
                ? NumberFormat.fixedForm(setup.temperatureInput, 1)
                : NumberFormat.fixedForm(celciousTfahrenhite(setup.temperatureInput), 2)
        textInputLastValue = text
        textEdit1.text = text
        console.log("Index:::::::::::::::" + setup.temperatureFormat_Index)
        console.log("Temp::::::::::::::::::" + setup.temperatureInput)
    }

    function save() {
        var unit = setup.temperatureFormat_Index
        var value = TemperatureEntry.accepted(labelText, unit)
        if (isNaN(value)) {
            refusedUnit = unit
            errorMessage.visible = true
            return
        }
        setup.temperatureInput = unit === 0 ? value : fahrenhiteTcelcious(value)
        console.log("temperature input :" + setup.temperatureInput)
        currentStack.pop()
        setup.setSetupValues()
    }

    TemperatureEntryBox {
        id: entry
        y: 170
        caption: qsTr("Manual (MAN) Temperature Input") + ls.translatedText
        unitText: (setup.temperatureFormat_Index === 0 ? qsTr("°C") : qsTr("°F")) + ls.translatedText
        lastValue: temperaturePage.textInputLastValue
        lettersRefused: true
        field.text: setup.temperatureFormat_Index === 0 ? setup.temperatureInput
                                                       : celciousTfahrenhite(setup.temperatureInput)
        onFocusTaken: errorMessage.visible = false
        onFocusLeft: {
            if (field.text !== "")
                temperaturePage.textInputLastValue = field.text
        }
    }

    Text {
        id: errorMessage
        objectName: "errorMessage"
        text: temperaturePage.refusedUnit < 0 ? "" : TemperatureEntry.rangeMessage(temperaturePage.refusedUnit)
        x: 90
        y: 240
        width: 400
        height: 50
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        font.family: robotoRegular.name
        font.pixelSize: 17
        color: colors.orangepeelColor
        visible: false
    }

    PopupButton {
        id: popupButton1
        objectName: "saveButton"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        text: qsTr("Save") + ls.translatedText
        onClicked: temperaturePage.save()
    }
}
