import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest

// The busy message of exports and prints in each of its states, and the installation's bar,
// over the log export page: a tap under them, on the page or on the side bar, changes nothing.
TestCase {
    id: testCase
    name: "BusyMessageTaps"
    when: windowShown
    property var window: null
    property var exportPage: null
    property var busy: null
    property var sideBar: null
    property var progress: null

    SignalSpy { id: exportClicks; signalName: "clicked" }

    function initTestCase() {
        setup.isDataUpdated = true
        window = PageTest.createMainWindow(this)
        testDriver.connectMainWindow(window)
        window.show()
        exportPage = PageTest.find(window, "ExportLogScreen")
        busy = PageTest.find(window, "", function (o) { return o.showPopupMultiInput !== undefined && o.present !== undefined })
        sideBar = PageTest.find(window, "sideBar")
        progress = PageTest.find(window, "InstallProgressPopUp")
        verify(exportPage && busy && sideBar && progress)
        exportClicks.target = exportPage.exportButton
    }

    function cleanupTestCase() {
        window.destroy()
    }

    function cleanup() {
        busy.dismiss()
        window.hidePopup()
    }

    function test_tapsUnderTheMessage_data() {
        return [
            { tag: "export", show: function () { busy.showHidePopup("exportStart") } },
            { tag: "import", show: function () { busy.showHidePopup("importStart") } },
            { tag: "export completed", show: function () { busy.showHidePopup("exportCompleted") } },
            { tag: "print", show: function () { busy.showHidePopup("printStart") } },
            { tag: "print completed", show: function () { busy.showHidePopup("printCompleted") } },
            { tag: "print failed", show: function () { busy.showHidePopup("printFailed") } },
            { tag: "records found", show: function () { busy.showPopupMultiInput("recordFound", 3, "") } },
            { tag: "file not created", show: function () { busy.showPopupMultiInput("fileNotCreated", 0, "Titration Log") } },
            { tag: "method list full", show: function () { busy.present("methodFull") } },
            { tag: "install", show: function () { window.showPopup(progress) } }
        ]
    }

    function test_tapsUnderTheMessage(data) {
        sideBar.switchToLogs(true)
        var stack = window.currentStack
        if (stack.currentItem !== exportPage)
            stack.push(exportPage)
        tryVerify(function () { return stack.currentItem === exportPage && !stack.busy && exportPage.visible }, 5000)
        exportPage.csvRadioButton.checked = true
        exportPage.reportButton.checked = false
        exportClicks.clear()

        data.show()
        var shown = window.currentPopup === progress ? progress : busy
        verify(shown.visible)
        var state = busy.state

        mouseClick(exportPage.reportButton, exportPage.reportButton.width / 2, exportPage.reportButton.height / 2)
        mouseClick(exportPage.exportButton, exportPage.exportButton.width / 2, exportPage.exportButton.height / 2)
        mouseClick(sideBar.settingsButton, sideBar.settingsButton.width / 2, sideBar.settingsButton.height / 2)
        mouseClick(sideBar.homeButton, sideBar.homeButton.width / 2, sideBar.homeButton.height / 2)
        mouseWheel(exportPage, exportPage.width / 2, exportPage.height / 2, 0, -120)

        compare(exportPage.reportButton.checked, false)
        compare(exportPage.csvRadioButton.checked, true)
        compare(exportClicks.count, 0)
        compare(window.currentStack, stack)
        compare(stack.currentItem, exportPage)
        compare(busy.state, state)
        verify(shown.visible)
    }

    // The same taps with nothing shown reach the page and the side bar.
    function test_tapsWithoutAMessageReachThePage() {
        sideBar.switchToLogs(true)
        var stack = window.currentStack
        if (stack.currentItem !== exportPage)
            stack.push(exportPage)
        tryVerify(function () { return stack.currentItem === exportPage && !stack.busy && exportPage.visible }, 5000)
        exportPage.csvRadioButton.checked = true
        exportPage.reportButton.checked = false
        verify(!busy.visible)
        mouseClick(exportPage.reportButton, exportPage.reportButton.width / 2, exportPage.reportButton.height / 2)
        tryCompare(exportPage.reportButton, "checked", true)
        mouseClick(sideBar.settingsButton, sideBar.settingsButton.width / 2, sideBar.settingsButton.height / 2)
        tryVerify(function () { return window.currentStack !== stack }, 5000)
        sideBar.switchToHome(true)
    }
}
