import QtQuick 2.4
import QtQuick.Controls 2.0 as Controls2
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import "../Buttons"
import "../Background"
import "../TimeDateLang"

// Earlier burette installation date page: a date picker at today's date and "Save Date",
// which saves nothing.
MainContentBackground {
    id: mainContentBackground1
    color: "#f6f7f7"
    date: "4/15/16"
    header3Text: qsTr("Burette Installation Date") + ls.translatedText

    property alias datePage1: datePage1
    property alias popupButton1: popupButton1

    PopupButton {
        id: popupButton1
        objectName: "buretteSaveDate"
        x: 150
        width: 220
        height: 60
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        text: qsTr("Save Date") + ls.translatedText
    }

    DatePage {
        id: datePage1
        objectName: "buretteDatePage"
        x: 18
        y: 62
        width: 632
        height: 318
    }
}
