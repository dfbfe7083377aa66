import QtQuick 2.9
import "../Background"

// Stand-in for the page of a later part: it carries the names other pages use, and each
// function only logs its call.
MainContentBackground {
    id: page
    objectName: "TitrationSetup16"
    visible: false
    header3Text: "TitrationSetup16"
    property var textInputLastValue
    property var reagentConcentrationValue
}
