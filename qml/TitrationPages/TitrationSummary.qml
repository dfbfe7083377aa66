import QtQuick 2.9
import "../Background"

// Stand-in for the page of a later part: it carries the names other pages use, and each
// function only logs its call.
MainContentBackground {
    id: page
    objectName: "Titration Summary"
    visible: false
    header3Text: "TitrationSummary"
    function injectSummaryModel() { console.log("TitrationSummary.injectSummaryModel") }
    function updateBlankConcentration() { console.log("TitrationSummary.updateBlankConcentration") }
}
