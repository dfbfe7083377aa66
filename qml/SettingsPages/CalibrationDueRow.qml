import QtQuick 2.9

// A row of the calibration-due page: the electrode kind, its interval in hours and its switch.
Rectangle {
    id: row
    width: 480
    height: 64
    color: colors.transparentColor

    property alias label: labelText.text
    property alias valueField: valueText
    property alias switchItem: switchDelegate

    Text {
        id: labelText
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: 160
        horizontalAlignment: Text.AlignLeft
        font.family: robotoRegular.name
        font.pixelSize: 22
        color: colors.arsenicColor
    }

    Rectangle {
        id: valueBox
        anchors.left: labelText.right
        anchors.verticalCenter: parent.verticalCenter
        width: 100
        height: 50
        radius: 10
        color: colors.deepazureColor

        TextInput {
            id: valueText
            anchors.fill: parent
            anchors.margins: 6
            clip: true
            horizontalAlignment: TextInput.AlignHCenter
            verticalAlignment: TextInput.AlignVCenter
            color: colors.turquoiseColor
            font.family: robotoRegular.name
            font.pixelSize: 22
            inputMethodHints: Qt.ImhDigitsOnly
            onActiveFocusChanged: {
                if (activeFocus)
                    currentEdit = valueText
            }
        }
    }

    SettingsSwitch {
        id: switchDelegate
        anchors.left: valueBox.right
        anchors.leftMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 200
        text: qsTr("Hours") + ls.translatedText
    }
}
