import QtQuick 2.9
import "../Background"
import "../Buttons"

// The prompt of an amount entered per run (sample, standard or reagent amount): one numeric
// field pre-filled with the stored amount, its check and the two buttons. A member sets its
// texts and the stored amount and acts on `confirmed(value)` and `cancelled()`.
PopupBackground {
    id: popup
    visible: false
    title: titleLabel.text

    property string textInputLastValue: ""
    property string labelText: textInput.text
    property alias textFieldText: textInput.text
    property alias errorMessageVisibility: errorMessage.visible
    property alias errorText: errorMessage.text
    property alias errorMessage: errorMessage
    property alias textInput: textInput
    property alias saveButton: popupButton1
    property alias cancelButton: popupAlternateButton1

    // Member data.
    property string weightLabel: ""
    property string volumeLabel: ""
    property string weightUnit: qsTr("grams") + ls.translatedText
    property string volumeUnit: qsTr("mL") + ls.translatedText
    property string primaryText: qsTr("Save-Run") + ls.translatedText
    property real storedAmount: 0
    // Empty text and an amount of 0 or less get messages of their own (reagent prompt).
    property bool ownEmptyMessages: false
    property real errorX: 125
    property real errorY: 144

    readonly property string rangeMessage: qsTr("Invalid value. Please enter a value between 0.00001 - 1000.0, maximum 5 decimals.") + ls.translatedText

    signal confirmed(real value)
    signal cancelled()

    Component.onCompleted: textInputLastValue = textInput.text

    states: [
        State { name: "volume" }
    ]

    // The leading decimal number of a text, NaN when it has none.
    function leadingNumber(text) {
        var m = String(text).match(/^\s*[-+]?(\d+\.?\d*|\.\d+)/)
        return m ? Number(m[0]) : NaN
    }

    // The error text of an entry, "" when it is accepted: at most four digits before the point
    // and five after it, between 0.00001 and 1000.
    function entryError(text) {
        var value = leadingNumber(text)
        if (ownEmptyMessages) {
            if (String(text) === "")
                return qsTr("Please enter a value") + ls.translatedText
            if (!(value > 0))
                return qsTr("Value must be greater than 0") + ls.translatedText
        }
        if (String(text) === "" || isNaN(value) || value > 1000 || value < 0.00001
                || !/^\d{0,4}(\.\d{1,5})?$/.test(text))
            return rangeMessage
        return ""
    }

    function save() {
        var error = entryError(labelText)
        if (error !== "") {
            errorMessage.text = error
            errorMessage.visible = true
            return
        }
        confirmed(leadingNumber(labelText))
    }

    Rectangle {
        id: rectangle1
        x: 90
        y: 133
        width: 460
        height: 274
        color: colors.transparentColor

        Text {
            id: titleLabel
            x: 8
            y: 79
            width: 103
            height: 51
            text: popup.state === "volume" ? popup.volumeLabel : popup.weightLabel
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.family: robotoRegular.name
            font.pixelSize: 21
            color: colors.arsenicColor
        }

        Rectangle {
            id: rectangle2
            x: 125
            y: 74
            width: 253
            height: 60
            radius: 10
            color: colors.deepazureColor
            border.width: 2
            border.color: textInput.activeFocus ? colors.summerSkyColor : colors.deepazureColor

            TextInput {
                id: textInput
                objectName: "amountInput"
                width: 228
                height: 60
                anchors.top: parent.top
                anchors.horizontalCenter: parent.horizontalCenter
                text: popup.storedAmount.toFixed(3)
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignVCenter
                font.family: robotoRegular.name
                font.pixelSize: 21
                color: colors.summerSkyColor
                inputMethodHints: Qt.ImhDigitsOnly
                maximumLength: 20
                clip: true

                onActiveFocusChanged: {
                    if (activeFocus) {
                        mainWindow.currentEdit = textInput
                        text = ""
                        errorMessage.visible = false
                    } else if (String(text) === "") {
                        text = popup.textInputLastValue
                    } else {
                        popup.textInputLastValue = text
                    }
                    if (activeFocus && errorMessage.visible)
                        errorMessage.visible = false
                }
                onEditingFinished: focus = false
                onTextChanged: {
                    var m = text.match(/[A-Za-z]/)
                    if (m) {
                        var at = cursorPosition
                        text = text.replace(m[0], "")
                        cursorPosition = Math.max(0, at - 1)
                    }
                }
            }
        }

        Text {
            id: unitLabel
            x: 392
            y: 79
            width: 60
            height: 51
            text: popup.state === "volume" ? popup.volumeUnit : popup.weightUnit
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.family: robotoRegular.name
            font.pixelSize: 21
            color: colors.arsenicColor
        }

        Text {
            id: errorMessage
            objectName: "errorMessage"
            x: popup.errorX
            y: popup.errorY
            width: 310
            height: 40
            visible: false
            wrapMode: Text.WordWrap
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: 17
            color: colors.orangepeelColor
        }

        PopupAlternateButton {
            id: popupAlternateButton1
            objectName: "cancelButton"
            x: 16
            y: 208
            text: qsTr("Cancel") + ls.translatedText
            onClicked: popup.cancelled()
        }

        PopupButton {
            id: popupButton1
            objectName: "saveButton"
            x: 234
            y: 208
            width: 208
            text: popup.primaryText
            onClicked: popup.save()
        }
    }
}
