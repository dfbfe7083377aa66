import QtQuick 2.9
import "../Background"

// Stand-in for the page of a later part: it carries the names other pages use, and each
// function only logs its call.
MainContentBackground {
    id: page
    objectName: "TitrationSetup09"
    visible: false
    header3Text: "TitrationSetup09"
    property bool errorMessageVisibility: false
    property var textInputLastValue
    property var reactionRatio
    states: [ State { name: "Reaction Ratio" }, State { name: "Reagent Reaction Ratio" }, State { name: "Titrant Reaction Ratio" } ]
}
