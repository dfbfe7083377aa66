import QtQuick 2.9
import "../Background"

// Stand-in for the page of a later part: it carries the names other pages use, and each
// function only logs its call.
MainContentBackground {
    id: page
    objectName: "TitrationSetup25"
    visible: false
    header3Text: "TitrationSetup25"
    property string textInputLastValue: ""
    property bool errorMessageVisibility: false
    property string sampleId: ""
    property bool isManual: false
    property alias rectBorder: rectBorder
    function errorMessageVisible() { console.log("TitrationSetup25.errorMessageVisible"); errorMessageVisibility = false }
    function setManual(manual) { console.log("TitrationSetup25.setManual", manual); isManual = manual; errorMessageVisibility = false }
    Rectangle { id: rectBorder; visible: false }
}
