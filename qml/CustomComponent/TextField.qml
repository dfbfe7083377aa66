import QtQuick 2.9
import QtQuick.VirtualKeyboard 1.3
import QtGraphicalEffects 1.0

// One-line text input typed on with the virtual keyboard: a light field with a hint while it is
// empty and unfocused, an optional error icon with an orange glow, and a signal on Return.
FocusScope {
    id: textField

    property int passwordMaskDelay: 300
    property var editor: textInput
    property string enterKeyText: ""
    property string previewText: ""
    // The hint's size, and whether it is centred in the field (else 5 px below its top); a page
    // whose fields show the hint at the size of the typed text sets both.
    property int previewPixelSize: 28
    property bool previewCentred: false
    property bool previewTextActive: !editor.activeFocus && text.length === 0
    property alias color: textInput.color
    property alias text: textInput.text
    property alias textWidth: textInput.width
    property alias readOnly: textInput.readOnly
    property alias inputMethodHints: textInput.inputMethodHints
    property alias validator: textInput.validator
    property alias echoMode: textInput.echoMode
    property alias warningImage: warningImage.visible
    property alias glow: effect
    // Set when the page refused the text: the next tap selects it whole, so that what is typed
    // then replaces it.
    property bool replaceOnTap: false

    signal enterKeyClicked()

    Keys.onReleased: {
        if (event.key === Qt.Key_Return)
            enterKeyClicked()
    }

    RectangularGlow {
        id: effect
        anchors.fill: textInput
        z: -2
        glowRadius: 1
        spread: 1
        cornerRadius: 5
        color: warningImage.visible ? "#F79905" : "transparent"
        visible: textInput.activeFocus
    }

    Rectangle {
        anchors.fill: parent
        color: "#ECEEEE"
        radius: 5
    }

    TextInput {
        id: textInput
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.topMargin: 0
        width: textField.width
        height: textField.height
        verticalAlignment: TextInput.AlignVCenter
        focus: true
        clip: true
        color: "#39454D"
        passwordCharacter: "\u2022"
        font.family: robotoRegular.name
        font.pixelSize: 21
        selectionColor: Qt.rgba(1, 1, 1, 0.5)
        selectedTextColor: Qt.rgba(0, 0, 0, 0.8)

        Component.onCompleted: {
            if (textInput.hasOwnProperty("passwordMaskDelay"))
                textInput.passwordMaskDelay = Qt.binding(function() { return textField.passwordMaskDelay })
        }

        onActiveFocusChanged: {
            if (!activeFocus)
                deselect()
        }

        Text {
            id: previewText
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.topMargin: textField.previewCentred ? (textInput.height - height) / 2 : 5
            text: textField.previewText
            color: "#2EA2EC"
            font.family: robotoRegular.name
            font.pixelSize: textField.previewPixelSize
            // A placeholder longer than the field (a long translation) shrinks to fit it.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Math.min(14, textField.previewPixelSize)
            visible: textField.previewTextActive
        }

        Image {
            id: warningImage
            anchors.right: parent.right
            anchors.rightMargin: 20
            anchors.verticalCenter: previewText.verticalCenter
            source: "../assets/Images/Icon_Field_Input_Error.png"
            visible: false
        }

        MouseArea {
            id: mouseArea
            anchors.fill: parent
            onClicked: textField.tap()
        }
    }

    // The tap protocol: pending pre-edit text is first shown on the keyboard, then committed.
    function tap() {
        if (textInput.inputMethodComposing) {
            if (!Qt.inputMethod.visible) {
                Qt.inputMethod.show()
                return
            }
            Qt.inputMethod.commit()
        }
        textInput.forceActiveFocus()
        if (replaceOnTap) {
            replaceOnTap = false
            textInput.selectAll()
        }
        Qt.inputMethod.show()
    }

    // A refused text: selected now and on the next tap.
    function markRefused() {
        replaceOnTap = true
        textInput.selectAll()
    }
}
