import QtQuick 2.9
import "../Constants/Colors.js" as ColorConstants
import "../Constants/Paths.js" as PathConstants
import "../Constants/Strings.js" as StringConstants
import "../CustomComponent"

// The stack one titration process runs in: the titration setup of the current method (regular
// or known addition, full process or setup only), the pre-check page and the summary. The run
// screen covers it full screen and hands the finished run back to its summary page.
CustomStackView {
    id: page
    objectName: "processStack"
    visible: false

    property bool onlySetup: false
    property bool skipSetup: true
    property bool mkaType: false
    property bool fromDynamicLoader: false
    property var paths: PathConstants
    property var colors: ColorConstants
    property var strings: StringConstants
    property alias titrationSummary: titrationSummary

    initialItem: firstPage()

    // The first page: the empty run page when the setup is skipped, else the setup page the
    // flags choose.
    function firstPage() {
        if (skipSetup)
            return startTitration
        if (onlySetup)
            return mkaType ? titrationSetupMka : titrationSetupOnly
        return mkaType ? titrationSetupMkaDynamic : titrationSetupDynamic
    }

    // The setup page in charge, by onlySetup and mkaType alone.
    function activeSetupPage() {
        if (onlySetup)
            return mkaType ? titrationSetupMka : titrationSetupOnly
        return mkaType ? titrationSetupMkaDynamic : titrationSetupDynamic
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
        var setupPage = activeSetupPage()
        if (!mkaType)
            setupPage.electrodeType = "pH"
        setupPage.loadModelData()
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
        titrationSummary.injectSummaryModel()
        titrationSummary.updateBlankConcentration()
    }

    // Pops every page above this stack off the main window's current stack.
    function popToSetup() {
        if (currentStack && currentStack.currentItem !== page)
            currentStack.pop(page)
    }

    TitrationSetupDynamic {
        id: titrationSetupDynamic
        visible: false
    }
    TitrationSetupDynamic {
        id: titrationSetupOnly
        onlySetup: true
        visible: false
    }
    TitrationSetupMkaDynamic {
        id: titrationSetupMkaDynamic
        visible: false
    }
    TitrationSetupMkaDynamic {
        id: titrationSetupMka
        onlySetup: true
        visible: false
    }
    TitrationPrecheckDynamic {
        id: titrationPreCheck
        visible: false
    }
    Rectangle {
        id: startTitration
        visible: false
    }
    TitrationSummary {
        id: titrationSummary
        visible: false
    }
}
