import QtQuick 2.9
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import QtGraphicalEffects 1.0

// Blue button with a white export icon at its left; its user handles clicked.
Button {
    id: button1
    width: 162
    height: 60
    text: qsTr("Export") + ls.translatedText

    // The look; the grey stop button is this button with other values.
    property color backgroundColor: "#2EA2EC"
    property color labelColor: "#ffffff"
    property url iconPicture: "../assets/Icons_Buttons/Button_Icon_Export.png"
    property int iconY: 3
    property color tintColor: "#ffffff"

    style: ButtonStyle {
        background: Rectangle {
            color: button1.backgroundColor
            radius: 10
        }
        label: Text {
            text: control.text
            renderType: Text.NativeRendering
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            leftPadding: 20
            font.family: robotoRegular.name
            font.pixelSize: 21
            color: button1.labelColor
        }
    }

    Image {
        id: image1
        objectName: "buttonIcon"
        width: 50
        height: 50
        anchors.left: parent.left
        anchors.leftMargin: 5
        y: button1.iconY
        smooth: true
        source: button1.iconPicture
        visible: false
    }

    ColorOverlay {
        objectName: "buttonIconTint"
        anchors.fill: image1
        anchors.leftMargin: 1
        anchors.topMargin: 0
        anchors.rightMargin: -1
        anchors.bottomMargin: 0
        source: image1
        color: button1.tintColor
    }
}
