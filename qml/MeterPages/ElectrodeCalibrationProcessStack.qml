import QtQuick 2.9
import "../Constants/Colors.js" as ColorConstants
import "../Constants/Paths.js" as PathConstants
import "../Constants/Strings.js" as StringConstants
import "../CustomComponent"
import "../TitrationPages"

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
    property alias electrodeSetupDynamic: electrodeSetupDynamic
    property alias electrodeSetupOnly: electrodeSetupOnly

    initialItem: firstPage()

    // The first page: the calibration page when the setup is skipped, else the setup page the
    // flags choose.
    function firstPage() {
        if (skipSetup)
            return calibrationPage
        return activeSetupPage()
    }

    // The electrode setup page in charge, by onlySetup alone.
    function activeSetupPage() {
        return onlySetup ? electrodeSetupOnly : electrodeSetupDynamic
    }

    function setMultipleOptions(selectedIndex, title) {
        activeSetupPage().setMultipleOptions(selectedIndex, title)
    }

    function resetmeasureByElectrodeType() {
        console.log("ElectrodeCalibrationProcessStack.resetmeasureByElectrodeType")
    }

    function initStack() {
        if (depth > 1)
            resetStack()
        initialItem = firstPage()
        replace(currentItem, initialItem)
    }

    // A fresh opening by the process loader rebuilds the first page's rows and notes the
    // electrode type it starts from; every load refills the setup page in charge.
    function loadModel() {
        if (fromDynmaicLoader === true) {
            var first = firstPage()
            if (typeof first.reIntializeUI === "function") {
                first.reIntializeUI()
                first.currentElectrodeType = electrode.electrodeType
            }
        }
        activeSetupPage().loadModelData()
        fromDynmaicLoader = false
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

    ElectrodeSetupDynamic {
        id: electrodeSetupDynamic
        visible: false
    }
    ElectrodeSetupDynamic {
        id: electrodeSetupOnly
        onlySetup: true
        visible: false
    }
    // Stand-in for the calibration page of a later part.
    Rectangle {
        id: calibrationPage
        visible: false
    }
}
