import QtQuick 2.9
import "../Background"

// Stand-in for the home screen: it carries the names other pages use, and each function only
// logs its call.
MainContentBackground {
    id: page
    objectName: "Home"
    width: 550
    clip: true
    header3Text: ""

    property alias setupNewTitrationButton: placeholder
    property alias startNewTitrationButton: placeholder
    property alias repeatLastTitrationButton: placeholder
    property alias usedSavedTitrationButton: placeholder
    property alias savedTitrationFrame: placeholder
    property alias electrodeRectangle: placeholder
    property alias titrantRectangle: placeholder
    property alias titrationRectangle: placeholder

    Image {
        x: -90
        y: 0
        width: 640
        height: 480
        source: paths.homeBackground
    }

    Item {
        id: placeholder
    }

    function updateUI() { console.log("Titration01.updateUI") }
    function displayTitrantUserDefined() { console.log("Titration01.displayTitrantUserDefined"); return "" }
    function setValues() { console.log("Titration01.setValues") }
}
