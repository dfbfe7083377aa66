import QtQuick 2.9
import "../Background"
import "../Buttons"

// The factory reset's completion page with Restart.
MainContentBackground {
    id: completionPage
    objectName: "Factory Reset"
    color: colors.azureColor
    header3Text: qsTr("Factory Reset") + ls.translatedText

    property bool isChecked: false
    property alias completeButton: completeButton

    Column {
        anchors.centerIn: parent
        spacing: 20
        Text {
            id: firstText
            width: 460
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.family: robotoRegular.name
            font.pixelSize: 23
            color: colors.arsenicColor
            text: qsTr("Factory reset complete!") + ls.translatedText
        }
        Text {
            id: secondText
            width: 460
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.family: robotoRegular.name
            font.pixelSize: 23
            color: colors.arsenicColor
            text: qsTr("All settings and data have been erased.") + ls.translatedText
        }
    }

    PopupButton {
        id: completeButton
        objectName: "restartButton"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        text: qsTr("Restart") + ls.translatedText
        onClicked: {
            if (completionPage.isChecked === true) {
                console.log("Backup methods")
                if (!rm.backupMethods()) {
                    console.log("Factory reset: the methods could not be kept; nothing erased")
                    return
                }
            }
            rm.wipeDatabase()
            console.log("Restarting application")
            rm.restartApp()
        }
    }
}
