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
    property alias standardizationSummary: standardizationSummary

    function injectSummaryModel() {
        standardizationSummary.injectSummaryModel()
    }

    function setMultipleOptions(selectedIndex, title) {
        console.log("TitrantStandardizationProcessStack.setMultipleOptions", selectedIndex, title)
    }

    function multipleOptionsCustomEntries(selectedIndex, title) {
        console.log("TitrantStandardizationProcessStack.multipleOptionsCustomEntries", selectedIndex, title)
    }

    function initStack() {
        console.log("TitrantStandardizationProcessStack.initStack")
    }

    function loadModel() {
        console.log("TitrantStandardizationProcessStack.loadModel")
    }

    function popToSetup() {
        console.log("TitrantStandardizationProcessStack.popToSetup")
        if (currentStack && currentStack.currentItem !== page)
            currentStack.pop(page)
    }

    TitrantSetupDynamic {
        id: titrantSetupDynamic
        visible: false
    }
    TitrantSetupDynamic {
        id: titrantSetupOnly
        onlySetup: true
        visible: false
    }
    TitrantSetupMkaDynamic {
        id: titrantSetupMkaDynamic
        visible: false
    }
    TitrantSetupMkaDynamic {
        id: titrantSetupMka
        onlySetup: true
        visible: false
    }
    Titration14 {
        id: titration14
        visible: false
    }
    StandardizationSummary {
        id: standardizationSummary
        visible: false
    }
}
