import QtQuick 2.9

// One end point's block of a cycle row in the run screen's cycle list: the result and the
// end-point volume (a known addition's slope), each beside its label, and the line under them.
// Values that do not fit their cell shrink, never below 10 px.
Item {
    width: 240
    height: 45

    property alias concLabel: concLabelText.text
    property alias conc: concText.text
    property alias volumeLabel: volumeLabelText.text
    property alias volume: volumeText.text

    Text {
        id: concLabelText
        width: 77; height: 16
        color: colors.arsenicColor
        font.family: robotoRegular.name
        font.pixelSize: 14
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 10
    }
    Text {
        id: concText
        x: 76; width: 124; height: 16
        horizontalAlignment: Text.AlignRight
        color: colors.arsenicColor
        font.family: robotoMedium.name
        font.bold: true
        font.pixelSize: 14
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 10
    }
    Text {
        id: volumeLabelText
        y: 22; width: 77; height: 16
        color: colors.arsenicColor
        font.family: robotoRegular.name
        font.pixelSize: 14
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 10
    }
    Text {
        id: volumeText
        x: 76; y: 22; width: 124; height: 16
        horizontalAlignment: Text.AlignRight
        color: colors.arsenicColor
        font.family: robotoMedium.name
        font.bold: true
        font.pixelSize: 14
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 10
    }
    Rectangle { y: 44; width: 240; height: 1; color: colors.spindleColor }
}
