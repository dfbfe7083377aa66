import QtQuick 2.9
import "../Background"

// Stand-in for the page of a later part: it carries the names other pages use, and each
// function only logs its call.
MainContentBackground {
    id: page
    objectName: "Titration Summary"
    visible: false
    header3Text: "TitrationSummary"
    property var electrodeObj
    property var titrantObj
    property var titrationObj
    property var methodObj
    property var titrationModelObj
    property var standardisationId
    property bool fromTitrationLog: false
    property var titrationlogmodelObj: titrationLogModel
    function injectSummaryModel() { console.log("TitrationSummary.injectSummaryModel") }
    function updateBlankConcentration() { console.log("TitrationSummary.updateBlankConcentration") }
}
