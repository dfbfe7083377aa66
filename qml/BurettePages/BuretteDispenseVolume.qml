import QtQuick 2.9
import QtQuick.Controls 2.2
import "../Background"
import "../Buttons"
import "../CustomComponent"
import "../TimeDateLang"

// How the burette page's dispense button doses: continuously while held, or a preset volume in
// millilitres typed on the page's keypad (at most the burette size, two decimals). The choice
// goes back to the burette page's dispense-volume text; nothing is stored.
MainContentBackground {
    id: page
    objectName: "Dispense Volume"
    visible: false
    color: colors.azureColor
    header3Text: qsTr("Dispense Volume") + ls.translatedText

    property bool isContinuous: true
    // Why the last entry was refused (in English), shown in the language of the moment.
    property string refusal: ""
    property string labelText: presetLabel.text
    property alias continousRadioButton: continousRadioButton
    property alias presetValueRadioButton: presetValueRadioButton
    property alias keypadFrame: keypadFrame
    property alias presetLabel: presetLabel
    property alias errorMessage: errorMessage
    property alias saveButton: saveButton
    property alias functionKeypadButton: keys.saveKey
    property alias deleteButton: keys.deleteKey
    property alias displayBox: displayBox
    property alias colorChangeTimer: colorChangeTimer

    function loadUI() {
        if (isContinuous) {
            keypadFrame.state = ""
            presetValueRadioButton.checked = false
            continousRadioButton.checked = true
            saveButton.scale = 1
            presetLabel.text = ""
        } else {
            keypadFrame.state = "keypadPresented"
            continousRadioButton.checked = false
            presetValueRadioButton.checked = true
            saveButton.scale = 0
            presetLabel.text = burette01.dispenseVolumeText
        }
    }

    function closePage() {
        sideBar.backButton.iconSource = "../assets/Icons_LeftNav/LeftNav_Back_Inactive.png"
        buretteStack.pop()
    }

    function appendCharacter(character) {
        presetLabel.text = presetLabel.text + character
    }

    function deleteCharacter() {
        errorMessage.visible = false
        presetLabel.text = presetLabel.text.substring(0, presetLabel.text.length - 1)
    }

    function showError(message) {
        refusal = message
        errorMessage.visible = true
    }

    // The keypad's "Save": the entry as a preset volume, or why it is refused.
    function savePreset() {
        if (!/^\d{0,20}(\.\d{1,2})?$/.test(labelText)) {
            showError(QT_TR_NOOP("Please enter a value with maximum \n2 decimals."))
            return
        }
        var value = parseFloat(labelText)
        if (value > setup.buretteSize) {
            showError(QT_TR_NOOP("Preset value must be less than \nmaximum burette volume"))
            return
        }
        if (labelText === "") {
            displayBox.border.color = colors.redColor
            colorChangeTimer.start()
            return
        }
        isContinuous = false
        burette01.dispenseVolumeText = value.toFixed(2)
        closePage()
    }

    Column {
        x: 30
        y: 150
        spacing: 24

        PickerRadioButton {
            id: continousRadioButton
            width: 200
            height: 40
            leftPadding: 34
            autoExclusive: false
            checked: true
            enabled: !checked
            text: qsTr("Continuous") + ls.translatedText
            onCheckedChanged: {
                if (!checked)
                    return
                keypadFrame.state = ""
                presetValueRadioButton.checked = false
                errorMessage.visible = false
                saveButton.scale = 1
            }
        }

        PickerRadioButton {
            id: presetValueRadioButton
            width: 200
            height: 40
            leftPadding: 34
            autoExclusive: false
            checked: false
            enabled: !checked
            text: qsTr("Preset Value") + ls.translatedText
            onCheckedChanged: {
                if (!checked)
                    return
                keypadFrame.state = "keypadPresented"
                continousRadioButton.checked = false
                saveButton.scale = 0
            }
        }
    }

    Rectangle {
        id: keypadFrame
        x: 250
        y: 110
        width: 236
        height: 236
        radius: 10
        color: colors.zirconColor
        scale: 0

        states: [
            State {
                name: "keypadPresented"
                PropertyChanges { target: keypadFrame; scale: 1 }
            }
        ]

        Rectangle {
            id: displayBox
            x: 12
            y: 12
            width: 212
            height: 44
            radius: 6
            color: colors.whiteColor
            border.width: 2
            border.color: colors.whiteColor

            Text {
                id: presetLabel
                anchors.right: unitLabel.left
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                horizontalAlignment: Text.AlignRight
                font.family: robotoRegular.name
                font.pixelSize: 21
                color: colors.arsenicColor
                text: ""
            }

            Text {
                id: unitLabel
                anchors.right: parent.right
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                font.family: robotoRegular.name
                font.pixelSize: 21
                color: colors.summerSkyColor
                text: qsTr("mL") + ls.translatedText
            }
        }

        NumericKeypad {
            id: keys
            x: 12
            y: 66
            spacing: 4
            deleteIconWidth: 32
            deleteIconHeight: 24
            saveText: qsTr("Save") + ls.translatedText
            onKeyTyped: page.appendCharacter(character)
            onDeleteTapped: page.deleteCharacter()
            onSaveTapped: page.savePreset()
        }
    }

    Text {
        id: errorMessage
        x: 250
        y: 352
        width: 280
        wrapMode: Text.WordWrap
        font.family: robotoRegular.name
        font.pixelSize: 16
        color: colors.orangepeelColor
        visible: false
        text: qsTr(page.refusal) + ls.translatedText
    }

    Timer {
        id: colorChangeTimer
        interval: 240
        repeat: false
        running: false
        onTriggered: displayBox.border.color = colors.whiteColor
    }

    PopupButton {
        id: saveButton
        objectName: "saveButton"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        width: 220
        height: 60
        text: qsTr("Save") + ls.translatedText
        onClicked: {
            burette01.dispenseVolumeText = "Continuous"
            page.isContinuous = true
            page.closePage()
        }
    }
}
