import QtQuick 2.9
import "../Background"
import "../Buttons"

// Shown after an installation begun on the home screen stored every chosen method.
PopupBackground {
    id: popup
    objectName: "InstallationCompletePopUp"
    visible: false
    title: qsTr("Installation Complete") + ls.translatedText

    property alias yesButton: yesButton
    property alias returnHomeButton: returnHomeButton

    Image {
        x: 504
        y: 87
        width: 32
        height: 32
        source: "../assets/Icons_Misc/Icon_CloseWindow.png"
    }

    MouseArea {
        id: mouseArea
        objectName: "installationCompleteCloseArea"
        x: 490
        y: 73
        width: 60
        height: 60
        onClicked: hidePopup()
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
            x: 60
            y: 21
            width: 340
            height: 104
            text: qsTr("Your methods have been installed.") + ls.translatedText
            color: colors.arsenicColor
            font.family: robotoRegular.name
            font.pixelSize: 32
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }

        Text {
            id: text2
            x: 50
            y: 136
            width: 360
            height: 47
            text: qsTr("You may now remove your USB drive.") + ls.translatedText
            color: colors.arsenicColor
            font.family: robotoRegular.name
            font.pixelSize: 21
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }

        PopupAlternateButton {
            id: returnHomeButton
            objectName: "returnHomeButton"
            x: 16
            y: 208
            text: qsTr("Return to Home") + ls.translatedText
            onClicked: hidePopup()
        }

        PopupButton {
            id: yesButton
            objectName: "viewMethodsButton"
            x: 234
            y: 208
            width: 208
            text: qsTr("View Methods") + ls.translatedText
            onClicked: {
                sideBar.switchToMethods(false)
                hidePopup()
            }
        }
    }
}
