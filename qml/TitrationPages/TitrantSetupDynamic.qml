import QtQuick 2.9
import "../Background"
// Stand-in for the page of a later part: it carries the names other pages use, and each
// function only logs its call.
MainContentBackground {
    id: page
    objectName: "Setup Titrant"
    visible: false
    property bool onlySetup: false
    property string electrodeType: ""
    function loadModelData() { console.log("TitrantSetupDynamic.loadModelData") }
    function reInitializeUI() { console.log("TitrantSetupDynamic.reInitializeUI") }
    function setMultipleOptions(selectedIndex, title) { console.log("TitrantSetupDynamic.setMultipleOptions", selectedIndex, title) }
}
