import QtQuick 2.9

// Template text box: a dark rounded box showing a value text or an image, then a label; a tap
// reports boxClicked(). Without a width of its own it widens to fit the value text and keeps
// that width when the text gets shorter.
Rectangle {
    id: textBoxPage
    color: "#28353E"
    radius: 10
    opacity: mouseArea.pressed ? 0.8 : 1

    property string valueText: ""
    property string stringText: ""
    property string imageSource: ""
    property int fontSizeTextBox: 12
    property int combWidth: textBox.width + name.width
    property alias opacity1: textBox.opacity

    signal boxClicked()

    function widen() {
        implicitWidth = Math.max(implicitWidth, textBox.width)
    }

    Text {
        id: textBox
        objectName: "textBoxValue"
        anchors.left: parent.left
        anchors.leftMargin: textBoxPage.width / 10
        anchors.top: parent.top
        anchors.topMargin: (textBoxPage.height - height) / 2
        text: textBoxPage.valueText
        font.family: appStyle.font.familyRegular
        font.pixelSize: textBoxPage.fontSizeTextBox
        color: "#2EA2EC"
        visible: textBoxPage.imageSource === ""
        onWidthChanged: textBoxPage.widen()
    }

    Image {
        id: name
        objectName: "textBoxImage"
        anchors.left: parent.left
        anchors.leftMargin: 50
        anchors.top: parent.top
        anchors.topMargin: (textBoxPage.height - height) / 2
        source: textBoxPage.imageSource
        width: parentRegion.scaleFactor * 30
        height: parentRegion.scaleFactor * 30
        visible: textBoxPage.valueText === ""
    }

    Text {
        id: strText
        objectName: "textBoxLabel"
        anchors.left: textBoxPage.valueText === "" ? name.right : textBox.right
        anchors.leftMargin: 10
        anchors.top: parent.top
        anchors.topMargin: (textBoxPage.height - textBox.height) / 2
        text: textBoxPage.stringText
        font.family: appStyle.font.familyRegular
        font.pixelSize: textBoxPage.fontSizeTextBox
        color: "white"
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        onClicked: textBoxPage.boxClicked()
    }

    Component.onCompleted: widen()
}
