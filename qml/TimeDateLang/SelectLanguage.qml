import QtQuick 2.9
import QtQuick.Controls 2.0

// Template language picker: one wheel of the ten language names, each in its own language.
// It starts on the stored `settings.lang` and writes every choice to setup.language; it neither
// switches the interface language nor stores the settings.
Rectangle {
    id: setpage
    objectName: "selectLanguage"
    anchors.fill: parent
    color: "#F6F7F7"

    property int paddingTop: -20
    property int paddingBottom: -20
    property alias langTumbler: langTumbler
    property alias languageModel: languageModel
    property alias downArrow1: downArrow1
    property alias downArrow4: downArrow4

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

    function storedRow(name) {
        for (var i = 0; i < languageModel.count; ++i) {
            if (languageModel.get(i).language === name)
                return i
        }
        return 0
    }

    Component.onCompleted: {
        console.log("SL :: languageModel.onComplete :: switch settings.lang " + settings.lang)
        langTumbler.currentIndex = storedRow(settings.lang)
    }

    function choose(row) {
        console.log("SL :: langTumbler :: Current Index : " + row)
        setup.language = languageModel.get(row).language
        console.log("SL :: langTumbler :: Current language : " + setup.language)
    }

    Column {
        id: rowerrrrrrr
        spacing: 5

        StepButton {
            id: downArrow1
            up: true
            anchors.horizontalCenter: langTumbler.horizontalCenter
            onClicked: {
                console.log("downArrow1 OnClick")
                langTumbler.stepUp()
            }
        }

        WheelColumn {
            id: langTumbler
            role: "language"
            width: 270
            fadeWidth: 260
            model: languageModel
            onCurrentIndexChanged: setpage.choose(currentIndex)
        }

        StepButton {
            id: downArrow4
            up: false
            anchors.horizontalCenter: langTumbler.horizontalCenter
            onClicked: {
                console.log("downArrow4 OnClick")
                langTumbler.stepDown()
            }
        }
    }
}
