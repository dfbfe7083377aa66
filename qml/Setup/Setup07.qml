import QtQuick 2.9
import "../Background"
import "../Buttons"

// Set-up step 6: the instrument's name, typed on the on-screen keyboard. "Next" takes a valid
// name (1 to 14 name characters); the burette step or Finish stores it.
SetupBackground {
    id: setupBackground1
    objectName: "Setup07"
    visible: false
    stepText: qsTr("Setup | Step 6 of 13") + ls.translatedText
    title: qsTr("Set Instrument Name") + ls.translatedText

    property string textInputLastValue: textInput1.text
    property alias popupButton1: popupButton1
    property alias popupAlternateButton1: popupAlternateButton1
    property alias textInput1: textInput1
    property alias errorMessage: errorMessage
    property alias warningImage: warningImage
    property alias textRectangle: textRectangle
    property alias insValue: textInput1.text

    readonly property int maxLength: 14
    readonly property int typingLimit: 20

    // Why the last name was refused (in English), shown in the language of the moment.
    property string refusal: ""

    // The message for a refused name (in English), "" for a valid one; a later test replaces an
    // earlier one.
    function nameError(name) {
        var message = ""
        if (!format.test(name))
            message = QT_TR_NOOP("Special characters are not allowed")
        if (name.length > maxLength)
            message = QT_TR_NOOP("Invalid name. Please enter up to 14 alphanumeric \ncharacters.")
        if (name.length === 0)
            message = QT_TR_NOOP("Instrument Name is mandatory")
        return message
    }

    function hideError() {
        warningImage.visible = false
        errorMessage.visible = false
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 170
        spacing: 20

        Text {
            id: label1
            anchors.verticalCenter: parent.verticalCenter
            font.family: robotoRegular.name
            font.pixelSize: 21
            color: colors.arsenicColor
            text: qsTr("Instrument Name") + ls.translatedText
        }

        Rectangle {
            id: textRectangle
            width: 260
            height: 56
            radius: 10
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
                text: ""
                color: colors.summerSkyColor
                font.family: robotoRegular.name
                font.pixelSize: 21
                inputMethodHints: Qt.ImhNoPredictiveText

                onActiveFocusChanged: {
                    if (activeFocus) {
                        text = ""
                        currentEdit = textInput1
                        textRectangle.border.color = colors.summerSkyColor
                        setupBackground1.hideError()
                    } else {
                        textRectangle.border.color = colors.zirconColor
                        if (text === "")
                            text = setupBackground1.textInputLastValue
                        else
                            setupBackground1.textInputLastValue = text
                    }
                }

                onTextChanged: {
                    if (text.length > setupBackground1.typingLimit) {
                        text = text.substring(0, setupBackground1.typingLimit)
                        cursorPosition = setupBackground1.typingLimit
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
        anchors.horizontalCenter: parent.horizontalCenter
        y: 240
        width: 440
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        font.family: robotoRegular.name
        font.pixelSize: 19
        color: colors.orangepeelColor
        visible: false
        text: qsTr(setupBackground1.refusal) + ls.translatedText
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
        onClicked: {
            setupBackground1.textInputLastValue = setup.instrumentName
            textInput1.text = setup.instrumentName
            setupBackground1.hideError()
            textRectangle.border.color = colors.zirconColor
            setupStack.pop()
        }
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
            var name = textInput1.text
            var message = setupBackground1.nameError(name)
            if (message === "") {
                setup.instrumentName = name
                setupStack.push(setup08)
                return
            }
            warningImage.visible = true
            textRectangle.border.color = colors.orangepeelColor
            refusal = message
            errorMessage.visible = true
        }
    }
}
