import QtQuick 2.9
import "../Background"
// Stand-in for the page of a later part: it carries the names other pages use, and each
// function only logs its call.
MainContentBackground {
    id: page
    objectName: "Setup Electrode"
    visible: false
    property bool onlySetup: false
    function loadModelData() { console.log("ElectrodeSetupDynamic.loadModelData") }
    function reInitializeUI() { console.log("ElectrodeSetupDynamic.reInitializeUI") }
    function setMultipleOptions(selectedIndex, title) { console.log("ElectrodeSetupDynamic.setMultipleOptions", selectedIndex, title) }
}
