import QtQuick 2.9
import "../Background"

// Stand-in for the page of a later part: it carries the names other pages use, and each
// function only logs its call.
MainContentBackground {
    id: page
    objectName: "TitrationSetup25"
    visible: false
    header3Text: "TitrationSetup25"
    property bool errorMessageVisibility: false
    property alias rectBorder: rectBorder
    property var textInputLastValue
    property var sampleId
    property bool isManual: false
    function errorMessageVisible() { console.log("TitrationSetup25.errorMessageVisible") }
    function setManual(ismanual) { console.log("TitrationSetup25.setManual", ismanual); isManual = ismanual }
    Rectangle { id: rectBorder; visible: false }
}
