import QtQuick 2.9
import "../Background"

// Stand-in for the page of a later part: it carries the names other pages use, and each
// function only logs its call.
MainContentBackground {
    id: page
    objectName: "Standardization Summary"
    visible: false
    header3Text: "StandardizationSummary"
    property bool fromStandardizationLog: false
    function injectSummaryModel() { console.log("StandardizationSummary.injectSummaryModel") }
}
