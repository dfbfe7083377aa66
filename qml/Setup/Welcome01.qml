import QtQuick 2.9
import QtQuick.Controls 2.2

// The first screen of a new or reset instrument: the start-up picture and "Start Setup", which
// opens the first step of the set-up wizard. The button appears 100 ms after the page is made.
Rectangle {
    id: page
    objectName: "Welcome01"
    width: 640
    height: 480
    color: colors.lightelephantColor

    property alias setupButton: setupButton
    property alias showSetupButton: showSetupButton

    Image {
        id: startupImage
        anchors.centerIn: parent
        width: parent.width * 0.85
        height: parent.height * 0.85
        fillMode: Image.PreserveAspectCrop
        clip: true
        source: paths.startupScreen
    }

    Button {
        id: setupButton
        objectName: "setupButton"
        x: 170
        y: 372
        width: 300
        height: 64
        visible: false
        text: qsTr("Start Setup") + ls.translatedText

        background: Rectangle {
            radius: 12
            color: colors.arsenicColor
        }

        contentItem: Text {
            text: setupButton.text
            color: colors.whiteColor
            font.family: robotoMedium.name
            font.pixelSize: 24
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }

        onClicked: setupStack.push(setup02)
    }

    ScaleAnimator {
        id: showSetupButton
        target: setupButton
        from: 0
        to: 1
        duration: 160
        easing.type: Easing.InOutQuad
    }

    Timer {
        id: showButtonTimer
        interval: 100
        repeat: false
        running: false
        onTriggered: setupButton.visible = true
    }

    Component.onCompleted: showButtonTimer.start()
}
