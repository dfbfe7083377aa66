import QtQuick 2.9
import "../Background"

// Stand-in for the page of a later part: it carries the names other pages use, and each
// function only logs its call.
MainContentBackground {
    id: page
    objectName: "TitrationSetup04"
    visible: false
    header3Text: "TitrationSetup04"
    property bool errorMessageVisibility: false
    property var textInputLastValue1
    property var textInputLastValue2
    property var textInputLastValue3
    property var endPointValues1
    property var endPointValues2
    property var endPointValues3
    states: [ State { name: "one" }, State { name: "two" }, State { name: "three" } ]
}
