import QtQuick 2.9
import "../Background"
import "../Buttons"

// The instrument's name: 1 to 14 name characters. A refused name keeps the page with a warning
// icon, an orange border and the message under the box.
MainContentBackground {
    id: namePage
    objectName: "Instrument Name"
    color: colors.azureColor
    header3Text: qsTr("Instrument Name") + ls.translatedText

    property string insName: textInput1.text
    property string textInputLastValue: textInput1.text
    property alias insValue: textInput1.text
    property alias textInput1: textInput1
    property alias interiorSettingsBlueButton1: interiorSettingsBlueButton1
    property alias errorMessage: errorMessage
    property alias warningImage: warningImage
    property alias textRectangle: textRectangle

    readonly property int typingLimit: 20

    // Why the last name was refused (in English), shown in the language of the moment.
    property string refusal: ""

    // The message for a refused name (in English), "" for a valid one; a later test replaces an
    // earlier one.
    function nameError(name) {
        var message = ""
        if (!format.test(name))
            message = QT_TR_NOOP("Special characters are not allowed")
        if (name.length > 14)
            message = QT_TR_NOOP("Invalid name. Please enter up to 14 alphanumeric characters.")
        if (name.length < 1)
            message = QT_TR_NOOP("Instrument Name is mandatory")
        return message
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 170
        spacing: 20

        Text {
            id: label1
            anchors.verticalCenter: parent.verticalCenter
            width: 150
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            font.family: robotoRegular.name
            font.pixelSize: 21
            color: colors.arsenicColor
            text: qsTr("Instrument Name") + ls.translatedText
        }

        Rectangle {
            id: textRectangle
            width: 260
            height: 56
            radius: 14
            color: colors.zirconColor
            border.width: 2
            border.color: colors.zirconColor

            TextInput {
                id: textInput1
                objectName: "nameInput"
                anchors.left: parent.left
                anchors.leftMargin: 14
                anchors.right: warningImage.left
                anchors.rightMargin: 6
                anchors.verticalCenter: parent.verticalCenter
                clip: true
                text: setup.instrumentName
                color: colors.summerSkyColor
                font.family: robotoRegular.name
                font.pixelSize: 21
                inputMethodHints: Qt.ImhNoPredictiveText

                onActiveFocusChanged: {
                    if (activeFocus) {
                        text = ""
                        currentEdit = textInput1
                        textRectangle.border.color = colors.summerSkyColor
                        warningImage.visible = false
                        errorMessage.visible = false
                    } else {
                        textRectangle.border.color = colors.zirconColor
                        if (text === "")
                            text = namePage.textInputLastValue
                        else
                            namePage.textInputLastValue = text
                    }
                }

                onTextChanged: {
                    if (text.length > namePage.typingLimit) {
                        text = text.substring(0, namePage.typingLimit)
                        cursorPosition = namePage.typingLimit
                    }
                }
                onDisplayTextChanged: {
                    if (displayText.length > namePage.typingLimit) {
                        text = text.substring(0, namePage.typingLimit)
                        cursorPosition = namePage.typingLimit
                    }
                }
            }

            Image {
                id: warningImage
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                source: paths.fieldInputError
                visible: false
            }
        }
    }

    Text {
        id: errorMessage
        objectName: "errorMessage"
        x: 210
        y: 236
        width: 300
        wrapMode: Text.WordWrap
        font.family: robotoRegular.name
        font.pixelSize: 17
        color: colors.orangepeelColor
        visible: false
        text: qsTr(namePage.refusal) + ls.translatedText
    }

    InteriorSettingsBlueButton {
        id: interiorSettingsBlueButton1
        objectName: "saveButton"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        text: qsTr("Save") + ls.translatedText
        onClicked: {
            var name = textInput1.text
            var message = namePage.nameError(name)
            if (message === "") {
                setup.instrumentName = name
                setup.setSetupValues()
                settingsStack.pop()
                return
            }
            warningImage.visible = true
            textRectangle.border.color = colors.orangepeelColor
            refusal = message
            errorMessage.visible = true
        }
    }
}
