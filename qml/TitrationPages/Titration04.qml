import QtQuick 2.9
import "../Background"

// Stand-in for the page of a later part: it carries the names other pages use, and each
// function only logs its call.
MainContentBackground {
    id: page
    objectName: "Titration04"
    visible: false
    property string currentElectrodeType: ""
    header3Text: "Titration04"

    function loadModelData() {
        console.log("Titration04.loadModelData")
    }

    function reIntializeUI() {
        console.log("Titration04.reIntializeUI")
    }

    function setMultipleOptions(selectedIndex, title) {
        console.log("Titration04.setMultipleOptions", selectedIndex, title)
    }
}
