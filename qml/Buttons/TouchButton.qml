import QtQuick 2.9

// The kit's button made of plain items: what the pages use of a button (`text`, `iconSource`,
// `pressed`, `clicked()`, `accessiblePressAction()`), with the label area `labelX`..`labelWidth`
// inset 4 px on every side as the styled buttons always had it. A Controls 1 button with its
// style costs three to four times as much to make, and the first screen shows ten of them.
Item {
    id: control
    property string text
    property url iconSource
    readonly property alias pressed: touchArea.pressed
    readonly property int labelX: 4
    readonly property int labelY: 4
    readonly property real labelWidth: width - 8
    readonly property real labelHeight: height - 8
    // The button's own items go over the touch area, which takes every press on the button.
    default property alias content: face.data
    signal clicked()

    // A tap made by a page's own code, as on a Controls button.
    function accessiblePressAction() {
        clicked()
    }

    Item {
        id: face
        anchors.fill: parent
    }

    MouseArea {
        id: touchArea
        anchors.fill: parent
        onClicked: control.clicked()
    }
}
