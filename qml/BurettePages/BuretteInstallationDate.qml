import QtQuick 2.9
import "../Background"
import "../Buttons"
import "../TimeDateLang"

// The burette's installation date: a date picker that starts at the stored date; "Save Date"
// stores the picked day, "Cancel" leaves without storing.
MainContentBackground {
    id: page
    objectName: "Burette Installation Date"
    visible: false
    color: colors.azureColor
    header3Text: qsTr("Burette Installation Date") + ls.translatedText
    // No help text of its own: the information button stays hidden.
    hasInfo: false

    property alias datePage: datePage
    property alias saveDateButton: saveDateButton
    property alias cancelButton: cancelButton

    // The picked day at 00:00 local time as the settings keep it: milliseconds, in digits.
    function formatDate() {
        return "" + datePage.selectedDay().getTime()
    }

    function datePush() {
        datePage.fromBurette = true
        datePage.setCurrentDate()
    }

    DatePage {
        id: datePage
        anchors.horizontalCenter: parent.horizontalCenter
        y: 130
        width: 390
        height: 240
    }

    PopupAlternateButton {
        id: cancelButton
        objectName: "cancelButton"
        x: 38
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        width: 200
        height: 60
        text: qsTr("Cancel") + ls.translatedText
        onClicked: {
            datePage.fromBurette = false
            buretteStack.pop()
            sideBar.backButton.iconSource = "../assets/Icons_LeftNav/LeftNav_Back_Inactive.png"
        }
    }

    PopupButton {
        id: saveDateButton
        objectName: "saveDateButton"
        anchors.left: cancelButton.right
        anchors.leftMargin: 12
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        width: 200
        height: 60
        text: qsTr("Save Date") + ls.translatedText
        onClicked: {
            datePage.settle()
            sideBar.backButton.iconSource = "../assets/Icons_LeftNav/LeftNav_Back_Inactive.png"
            setup.installationDate = page.formatDate()
            setup.setSetupValues()
            dynamicLoader.loadSuccessPopUp(qsTr("Installation Date Saved"), qsTr("The burette installation date has been saved."), "")
            datePage.fromBurette = false
            buretteStack.pop()
        }
    }
}
