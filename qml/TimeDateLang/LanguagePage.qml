import QtQuick 2.9
import QtQuick.Controls 2.0

// One-wheel picker of the display language by its native name; it applies nothing itself.
Rectangle {
    id: languageTumblerFrame
    width: 270
    height: 230
    color: colors.transparentColor

    property string selectedLanguage: "English"
    property alias languageTumbler: languageTumbler

    ListModel {
        id: languageModel
        ListElement { language: "English" }
        ListElement { language: "Français" }
        ListElement { language: "Deutsch" }
        ListElement { language: "Italiano" }
        ListElement { language: "Español" }
        ListElement { language: "中文" }
        ListElement { language: "Português" }
        ListElement { language: "日本語" }
        ListElement { language: "한국어" }
        ListElement { language: "русский" }
    }

    function indexOfElement(element) {
        for (var i = 0; i < languageModel.count; ++i) {
            if (languageModel.get(i).language === element)
                return i
        }
        return undefined
    }

    // The language in the band, the wheel stopped first (a Save may come while it still moves).
    function chosenLanguage() {
        languageTumbler.settle()
        return selectedLanguage
    }

    function setCurrentLanguage(language) {
        var index = indexOfElement(language)
        if (index !== undefined)
            languageTumbler.currentIndex = index
    }

    WheelColumn {
        id: languageTumbler
        x: 0
        y: 40
        width: 270
        fadeWidth: 260
        role: "language"
        model: languageModel
        currentIndex: 0
        onCurrentIndexChanged: {
            var row = languageModel.get(currentIndex)
            if (!row)
                return
            console.log("LanguageComponent :: Language selected = " + row.language)
            languageTumblerFrame.selectedLanguage = row.language
        }
    }

    StepButton {
        id: upButton
        up: true
        anchors.horizontalCenter: languageTumbler.horizontalCenter
        anchors.bottom: languageTumbler.top
        anchors.bottomMargin: 20
        onClicked: languageTumbler.stepUp()
    }

    StepButton {
        id: downButton
        up: false
        anchors.horizontalCenter: languageTumbler.horizontalCenter
        anchors.top: languageTumbler.bottom
        anchors.topMargin: 20
        onClicked: languageTumbler.stepDown()
    }
}
