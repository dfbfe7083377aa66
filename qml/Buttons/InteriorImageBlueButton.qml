import QtQuick 2.7
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4

// A blue button with a picture the page chooses at its left edge and a centred white caption.
Button {
    id: button1
    width: 200
    height: 60
    text: qsTr("Image Button") + ls.translatedText

    property alias imageSource: image.source

    style: BlueButtonStyle {}

    Image {
        id: image
        objectName: "interiorImage"
        y: 0
        width: 53
        height: 60
        anchors.left: parent.left
        anchors.leftMargin: 0
        source: ""
    }
}
