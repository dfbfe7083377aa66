import QtQuick 2.9
import "../Background"
import "../Buttons"

// Asks, at the end of a titration set up from the home screen, whether the setup is to be
// stored as a method, then leads on into the run.
PopupBackground {
    id: saveAsMethodPrompt
    objectName: "Titration07"
    visible: false
    title: qsTr("Save Method") + ls.translatedText

    property alias popupAlternateButton1: popupAlternateButton1
    property alias popupButton1: popupButton1

    function saveAsMethod() {
        if (dm.methodCount < 10) {
            titration08.errorToggle()
            transitionToPopup(titration08)
        } else {
            hidePopup()
            busy_popup.present("methodFull")
        }
    }

    // The concentration input mode is a stored option text, compared untranslated.
    function noSave() {
        if (electrode.electrodeType === "pH" && method.lastCalibration === "" && titration.displayUnits !== "mV") {
            transitionToPopup(titration10)
        } else if (method.lastStandardization === "" && titrant.concInputMode === "Standardization") {
            transitionToPopup(titration13)
        } else {
            hidePopup()
            titrationStack.push(titrationPreCheck)
        }
    }

    Image {
        x: 90 + 460 - 48
        y: 73 + 12
        width: 36
        height: 36
        source: paths.iconCloseWindow
    }
    MouseArea {
        objectName: "saveAsMethodClose"
        x: 90 + 460 - 60
        y: 73
        width: 60
        height: 60
        onClicked: transitionToPopup(titration10)
    }

    Text {
        id: text1
        x: 90 + 30
        y: 73 + 84
        width: 400
        text: qsTr("Would you like to save this as a method?") + ls.translatedText
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        font.family: robotoRegular.name
        font.pixelSize: 24
        color: colors.arsenicColor
    }
    Text {
        id: text2
        x: 90 + 30
        y: text1.y + text1.height + 14
        width: 400
        text: qsTr("Saving as a method will still allow you to run the titration.") + ls.translatedText
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        font.family: robotoRegular.name
        font.pixelSize: 19
        color: colors.arsenicColor
    }

    PopupAlternateButton {
        id: popupAlternateButton1
        objectName: "saveAsMethodNo"
        x: 90 + 16
        y: 73 + 334 - 66
        text: qsTr("No") + ls.translatedText
        onClicked: saveAsMethodPrompt.noSave()
    }
    PopupButton {
        id: popupButton1
        objectName: "saveAsMethodYes"
        x: 90 + 460 - 16 - width
        y: 73 + 334 - 66
        text: qsTr("Yes, Save Method") + ls.translatedText
        onClicked: saveAsMethodPrompt.saveAsMethod()
    }
}
