import QtQuick 2.9
import "../Background"
import "../Buttons"

// On the way to a titration with an uncalibrated pH electrode: calibrate the sensor first?
PopupBackground {
    id: popup
    objectName: "Titration10"
    visible: false
    title: qsTr("Calibrate Sensor") + ls.translatedText

    property alias popupButton1: popupButton1
    property alias popupAlternateButton1: popupAlternateButton1
    property alias closeArea: mouseArea

    function yes() {
        hidePopup()
        method.calibratedElectrodeName = electrode.electrodeName
        dm.deviceMode = "Calibration"
        dm.isCalibrationFromMeasurement = false
        dm.initiateCalibrationModelFromTitration()
        dynamicLoader.loadElectrodeCalibration()
        mc.qmlStartCalibration()
        calibrationSuccessPopop.fromHomeCalibrationButton = false
    }

    function no() {
        if (!method.lastStandardization && titrant.concInputMode === "Standardization") {
            transitionToPopup(titration13)
        } else {
            hidePopup()
            titrationStack.push(titrationPreCheck)
        }
    }

    function close() {
        console.log("Clicked!")
        if (titrant.concInputMode === "Manual Entry") {
            hidePopup()
            titrationStack.push(titrationPreCheck)
        } else {
            transitionToPopup(titration13)
        }
    }

    Image {
        x: 504
        y: 87
        width: 32
        height: 32
        source: paths.iconCloseWindow
    }

    Rectangle {
        id: rectangle1
        x: 90
        y: 133
        width: 460
        height: 274
        color: colors.transparentColor

        Text {
            id: text1
            x: 26
            y: 38
            width: 409
            height: 72
            text: qsTr("Would you like to calibrate\nthe sensor?") + ls.translatedText
            color: colors.arsenicColor
            font.family: robotoRegular.name
            font.pixelSize: 35
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }

        Text {
            id: text2
            x: 30
            y: 132
            width: 400
            height: 47
            text: qsTr("Calibrating the sensor is strongly encouraged to provide an accurate reading.") + ls.translatedText
            color: colors.arsenicColor
            font.family: robotoRegular.name
            font.pixelSize: 20
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }

        PopupAlternateButton {
            id: popupAlternateButton1
            objectName: "noButton"
            x: 18
            y: 208
            text: qsTr("No") + ls.translatedText
            onClicked: popup.no()
        }

        PopupButton {
            id: popupButton1
            objectName: "yesButton"
            x: 236
            y: 208
            text: qsTr("Yes") + ls.translatedText
            onClicked: popup.yes()
        }
    }

    MouseArea {
        id: mouseArea
        x: 490
        y: 73
        width: 60
        height: 60
        onClicked: popup.close()
    }
}
