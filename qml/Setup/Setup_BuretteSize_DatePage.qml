import QtQuick 2.9
import "../Background"
import "../Buttons"
import "../TimeDateLang"

// The installation date of set-up step 13: a date picker that starts at the stored date, with
// "Save Date" (stored at once) and "Cancel".
SetupBackground {
    id: page
    objectName: "Setup_BuretteSize_DatePage"
    visible: false
    color: colors.azureColor
    stepText: qsTr("Setup | Step 12 of 13") + ls.translatedText
    title: qsTr("Installation Date") + ls.translatedText

    property alias datePage: datePage
    property alias saveDateButton: saveDateButton
    property alias cancelButton: cancelButton

    // The picked day at 00:00 local time as the settings keep it: milliseconds, in digits.
    function formatDate() {
        return "" + datePage.selectedDay().getTime()
    }

    function setCurrentDate() {
        datePage.fromBurette = true
        datePage.setCurrentDate()
    }

    DatePage {
        id: datePage
        anchors.horizontalCenter: parent.horizontalCenter
        y: 110
        width: 390
        height: 240
    }

    PopupAlternateButton {
        id: cancelButton
        objectName: "cancelButton"
        x: 92
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        width: 220
        height: 60
        text: qsTr("Cancel") + ls.translatedText
        onClicked: {
            datePage.fromBurette = false
            setupStack.pop()
            sideBar.backButton.iconSource = "../assets/Icons_LeftNav/LeftNav_Back_Inactive.png"
        }
    }

    PopupButton {
        id: saveDateButton
        objectName: "saveDateButton"
        anchors.left: cancelButton.right
        anchors.leftMargin: 16
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        width: 220
        height: 60
        text: qsTr("Save Date") + ls.translatedText
        onClicked: {
            datePage.settle()
            sideBar.backButton.iconSource = "../assets/Icons_LeftNav/LeftNav_Back_Inactive.png"
            setup.installationDate = page.formatDate()
            setUpBuretteSize.installationDate = page.formatDate()
            setUpBuretteSize.formatDate()
            setup.setSetupValues()
            datePage.fromBurette = false
            setupStack.pop()
        }
    }
}
