import QtQuick 2.9

// A side-bar icon: transparent ground, a dark circle only while pressed, `iconSource` at its own
// size in the middle of the label area.
TouchButton {
    id: control
    width: 50
    height: 55

    Rectangle {
        y: 2.5
        width: 50
        height: 50
        radius: 25
        color: colors.elephantColor
        visible: control.pressed
    }

    Image {
        x: control.labelX + Math.round((control.labelWidth - width) / 2)
        y: control.labelY + Math.round((control.labelHeight - height) / 2)
        source: control.iconSource
    }
}
