import QtQuick 2.9
import "../Background"
// Stand-in for the page of a later part: it carries the names other pages use, and each
// function only logs its call.
MainContentBackground {
    id: page
    objectName: "Setup Titration"
    visible: false
    property bool onlySetup: false
    property string electrodeType: ""
    function loadModelData() { console.log("TitrationSetupDynamic.loadModelData") }
    function reInitializeUI() { console.log("TitrationSetupDynamic.reInitializeUI") }
    function setMultipleOptions(selectedIndex, title) { console.log("TitrationSetupDynamic.setMultipleOptions", selectedIndex, title) }
}
