import QtQuick 2.9

// Template single-line entry field: rounded frame, placeholder while empty and unfocused,
// warning icon, focus/warning border; a tap focuses the editor and opens the on-screen keyboard.
FocusScope {
    id: textField
    clip: true

    property int passwordMaskDelay: 300
    property string enterKeyText: ""
    property string placeHolderText: ""
    property bool previewTextActive: !textInput.activeFocus && text.length === 0
    property bool cusrserVisible: textInput.cursorVisible
    property int previewTextFontSize: previewText.font.pixelSize
    property bool previewTextFontLight: true
    property alias color: textInput.color
    property alias text: textInput.text
    property alias textWidth: textInput.width
    property alias readOnly: textInput.readOnly
    property alias inputMethodHints: textInput.inputMethodHints
    property alias validator: textInput.validator
    property alias echoMode: textInput.echoMode
    property alias editor: textInput
    property alias warningImage: warningImage.visible
    property alias fontFamily: previewText.font.family

    signal enterKeyClicked()

    Rectangle {
        id: background
        anchors.fill: parent
        radius: 5
        color: "#ECEEEE"
        border.color: warningImage.visible ? "#F79905"
                                           : (textInput.activeFocus ? "#2FA3EE" : "transparent")
    }

    TextInput {
        id: textInput
        objectName: "textInput"
        anchors.left: parent.left
        anchors.leftMargin: 10
        anchors.top: parent.top
        anchors.topMargin: 10
        anchors.right: parent.right
        anchors.rightMargin: 50
        height: textField.height
        width: textField.width
        focus: true
        clip: true
        color: "#39454D"
        passwordCharacter: "\u2022"
        font.weight: Font.Light
        font.family: appStyle.font.familyLight
        font.pixelSize: 28
        selectionColor: Qt.rgba(1, 1, 1, 0.5)
        selectedTextColor: Qt.rgba(0, 0, 0, 0.8)

        Binding {
            target: textInput
            property: "passwordMaskDelay"
            value: textField.passwordMaskDelay
            when: textInput.hasOwnProperty("passwordMaskDelay")
        }

        // Only the Return key, not the keypad's Enter.
        Keys.onReleased: {
            if (event.key === Qt.Key_Return)
                textField.enterKeyClicked()
        }

        onActiveFocusChanged: {
            if (!activeFocus)
                deselect()
        }

        Text {
            id: previewText
            objectName: "previewText"
            anchors.left: parent.left
            anchors.leftMargin: 10
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.topMargin: (textInput.height - height) / 2 - 10
            color: "#2EA2EC"
            text: textField.placeHolderText
            font.pixelSize: 28
            // A placeholder longer than the field (a long translation) shrinks to fit it.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 14
            font.family: appStyle.font.familyRegular
            font.weight: textField.previewTextFontLight ? Font.Light : Font.Normal
            visible: textField.previewTextActive
        }

        Image {
            id: warningImage
            objectName: "warningImage"
            parent: background
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.top: parent.top
            anchors.topMargin: (background.height - height) / 2
            source: "../assets/Images/Icon_Field_Input_Error.png"
            visible: false
        }

        MouseArea {
            id: mouseArea
            anchors.fill: parent
            onClicked: {
                if (textInput.inputMethodComposing) {
                    if (!Qt.inputMethod.visible) {
                        Qt.inputMethod.show()
                        return
                    }
                    Qt.inputMethod.commit()
                }
                textInput.forceActiveFocus()
                Qt.inputMethod.show()
            }
        }
    }
}
