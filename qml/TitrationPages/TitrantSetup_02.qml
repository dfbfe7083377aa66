import QtQuick 2.9

// The titrant's identifier: up to 14 characters of the identifier set, trimmed. An empty entry
// leaves the stored identifier and returns.
TitrantTextEntry {
    id: page
    objectName: "Titrant ID"
    visible: false
    header3Text: qsTr("Titrant ID") + ls.translatedText
    caption: qsTr("Titrant ID") + ls.translatedText
    errorHeight: 52
    finishOnEnter: false
    property alias titrantIdValue: page.setText
    property alias errorMessageVisibility: page.errorMessage
    property alias warningImageVisibility: page.warningImage
    property alias textRectangleBorder: page.textRectangle

    setText: typeof titrant === "undefined" || titrant.titrantID === undefined ? "" : titrant.titrantID

    // The setup page that shows the identifier rebuilds its rows.
    function reloadSetup() {
        if (processIndex === 1)
            currentDynamicContent.loadModel()
        else if (electrode.electrodeType === "ISE-MKA")
            titrantSetupMka.loadModelData()
        else
            titration05.loadModelData()
    }

    function save() {
        textInput1.text = textInput1.text.replace(/^\s+|\s+$/g, "")
        var text = textInput1.text
        // The identifier set follows the language in use at the moment of the save.
        var allowed = regexExpNum().test(text)
        if (text.length > 0 && text.length < 15 && allowed) {
            currentStack.pop()
            titrant.titrantID = text
            reloadSetup()
            titrantChanged()
            return
        }
        if (text.length === 0) {
            // Nothing typed: the edit is abandoned and the stored identifier stays.
            currentStack.pop()
            reloadSetup()
            clearRefusal()
            return
        }
        var message = ""
        if (!allowed)
            message = QT_TR_NOOP("Special characters are not allowed")
        if (text.length > 14)
            message = QT_TR_NOOP("Invalid name. Please enter up to 14 alphanumeric characters")
        refuse({ context: "TitrantSetup_02", source: message })
    }
}
