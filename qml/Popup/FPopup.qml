import QtQuick 2.9
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import "../Background"

// Progress of a software update; it can be closed only after a failed update.
PopupBackground {
    id: firmPopup
    visible: false
    title: qsTr("Software Updating") + ls.translatedText

    property alias swUpdateCloseButton: closeIcon

    Image {
        id: closeIcon
        x: 504
        y: 87
        width: 32
        height: 32
        source: paths.iconCloseWindow
        visible: false
    }

    MouseArea {
        id: mouseArea
        x: 490
        y: 73
        width: 60
        height: 60
        onClicked: {
            if (closeIcon.visible)
                hidePopup()
        }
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
            y: 17
            width: 436
            height: 104
            text: qsTr("Do not power off titrator while software update is in progress.") + ls.translatedText
            color: colors.arsenicColor
            font.family: robotoRegular.name
            font.pixelSize: 24
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }

        Text {
            id: swUpdateStatus
            x: 50
            y: 136
            width: 360
            height: 47
            text: (typeof rm !== "undefined" ? qsTranslate("ResourceManager", rm.versionStatusQml) : "") + ls.translatedText
            color: colors.arsenicColor
            font.family: robotoRegular.name
            font.pixelSize: 21
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }

        ProgressBar {
            id: swprogressbar
            x: 30
            y: 198
            width: 400
            height: 30
            minimumValue: 0
            maximumValue: 100
            value: typeof rm !== "undefined" ? rm.versionProgressQml : 0
            style: ProgressBarStyle {
                background: Rectangle {
                    radius: 15
                    color: "lightgray"
                    implicitWidth: 400
                    implicitHeight: 30
                }
                progress: Rectangle {
                    radius: 15
                    color: colors.greenHealthColor
                }
            }
        }
    }
}
