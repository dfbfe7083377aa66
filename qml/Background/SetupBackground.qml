import QtQuick 2.9

// Full-screen frame of the first-run setup steps: step line and title.
Rectangle {
    id: rectangle
    width: 640
    height: 480
    color: colors.azureColor

    property alias stepText: stepLabel.text
    property alias title: titleLabel.text

    Text {
        id: stepLabel
        y: 24
        anchors.horizontalCenter: parent.horizontalCenter
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.family: robotoRegular.name
        font.pixelSize: 21
        color: colors.arsenicColor
        text: qsTr("Step Number") + ls.translatedText
    }

    Text {
        id: titleLabel
        y: 49
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: 0
        // A title longer than the screen (a long translation) shrinks to fit it.
        width: parent.width - 40
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 14
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.family: robotoBold.name
        font.pixelSize: 23
        font.bold: true
        color: colors.arsenicColor
        text: qsTr("Title") + ls.translatedText
    }

    MouseArea {
        anchors.fill: parent
        onClicked: rectangle.forceActiveFocus()
    }
}
