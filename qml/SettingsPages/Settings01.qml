import QtQuick 2.9
import "../Background"
import "../Buttons"

// Root of the settings section: one entry per branch. The two list pages are filled before
// they are shown.
MainContentBackground {
    id: settingsPage
    objectName: "Settings"
    color: colors.azureColor
    header3Text: qsTr("Settings") + ls.translatedText

    property alias diagnosticsButton: diagnosticsButton
    property alias displayButton: displayButton
    property alias filesInfoButton: filesInfoButton
    property alias notificationsButton: notificationsButton

    function open(page) {
        settingsStack.push(page)
        sideBar.backButton.iconSource = "../assets/Icons_LeftNav/LeftNav_Back_Active.png"
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 122
        spacing: 8

        SettingsMenuButton {
            id: diagnosticsButton
            objectName: "diagnosticsEntry"
            text: qsTr("Diagnostics") + ls.translatedText
            imagePath: "../assets/Icons_Buttons/Button_Icon_Diagnostics.png"
            onClicked: settingsPage.open(diagnosticsSettings)
        }
        SettingsMenuButton {
            id: displayButton
            objectName: "displayEntry"
            text: qsTr("Display") + ls.translatedText
            imagePath: "../assets/Icons_Buttons/Button_Icon_Display.png"
            onClicked: {
                display01.loadModelData()
                settingsPage.open(display01)
            }
        }
        SettingsMenuButton {
            id: filesInfoButton
            objectName: "filesInfoEntry"
            text: qsTr("Files and Info") + ls.translatedText
            imagePath: "../assets/Icons_Buttons/Button_Icon_FilesandInfo.png"
            onClicked: settingsPage.open(settingsFilesandInfo)
        }
        SettingsMenuButton {
            id: notificationsButton
            objectName: "notificationsEntry"
            text: qsTr("Notifications") + ls.translatedText
            imagePath: "../assets/Icons_Buttons/Button_Icon_Notifications.png"
            onClicked: {
                settingsNotifications.loadModelData()
                settingsPage.open(settingsNotifications)
            }
        }
    }
}
