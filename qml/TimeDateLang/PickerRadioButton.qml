import QtQuick 2.9
import QtQuick.Controls 2.0

// The 12hr / 24hr choice of the time picker.
RadioButton {
    id: control
    width: 116
    height: 30

    indicator: Rectangle {
        y: (control.height - height) / 2
        width: 24
        height: 24
        radius: 12
        border.width: 4
        border.color: colors.preludeColor
        color: colors.whiteColor

        Rectangle {
            x: 4
            y: 4
            width: 16
            height: 16
            radius: 8
            color: colors.summerSkyColor
            visible: control.checked
        }
    }

    contentItem: Text {
        text: control.text
        font.pixelSize: 25
        // A label longer than the button (a long translation) shrinks to fit it.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 14
        color: colors.arsenicColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
