import QtQuick 2.9
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4

Button {
    id: dropdownButton
    width: 440
    height: 70
    text: qsTr("Sub Menu Item") + ls.translatedText
    property alias dropDownIcon: dropDownImage.source
    property alias selectorText: selectorLabel.text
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
        id: dropDownImage
        source: paths.scrolldownIcon
        anchors.right: parent.right
        anchors.rightMargin: 20
        anchors.verticalCenter: parent.verticalCenter
    }

    Label {
        id: selectorLabel
        x: 218
        y: 22
        width: 160
        height: 27
        text: qsTr("Selector") + ls.translatedText
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
        color: colors.suvaGreyColor
        font.family: robotoRegular.name
        font.pixelSize: 21
    }
}
