import QtQuick 2.9
import "../Background"
import "../Buttons"
import "../TimeDateLang"

// The user-interface language: Save stores it, switches the page texts and the keyboard layout
// at once and rebuilds the display list's rows in the new language.
MainContentBackground {
    id: languagePageFrame
    objectName: "Language"
    color: colors.lightWhiteSmokeColor
    header3Text: qsTr("Language") + ls.translatedText

    property alias popupButton1: popupButton1
    property alias langPage: langPage

    function setCurrentLanguage(language) {
        langPage.setCurrentLanguage(language)
    }

    LanguagePage {
        id: langPage
        anchors.horizontalCenter: parent.horizontalCenter
        y: 130
    }

    PopupButton {
        id: popupButton1
        objectName: "saveButton"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        text: qsTr("Save") + ls.translatedText
        onClicked: {
            setup.language = langPage.chosenLanguage()
            ls.updateLanguage(setup.language)
            changeKeyboardLanguage()
            setup.setSetupValues()
            display01.reIntializeUI()
            display01.loadModelData()
            settingsStack.pop()
        }
    }
}
