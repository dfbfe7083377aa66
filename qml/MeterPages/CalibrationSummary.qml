import QtQuick 2.9
import "../Background"

// Stand-in for the page of a later part: it carries the names other pages use, and each
// function only logs its call.
MainContentBackground {
    id: page
    objectName: "Calibration Summary"
    visible: false
    header3Text: "CalibrationSummary"

    property var cid
    property int calibrationLogId: 0
    property var electrodeName
    property var electrodeType
    property bool isCalibrationFromLogStack: false
    property var avgSlope
    function injectSummaryModel() { console.log("CalibrationSummary.injectSummaryModel") }
}
