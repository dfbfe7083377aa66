import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest
import "SettingsTest.js" as SettingsTest

// The factory reset from the diagnostics menu in the real main window: Cancel and the side bar
// stop the count; a failed method backup erases nothing; a restart that does not happen closes
// the busy popup with a message; the reset keeping two methods backs them up, wipes, removes the
// database backup and restarts the service.
TestCase {
    name: "FactoryReset"
    when: windowShown
    property var window: null
    property var stack: null
    property var sideBar: null
    property var confirm: null
    property var progress: null
    property var busy: null

    function openConfirmation() {
        sideBar.switchToSettings(false)
        if (stack.depth > 1)
            sideBar.switchToSettings(false)
        SettingsTest.page(this, window, "Settings").diagnosticsButton.clicked()
        var diagnostics = SettingsTest.page(this, window, "Diagnostics")
        compare(PageTest.titles(diagnostics.displayModel), ["Factory Reset"])
        diagnostics.openRow(0)
        compare(stack.currentItem, confirm)
    }

    function commands() {
        return testDriver.readFile("commands.log")
    }

    function methodFiles() {
        return ["AcidOne.json", "BaseTwo.json"].filter(function (f) {
            return testDriver.readFile("var/Vantrel/methods_backup/" + f).length > 0
        })
    }

    function initTestCase() {
        window = SettingsTest.open(this)
        window.show()
        stack = window.settingsStack
        sideBar = PageTest.find(window, "sideBar")
        confirm = PageTest.find(window, "Factory Reset", function (o) { return o.checkBox !== undefined })
        progress = PageTest.find(window, "Factory Reset", function (o) { return o.cancelButton !== undefined })
        busy = PageTest.find(window, null, function (o) { return o.showPopupMultiInput !== undefined })
        verify(confirm !== null && progress !== null && busy !== null)
        verify(method.saveMethodValues("AcidOne", ""))
        verify(method.saveMethodValues("BaseTwo", ""))
    }

    function cleanupTestCase() {
        window.destroy()
    }

    function test_01_cancelStopsTheCount() {
        openConfirmation()
        compare(confirm.checkBox.checked, true)
        confirm.checkBox.checked = false
        confirm.startButton.clicked()
        compare(stack.currentItem, progress)
        compare(progress.isChecked, false)
        tryVerify(function () { return progress.progressBar.value > 0 }, 20000, "the count goes on")
        progress.cancelButton.clicked()
        compare(stack.currentItem, confirm)
        compare(progress.simpletimer.running, false)
        // The box keeps its state when the page is opened again.
        sideBar.switchToSettings(false)
        openConfirmation()
        compare(confirm.checkBox.checked, false)
        confirm.checkBox.checked = true
    }

    function test_02_sideBarStopsTheCount() {
        openConfirmation()
        confirm.startButton.clicked()
        compare(stack.currentItem, progress)
        tryVerify(function () { return progress.progressBar.value > 0 }, 20000, "the count goes on")
        sideBar.backButtonAction()
        compare(stack.currentItem, confirm)
        compare(progress.simpletimer.running, false)
        wait(2500)     // nothing may follow: a longer pause only looks longer for it
        compare(busy.visible, false)
        compare(progress.restartTimer.running, false)
        verify(commands().indexOf("systemctl") === -1, commands())
        // A later Start counts from 0 again.
        confirm.startButton.clicked()
        compare(progress.progressBar.value, 0)
        sideBar.switchToSettings(false)
        compare(progress.simpletimer.running, false)
    }

    function test_03_failedBackupErasesNothing() {
        // The backup folder cannot be made: a file stands in its place.
        verify(testDriver.writeFile("var/Vantrel/methods_backup", "in the way"))
        var tables = testDriver.sqlRows("SELECT COUNT(*) AS n FROM sqlite_master WHERE type='table'")[0].n
        openConfirmation()
        confirm.startButton.clicked()
        tryCompare(busy, "visible", true, 20000)
        tryVerify(function () { return progress.failureText.visible }, 20000, "failure shown")
        compare(busy.visible, false)
        compare(progress.failureText.text, "The methods could not be kept. Nothing has been erased.")
        compare(testDriver.sqlRows("SELECT COUNT(*) AS n FROM sqlite_master WHERE type='table'")[0].n, tables)
        compare(Number(testDriver.sqlRows("SELECT COUNT(*) AS n FROM setupTable")[0].n), 1)
        verify(commands().indexOf("systemctl") === -1, commands())
        progress.cancelButton.clicked()
        verify(testDriver.removeFile("var/Vantrel/methods_backup"))
    }

    function test_04_resetKeepingMethods() {
        // The restart stand-in fails first: the popup closes with a message.
        verify(testDriver.writeFile("standin/systemctl.exit", "1"))
        testDriver.writeFile("commands.log", "")
        openConfirmation()
        compare(confirm.checkBox.checked, true)
        var started = Date.now()
        confirm.startButton.clicked()
        tryCompare(busy, "visible", true, 20000)
        var elapsed = Date.now() - started
        verify(elapsed >= 1800 && elapsed < 3000, "popup after " + elapsed + " ms")
        compare(busy.state, "factoryReset")
        compare(progress.progressBar.value, 0)
        tryVerify(function () { return commands().indexOf("systemctl\trestart\tb2qt") >= 0 }, 20000, commands())
        // Both methods were written before the wipe; the database backup is gone after it.
        compare(methodFiles().length, 2)
        compare(testDriver.readFile("var/Vantrel/database_backup.json"), "")
        compare(testDriver.sqlRows("SELECT name FROM sqlite_master WHERE name = 'setupTable'").length, 0)
        compare(testDriver.sqlRows("SELECT name FROM sqlite_master WHERE name = 'methodSetupTable'").length, 0)
        tryVerify(function () { return progress.failureText.visible }, 20000)
        compare(busy.visible, false)
        compare(progress.failureText.text, "The application could not be restarted. Please switch the instrument off and on.")
    }
}
