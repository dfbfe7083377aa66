import QtQuick 2.9

// Template button: optional image and text, press feedback, press-and-hold, and an access lock.
// A non-zero userAccessLevel shows a padlock; a tap then shows the host's shader and access
// popup instead of acting.
Rectangle {
    id: pushButton
    color: "transparent"
    radius: 10
    enabled: true
    opacity: butMouse.pressed ? 0.6 : 1

    property bool imageAvailable: false
    property bool textAvailable: false
    property int userAccessLevel: 0
    property alias source: buttonImage.source
    property alias buttonText: btnText.text
    property alias fontSize: btnText.font.pixelSize
    property alias fontColor: btnText.color
    property alias fontFamily: btnText.font.family
    property alias fontWeight: btnText.font.weight
    property alias imageRoatate: buttonImage.rotation
    property alias textWidth: btnText.contentWidth
    readonly property bool locked: lockImage.visible

    signal clicked()
    signal pressNhold()
    signal released()
    signal popup()

    Image {
        id: buttonImage
        objectName: "pushButtonImage"
        anchors.left: parent.left
        anchors.leftMargin: (pushButton.imageAvailable && pushButton.textAvailable)
                            ? 20 : (pushButton.width - width) / 2
        anchors.verticalCenter: btnText.verticalCenter
    }

    Text {
        id: btnText
        objectName: "pushButtonText"
        anchors.left: pushButton.imageAvailable ? buttonImage.right : parent.left
        anchors.leftMargin: pushButton.imageAvailable ? 8 : (pushButton.width - width) / 2
        anchors.top: parent.top
        anchors.topMargin: (pushButton.height - height) / 2
        font.family: "Roboto"
    }

    Image {
        id: lockImage
        objectName: "pushButtonLock"
        z: 10
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.top: parent.top
        anchors.topMargin: pushButton.height / 2 - height - 10
        source: "../assets/Images/Icon_Padlock_LightButtons.png"
        visible: pushButton.userAccessLevel !== 0
    }

    MouseArea {
        id: butMouse
        anchors.fill: parent
        onClicked: {
            if (lockImage.visible) {
                shader.visible = true
                acessPopup.visible = true
                return
            }
            pushButton.clicked()
        }
        onReleased: {
            if (!lockImage.visible)
                pushButton.released()
        }
        onPressAndHold: {
            if (!lockImage.visible)
                pushButton.pressNhold()
        }
    }
}
