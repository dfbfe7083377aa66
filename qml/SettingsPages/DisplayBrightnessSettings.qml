import QtQuick 2.9
import "../Background"
import "../Buttons"
import "../CustomComponent"

// The backlight level, 1 to 5: plus and minus preview the level on the display at once; Save
// stores it; leaving the page any other way puts the stored level back.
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

    function showLevel(level) {
        for (var i = 0; i < fills.length; ++i)
            fills[i].visible = level >= 1 && level <= 5 && i < level
    }

    // True from loadBrightnessLevel() until the page is hidden again: only then does a change of
    // visibility touch the display.
    property bool previewing: false

    function loadBrightnessLevel() {
        previewing = true
        showLevel(0)
        setup.tempDisplayBrightness = setup.displayBrightness
        index = setup.displayBrightness
        tc.qmlSetDisplayBrightness()
        showLevel(index)
    }

    function increaseBrightness() {
        if (index >= 1 && index <= 5)
            fills[index - 1].visible = true
    }

    function decreaseBrightness() {
        if (index >= 0 && index <= 4)
            fills[index].visible = false
    }

    onVisibleChanged: {
        if (!previewing)
            return
        if (!visible) {
            setup.tempDisplayBrightness = setup.displayBrightness
            previewing = false
        }
        tc.qmlSetDisplayBrightness()
    }

    Image {
        id: button1
        objectName: "minusButton"
        // A stepper steps at every tap, however quickly (the window's double-tap guard).
        readonly property bool everyTap: true
        x: 60
        y: 190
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

    Row {
        id: bars
        anchors.left: button1.right
        anchors.leftMargin: 30
        anchors.bottom: button1.bottom
        spacing: 14
        Repeater {
            id: slots
            model: 5
            Rectangle {
                width: 40
                height: 36 + index * 22
                anchors.bottom: parent.bottom
                radius: 4
                color: colors.whiteColor
                border.width: 1
                border.color: colors.spindleColor
            }
        }
    }

    // The fills of bars 1 to 5, laid over their slots.
    Rectangle { id: rectangle1; visible: false; color: colors.summerSkyColor; radius: 4; x: bars.x + 0 * 54 + 3; width: 34; height: 30; y: bars.y + bars.height - height - 3 }
    Rectangle { id: rectangle3; visible: false; color: colors.summerSkyColor; radius: 4; x: bars.x + 1 * 54 + 3; width: 34; height: 52; y: bars.y + bars.height - height - 3 }
    Rectangle { id: rectangle5; visible: false; color: colors.summerSkyColor; radius: 4; x: bars.x + 2 * 54 + 3; width: 34; height: 74; y: bars.y + bars.height - height - 3 }
    Rectangle { id: rectangle7; visible: false; color: colors.summerSkyColor; radius: 4; x: bars.x + 3 * 54 + 3; width: 34; height: 96; y: bars.y + bars.height - height - 3 }
    Rectangle { id: rectangle9; visible: false; color: colors.summerSkyColor; radius: 4; x: bars.x + 4 * 54 + 3; width: 34; height: 118; y: bars.y + bars.height - height - 3 }

    Image {
        id: button
        objectName: "plusButton"
        // A stepper steps at every tap, however quickly (the window's double-tap guard).
        readonly property bool everyTap: true
        anchors.left: bars.right
        anchors.leftMargin: 30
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
