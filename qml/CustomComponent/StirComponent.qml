import QtQuick 2.9
import QtQuick.Controls 2.2

// The stirrer button of the screens that run the stirrer: a tap switches the stirrer on or off,
// a press and hold opens the list of the five speeds. It shows the data manager's stirrer state
// and speed, so a change made by the back end shows at once.
Rectangle {
    id: stirComponent
    objectName: "StirComponent"
    width: 60
    height: 60
    color: colors.transparentColor

    property int speed: dm.qmlStirSpeed
    property bool isStiring: dm.qmlStirrerState

    signal speedSelected(int speed)
    signal switchedOn()
    signal switchedOff()

    states: [
        State {
            name: "popup"
            PropertyChanges { target: stirPopup; visible: true }
        }
    ]

    ListModel {
        id: stirListModel
        ListElement { element: QT_TR_NOOP("Very Slow"); offImage: "../assets/Icons_Buttons/Button_Stir_Off_Level01.png"; onImage: "../assets/Icons_Buttons/Button_Stir_On_Level01.png" }
        ListElement { element: QT_TR_NOOP("Slow"); offImage: "../assets/Icons_Buttons/Button_Stir_Off_Level02.png"; onImage: "../assets/Icons_Buttons/Button_Stir_On_Level02.png" }
        ListElement { element: QT_TR_NOOP("Medium"); offImage: "../assets/Icons_Buttons/Button_Stir_Off_Level03.png"; onImage: "../assets/Icons_Buttons/Button_Stir_On_Level03.png" }
        ListElement { element: QT_TR_NOOP("Fast"); offImage: "../assets/Icons_Buttons/Button_Stir_Off_Level04.png"; onImage: "../assets/Icons_Buttons/Button_Stir_On_Level04.png" }
        ListElement { element: QT_TR_NOOP("Very Fast"); offImage: "../assets/Icons_Buttons/Button_Stir_Off_Level05.png"; onImage: "../assets/Icons_Buttons/Button_Stir_On_Level05.png" }
    }

    // A tap: closes an open speed list, else switches the stirrer over.
    function stirAction() {
        if (state === "popup") {
            state = ""
            return
        }
        if (dm.qmlStirrerState === true) {
            dm.qmlStirrerState = false
            switchedOff()
        } else {
            dm.qmlStirrerState = true
            switchedOn()
        }
    }

    // A press and hold: opens or closes the speed list.
    function switchState() {
        state = (state === "popup") ? "" : "popup"
    }

    function speedSelectedFromList(index) {
        dm.qmlStirSpeed = index + 1
        state = ""
        tc.qmlSetStirSpeed(dm.qmlStirSpeed)
        speedSelected(index + 1)
    }

    // With "No Stirring" (speed 0) the button shows the slowest level's picture.
    function iconFor(level, on) {
        var entry = stirListModel.get(Math.max(0, Math.min(4, level - 1)))
        return on ? entry.onImage : entry.offImage
    }

    Button {
        id: stirButton
        objectName: "stirButton"
        width: 60
        height: 60
        background: Rectangle {
            radius: 10
            color: colors.transparentColor
        }
        contentItem: Item {}
        Image {
            id: stirIcon
            anchors.fill: parent
            fillMode: Image.PreserveAspectFit
            source: stirComponent.iconFor(stirComponent.speed, stirComponent.isStiring)
        }
        onClicked: stirComponent.stirAction()
        onPressAndHold: stirComponent.switchState()
    }

    Rectangle {
        id: stirPopup
        objectName: "stirPopup"
        y: -242
        width: 163
        height: 227
        anchors.horizontalCenter: parent.horizontalCenter
        radius: 10
        color: "#E8E8E8"
        border.width: 2
        border.color: stirComponent.isStiring ? colors.suvaGreyColor : colors.whisperColor
        visible: false

        Rectangle {
            x: 71
            y: 212
            width: 22
            height: 22
            rotation: 45
            color: "#E8E8E8"
            border.width: 2
            border.color: stirPopup.border.color
        }

        Rectangle {
            id: listFrame
            x: 2
            y: 5
            width: 159
            height: 220
            radius: 10
            color: "#E8E8E8"

            ListView {
                id: stirListView
                objectName: "stirListView"
                width: 159
                height: 220
                interactive: false
                model: stirListModel
                currentIndex: stirComponent.speed - 1
                delegate: Rectangle {
                    id: delegateBackground
                    width: 160
                    height: 44
                    radius: 8
                    color: colors.transparentColor
                    Text {
                        anchors.centerIn: parent
                        text: qsTr(element) + ls.translatedText
                        color: colors.summerSkyColor
                        font.family: robotoRegular.name
                        font.pixelSize: 21
                    }
                    Rectangle {
                        id: divider
                        x: 10
                        y: 42
                        width: 140
                        height: 2
                        color: colors.whiteColor
                        visible: index < stirListModel.count - 1
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: stirComponent.speedSelectedFromList(index)
                    }
                }
            }
        }
    }
}
