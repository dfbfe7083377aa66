import QtQuick 2.9
import "../Background"

// Stand-in for the page of a later part: it carries the names other pages use, and each
// function only logs its call.
MainContentBackground {
    id: page
    objectName: "MKA-Setup Titration"
    visible: false
    header3Text: "TitrationSetupMKA"

    function loadModelData() {
        console.log("TitrationSetupMKA.loadModelData")
    }

    function setMultipleOptions(selectedIndex, title) {
        console.log("TitrationSetupMKA.setMultipleOptions", selectedIndex, title)
    }

    function multipleOptionsCustomEntries(selectedIndex, title) {
        console.log("TitrationSetupMKA.multipleOptionsCustomEntries", selectedIndex, title)
    }

    function reInitializeUI() {
        console.log("TitrationSetupMKA.reInitializeUI")
    }

    function removeMolecularWeight() {
        console.log("TitrationSetupMKA.removeMolecularWeight")
    }

    function removeSampleDensity() {
        console.log("TitrationSetupMKA.removeSampleDensity")
    }

    function setProcessControlRegular() {
        console.log("TitrationSetupMKA.setProcessControlRegular")
    }
}
