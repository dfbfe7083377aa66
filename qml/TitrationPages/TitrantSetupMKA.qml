import QtQuick 2.9
import "../Background"

// Stand-in for the page of a later part: it carries the names other pages use, and each
// function only logs its call.
MainContentBackground {
    id: page
    objectName: "TitrantSetupMKA"
    visible: false
    header3Text: "TitrantSetupMKA"

    function setMultipleOptions(selectedIndex, title) {
        console.log("TitrantSetupMKA.setMultipleOptions", selectedIndex, title)
    }

    function multipleOptionsCustomEntries(selectedIndex, title) {
        console.log("TitrantSetupMKA.multipleOptionsCustomEntries", selectedIndex, title)
    }

    function loadModelData() {
        console.log("TitrantSetupMKA.loadModelData")
    }

    function reInitializeUI() {
        console.log("TitrantSetupMKA.reInitializeUI")
    }
}
