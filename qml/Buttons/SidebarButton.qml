import QtQuick 2.9
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4

// A side-bar icon: transparent ground, a dark circle only while pressed; the default label of
// the button style shows `iconSource`.
Button {
    id: control
    width: 50
    height: 55

    style: ButtonStyle {
        background: Rectangle {
            color: colors.transparentColor

            Rectangle {
                y: 2.5
                width: 50
                height: 50
                radius: 25
                color: colors.elephantColor
                visible: control.pressed
            }
        }
    }
}
