import QtQuick 2.9
import "../Background"

// Stand-in for the page of a later part: it carries the names other pages use, and each
// function only logs its call.
MainContentBackground {
    id: page
    objectName: "Display01"
    visible: false
    header3Text: "Display01"

    function loadModelData() {
        console.log("Display01.loadModelData")
    }

    function reIntializeUI() {
        console.log("Display01.reIntializeUI")
    }
}
