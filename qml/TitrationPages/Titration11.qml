import QtQuick 2.4
import QtQuick.Controls 2.0
import "../Background"
import "../Buttons"

// Earlier sensor calibration page: "Calibrate" starts an electrode calibration for the current
// method; navigateOnSuccessWithIndex shows the "Sensor Calibrated" popup (0) or returns the
// titration stack to its home page (1).
MainContentBackground {
    id: mainContentBackground1
    color: "#f6f7f7"
    header3Text: qsTr("Calibrate Sensor") + ls.translatedText
    date: "4/15/16"

    property alias interiorSettingsBlueButton1: interiorSettingsBlueButton1

    function startCalibration() {
        dm.deviceMode = "Calibration"
        dm.isCalibrationFromMeasurement = false
        dm.initiateCalibrationModelFromTitration()
        dynamicLoader.loadElectrodeCalibration()
        mc.qmlStartCalibration()
    }

    function navigateOnSuccessWithIndex(isSuccess, index) {
        if (!isSuccess)
            return
        if (index === 0)
            showPopup(titration12)
        else if (index === 1)
            titrationStack.pop(titration01)
    }

    Label {
        id: stepLabel
        x: 82
        y: 180
        width: 386
        height: 148
        text: qsTr("Place the electrode in the first buffer solution and press the calibrate icon below.") + ls.translatedText
        font.pixelSize: 31
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        color: "#344550"
    }

    InteriorSettingsBlueButton {
        id: interiorSettingsBlueButton1
        x: 160
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        text: qsTr("Calibrate") + ls.translatedText
        onPressedChanged: {
            if (pressed)
                mainContentBackground1.startCalibration()
        }
    }
}
