import QtQuick 2.9
import QtQuick.Controls 2.2
import "../Background"
import "../Buttons"

// "Titrant Standardized": after a standardisation begun on the way to a titration, "Continue"
// leads to the titration pre-check and the close button to the home page.
PopupBackground {
    id: page
    objectName: "Titration15"
    visible: false
    title: qsTr("Titrant Standardized") + ls.translatedText

    property bool isFromRepeatButton: false
    property alias popupButton1: popupButton1
    property alias image1: image1
    property alias button1: button1

    function continueToPreCheck() {
        hidePopup()
        if (isFromRepeatButton) {
            titrationStack.pop(titrationPreCheck)
            resetProcessIndex()
        } else {
            titrationStack.push(titrationPreCheck)
        }
    }

    function closeToHome() {
        hidePopup()
        titration01.updateUI()
        titrationStack.pop(titration01)
        sideBar.switchIndicatorColor()
    }

    Rectangle {
        id: rectangle1
        x: 90
        y: 133
        width: 460
        height: 274
        color: colors.transparentColor

        Text {
            id: text1
            x: 26
            y: 38
            width: 404
            height: 74
            text: qsTr("The titrant has been successfully standardized.") + ls.translatedText
            color: colors.arsenicColor
            font.pixelSize: 30
            font.family: robotoRegular.name
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }

        PopupButton {
            id: popupButton1
            objectName: "continueButton"
            x: 89
            y: 190
            width: 282
            height: 50
            text: qsTr("Continue") + ls.translatedText
            onClicked: page.continueToPreCheck()
        }
    }

    Button {
        id: button1
        objectName: "closeButton"
        x: 490
        y: 73
        width: 60
        height: 60
        background: Rectangle { color: colors.transparentColor }
        Image {
            id: image1
            x: 14
            y: 14
            width: 32
            height: 32
            source: paths.iconCloseWindow
        }
        onClicked: page.closeToHome()
    }
}
