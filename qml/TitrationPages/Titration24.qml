import QtQuick 2.9
import "../Background"
import "../Buttons"
import "../CustomComponent"

// Name and password of a method: a new method set up in the library (create), a stored one
// renamed (rename) or stored a second time under a new name (copy, with its newest
// standardisation). The fields start empty with the hint shown beside the text, so whatever the
// user types counts as typed; untouched password fields mean "no password" on create and copy and
// "keep the password" on rename, where "Remove password" takes it away.
MainContentBackground {
    id: mainContentBackground1
    objectName: "Create Method"
    visible: false
    header3Text: qsTr("Edit Name | ") + (typeof method !== "undefined" ? method.methodName : "") + ls.translatedText

    property alias textEdit1: textEdit1
    property alias textEdit2: textEdit2
    property alias textEdit3: textEdit3
    property alias errorMsg: errorMessage.visible
    property alias errorMessageVisibility: errorMessage.visible
    property alias errorText: errorMessage.text
    property alias popupButton1: popupButton1
    property alias removePasswordButton: removePasswordButton

    // Set by the caller: a new method (prepareForSave) or a stored one (prepareForEdit).
    property bool creating: false
    // Rename only: the user chose to take the password away.
    property bool removePassword: false
    readonly property int maxLength: 20

    // Readies the page for naming a method set up on a setup menu: fields empty and unfocused,
    // password echo kept on, the hint shown as placeholder text, no error text.
    function prepareForSave(title) {
        console.log("Titration24.prepareForSave", title)
        creating = true
        resetFields(title, "")
    }

    // Readies the page for renaming or copying the current method (the edit menu's flag tells
    // which): the name field holds the method's name, the password fields are untouched.
    function prepareForEdit(title, name) {
        creating = false
        resetFields(title, name)
    }

    function resetFields(title, name) {
        header3Text = title
        textEdit1.focus = false
        textEdit2.focus = false
        textEdit3.focus = false
        textEdit1.text = name
        textEdit2.text = ""
        textEdit3.text = ""
        textEdit2.echoMode = TextInput.Password
        textEdit3.echoMode = TextInput.Password
        removePassword = false
        errorMessage.visible = false
        y = 0
    }

    function showMessage(message) {
        errorMessage.text = message
        errorMessage.visible = true
    }

    // The method picked in the library (its entry of dm.methods), or null.
    function pickedMethod() {
        var list = dm.methods
        var i = titration21.methodListView.currentIndex
        if (list && i >= 0 && i < list.length && list[i])
            return list[i]
        return null
    }

    function pickedMethodId() {
        var m = pickedMethod()
        return m ? m.id : method.id
    }

    function pickedIsProtected() {
        var m = pickedMethod()
        if (m)
            return m.isPasswordProtected
        return typeof method !== "undefined" && method.isPasswordProtected === true
    }

    function anyFieldFocused() {
        return textEdit1.activeFocus || textEdit2.activeFocus || textEdit3.activeFocus
    }

    function save() {
        var name = textEdit1.text.replace(/^\s+|\s+$/g, "")
        textEdit1.text = name
        if (name === "") {
            showMessage(qsTr("Method name cannot be empty"))
            return
        }
        if (!formatNum.test(name)) {
            showMessage(qsTr("Special characters are not allowed"))
            return
        }
        if (name.length > 14) {
            showMessage(qsTr("Invalid name. Please enter up to 14 alphanumeric  characters."))
            textEdit1.markRefused()
            return
        }
        var password = textEdit2.text
        var typed = password !== "" || textEdit3.text !== ""
        if (typed) {
            if (password !== textEdit3.text) {
                showMessage(qsTr("Password & confirm password should be same"))
                return
            }
            if (password.length > 14) {
                showMessage(qsTr("Invalid Password. Please enter up to 14 alphanumeric characters."))
                return
            }
            if (!formatNum.test(password)) {
                showMessage(qsTr("Special characters are not allowed"))
                return
            }
        }
        if (creating)
            storeNew(name, typed ? password : "")
        else if (titration22.flag === 1)
            storeCopy(name, typed ? password : "")
        else
            rename(name, typed ? password : null)
    }

    function storeNew(name, password) {
        method.saveMethodValues(name, password)
        if (method.success !== 1) {
            showMessage(qsTr("Name is already taken"))
            return
        }
        setup.currentMethodId = method.id
        setup.setSetupValues()
        setElectrodeType()
        titration21.populateModel()
        creating = false
        // Down to the first set-up page above the library; the success popup's follow-up pops
        // that one, so the library shows however many set-up pages the flow had.
        if (methodStack.depth > 2)
            methodStack.pop(methodStack.get(1))
        dynamicLoader.loadSuccessPopUp(qsTr("Method Saved"), qsTr("Your method has\nbeen saved as - ") + name, "")
    }

    function storeCopy(name, password) {
        var sourceId = method.id
        dm.reInitializeMethodModel(sourceId)
        method.saveMethodValues(name, password)
        if (method.success !== 1) {
            showMessage(qsTr("Name is already taken"))
            return
        }
        setup.currentMethodId = method.id
        setup.setSetupValues()
        setElectrodeType()
        titration21.populateModel()
        dm.copyStandardization(sourceId, setup.currentMethodId)
        // A copy is a one-off: the next save of this page renames again unless a copy is asked.
        titration22.flag = 0
        methodStack.pop(null)
        dynamicLoader.loadSuccessPopUp(qsTr("Method Saved"), qsTr("Your method has\nbeen saved as - ") + method.methodName, "")
    }

    // password: null keeps the stored password, "" removes it, any other text replaces it.
    function rename(name, password) {
        var id = pickedMethodId()
        if (password !== null)
            method.updateMethodModel(id, name, password)
        else if (removePassword)
            method.updateMethodModel(id, name, "")
        else
            method.renameMethod(id, name)
        if (method.success !== 1) {
            showMessage(qsTr("Name is already taken"))
            return
        }
        titration21.populateModel()
        setElectrodeType()
        removePassword = false
        dynamicLoader.loadSuccessPopUp(qsTr("Method Saved"), qsTr("Your method has\nbeen saved as - ") + name, "")
        methodStack.pop()
    }

    // Field behaviour shared by the three fields: line feeds dropped, at most 20 characters,
    // the page raised while a field is edited.
    function cleanText(field) {
        var t = field.text
        var lf = t.indexOf("\n")
        if (lf >= 0) {
            var cursor = field.editor.cursorPosition
            field.text = t.substring(0, lf) + t.substring(lf + 1)
            field.editor.cursorPosition = Math.max(0, Math.min(cursor - 1, field.text.length))
            return
        }
        if (t.length > maxLength) {
            field.text = t.substring(0, maxLength)
            field.editor.cursorPosition = maxLength
        }
    }

    function fieldFocusChanged(field, frame) {
        if (field.activeFocus) {
            currentEdit = field
            mainContentBackground1.y = -100
            frame.border.color = colors.summerSkyColor
            errorMessage.visible = false
        } else {
            frame.border.color = colors.deepazureColor
            if (!anyFieldFocused())
                mainContentBackground1.y = 0
        }
    }

    Grid {
        id: grid
        x: 30
        y: 140
        columns: 2
        rowSpacing: 14
        columnSpacing: 16
        verticalItemAlignment: Grid.AlignVCenter

        Text {
            id: text1
            width: 180
            text: qsTr("Method Name") + ls.translatedText
            font.family: robotoRegular.name
            font.pixelSize: 21
            color: colors.arsenicColor
            wrapMode: Text.WordWrap
        }
        Rectangle {
            id: rectangle2
            width: 290
            height: 50
            radius: 5
            color: "#ECEEEE"
            border.width: 2
            border.color: colors.deepazureColor
            TextField {
                id: textEdit1
                objectName: "methodNameField"
                anchors.fill: parent
                anchors.margins: 3
                color: colors.summerSkyColor
                previewText: tapToTextString
                // the hint at the size of the typed text, centred in the field
                previewPixelSize: 21
                previewCentred: true
                inputMethodHints: Qt.ImhNoPredictiveText
                onTextChanged: mainContentBackground1.cleanText(textEdit1)
                onActiveFocusChanged: mainContentBackground1.fieldFocusChanged(textEdit1, rectangle2)
                onEnterKeyClicked: textEdit2.forceActiveFocus()
            }
        }

        Text {
            id: text2
            width: 180
            text: qsTr("Password (Optional)") + ls.translatedText
            font.family: robotoRegular.name
            font.pixelSize: 21
            color: colors.arsenicColor
            wrapMode: Text.WordWrap
        }
        Rectangle {
            id: rectangle3
            width: 290
            height: 50
            radius: 5
            color: "#ECEEEE"
            border.width: 2
            border.color: colors.deepazureColor
            TextField {
                id: textEdit2
                objectName: "methodPasswordField"
                anchors.fill: parent
                anchors.margins: 3
                color: colors.summerSkyColor
                previewText: tapToTextString
                // the hint at the size of the typed text, centred in the field
                previewPixelSize: 21
                previewCentred: true
                echoMode: TextInput.Password
                inputMethodHints: Qt.ImhHiddenText
                onTextChanged: {
                    mainContentBackground1.cleanText(textEdit2)
                    if (text !== "")
                        mainContentBackground1.removePassword = false
                }
                onActiveFocusChanged: mainContentBackground1.fieldFocusChanged(textEdit2, rectangle3)
                onEnterKeyClicked: textEdit3.forceActiveFocus()
            }
        }

        Text {
            id: text3
            width: 180
            text: qsTr("Confirm Password") + ls.translatedText
            font.family: robotoRegular.name
            font.pixelSize: 21
            color: colors.arsenicColor
            wrapMode: Text.WordWrap
        }
        Rectangle {
            id: rectangle4
            width: 290
            height: 50
            radius: 5
            color: "#ECEEEE"
            border.width: 2
            border.color: colors.deepazureColor
            TextField {
                id: textEdit3
                objectName: "methodConfirmField"
                anchors.fill: parent
                anchors.margins: 3
                color: colors.summerSkyColor
                previewText: tapToTextString
                // the hint at the size of the typed text, centred in the field
                previewPixelSize: 21
                previewCentred: true
                echoMode: TextInput.Password
                onTextChanged: {
                    mainContentBackground1.cleanText(textEdit3)
                    if (text !== "")
                        mainContentBackground1.removePassword = false
                }
                onActiveFocusChanged: mainContentBackground1.fieldFocusChanged(textEdit3, rectangle4)
            }
        }
    }

    Text {
        id: errorMessage
        objectName: "methodNameMessage"
        x: 30
        y: grid.y + grid.height + 8
        width: 490
        visible: false
        wrapMode: Text.WordWrap
        font.family: robotoRegular.name
        font.pixelSize: 18
        color: colors.orangepeelColor
    }

    // Rename of a protected method only: taking the password away is a choice of its own.
    PopupAlternateButton {
        id: removePasswordButton
        objectName: "removePasswordButton"
        x: 30
        y: 392
        width: 200
        visible: !mainContentBackground1.creating && titration22.flag !== 1
                 && mainContentBackground1.pickedIsProtected() === true
        backgroundColor: mainContentBackground1.removePassword ? colors.orangepeelColor : colors.suvaGreyColor
        text: qsTr("Remove password") + ls.translatedText
        onClicked: {
            mainContentBackground1.removePassword = !mainContentBackground1.removePassword
            if (mainContentBackground1.removePassword) {
                textEdit2.text = ""
                textEdit3.text = ""
            }
        }
    }

    PopupButton {
        id: popupButton1
        objectName: "methodNameSave"
        x: 240
        y: 392
        text: qsTr("Save") + ls.translatedText
        onClicked: mainContentBackground1.save()
    }
}
