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
    // The summary, null until a run hands its result over (or summaryPage() is asked): a process
    // that ends in its set-up never makes it.
    readonly property Item titrationSummary: _summary
    property Item _summary: null

    // The page the stack is made with: the empty run page, which skipSetup's default asks for.
    // Not a binding on the flags: a process sets them one by one before initStack() picks its
    // first page, and a binding would make a set-up variant for every step on the way.
    initialItem: startTitration

    // The first page: the empty run page when the setup is skipped, else the setup page the
    // flags choose.
    function firstPage() {
        return skipSetup ? startTitration : activeSetupPage()
    }

    // The setup page in charge, by onlySetup and mkaType alone. The four variants are made when
    // a process first asks for them: a process uses one.
    property var _setupPages: ({})
    function setupPageFor(mka, only) {
        var key = (mka ? "mka" : "regular") + (only ? "Only" : "Dynamic")
        if (!_setupPages[key]) {
            var kind = mka ? setupMkaKind : setupKind
            _setupPages[key] = kind.createObject(page, { onlySetup: only, visible: false })
        }
        return _setupPages[key]
    }
    function activeSetupPage() {
        return setupPageFor(mkaType, onlySetup)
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

    function summaryPage() {
        if (!_summary)
            _summary = summaryKind.createObject(page, { visible: false })
        return _summary
    }

    function injectSummaryModel() {
        var summary = summaryPage()
        summary.injectSummaryModel()
        summary.updateBlankConcentration()
    }

    // Pops every page above this stack off the main window's current stack.
    function popToSetup() {
        if (currentStack && currentStack.currentItem !== page)
            currentStack.pop(page)
    }

    Component {
        id: setupKind
        TitrationSetupDynamic {}
    }
    Component {
        id: setupMkaKind
        TitrationSetupMkaDynamic {}
    }
    TitrationPrecheckDynamic {
        id: titrationPreCheck
        visible: false
    }
    Rectangle {
        id: startTitration
        visible: false
    }
    Component {
        id: summaryKind
        TitrationSummary {}
    }
}
