import QtQuick 2.9
import "../Background"
import "../Buttons"

// The end of the set-up wizard: "Finish" marks the set-up as done, stores every setting and
// hands the screen to the home stack and the side bar.
SetupBackground {
    id: page
    objectName: "Setup10"
    visible: false
    stepText: ""
    title: ""

    property alias popupButton1: popupButton1

    Text {
        id: completeLabel
        x: 50
        y: 120
        width: 540
        horizontalAlignment: Text.AlignHCenter
        font.family: robotoRegular.name
        font.pixelSize: 35
        color: colors.arsenicColor
        text: qsTr("Setup Complete!") + ls.translatedText
    }

    Text {
        id: startLabel
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: completeLabel.bottom
        anchors.topMargin: 30
        // Two lines where one does not hold it (a long translation).
        width: parent.width - 60
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        font.family: robotoRegular.name
        font.pixelSize: 28
        color: colors.arsenicColor
        text: qsTr("You may now start your first titration.") + ls.translatedText
    }

    PopupButton {
        id: popupButton1
        objectName: "finishButton"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: startLabel.bottom
        anchors.topMargin: 60
        width: 272
        height: 60
        text: qsTr("Finish") + ls.translatedText
        onClicked: {
            setup.isDataUpdated = true
            setup.setSetupValues()
            titrationStack.visible = true
            sideBar.visible = true
            sideBar.switchIndicatorColor()
            scaleToHome.start()
            transitionToHome.start()
        }
    }
}
