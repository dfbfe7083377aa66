import QtQuick 2.9
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4

Button {
    id: control
    width: 206
    height: 50


    // Room kept free at the left for an icon: the label is centred in what is left.
    property int iconWidth: 0

    style: ButtonStyle {
        padding.left: 4 + control.iconWidth
        background: Rectangle {
            radius: 10
            color: colors.summerSkyColor
        }
        label: Text {
            // A label longer than the button (a long translation) shrinks to fit it.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 12
            text: control.text
            renderType: Text.NativeRendering
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Text.AlignHCenter
            leftPadding: 0
            font.family: robotoRegular.name
            font.pixelSize: 21
            color: colors.whiteColor
        }
    }

}
