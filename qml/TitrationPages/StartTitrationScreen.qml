import QtQuick 2.9

// Stand-in for the page of a later part: it carries the names other pages use, and each
// function only logs its call.
Rectangle {
    id: page
    objectName: "Cycle screen"
    visible: false
    width: 640
    height: 480
    color: colors.azureColor
    property int count: 1
    property int cycleIndex: 1

    function start() {
        console.log("StartTitrationScreen.start")
    }

    function startMkaTitration() {
        console.log("StartTitrationScreen.startMkaTitration")
    }

    function mkaPageReset(forTitration) {
        console.log("StartTitrationScreen.mkaPageReset", forTitration)
    }

    function resetPage() {
        console.log("StartTitrationScreen.resetPage")
    }

    function titrationCompleted() {
        console.log("StartTitrationScreen.titrationCompleted")
    }

    function addPointToChart(point) {
        console.log("StartTitrationScreen.addPointToChart", point)
    }
}
