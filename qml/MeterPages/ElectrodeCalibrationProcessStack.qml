import QtQuick 2.9
import "../Constants/Colors.js" as ColorConstants
import "../Constants/Paths.js" as PathConstants
import "../Constants/Strings.js" as StringConstants
import "../CustomComponent"
import "../TitrationPages"

// The page stack of one electrode process: a calibration, a calibration that begins with the
// electrode setup of the current method, or that setup alone. It holds every page of the
// process, created once; the pages move the stack on themselves. The stack chooses the first
// page, refreshes the setup page and passes the meter's calibration notifications on.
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
    property alias measure02: measure02
    property alias measure03: measure03
    property alias measure04: measure04
    property alias calibrationStandard: calibrationStandard
    property alias calibrationStandardValue: calibrationStandardValue
    property alias calibrationSlope: calibrationSlope
    property alias calibrationSlopeValue: calibrationSlopeValue
    property alias calibrationSummary: calibrationSummary

    initialItem: firstPage()

    // The first page: the start page when the setup is skipped, else the setup page the flags
    // choose (skipSetup wins over onlySetup).
    function firstPage() {
        if (skipSetup)
            return measure02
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
        measure03.resetButtons()
        calibrationSlope.textEdit2 = ""
        calibrationSlopeValue.textEdit2 = ""
        calibrationStandard.textEdit2 = ""
        calibrationStandard.sentValue = undefined
        calibrationStandardValue.textEdit2 = ""
    }

    function initStack() {
        if (depth > 1)
            resetStack()
        initialItem = firstPage()
        replace(currentItem, initialItem)
        if (initialItem === measure02) {
            measure02.changeText()
            measure02.updateHeader()
        }
    }

    // A fresh opening by the process loader rebuilds the first page's rows and notes the
    // electrode type it starts from; every load refills the setup page in charge.
    function loadModel() {
        if (fromDynmaicLoader === true) {
            var first = initialItem
            if (first && typeof first.reIntializeUI === "function") {
                first.reIntializeUI()
                first.currentElectrodeType = electrode.electrodeType
            }
        }
        activeSetupPage().loadModelData()
        fromDynmaicLoader = false
    }

    function resetProcessForBackButton() {
        if (currentItem === measure03)
            processRunning = false
    }

    function stableCalibration() {
        measure03.stableCalibration()
    }

    function unStableCalibration() {
        measure03.unStableCalibration()
    }

    function stopCalibration() {
        measure03.stopMeasure()
    }

    // The controller restarted under a calibration in progress: the meter has dropped the
    // points accepted so far; the stirrer stops and the calibration starts over from its first
    // page, with the reason shown.
    function calibrationAborted() {
        var reason = qsTr("The calibration was stopped: the burette and probe controller restarted.") + ls.translatedText
        tc.qmlStopStirrer()
        resetmeasureByElectrodeType()
        pop(initialItem)
        if (initialItem === measure02) {
            measure02.changeText()
            measure02.updateHeader()
        }
        dynamicLoader.loadTitrationValidationPopUp(qsTr("Calibration Stopped") + ls.translatedText,
                                                   reason + "\n" + qsTr("Nothing of this calibration was stored. Start it again.") + ls.translatedText, "")
    }

    Connections {
        target: mc
        // Fake back ends of the page tests may lack the signal.
        ignoreUnknownSignals: true
        function onCalibrationStoppedByRestart() {
            if (page.visible)
                page.calibrationAborted()
        }
    }

    function injectSummaryModel() {
        calibrationSummary.injectSummaryModel()
    }

    // The end of a calibration that has been stored and logged: the summary is filled from the
    // stored calibration, its report composed, and the summary shown.
    function openSummary() {
        calibrationSummary.cid = calibrationLogModel.calId
        calibrationSummaryLog.cid = calibrationLogModel.calId
        calibrationSummary.calibrationLogId = calibrationLogModel.id
        calibrationSummary.electrodeName = dm.calibrationModel.electrodeName
        calibrationSummary.electrodeType = dm.calibrationModel.electrodeType
        injectSummaryModel()
        reportFormat.create_Cal_Measure_Report("Calibration")
        push(calibrationSummary)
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
    CalibrateElectrode {
        id: measure02
        visible: false
    }
    CalibrateOverride {
        id: measure03
        visible: false
    }
    CalibrationStandard {
        id: calibrationStandard
        visible: false
    }
    CalibrationStandardValue {
        id: calibrationStandardValue
        visible: false
    }
    CalibrationPointSuccessfull {
        id: measure04
        visible: false
    }
    CalibrationSlope {
        id: calibrationSlope
        visible: false
    }
    CalibrationSlopeValue {
        id: calibrationSlopeValue
        visible: false
    }
    CalibrationSummary {
        id: calibrationSummary
        visible: false
        processStack: page
    }
}
