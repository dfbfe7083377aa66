import QtQuick 2.9

// Template alert check box: a tick box and a text; each touch of the box reports to the host's
// data model (true when the tick is shown, false when it is cleared).
Rectangle {
    id: checkBoxAlerts
    width: 480
    height: 60
    color: "transparent"

    property bool checked: true
    property string checkBoxText: ""

    Rectangle {
        id: rectCheck
        objectName: "alertTickBox"
        x: 0
        y: 5
        width: 30
        height: 30
        color: "white"
        border.width: 2
        border.color: "#2EA2EC"
        radius: 5

        Image {
            id: rectImage
            objectName: "alertTick"
            anchors.left: parent.left
            anchors.top: parent.top
        }

        MouseArea {
            anchors.fill: parent
            onClicked: {
                rectImage.source = checkBoxAlerts.checked ? "../assets/Images/Events_Checkbox_Selected.png" : ""
                parentRegion.dataModel.setCheckBoxStatus(checkBoxAlerts.checked)
                checkBoxAlerts.checked = !checkBoxAlerts.checked
            }
        }
    }

    Rectangle {
        x: 45
        y: 8
        width: 480
        height: 60
        color: "transparent"
        Text {
            objectName: "alertText"
            anchors.left: parent.left
            anchors.top: parent.top
            text: checkBoxAlerts.checkBoxText
            font.family: "Roboto Regular"
            font.pixelSize: 20
            color: "#39454d"
        }
    }
}
