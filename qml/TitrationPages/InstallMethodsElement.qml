import QtQuick 2.4
import QtQuick.Controls 1.4

// Earlier mock-up of one row of the method list to install: a ticked check box and a name.
Rectangle {
    id: rectangle
    width: 400
    height: 30
    color: colors.azureColor

    property alias checkBox: inclAvgCheckbox

    Rectangle {
        id: divider
        x: 0
        width: parent.width
        height: 2
        anchors.bottom: parent.bottom
        color: colors.whisperColor
    }
    CheckBox {
        id: inclAvgCheckbox
        objectName: "mockRowCheck"
        x: 0
        y: 4
        width: 22
        height: 20
        checked: true
    }
    Text {
        id: cycleText
        objectName: "mockRowName"
        y: 0
        width: 300
        height: 28
        anchors.left: inclAvgCheckbox.right
        anchors.leftMargin: 4
        text: qsTr("Mayo") + ls.translatedText
        font.family: robotoRegular.name
        font.pixelSize: 15
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.NoWrap
    }
}
