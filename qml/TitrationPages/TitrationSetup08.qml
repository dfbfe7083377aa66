import QtQuick 2.9
import "../Background"

// Stand-in for the page of a later part: it carries the names other pages use, and each
// function only logs its call.
MainContentBackground {
    id: page
    objectName: "TitrationSetup08"
    visible: false
    header3Text: "TitrationSetup08"
    property string titleLable1: "Title"
    property var textInputLastValue
    property var f_Value
}
