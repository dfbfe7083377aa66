import QtQuick 2.9
import "../Background"

// Stand-in for the page of a later part: it carries the names other pages use, and each
// function only logs its call.
MainContentBackground {
    id: page
    objectName: "Titration05"
    visible: false
    header3Text: "Titration05"
    property string electrodeType: "pH"

    function loadModelData() {
        console.log("Titration05.loadModelData")
    }

    function setMultipleOptions(selectedIndex, title) {
        console.log("Titration05.setMultipleOptions", selectedIndex, title)
    }

    function multipleOptionsCustomEntries(selectedIndex, title) {
        console.log("Titration05.multipleOptionsCustomEntries", selectedIndex, title)
    }

    function reInitializeUI() {
        console.log("Titration05.reInitializeUI")
    }

    function setCycleModelValue() {
        console.log("Titration05.setCycleModelValue")
    }
}
