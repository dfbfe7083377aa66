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

    property string labelText: textEdit1.text
    property string textInputLastValue: textEdit1.text
    property alias tempValue: textEdit1.text
    property alias textEdit1: textEdit1
    property alias errorMessageVisibility: errorMessage.visible
    property alias popupButton1: popupButton1
    property alias errorMessage: errorMessage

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
            errorMessage.text = TemperatureEntry.rangeMessage(unit)
            errorMessage.visible = true
            return
        }
        setup.temperatureInput = unit === 0 ? value : fahrenhiteTcelcious(value)
        console.log("temperature input :" + setup.temperatureInput)
        currentStack.pop()
        setup.setSetupValues()
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 170
        spacing: 16

        Text {
            id: text2
            anchors.verticalCenter: parent.verticalCenter
            width: 200
            wrapMode: Text.WordWrap
            font.family: robotoRegular.name
            font.pixelSize: 21
            color: colors.arsenicColor
            text: qsTr("Manual (MAN) Temperature Input") + ls.translatedText
        }

        Rectangle {
            id: rectangle2
            width: 130
            height: 56
            radius: 10
            color: colors.deepazureColor
            border.width: 2
            border.color: colors.deepazureColor

            TextInput {
                id: textEdit1
                objectName: "temperatureInput"
                anchors.fill: parent
                anchors.margins: 6
                clip: true
                horizontalAlignment: TextInput.AlignHCenter
                verticalAlignment: TextInput.AlignVCenter
                color: colors.summerSkyColor
                font.family: robotoRegular.name
                font.pixelSize: 21
                inputMethodHints: Qt.ImhDigitsOnly
                text: setup.temperatureFormat_Index === 0 ? setup.temperatureInput
                                                         : celciousTfahrenhite(setup.temperatureInput)

                onActiveFocusChanged: {
                    if (activeFocus) {
                        rectangle2.border.color = colors.summerSkyColor
                        currentEdit = textEdit1
                        errorMessage.visible = false
                        text = ""
                    } else {
                        rectangle2.border.color = colors.deepazureColor
                        if (text === "")
                            text = temperaturePage.textInputLastValue
                        else
                            temperaturePage.textInputLastValue = text
                    }
                }

                // Letters and line feeds are taken out one at a time; at most five characters.
                onTextChanged: {
                    for (var i = 0; i < text.length; ++i) {
                        var c = text.charAt(i)
                        if (/[A-Za-z\n]/.test(c)) {
                            var at = cursorPosition
                            text = text.substring(0, i) + text.substring(i + 1)
                            cursorPosition = Math.max(0, at - 1)
                            return
                        }
                    }
                    if (text.length > 5) {
                        text = text.substring(0, 5)
                        cursorPosition = 5
                    }
                }
            }
        }

        Text {
            id: text3
            anchors.verticalCenter: parent.verticalCenter
            width: 30
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 17
            color: colors.arsenicColor
            text: (setup.temperatureFormat_Index === 0 ? qsTr("°C") : qsTr("°F")) + ls.translatedText
        }
    }

    Text {
        id: errorMessage
        objectName: "errorMessage"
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
