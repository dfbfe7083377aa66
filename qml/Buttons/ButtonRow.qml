import QtQuick 2.9
import "../Settings/Product1.js" as Code

// Template row of labelled push buttons, side by side; a touch reports the button's position.
// The sizes are always those of the 7-inch layout.
Item {
    id: buttonRow
    width: 600
    height: 70

    property var buttonRowobj: Code.variant(Code.lookupTableButtonRow, 7)
    property var labels: [qsTr("OK"), qsTr("CANCEL")]
    property var enabled: []
    property alias buttons: buttonRepeater

    signal selected(int index)

    Row {
        anchors.centerIn: parent
        spacing: buttonRow.buttonRowobj.buttonRowspacing

        Repeater {
            id: buttonRepeater
            model: buttonRow.labels
            PushButton {
                buttonText: modelData
                color: "black"
                fontSize: buttonRow.buttonRowobj.label2fontsize
                width: buttonRow.buttonRowobj.label2width
                height: buttonRow.buttonRowobj.label2height
                activeFocusOnTab: true
                focus: true
                onClicked: buttonRow.selected(index)
            }
        }
    }
}
