import QtQuick 2.9
import "../Constants/Colors.js" as ColorConstants
import "../Constants/Paths.js" as PathConstants
import "../Constants/Strings.js" as StringConstants
import "../CustomComponent"

// The stack a titrant standardisation runs in: the titrant setup (regular or known addition,
// with a standardisation or alone), the standardisation pre-check and the summary. The run
// screen covers it full screen and hands the finished run back to its summary page.
CustomStackView {
    id: root
    objectName: "processStack"
    visible: false

    property bool onlySetup: false
    property bool skipSetup: true
    property bool mkaType: false
    property bool fromDynamicLoader: false
    property var paths: PathConstants
    property var colors: ColorConstants
    property var strings: StringConstants
    property alias standardizationSummary: standardizationSummary

    initialItem: firstPage()

    // The first page: the pre-check when the setup is skipped, else the setup page the flags
    // choose.
    function firstPage() {
        return skipSetup ? titration14 : activeSetupPage()
    }

    // The setup page in charge, by onlySetup and mkaType alone.
    function activeSetupPage() {
        if (onlySetup)
            return mkaType ? titrantSetupMka : titrantSetupOnly
        return mkaType ? titrantSetupMkaDynamic : titrantSetupDynamic
    }

    function initStack() {
        if (depth > 1)
            resetStack()
        initialItem = firstPage()
        replace(currentItem, initialItem)
    }

    function loadModel() {
        if (fromDynamicLoader === true)
            initialItem.reInitializeUI()
        activeSetupPage().loadModelData()
        fromDynamicLoader = false
    }

    function setMultipleOptions(selectedIndex, title) {
        activeSetupPage().setMultipleOptions(selectedIndex, title)
    }

    function multipleOptionsCustomEntries(selectedIndex, option) {
        var setupPage = activeSetupPage()
        if (typeof setupPage.multipleOptionsCustomEntries === "function")
            setupPage.multipleOptionsCustomEntries(selectedIndex, option)
    }

    function injectSummaryModel() {
        standardizationSummary.injectSummaryModel()
    }

    // Pops every page above this stack off the main window's current stack.
    function popToSetup() {
        if (currentStack && currentStack.currentItem !== root)
            currentStack.pop(root)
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
