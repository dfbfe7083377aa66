import QtQuick 2.9
import "../Background"
import "../Buttons"
import "../CustomComponent"

// Names the titration just set up from the home screen and stores it as a method, with an
// optional password. The fields start empty with the hint beside the text: whatever is typed is
// the entry, and an empty password field means no password.
PopupBackground {
    id: saveMethodPopup
    objectName: "Save Method"
    visible: false
    title: qsTr("Save Method") + ls.translatedText
    y: 18

    property alias popupButton1: popupButton1
    property alias textEdit1: textEdit1
    property alias textEdit2: textEdit2
    property alias methodNameRectangle: methodNameRectangle
    property alias warningImage: warningImage
    property alias warningImage2: warningImage2
    property alias errorMessage: errorMessage

    readonly property int nameLimit: 20
    readonly property int passwordLimit: 17

    function errorToggle() {
        warningImage.visible = false
        warningImage2.visible = false
        errorMessage.visible = false
        methodNameRectangle.border.color = colors.zirconColor
        passwordRectangle.border.color = colors.zirconColor
    }

    function messageAt(frame, icon, message) {
        errorMessage.text = message
        icon.visible = true
        frame.border.color = colors.orangepeelColor
        errorMessage.visible = true
    }

    function clearFields() {
        textEdit1.focus = false
        textEdit2.focus = false
        textEdit1.text = ""
        textEdit2.text = ""
    }

    function save() {
        errorToggle()
        var name = textEdit1.text.replace(/^\s+|\s+$/g, "")
        textEdit1.text = name
        var password = textEdit2.text
        if (name === "") {
            messageAt(methodNameRectangle, warningImage, qsTr("Method Name can't be empty") + ls.translatedText)
            return
        }
        if (!formatNum.test(name)) {
            messageAt(methodNameRectangle, warningImage, qsTr("Special characters are not allowed") + ls.translatedText)
            return
        }
        if (name.length > 14) {
            textEdit1.markRefused()
            messageAt(methodNameRectangle, warningImage,
                      qsTr("Invalid name. Please enter up to 14 alphanumeric characters.") + ls.translatedText)
            return
        }
        if (password !== "" && !formatNum.test(password)) {
            messageAt(passwordRectangle, warningImage2, qsTr("Special characters are not allowed") + ls.translatedText)
            return
        }
        if (password.length > 14) {
            messageAt(passwordRectangle, warningImage2,
                      qsTr("Invalid Password. Please enter up to 14 alphanumeric characters.") + ls.translatedText)
            return
        }
        store(name, password)
    }

    function store(name, password) {
        method.saveMethodValues(name, password)
        if (method.success !== 1) {
            messageAt(methodNameRectangle, warningImage, qsTr("Method Name is already taken") + ls.translatedText)
            return
        }
        dm.reInitializeMethodModel(method.id)
        electrode.methodId = method.id
        titrant.methodId = method.id
        titration.methodId = method.id
        setup.currentMethodId = method.id
        setup.setSetupValues()
        electrode.setElectrodeSetupValues()
        titrant.setTitrantSetupValues(electrode.electrodeType, true)
        titration.setTitrationSetupValues(electrode.electrodeType)
        dynamicLoader.loadSuccessPopUp(qsTr("Method Saved"), qsTr("Your method has\nbeen saved as"), method.methodName)
        clearFields()
    }

    // Line feeds dropped at once; at most `limit` characters.
    function cleanText(field, limit) {
        var t = field.text
        var lf = t.indexOf("\n")
        if (lf >= 0) {
            var cursor = field.editor.cursorPosition
            field.text = t.substring(0, lf) + t.substring(lf + 1)
            field.editor.cursorPosition = Math.max(0, Math.min(cursor - 1, field.text.length))
            return
        }
        if (t.length > limit) {
            field.text = t.substring(0, limit)
            field.editor.cursorPosition = limit
        }
    }

    Image {
        x: 90 + 460 - 48
        y: 73 + 12
        width: 36
        height: 36
        source: paths.iconCloseWindow
    }
    MouseArea {
        objectName: "saveMethodClose"
        x: 90 + 460 - 60
        y: 73
        width: 60
        height: 60
        onClicked: {
            hidePopup()
            if (Qt.inputMethod.visible)
                Qt.inputMethod.hide()
            textEdit2.focus = false
            textEdit2.text = ""
        }
    }

    Text {
        id: text1
        x: 90 + 24
        y: 73 + 70
        text: qsTr("Method Name") + ls.translatedText
        font.family: robotoRegular.name
        font.pixelSize: 19
        color: colors.arsenicColor
    }
    Rectangle {
        id: methodNameRectangle
        x: 90 + 24
        y: text1.y + 26
        width: 412
        height: 46
        radius: 5
        color: "#ECEEEE"
        border.width: 2
        border.color: colors.zirconColor
        TextField {
            id: textEdit1
            objectName: "saveMethodName"
            x: 3
            y: 3
            width: parent.width - 50
            height: parent.height - 6
            color: colors.summerSkyColor
            previewText: tapToTextString
            inputMethodHints: Qt.ImhNoPredictiveText
            onTextChanged: saveMethodPopup.cleanText(textEdit1, saveMethodPopup.nameLimit)
            onEnterKeyClicked: textEdit2.forceActiveFocus()
            onActiveFocusChanged: {
                if (activeFocus) {
                    currentEdit = textEdit1
                    methodNameRectangle.border.color = colors.summerSkyColor
                    warningImage.visible = false
                    errorMessage.visible = false
                    saveMethodPopup.y = -42
                } else {
                    methodNameRectangle.border.color = colors.zirconColor
                    if (!textEdit2.activeFocus)
                        saveMethodPopup.y = 18
                }
            }
        }
        Image {
            id: warningImage
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            source: paths.fieldInputError
            visible: false
        }
    }

    Text {
        id: text2
        x: 90 + 24
        y: methodNameRectangle.y + 54
        text: qsTr("Password (Optional)") + ls.translatedText
        font.family: robotoRegular.name
        font.pixelSize: 19
        color: colors.arsenicColor
    }
    Rectangle {
        id: passwordRectangle
        x: 90 + 24
        y: text2.y + 26
        width: 412
        height: 46
        radius: 5
        color: "#ECEEEE"
        border.width: 2
        border.color: colors.zirconColor
        TextField {
            id: textEdit2
            objectName: "saveMethodPassword"
            x: 3
            y: 3
            width: parent.width - 50
            height: parent.height - 6
            color: colors.summerSkyColor
            previewText: tapToTextString
            echoMode: TextInput.Password
            inputMethodHints: Qt.ImhHiddenText
            onTextChanged: saveMethodPopup.cleanText(textEdit2, saveMethodPopup.passwordLimit)
            onActiveFocusChanged: {
                if (activeFocus) {
                    currentEdit = textEdit2
                    currentEditWindow = saveMethodPopup
                    saveMethodPopup.y = -42
                    passwordRectangle.border.color = colors.summerSkyColor
                    methodNameRectangle.border.color = colors.zirconColor
                    warningImage2.visible = false
                    errorMessage.visible = false
                } else {
                    passwordRectangle.border.color = colors.zirconColor
                    if (!textEdit1.activeFocus)
                        saveMethodPopup.y = 18
                }
            }
        }
        Image {
            id: warningImage2
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            source: paths.fieldInputError
            visible: false
        }
    }

    Text {
        id: errorMessage
        objectName: "saveMethodMessage"
        x: 90 + 24
        y: passwordRectangle.y + 50
        width: 412
        visible: false
        wrapMode: Text.WordWrap
        font.family: robotoRegular.name
        font.pixelSize: 16
        color: colors.orangepeelColor
    }

    PopupAlternateButton {
        id: popupAlternateButton1
        objectName: "saveMethodCancel"
        x: 90 + 16
        y: 73 + 334 - 60
        text: qsTr("Cancel") + ls.translatedText
        onClicked: {
            hidePopup()
            saveMethodPopup.clearFields()
        }
    }
    PopupButton {
        id: popupButton1
        objectName: "saveMethodSave"
        x: 90 + 460 - 16 - width
        y: 73 + 334 - 60
        text: qsTr("Save") + ls.translatedText
        onClicked: saveMethodPopup.save()
    }
}
