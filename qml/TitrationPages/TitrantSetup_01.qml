import QtQuick 2.9

// The user's own titrant name, entered when "User Defined" is the titrant's name; opened over
// the option list, it returns to the setup page that opened that list.
TitrantTextEntry {
    id: page
    objectName: "User Defined Titrant Name"
    visible: false
    header3Text: qsTr("User Defined Titrant Name") + ls.translatedText
    caption: qsTr("Titrant Name") + ls.translatedText
    errorHeight: 47
    property alias titrantNameUserDefined: page.setText

    setText: typeof titrant === "undefined" || titrant.titrantName_userDefined === undefined ? "" : titrant.titrantName_userDefined

    function save() {
        var text = textInput1.text
        if (text.length > 0 && text.length < 15 && format.test(text)) {
            titrant.titrantName = "User Defined"
            titrant.titrantName_userDefined = text
            var origin = multipleOptionsPage.originPage
            if (origin === "phTitrant") {
                titration05.loadModelData()
                currentStack.pop(titration05)
            } else if (origin === "phTitrantDynamic" || origin === "mkaTitrantDynamic") {
                currentDynamicContent.loadModel()
                currentDynamicContent.popToSetup()
            } else if (origin === "mkaTitrant") {
                var i = titrantSetupMka.indexOfElement("Titrant Name")
                titrantSetupMka.titrantSetupModel.setProperty(i, "selector", text)
                titrantSetupMka.titrantSetupModel.setProperty(i, "isCustom", true)
                titrantSetupMka.loadModelData()
                currentStack.pop(titrantSetupMka)
            }
            return
        }
        var message = ""
        if (!format.test(text))
            message = QT_TR_NOOP("Special characters are not allowed")
        if (text.length > 14)
            message = QT_TR_NOOP("Invalid name. Please enter up to 14 alphanumeric characters.")
        if (text.length < 1)
            message = QT_TR_NOOP("Titrant Name is mandatory")
        refuse({ context: "TitrantSetup_01", source: message })
    }
}
