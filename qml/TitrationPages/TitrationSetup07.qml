import QtQuick 2.9
import "../Background"

// Stand-in for the page of a later part: it carries the names other pages use, and each
// function only logs its call.
MainContentBackground {
    id: page
    objectName: "TitrationSetup07"
    visible: false
    header3Text: "TitrationSetup07"
    property var textInputLastValue
    property var blankValue
    states: [ State { name: "Fixed" }, State { name: "Manual Entry" } ]
}
