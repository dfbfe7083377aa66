import QtQuick 2.9
import QtQuick.Controls 2.2

Rectangle {
    id: rectangle
    width: 640
    height: 480

    Image {
        id: image
        width: 272
        height: 235
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: 0
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: -21
        fillMode: Image.PreserveAspectFit
        source: paths.warningImage
    }

    Label {
        id: label
        x: 184
        y: 358
        width: 272
        height: 36
        text: qsTr("Tap to continue") + ls.translatedText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.family: robotoMedium.name
        font.weight: Font.Medium
        font.pixelSize: 21
        font.bold: false
        font.italic: false
        font.underline: false
    }
}
