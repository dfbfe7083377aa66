import QtQuick 2.9
import "../Background"

// Stand-in for the page of a later part: it carries the names other pages use, and each
// function only logs its call.
MainContentBackground {
    id: page
    objectName: "Burette01"
    visible: false
    header3Text: "Burette01"

    function dispenseCompleted() {
        console.log("Burette01.dispenseCompleted")
    }

    function dispenseWait() {
        console.log("Burette01.dispenseWait")
    }

    function loadModelData() {
        console.log("Burette01.loadModelData")
    }

    function rinseCompleted() {
        console.log("Burette01.rinseCompleted")
    }
}
