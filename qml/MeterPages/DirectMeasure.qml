import QtQuick 2.9
import "../Background"

// Stand-in for the page of a later part: it carries the names other pages use, and each
// function only logs its call.
MainContentBackground {
    id: page
    objectName: "DirectMeasure"
    visible: false
    header3Text: "DirectMeasure"

    function setMeasureReadModeDropdownOptions() {
        console.log("DirectMeasure.setMeasureReadModeDropdownOptions")
    }

    function setMultipleOptions(selectedIndex, title) {
        console.log("DirectMeasure.setMultipleOptions", selectedIndex, title)
    }

    function initTemp() {
        console.log("DirectMeasure.initTemp")
    }

    function loadModelData() {
        console.log("DirectMeasure.loadModelData")
    }
}
