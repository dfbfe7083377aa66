import QtQuick 2.9
import QtQuick.Controls 2.0
import QtGraphicalEffects 1.0

// One wheel of the date, time and language pickers: three rows, the middle one marked by a grey
// band, rows fading with their distance from it. `role` names the model role a row shows;
// `textOf` turns a row's text into what is shown (a host passes its own translation).
Tumbler {
    id: wheel
    property string role: ""
    property var textOf: function(text) { return text }
    property bool fade: true
    property int fadeWidth: 115

    width: 125
    height: 150
    visibleItemCount: 3
    padding: -20
    clip: true

    background: Rectangle {
        anchors.fill: parent
        radius: 5
        color: colors.whiteColor
        gradient: Gradient {
            GradientStop { position: 0.0; color: colors.bigstoneColor }
            GradientStop { position: 0.29; color: colors.bigstoneColor }
            GradientStop { position: 0.291; color: colors.codeGreyColor }
            GradientStop { position: 0.71; color: colors.codeGreyColor }
            GradientStop { position: 0.711; color: colors.bigstoneColor }
            GradientStop { position: 1.0; color: colors.bigstoneColor }
        }
    }

    delegate: Text {
        text: wheel.textOf(model[wheel.role])
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: 45
        color: colors.summerSkyColor
        opacity: 1.0 - Math.abs(Tumbler.displacement) * 0.5
    }

    LinearGradient {
        x: 5
        width: wheel.fadeWidth
        height: 150
        visible: wheel.fade
        start: Qt.point(0, 0)
        end: Qt.point(0, 150)
        gradient: Gradient {
            GradientStop { position: 0.0; color: colors.bigstoneColor }
            GradientStop { position: 0.15; color: colors.transparentColor }
            GradientStop { position: 0.85; color: colors.transparentColor }
            GradientStop { position: 1.0; color: colors.bigstoneColor }
        }
    }

    // Stops the wheel where it is, with the row now in the band in place: the row a flick is
    // passing, or the one a step is on its way to. A host that takes the wheel's row while it
    // may still move (a Save tapped at once) stops it first, so that what it takes is what the
    // band shows at rest, and the wheel holds it when the page is shown again.
    function settle() {
        var row = currentIndex
        wheel.positionViewAtIndex(row, Tumbler.SnapPosition)
        // (a wheel on its way to a row reports the first row while it is put in place)
        currentIndex = row
    }

    // The step buttons wrap around at both ends.
    function stepUp() {
        currentIndex = currentIndex >= count - 1 ? 0 : currentIndex + 1
    }

    function stepDown() {
        currentIndex = currentIndex <= 0 ? count - 1 : currentIndex - 1
    }
}
