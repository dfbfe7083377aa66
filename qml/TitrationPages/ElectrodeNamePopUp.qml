import QtQuick 2.9
import "../Background"
import "../Buttons"
import "../CustomComponent"

// The electrode's name, typed in: 1 to 14 characters of the name pattern. On the measure stack
// the name goes to the measurement's working copy, elsewhere to the method's electrode; the page
// then pops itself and reloads the page it came from.
MainContentBackground {
    id: page
    objectName: "Electrode Name"
    visible: false
    color: colors.lightWhiteSmokeColor
    header3Text: qsTr("Electrode Name") + ls.translatedText

    readonly property int maxTyped: 20
    readonly property int maxName: 14
    // Why the last name was refused (in English), shown in the language of the moment.
    property string refusal: ""

    property string textInputLastValue: nameField.text
    property alias electrodename: nameField.text
    property alias errorMessageVisibility: errorLabel
    property alias warningImageVisibility: warningIcon
    property alias textRectangleBorder: fieldFrame
    property alias textInput1: nameField
    property alias errorMessage: errorLabel
    property alias warningImage: warningIcon
    property alias textRectangle: fieldFrame
    property alias saveButton: saveButton

    function onMeasureStack() {
        return currentStack == measureStack
    }

    function accepted(name) {
        return name.length >= 1 && name.length <= maxName && format.test(name)
    }

    // Keeps at most 20 characters, the cursor at the end.
    function capLength() {
        if (nameField.text.length > maxTyped) {
            nameField.text = nameField.text.substring(0, maxTyped)
            nameField.cursorPosition = maxTyped
        }
    }

    function focusGained() {
        currentEdit = nameField
        fieldFrame.border.color = colors.summerSkyColor
        warningIcon.visible = false
        errorLabel.visible = false
        nameField.text = ""
    }

    function focusLost() {
        fieldFrame.border.color = colors.zirconColor
        if (nameField.text === "")
            nameField.text = textInputLastValue
        else
            textInputLastValue = nameField.text
    }

    function save() {
        var name = nameField.text
        var measuring = onMeasureStack()
        var tooLong = QT_TR_NOOP("Invalid name. Please enter up to 14 alphanumeric characters.")
        if (name.length > maxName)
            refusal = tooLong
        if (accepted(name)) {
            if (measuring) {
                measurementTemp.sensorName = name
                currentStack.pop()
                directMeasure.loadModelData()
            } else {
                electrode.electrodeName = name
                currentStack.pop()
                if (processIndex === 2)
                    currentDynamicContent.loadModel()
                else
                    titration04.loadModelData()
            }
            electrodeChanged()
            return
        }
        warningIcon.visible = true
        fieldFrame.border.color = colors.orangepeelColor
        if (!format.test(name))
            refusal = QT_TR_NOOP("Special characters are not allowed")
        if (name.length > maxName && measuring)
            refusal = tooLong
        if (name.length === 0 && measuring) {
            directMeasure.loadModelData()
            warningIcon.visible = false
            refusal = ""
            fieldFrame.border.color = colors.zirconColor
        }
        errorLabel.visible = true
    }

    FitText {
        id: label
        x: 30
        y: 150
        width: 131
        height: 64
        fullPixelSize: 21
        color: colors.arsenicColor
        verticalAlignment: Text.AlignVCenter
        text: qsTr("Electrode Name") + ls.translatedText
    }

    Rectangle {
        id: fieldFrame
        x: 180
        y: 150
        width: 335
        height: 64
        radius: 14
        color: colors.zirconColor
        border.width: 2
        border.color: colors.zirconColor

        TextInput {
            id: nameField
            objectName: "electrodeNameInput"
            x: 16
            y: 2
            width: 264
            height: 60
            font.pixelSize: 21
            color: colors.summerSkyColor
            verticalAlignment: TextInput.AlignVCenter
            clip: true
            inputMethodHints: Qt.ImhNoPredictiveText
            text: typeof electrode !== "undefined" ? electrode.electrodeName : ""
            onTextChanged: page.capLength()
            onDisplayTextChanged: page.capLength()
            onActiveFocusChanged: {
                if (activeFocus)
                    page.focusGained()
                else
                    page.focusLost()
            }
        }

        Image {
            id: warningIcon
            anchors.right: parent.right
            anchors.rightMargin: 14
            anchors.verticalCenter: parent.verticalCenter
            width: 32
            height: 29
            source: paths.fieldInputError
            visible: false
        }
    }

    Text {
        id: errorLabel
        objectName: "electrodeNameError"
        x: 180
        y: 222
        width: 331
        height: 48
        font.pixelSize: 17
        color: colors.orangepeelColor
        wrapMode: Text.WordWrap
        visible: false
        text: qsTr(page.refusal) + ls.translatedText
    }

    PopupButton {
        id: saveButton
        objectName: "electrodeNameSave"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        width: 200
        height: 60
        text: qsTr("Save") + ls.translatedText
        onClicked: page.save()
    }
}
