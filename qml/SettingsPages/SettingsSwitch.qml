import QtQuick 2.9
import QtQuick.Controls 2.2

// The on/off switch of the notification pages: label at the left, a pill track with a round knob
// at the right end (a check mark when on, a cross when off).
SwitchDelegate {
    id: control
    autoExclusive: false
    leftPadding: 0
    highlighted: false
    enabled: true
    font.family: robotoRegular.name
    font.pixelSize: 22

    contentItem: Text {
        rightPadding: control.indicator.width + control.spacing
        text: control.text
        font: control.font
        color: colors.arsenicColor
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
    }

    indicator: Rectangle {
        implicitWidth: 56
        implicitHeight: 24
        x: control.width - width - control.rightPadding
        y: parent.height / 2 - height / 2
        radius: 12
        color: control.checked ? "#D6EAF8" : "#b3b3b3"
        border.color: control.checked ? "#FCF3CF" : "#F4F6F6"

        Rectangle {
            x: control.checked ? parent.width - width : 0
            width: 30
            height: 30
            radius: 15
            anchors.verticalCenter: parent.verticalCenter
            color: control.checked ? "#2EA2EC" : "#ffffff"
            border.color: control.checked ? "#D6EAF8" : "#d9d9d9"

            Image {
                anchors.centerIn: parent
                source: control.checked ? "../assets/Images/check-128.png" : "../assets/Images/Toggle_Circle_X.png"
            }
        }
    }

    background: Item {
        implicitWidth: 100
        implicitHeight: 50
    }
}
