import QtQuick 2.9
import "../Background"
// Stand-in for the page of a later part: it carries the names other pages use, and each
// function only logs its call.
MainContentBackground {
    id: page
    objectName: "Setup Titration"
    visible: false
    property bool onlySetup: false
    function loadModelData() { console.log("TitrationSetupMkaDynamic.loadModelData") }
    function reInitializeUI() { console.log("TitrationSetupMkaDynamic.reInitializeUI") }
    function setMultipleOptions(selectedIndex, title) { console.log("TitrationSetupMkaDynamic.setMultipleOptions", selectedIndex, title) }
    function multipleOptionsCustomEntries(selectedIndex, title) { console.log("TitrationSetupMkaDynamic.multipleOptionsCustomEntries", selectedIndex, title) }
}
