import QtQuick 2.9
import "../Constants/Colors.js" as ColorConstants
import "../Constants/Paths.js" as PathConstants
import "../Constants/Strings.js" as StringConstants
import "../CustomComponent"

// Stand-in for the page of a later part: it carries the names other pages use, and each
// function only logs its call.
CustomStackView {
    id: page
    objectName: "processStack"
    visible: false
    property var paths: PathConstants
    property var colors: ColorConstants
    property var strings: StringConstants
    property bool skipSetup: true
    property bool onlySetup: false
    property bool fromDynmaicLoader: false
    property bool processRunning: false

    function setMultipleOptions(selectedIndex, title) {
        console.log("ElectrodeCalibrationProcessStack.setMultipleOptions", selectedIndex, title)
    }

    function resetmeasureByElectrodeType() {
        console.log("ElectrodeCalibrationProcessStack.resetmeasureByElectrodeType")
    }

    function initStack() {
        console.log("ElectrodeCalibrationProcessStack.initStack")
    }

    function loadModel() {
        console.log("ElectrodeCalibrationProcessStack.loadModel")
    }

    function resetProcessForBackButton() {
        console.log("ElectrodeCalibrationProcessStack.resetProcessForBackButton")
    }

    function stableCalibration() {
        console.log("ElectrodeCalibrationProcessStack.stableCalibration")
    }

    function unStableCalibration() {
        console.log("ElectrodeCalibrationProcessStack.unStableCalibration")
    }

    function stopCalibration() {
        console.log("ElectrodeCalibrationProcessStack.stopCalibration")
    }
}
