import QtQuick 2.9
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4

Button {
    id: dropdownButton
    width: 440
    height: 70
    text: qsTr("New Method") + ls.translatedText
    // Right-aligned where the caption runs long (French, German), centred otherwise.
    readonly property int labelAlignment: (setup.language === "Français" || setup.language === "Deutsch")
                                          ? Text.AlignRight : Text.AlignHCenter
    style: ButtonStyle {
        background: Rectangle {
            radius: 10
            color: colors.zirconColor
        }
        label: Text {
            text: control.text
            renderType: Text.NativeRendering
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: control.labelAlignment
            leftPadding: 20
            font.family: robotoRegular.name
            font.pixelSize: 21
            color: colors.arsenicColor
        }
    }
    Image {
        source: paths.plusIcon
        anchors.left: parent.left
        anchors.leftMargin: 10
        anchors.verticalCenter: parent.verticalCenter
    }
}
