import QtQuick 2.9
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4

Button {
    id: button1
    width: 440
    height: 70
    text: qsTr("Sub Menu Item") + ls.translatedText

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
            leftPadding: 20
            font.family: robotoRegular.name
            font.pixelSize: 21
            color: colors.arsenicColor
        }
    }
    Image {
        id: arrow
        source: paths.rightIcon
        anchors.right: parent.right
        anchors.rightMargin: 20
        anchors.verticalCenter: parent.verticalCenter

        // A press on the arrow's corner is swallowed here and does not click the row.
        MouseArea {
            id: mouseArea
            x: 0
            y: 0
            width: 20
            height: 34
        }
    }
}
