import QtQuick 2.9
import "../Background"

// Stand-in for the page of a later part: it carries the names other pages use, and each
// function only logs its call.
MainContentBackground {
    id: page
    objectName: "TitrationSetup25"
    visible: false
    header3Text: "TitrationSetup25"
    property bool isManual: false
    property string textInputLastValue: ""
    property string sampleId: ""
    property alias rectBorder: rectBorder

    function setManual(manual) {
        isManual = manual
        console.log(">>>> ismanual " + manual)
    }

    function errorMessageVisible() {
        console.log("TitrationSetup25.errorMessageVisible")
    }

    Rectangle {
        id: rectBorder
        visible: false
    }
}
