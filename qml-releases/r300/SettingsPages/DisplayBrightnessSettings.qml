import QtQuick 2.9
import "../Background"
import "../Buttons"
import "../CustomComponent"

// The backlight level, 1 to 5: plus and minus preview the level on the display at once; Save
// stores it. Each bar fills and empties with a short animation; a bar's fill is hidden when its
// emptying animation has ended.
MainContentBackground {
    id: brightnessPage
    objectName: "Display Brightness"
    color: colors.lightWhiteSmokeColor
    header3Text: qsTr("Display Brightness") + ls.translatedText

    property int index
    property alias popupButton1: popupButton1
    property alias plusButton: button
    property alias minusButton: button1
    property alias linkStatus: linkStatus
    readonly property var fills: [rectangle1, rectangle3, rectangle5, rectangle7, rectangle9]
    readonly property var showAnimations: [showRectangle, showRectangle1, showRectangle2, showRectangle3, showRectangle4]
    readonly property var hideAnimations: [hideRectangle, hideRectangle1, hideRectangle2, hideRectangle3, hideRectangle4]

    function showLevel(level) {
        for (var i = 0; i < fills.length; ++i) {
            showAnimations[i].stop()
            hideAnimations[i].stop()
            fills[i].width = 30
            fills[i].visible = level >= 1 && level <= 5 && i < level
        }
    }

    function loadBrightnessLevel() {
        showLevel(0)
        setup.tempDisplayBrightness = setup.displayBrightness
        index = setup.displayBrightness
        tc.qmlSetDisplayBrightness()
        showLevel(index)
    }

    function increaseBrightness() {
        if (index >= 1 && index <= 5) {
            fills[index - 1].visible = true
            showAnimations[index - 1].start()
        }
    }

    function decreaseBrightness() {
        if (index >= 0 && index <= 4)
            hideAnimations[index].start()
    }

    Image {
        id: button1
        objectName: "minusButton"
        // A stepper steps at every tap, however quickly (the window's double-tap guard).
        readonly property bool everyTap: true
        x: 90
        y: 204
        width: 64
        height: 64
        fillMode: Image.PreserveAspectFit
        source: paths.minusCircle
        MouseArea {
            anchors.fill: parent
            onClicked: button1.clicked()
        }
        signal clicked()
        onClicked: {
            if (brightnessPage.index > 1) {
                brightnessPage.index = brightnessPage.index - 1
                brightnessPage.decreaseBrightness()
                setup.tempDisplayBrightness = setup.tempDisplayBrightness - 1
                tc.qmlSetDisplayBrightness()
            }
        }
    }

    // Bar 1.
    Rectangle {
        id: rectangle
        x: 180; y: 240; width: 30; height: 60
        color: colors.whiteColor
        border.width: 1
        border.color: colors.spindleColor
        Rectangle {
            id: rectangle1
            objectName: "fill1"
            anchors.left: parent.left; anchors.bottom: parent.bottom
            width: 30; height: parent.height
            color: colors.summerSkyColor
            NumberAnimation { id: showRectangle; target: rectangle1; property: "width"; from: 0; to: 30; duration: 240 }
            NumberAnimation {
                id: hideRectangle
                target: rectangle1; property: "width"; from: 30; to: 0; duration: 240
                onRunningChanged: {
                    if (!running)
                        rectangle1.visible = false
                }
            }
        }
    }

    // Bar 2.
    Rectangle {
        id: rectangle2
        x: 220; y: 220; width: 30; height: 80
        color: colors.whiteColor
        border.width: 1
        border.color: colors.spindleColor
        Rectangle {
            id: rectangle3
            objectName: "fill2"
            anchors.left: parent.left; anchors.bottom: parent.bottom
            width: 30; height: parent.height
            color: colors.summerSkyColor
            NumberAnimation { id: showRectangle1; target: rectangle3; property: "width"; from: 0; to: 30; duration: 240 }
            NumberAnimation {
                id: hideRectangle1
                target: rectangle3; property: "width"; from: 30; to: 0; duration: 240
                onRunningChanged: {
                    if (!running)
                        rectangle3.visible = false
                }
            }
        }
    }

    // Bar 3.
    Rectangle {
        id: rectangle4
        x: 260; y: 200; width: 30; height: 100
        color: colors.whiteColor
        border.width: 1
        border.color: colors.spindleColor
        Rectangle {
            id: rectangle5
            objectName: "fill3"
            anchors.left: parent.left; anchors.bottom: parent.bottom
            width: 30; height: parent.height
            color: colors.summerSkyColor
            NumberAnimation { id: showRectangle2; target: rectangle5; property: "width"; from: 0; to: 30; duration: 240 }
            NumberAnimation {
                id: hideRectangle2
                target: rectangle5; property: "width"; from: 30; to: 0; duration: 240
                onRunningChanged: {
                    if (!running)
                        rectangle5.visible = false
                }
            }
        }
    }

    // Bar 4.
    Rectangle {
        id: rectangle6
        x: 300; y: 180; width: 30; height: 120
        color: colors.whiteColor
        border.width: 1
        border.color: colors.spindleColor
        Rectangle {
            id: rectangle7
            objectName: "fill4"
            anchors.left: parent.left; anchors.bottom: parent.bottom
            width: 30; height: parent.height
            color: colors.summerSkyColor
            NumberAnimation { id: showRectangle3; target: rectangle7; property: "width"; from: 0; to: 30; duration: 240 }
            NumberAnimation {
                id: hideRectangle3
                target: rectangle7; property: "width"; from: 30; to: 0; duration: 240
                onRunningChanged: {
                    if (!running)
                        rectangle7.visible = false
                }
            }
        }
    }

    // Bar 5.
    Rectangle {
        id: rectangle8
        x: 340; y: 150; width: 30; height: 150
        color: colors.whiteColor
        border.width: 1
        border.color: colors.spindleColor
        Rectangle {
            id: rectangle9
            objectName: "fill5"
            anchors.left: parent.left; anchors.bottom: parent.bottom
            width: 30; height: parent.height
            color: colors.summerSkyColor
            NumberAnimation { id: showRectangle4; target: rectangle9; property: "width"; from: 0; to: 30; duration: 240 }
            NumberAnimation {
                id: hideRectangle4
                target: rectangle9; property: "width"; from: 30; to: 0; duration: 240
                onRunningChanged: {
                    if (!running)
                        rectangle9.visible = false
                }
            }
        }
    }

    Image {
        id: button
        objectName: "plusButton"
        // A stepper steps at every tap, however quickly (the window's double-tap guard).
        readonly property bool everyTap: true
        x: 396
        y: button1.y
        width: 64
        height: 64
        fillMode: Image.PreserveAspectFit
        source: paths.plusCircle
        MouseArea {
            anchors.fill: parent
            onClicked: button.clicked()
        }
        signal clicked()
        onClicked: {
            if (brightnessPage.index < 5) {
                brightnessPage.index = brightnessPage.index + 1
                brightnessPage.increaseBrightness()
                setup.tempDisplayBrightness = setup.tempDisplayBrightness + 1
                tc.qmlSetDisplayBrightness()
            }
        }
    }

    // A brightness the controller did not take: the display keeps its old one (the next tap of
    // plus, minus or Save sends it again).
    LinkStatusText {
        id: linkStatus
        x: 40
        y: 324
        width: 470
        height: 48
        readingShown: false
        note: typeof tc !== "undefined" && tc.backlightNotTaken === true
              ? qsTr("The display keeps its old brightness: the burette and probe controller did not take this one.") + ls.translatedText
              : ""
    }

    PopupButton {
        id: popupButton1
        objectName: "saveButton"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        text: qsTr("Save") + ls.translatedText
        onClicked: {
            setup.displayBrightness = setup.tempDisplayBrightness
            setup.setSetupValues()
            tc.qmlSetDisplayBrightness()
            settingsStack.pop()
        }
    }
}
