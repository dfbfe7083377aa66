import QtQuick 2.9
import QtQuick.Controls 2.2

// A push button of the result summaries: sky-blue, rounded, white 21 px label.
Button {
    id: button
    property alias label: labelText.text
    property int labelX: 0
    background: Rectangle { color: colors.summerSkyColor; radius: 10 }
    contentItem: Item {}

    Text {
        id: labelText
        x: button.labelX
        width: button.width - button.labelX
        height: button.height
        color: colors.whiteColor
        font.family: robotoRegular.name
        font.pixelSize: 21
        // A label longer than the button (a long translation) shrinks to fit it.
        leftPadding: 6
        rightPadding: 6
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 12
        renderType: Text.NativeRendering
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
