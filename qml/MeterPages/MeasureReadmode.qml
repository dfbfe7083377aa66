import QtQuick 2.9
import "../Background"

// Stand-in for the page of a later part: it carries the names other pages use, and each
// function only logs its call.
MainContentBackground {
    id: page
    objectName: "Measure ReadMode"
    visible: false
    header3Text: "MeasureReadmode"

    function loadStirButton() {
        console.log("MeasureReadmode.loadStirButton")
    }

    function stableMeasurement() {
        console.log("MeasureReadmode.stableMeasurement")
    }

    function unStableMeasurement() {
        console.log("MeasureReadmode.unStableMeasurement")
    }
}
