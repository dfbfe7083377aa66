import QtQuick 2.9
import QtQuick.Controls 2.0

// A stand-alone option button of the transfer pages: the page's handler sets the other buttons
// of its group.
RadioButton {
    id: control
    width: 100
    height: 30
    autoExclusive: false
    padding: 0

    indicator: Rectangle {
        y: (control.height - height) / 2
        width: 24
        height: 24
        radius: 12
        border.width: 4
        border.color: colors.preludeColor
        color: colors.transparentColor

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

    // Narrowed below its text (a long translation beside another option), the text gives way.
    contentItem: Text {
        leftPadding: 28
        text: control.text
        font.family: robotoRegular.name
        font.pixelSize: 21
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 12
        color: colors.arsenicColor
        verticalAlignment: Text.AlignVCenter
    }
}
