import QtQuick 2.9
import "../Background"

// Stand-in for the new-titration start page: it carries the names other pages use, and each
// function only logs its call.
MainContentBackground {
    id: page
    objectName: "New Titration Setup Process"
    visible: false
    color: colors.azureColor
    header3Text: "New Titration Setup Process"

    function loadMethodValues() { console.log("Titration03.loadMethodValues") }
}
