import QtQuick 2.9
import "../Background"

// Tells the user that the sensor has been calibrated, closes itself three seconds later and
// goes on: home after a calibration started from the home screen's electrode setup, else to
// the titration pre-check page.
PopupBackground {
    id: popup
    objectName: "CalibrationSuccessPopup"
    visible: false
    title: qsTr("Sensor Calibrated") + ls.translatedText

    property bool fromHomeCalibrationButton: false
    property alias dismissTimer: dismissTimer

    // A call while the timer runs does not lengthen the wait.
    function dismissAfter3Sec() {
        if (!dismissTimer.running)
            dismissTimer.start()
    }

    function dismissed() {
        hidePopup()
        if (fromHomeCalibrationButton) {
            fromHomeCalibrationButton = false
            currentStack.pop(titration01)
        } else {
            titrationStack.push(titrationPreCheck)
        }
    }

    Timer {
        id: dismissTimer
        interval: 3000
        repeat: false
        onTriggered: popup.dismissed()
    }

    Rectangle {
        id: rectangle1
        x: 90
        y: 133
        width: 460
        height: 274
        color: "transparent"

        Text {
            id: text1
            x: 30
            y: 20
            width: 400
            height: 200
            text: qsTr("The sensor has been successfully calibrated") + ls.translatedText
            color: "#344550"
            font.family: robotoRegular.name
            font.pixelSize: 29
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }
}
