import QtQuick 2.9
import QtQuick.Controls 2.2
import QtGraphicalEffects 1.0
import "../Buttons"

// The numeric keypad of every page that types a number: four columns of keys, 7 8 9 and delete,
// 4 5 6 and the point, 1 2 3 and minus, then 0 and Save (Save over the last three columns, or
// over two beside a close key). Every tap of a key or of delete acts (TapButton); Save acts once.
// The keypad holds no text: its owner appends what `keyTyped` hands it and deletes on
// `deleteTapped`.
Item {
    id: keypad
    width: 4 * keyWidth + 3 * spacing
    height: 4 * keyHeight + 3 * spacing

    property int keyWidth: 48
    property int keyHeight: 36
    property int spacing: 6
    property int deleteIconWidth: 40
    property int deleteIconHeight: 30
    property color deleteFaceColor: colors.solitudeColor
    property color deletePressedColor: colors.summerSkyColor
    // The Save key's label, translated by the owner in its own catalog context.
    property string saveText: ""
    // The last column of the last row is a key that closes the keypad.
    property bool hasCloseKey: false

    property alias key0: key0
    property alias key1: key1
    property alias key2: key2
    property alias key3: key3
    property alias key4: key4
    property alias key5: key5
    property alias key6: key6
    property alias key7: key7
    property alias key8: key8
    property alias key9: key9
    property alias pointKey: pointKey
    property alias minusKey: minusKey
    property alias deleteKey: deleteKey
    property alias saveKey: saveKey
    property alias closeKey: closeKey

    signal keyTyped(string character)
    signal deleteTapped()
    signal saveTapped()
    signal closeTapped()

    function columnX(column) {
        return column * (keyWidth + spacing)
    }

    function rowY(row) {
        return row * (keyHeight + spacing)
    }

    KeypadButton { id: key7; text: "7"; x: columnX(0); y: rowY(0); width: keyWidth; height: keyHeight; onClicked: keypad.keyTyped(text) }
    KeypadButton { id: key8; text: "8"; x: columnX(1); y: rowY(0); width: keyWidth; height: keyHeight; onClicked: keypad.keyTyped(text) }
    KeypadButton { id: key9; text: "9"; x: columnX(2); y: rowY(0); width: keyWidth; height: keyHeight; onClicked: keypad.keyTyped(text) }
    KeypadButton { id: key4; text: "4"; x: columnX(0); y: rowY(1); width: keyWidth; height: keyHeight; onClicked: keypad.keyTyped(text) }
    KeypadButton { id: key5; text: "5"; x: columnX(1); y: rowY(1); width: keyWidth; height: keyHeight; onClicked: keypad.keyTyped(text) }
    KeypadButton { id: key6; text: "6"; x: columnX(2); y: rowY(1); width: keyWidth; height: keyHeight; onClicked: keypad.keyTyped(text) }
    KeypadButton { id: key1; text: "1"; x: columnX(0); y: rowY(2); width: keyWidth; height: keyHeight; onClicked: keypad.keyTyped(text) }
    KeypadButton { id: key2; text: "2"; x: columnX(1); y: rowY(2); width: keyWidth; height: keyHeight; onClicked: keypad.keyTyped(text) }
    KeypadButton { id: key3; text: "3"; x: columnX(2); y: rowY(2); width: keyWidth; height: keyHeight; onClicked: keypad.keyTyped(text) }
    KeypadButton { id: key0; text: "0"; x: columnX(0); y: rowY(3); width: keyWidth; height: keyHeight; onClicked: keypad.keyTyped(text) }
    KeypadButton { id: pointKey; text: "."; x: columnX(3); y: rowY(1); width: keyWidth; height: keyHeight; onClicked: keypad.keyTyped(text) }
    KeypadButton { id: minusKey; text: "-"; x: columnX(3); y: rowY(2); width: keyWidth; height: keyHeight; onClicked: keypad.keyTyped(text) }

    TapButton {
        id: deleteKey
        objectName: "keyDelete"
        x: columnX(3)
        y: rowY(0)
        width: keyWidth
        height: keyHeight
        onClicked: keypad.deleteTapped()
        background: Rectangle {
            anchors.fill: parent
            radius: 5
            color: deleteKey.pressed ? keypad.deletePressedColor : keypad.deleteFaceColor
        }
        contentItem: Item {
            Image {
                id: deleteImage
                anchors.centerIn: parent
                width: keypad.deleteIconWidth
                height: keypad.deleteIconHeight
                fillMode: Image.PreserveAspectFit
                source: paths.deleteIcon
            }
            // The icon turns light on the pressed key's blue.
            ColorOverlay {
                anchors.fill: deleteImage
                source: deleteImage
                color: keypad.deleteFaceColor
                visible: deleteKey.pressed
            }
        }
    }

    KeypadButton {
        id: saveKey
        objectName: "keySave"
        everyTap: false
        x: columnX(1)
        y: rowY(3)
        width: (keypad.hasCloseKey ? 2 : 3) * keyWidth + (keypad.hasCloseKey ? 1 : 2) * spacing
        height: keyHeight
        text: keypad.saveText
        onClicked: keypad.saveTapped()
    }

    Button {
        id: closeKey
        objectName: "keyClose"
        visible: keypad.hasCloseKey
        x: columnX(3)
        y: rowY(3)
        width: keyWidth
        height: keyHeight
        onClicked: keypad.closeTapped()
        background: Rectangle {
            anchors.fill: parent
            radius: 5
            color: keypad.deleteFaceColor
        }
        contentItem: Item {
            Image {
                anchors.centerIn: parent
                width: keypad.deleteIconWidth
                height: keypad.deleteIconHeight
                fillMode: Image.PreserveAspectFit
                source: paths.hidekeyboard
            }
        }
    }
}
