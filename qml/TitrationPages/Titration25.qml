import QtQuick 2.9
import "../Background"

// A confirmation that a sample method was saved with new settings; its close mark leads to the
// static pre-check page. Nothing in the instrument shows it.
PopupBackground {
    id: methodUpdatedPopup
    objectName: "Titration25"
    visible: false
    title: qsTr("Method updated") + ls.translatedText

    property alias button1: button1
    property alias image1: image1

    Rectangle {
        id: rectangle1
        x: 90
        y: 133
        width: 460
        height: 274
        color: "transparent"

        Text {
            id: text1
            anchors.centerIn: parent
            width: 400
            text: qsTr("Method 1 - Mayo has been saved with your new settings.") + ls.translatedText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.family: robotoRegular.name
            font.pixelSize: 24
            color: colors.arsenicColor
        }
    }

    Rectangle {
        id: button1
        objectName: "methodUpdatedClose"
        signal clicked()
        x: 90 + 460 - 60
        y: 73
        width: 60
        height: 60
        color: "transparent"
        Image {
            id: image1
            anchors.centerIn: parent
            width: 32
            height: 32
            source: paths.iconCloseWindow
        }
        MouseArea {
            anchors.fill: parent
            onClicked: button1.clicked()
        }
        onClicked: {
            methodStack.push(titration27)
            hidePopup()
        }
    }
}
