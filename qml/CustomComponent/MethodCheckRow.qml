import QtQuick 2.9

// One row of a method choice list: a check box and the method's name. A tap on the box or on
// the first 80 px of the row toggles the box; `toggled` tells the list the new state. The list
// may uncheck the box again at once (a choice beyond its limit).
Item {
    id: row
    width: 400
    height: 30

    property alias checked: checkBox.checked
    property string methodName: ""
    property int nameOffset: 35
    signal toggled(bool checked)

    function toggle() {
        checkBox.checked = !checkBox.checked
        row.toggled(checkBox.checked)
    }

    MouseArea {
        objectName: "methodRowTapArea"
        width: 80
        height: 30
        onClicked: row.toggle()
    }

    Rectangle {
        id: checkBox
        objectName: "checkBox"
        property bool checked: false
        width: 26
        height: 26
        anchors.verticalCenter: parent.verticalCenter
        radius: 5
        border.width: 4
        border.color: "#2EA2EC"
        color: checked ? "#2EA2EC" : "#fff"

        Image {
            id: checkImage
            anchors.fill: parent
            anchors.margins: 3
            visible: checkBox.checked
            source: "../assets/Images/Button_Icon_Checkmark_White.png"
        }

        MouseArea {
            anchors.fill: parent
            onClicked: row.toggle()
        }
    }

    Text {
        id: cycleText
        x: row.nameOffset
        width: 300
        height: 30
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
        text: row.methodName
        color: colors.arsenicColor
        font.family: robotoRegular.name
        font.pixelSize: 15
    }
}
