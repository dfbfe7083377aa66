import QtQuick 2.9
import QtTest 1.2
import "HostTest.js" as HostTest

// The template's power, settings-transfer and method-deleted popups in the template host.
TestCase {
    name: "TemplatePopups"
    when: windowShown
    property var host: null

    SignalSpy { id: okSpy; signalName: "okclicked" }
    SignalSpy { id: cancelSpy; signalName: "cancelClicked" }

    function initTestCase() {
        host = HostTest.open(this)
    }

    function cleanup() {
        host.clear()
        okSpy.clear()
        cancelSpy.clear()
    }

    function test_powerPopupWord_data() {
        return [
            { tag: "yes", text: "yes", enter: true },
            { tag: "Yes", text: "Yes", enter: true },
            { tag: "capitals", text: "YES", enter: false },
            { tag: "trailing blank", text: "yes ", enter: false },
            { tag: "one letter", text: "y", enter: false }
        ]
    }

    function test_powerPopupWord(data) {
        var popup = host.create("qrc:/Popup/PowerPopup.qml")
        compare(popup.enterButton.visible, false)
        compare(popup.cancelButton.x, 140)
        popup.textField.text = data.text
        compare(popup.enterButton.visible, data.enter)
        compare(popup.cancelButton.x, data.enter ? 20 : 140)
        host.shader.visible = true
        mouseClick(popup.enterButton)
        compare(popup.visible, !data.enter, "Enter acts only on the word")
        compare(popup.textField.text, data.enter ? "" : data.text)
    }

    function test_powerPopupWaysOut() {
        var popup = host.create("qrc:/Popup/PowerPopup.qml")
        popup.textField.text = "yes"
        host.shader.visible = true
        mouseClick(popup.cancelButton)
        compare(popup.visible, false)
        compare(host.shader.visible, false)
        compare(popup.textField.text, "yes", "Cancel keeps the text")
        popup.visible = true
        compare(popup.enterButton.visible, true)
        host.shader.visible = true
        mouseClick(findChild(popup, "powerPopupClose"))
        compare(popup.visible, false)
        compare(host.shader.visible, false)
        compare(popup.textField.text, "")
        compare(popup.enterButton.visible, false)
    }

    function settingsPopup(properties) {
        var popup = host.create("qrc:/Popup/SettingsPopup.qml", properties)
        okSpy.target = popup
        cancelSpy.target = popup
        return popup
    }

    function test_settingsTransfer_data() {
        return [
            { tag: "import", importFiles: true, title: "Import Configuration Files", choice: "Import",
              done: "Import Completed !. \nYou may now remove your USB drive." },
            { tag: "export", importFiles: false, title: "Export Configuration Files", choice: "Export",
              done: "Export Completed !. \nYou may now remove your USB drive." }
        ]
    }

    function test_settingsTransfer(data) {
        var popup = settingsPopup({ importFiles: data.importFiles })
        compare(popup.headerText, data.title)
        compare(popup.okBtnText, "Yes")
        compare(popup.fileList.visible, false)
        host.shader.visible = true
        mouseClick(popup.okButton)
        compare(popup.popupStage, 1)
        compare(popup.fileList.visible, true)
        compare(popup.allFilesBox.visible, true)
        compare(popup.okBtnText, data.choice)
        mouseClick(popup.okButton)
        compare(popup.popupStage, 2)
        compare(popup.userMessage, "Please do not remove your USB drive until transfer is complete.")
        compare(popup.okBtnVisible, false)
        compare(popup.cancelButton.width, 310)
        verify(popup.timer.running)
        mouseClick(popup.cancelButton)
        compare(cancelSpy.count, 1)
        verify(popup.timer.running, "Cancel leaves the transfer running")
        for (var tick = 0; tick < 10; ++tick)
            popup.timer.triggered()
        compare(popup.barValue, 100)
        compare(popup.timer.running, false)
        compare(popup.progress.visible, false)
        compare(popup.okBtnText, "Ok")
        compare(popup.cancelBtnVisible, false)
        compare(popup.okButton.width, 310)
        compare(popup.userMessage, data.done)
        mouseClick(popup.okButton)
        compare(popup.visible, false)
        compare(host.shader.visible, false)
        compare(popup.popupStage, 0)
        compare(okSpy.count, 3)
    }

    function test_settingsTimerFillsBar() {
        var popup = settingsPopup()
        popup.popupStage = 1
        compare(popup.okBtnText, "Export", "the stage handler alone sets the plain caption")
        popup.okButton.clicked()
        popup.timer.interval = 20
        popup.timer.restart()
        tryCompare(popup, "barValue", 100, 20000)
        compare(popup.okBtnText, "Ok")
        popup.barValue = 0
    }

    function test_settingsFileChoice() {
        var popup = settingsPopup()
        mouseClick(popup.okButton)
        // The file list is shown and has made its rows.
        var all = popup.allFilesBox
        tryVerify(function () {
            return all.visible && popup.fileList.visible && findChild(popup.fileList, "fileBox_3") !== null
        }, 20000, "the file list")
        mouseClick(all, 10, all.height / 2)
        compare(popup.headerValue, true)
        for (var i = 0; i < 4; ++i)
            compare(popup.fileModel.get(i).fileSelection, true, "row " + i)
        var second = findChild(popup.fileList, "fileBox_1")
        mouseClick(second, 10, second.height / 2)
        compare(popup.fileModel.get(1).fileSelection, false)
        compare(popup.headerValue, false)
        mouseClick(second, 10, second.height / 2)
        compare(popup.headerValue, true)
        compare(findChild(popup.fileList, "fileBox_0").parent.color, "#d3d3d3")
        compare(second.parent.color, "#00000000")
    }

    function test_settingsClose() {
        var popup = settingsPopup()
        mouseClick(popup.okButton)
        mouseClick(popup.okButton)
        popup.barValue = 40
        host.shader.visible = true
        mouseClick(popup.closeArea)
        compare(host.shader.visible, false)
        compare(popup.visible, false)
        compare(popup.popupStage, 0)
        compare(popup.barValue, 0)
        compare(popup.timer.running, false)
        compare(popup.okBtnText, "Ok")
    }

    function test_deletePopup() {
        var popup = host.create("qrc:/Popup/DeletePopup.qml")
        compare(popup.title, "Delete Method")
        compare(findChild(popup, "deletePopupMessage").text, "Your method has been deleted")
        compare(popup.button1.x, 490)
        compare(String(popup.image1.source), "qrc:/assets/Icons_Misc/Icon_CloseWindow.png")
        popup.button1.clicked()
        compare(popup.visible, true, "the host closes the notice")
    }
}
