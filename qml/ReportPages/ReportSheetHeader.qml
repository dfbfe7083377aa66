import QtQuick 2.9
import QtQuick.Controls 2.2

// Head of a report sheet mock-up: the logo and the series title.
Item {
    Image {
        id: image
        x: 84
        y: 26
        width: 148
        height: 76
        source: "../assets/Images/logo.png"
    }
    Label {
        id: headerLabel
        x: 470
        y: 44
        width: 320
        height: 40
        color: colors.arsenicColor
        text: qsTr("Pyxen Line Q5 Series Titrators") + ls.translatedText
        font.family: robotoMedium.name
        font.pixelSize: 17
        font.bold: true
        verticalAlignment: Text.AlignVCenter
    }
}
