import QtQuick 2.9

// A date of the log transfer pages ("yyyy-MM-dd") in its rounded box; a tap asks for a new one.
Rectangle {
    id: box
    width: 200
    height: 40
    radius: 10
    color: colors.zirconColor

    property alias text: label.text
    property alias label: label
    signal tapped()

    Text {
        id: label
        anchors.fill: parent
        leftPadding: 10
        verticalAlignment: Text.AlignVCenter
        color: colors.summerSkyColor
        font.family: robotoRegular.name
        font.pixelSize: 20
    }

    MouseArea {
        width: 250
        height: 40
        onClicked: box.tapped()
    }
}
