import QtQuick 2.9

TouchButton {
    id: control
    width: 360
    height: 100
    text: qsTr("Menu Item") + ls.translatedText

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: colors.tangaroaColor
    }

    Text {
        x: control.labelX
        y: control.labelY
        width: control.labelWidth
        height: control.labelHeight
        // A label longer than the button (a long translation) shrinks to fit it.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 12
        text: control.text
        renderType: Text.NativeRendering
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: Text.AlignHCenter
        leftPadding: 0
        font.family: robotoMedium.name
        font.weight: Font.Medium
        font.pixelSize: 23
        color: colors.summerSkyColor
    }
}
