import QtQuick 2.9
import "../Background"

// The notice at the end of a method export whose every report reached the stick.
PopupBackground {
    id: popup
    objectName: "ExportCompletePopUp"
    visible: false
    title: qsTr("Export Complete") + ls.translatedText

    Image {
        x: 504
        y: 87
        width: 32
        height: 32
        source: "../assets/Icons_Misc/Icon_CloseWindow.png"
    }

    MouseArea {
        objectName: "exportCompleteCloseArea"
        x: 493
        y: 76
        width: 56
        height: 54
        onClicked: {
            hidePopup()
            hideSinglePopup(exportCompletePopUp)
        }
    }

    Rectangle {
        x: 90
        y: 133
        width: 460
        height: 274
        color: colors.transparentColor

        Text {
            objectName: "exportCompleteText"
            x: 35
            y: 80
            width: 390
            height: 40
            text: qsTr("Export completed!") + ls.translatedText
            color: colors.arsenicColor
            font.family: robotoMedium.name
            font.pixelSize: 26
            horizontalAlignment: Text.AlignHCenter
        }

        Text {
            x: 30
            y: 120
            width: 400
            height: 31
            text: qsTr("You may now remove your USB drive.") + ls.translatedText
            color: colors.arsenicColor
            font.family: robotoRegular.name
            font.pixelSize: 21
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
