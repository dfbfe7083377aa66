import QtQuick 2.4
import QtQuick.Controls 2.0
import "../Background"
import "../Buttons"

// Earlier titration pre-check: one instruction, a start and a "Run a Blank" button without
// actions.
MainContentBackground {
    id: mainContentBackground1
    objectName: "Titration Pre-Check"
    color: "#f6f7f7"
    header3Text: qsTr("pH Titration | Pre-Check") + ls.translatedText

    property alias interiorSettingsBlueButton1: interiorSettingsBlueButton1
    property alias popupAlternateButton1: popupAlternateButton1

    Label {
        id: stepLabel
        x: 30
        y: 166
        width: 490
        height: 148
        text: qsTr("Make sure the electrode is in your\n sample solution before pressing\n the start titration button below.") + ls.translatedText
        fontSizeMode: Text.FixedSize
        font.family: robotoRegular.name
        font.pixelSize: 31
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        color: "#344550"
    }

    InteriorSettingsBlueButton {
        id: interiorSettingsBlueButton1
        x: 276
        width: 200
        height: 60
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        text: qsTr("Start Titration 16") + ls.translatedText
    }

    PopupAlternateButton {
        id: popupAlternateButton1
        width: 200
        height: 60
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        anchors.right: interiorSettingsBlueButton1.left
        anchors.rightMargin: 12
        text: qsTr("Run a Blank") + ls.translatedText
    }
}
