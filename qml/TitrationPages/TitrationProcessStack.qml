import QtQuick 2.9
import "../Constants/Colors.js" as ColorConstants
import "../Constants/Paths.js" as PathConstants
import "../Constants/Strings.js" as StringConstants
import "../CustomComponent"

// Stand-in for the page of a later part: it carries the names other pages use, and each
// function only logs its call.
CustomStackView {
    id: page
    objectName: "processStack"
    visible: false
    property var paths: PathConstants
    property var colors: ColorConstants
    property var strings: StringConstants
    property bool skipSetup: true
    property bool onlySetup: false
    property bool mkaType: false
    property bool fromDynamicLoader: false

    function setMultipleOptions(selectedIndex, title) {
        console.log("TitrationProcessStack.setMultipleOptions", selectedIndex, title)
    }

    function multipleOptionsCustomEntries(selectedIndex, title) {
        console.log("TitrationProcessStack.multipleOptionsCustomEntries", selectedIndex, title)
    }

    function initStack() {
        console.log("TitrationProcessStack.initStack")
    }

    function loadModel() {
        console.log("TitrationProcessStack.loadModel")
    }
}
