import QtQuick 2.9
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4

// A row of the method edit menu: the caller hands the texts in the display language.
Button {
    id: dropdownButton
    width: 440
    height: 70

    property string titleWithImage: "Subtitle"
    property alias imageSource: imageSource.source
    style: ButtonStyle {
        background: Rectangle {
            radius: 10
            color: colors.zirconColor
        }
        label: Text {
            text: control.text
            renderType: Text.NativeRendering
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Text.AlignLeft
            leftPadding: 20
            font.family: robotoRegular.name
            font.pixelSize: 21
            color: colors.arsenicColor
        }
    }
    Image {
        id: imageSource
        width: 44
        height: 44
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.verticalCenter: parent.verticalCenter
    }

    Image {
        source: paths.rightIcon
        anchors.right: parent.right
        anchors.rightMargin: 20
        anchors.verticalCenter: parent.verticalCenter
    }

    Label {
        id: textLabel
        x: 76
        y: 8
        width: 318
        height: 54
        text: titleWithImage
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        color: colors.arsenicColor
        font.family: robotoRegular.name
        font.pixelSize: 21
    }
}
