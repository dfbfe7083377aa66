import QtQuick 2.9
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4

Button {
    id: settingsMenuButton
    width: 440
    height: 64
    text: qsTr("Title") + ls.translatedText
    property alias imagePath: icon.source
    style: ButtonStyle {
        background: Rectangle {
            radius: 10
            color: colors.zirconColor
        }
        label: Text {
            // A label longer than the button (a long translation) shrinks to fit it.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 12
            text: control.text
            renderType: Text.NativeRendering
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Text.AlignLeft
            leftPadding: 70
            font.family: robotoRegular.name
            font.pixelSize: 23
            color: colors.arsenicColor
        }
    }
    Image {
        id: icon
        anchors.left: parent.left
        anchors.leftMargin: 10
        anchors.verticalCenter: parent.verticalCenter
    }
}
