import QtQuick 2.9
import "../Background"
import "../Buttons"

// Where to get software updates when there is nothing to install.
PopupBackground {
    id: swUpdatePopup
    visible: false
    title: qsTr("Update Software") + ls.translatedText

    // The maker's software-download page (a setting of this notice, not translated).
    property string downloadAddress: "https://www.vantrel-instruments.example/software"

    function close() {
        swUpdatePopup.visible = false
        hidePopup()
    }

    Image {
        id: swUpdateCloseButton
        x: 504
        y: 87
        width: 32
        height: 32
        source: paths.iconCloseWindow
    }

    MouseArea {
        id: mouseArea
        x: 490
        y: 73
        width: 60
        height: 60
        onClicked: swUpdatePopup.close()
    }

    Rectangle {
        id: rectangle1
        x: 90
        y: 133
        width: 460
        height: 274
        color: colors.transparentColor

        Text {
            id: swUpdateWarningMessage
            x: 12
            y: 30
            width: 436
            height: 104
            text: qsTr("Visit") + ls.translatedText + "\n" + downloadAddress + "\n"
                  + qsTr("to download software updates for your titrator and access the latest functions and features.")
                  + ls.translatedText
            color: colors.arsenicColor
            font.family: robotoRegular.name
            font.pixelSize: 22
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }

        PopupButton {
            id: closeSwUpdatePopup
            x: 160
            y: 180
            width: 140
            height: 61
            text: qsTr("Ok") + ls.translatedText
            onClicked: swUpdatePopup.close()
        }
    }
}
