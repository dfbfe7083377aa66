import QtQuick 2.9
import "../Background"

// Stand-in for the page of a later part: it carries the names other pages use, and each
// function only logs its call.
MainContentBackground {
    id: page
    objectName: "Titration06"
    visible: false
    header3Text: "Titration06"
    property string electrodeType: ""

    function setupTitrationMenu() {
        console.log("Titration06.setupTitrationMenu")
    }

    function loadModelData() {
        console.log("Titration06.loadModelData")
    }

    function setMultipleOptions(selectedIndex, title) {
        console.log("Titration06.setMultipleOptions", selectedIndex, title)
    }

    function multipleOptionsCustomEntries(selectedIndex, title) {
        console.log("Titration06.multipleOptionsCustomEntries", selectedIndex, title)
    }

    function reInitializeUI() {
        console.log("Titration06.reInitializeUI")
    }

    function removeManualReagentLiquid() {
        console.log("Titration06.removeManualReagentLiquid")
    }

    function removeManualReagentSolid() {
        console.log("Titration06.removeManualReagentSolid")
    }

    function removeMolecularWeight() {
        console.log("Titration06.removeMolecularWeight")
    }

    function removeSampleDensity() {
        console.log("Titration06.removeSampleDensity")
    }

    function setPresetEndpoint() {
        console.log("Titration06.setPresetEndpoint")
    }

    function setEquivalencePoint() {
        console.log("Titration06.setEquivalencePoint")
    }
}
