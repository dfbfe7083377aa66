import QtQuick 2.7
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4

// The style of the blue picture buttons: a rounded blue body and a centred white caption.
ButtonStyle {
    background: Rectangle {
        color: "#2EA2EC"
        radius: 10
    }
    label: Text {
        text: control.text
        color: "#ffffff"
        font.pixelSize: 21
        font.family: robotoRegular.name
        renderType: Text.NativeRendering
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        leftPadding: 20
    }
}
