import QtQuick 2.9
import "../Background"
import "../Buttons"
import "../TimeDateLang"

// Set-up step 1: the user-interface language. "Next" switches and stores it at once.
SetupBackground {
    id: setupBackground1
    objectName: "Setup02"
    visible: false
    stepText: qsTr("Setup | Step 1 of 13") + ls.translatedText
    title: qsTr("Select Language") + ls.translatedText

    property alias languagePage: languagePage
    property alias popupButton1: popupButton1

    LanguagePage {
        id: languagePage
        anchors.horizontalCenter: parent.horizontalCenter
        y: 110
    }

    PopupButton {
        id: popupButton1
        objectName: "nextButton"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        width: 220
        height: 60
        text: qsTr("Next") + ls.translatedText
        onClicked: {
            setup.language = languagePage.chosenLanguage()
            ls.updateLanguage(setup.language)
            changeKeyboardLanguage()
            setup.setSetupValues()
            display01.reIntializeUI()
            display01.loadModelData()
            setupStack.push(setup03)
            console.log("Lang selected : " + setup.language)
        }
    }
}
