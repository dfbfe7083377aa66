import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest
import "../../pages/logs/LogFixture.js" as Fixture

// The log area clicked through on an X server: Logs in the side bar, "Titration Log" filling,
// a row's summary and back, the delete button, "Delete", the menu; a new entry numbered 1.
TestCase {
    id: testCase
    name: "ClickLogs"
    property var window: null

    function initTestCase() {
        setup.isDataUpdated = true
        window = PageTest.createMainWindow(this)
        window.show()
        PageTest.settle(testCase, window)
    }

    function cleanupTestCase() {
        window.destroy()
    }

    // Clicks the centre of `item` with the X pointer.
    function clickItem(item) {
        var p = item.mapToItem(window.contentItem, item.width / 2, item.height / 2)
        verify(testDriver.click(window, Math.round(p.x), Math.round(p.y)), "click on " + item)
    }

    function test_titrationLog() {
        if (!testDriver.canClick())
            skip("no X server")
        var ids = []
        ids.push(Fixture.storeTitration(this, { avg: "0.375|0.25" }))
        ids.push(Fixture.storeTitration(this, { methodName: "", runType: "Direct Blank", avg: "0.12|0.2" }))
        ids.push(Fixture.storeTitration(this, { sampleID: "Manual", sampleIDValue: "Lot 4711", avg: "1.25" }))
        testDriver.sqlExec("UPDATE titrationLogTable SET logCreatedAt = strftime('%Y-%m-%dT%H:%M:%S', "
                           + "'2026-12-20 09:00:00', '+' || id || ' minutes')")
        var logStack = PageTest.find(window, "logStack")
        var log01 = PageTest.find(window, "Data Logs", function (o) { return o.eraseModelData !== undefined })
        var titrationLog = PageTest.find(window, "Titration Log", function (o) { return o.logModel !== undefined })
        var deletePopup = PageTest.find(window, "DeleteLogConfirmPopup")

        // Logs in the side bar: the menu, not covered.
        verify(testDriver.click(window, 45, 111))
        verify(testDriver.click(window, 45, 239))
        tryCompare(window, "currentStack", logStack)
        compare(logStack.currentItem, log01)
        verify(!log01.noDataLogScreen.visible)
        verify(testDriver.grab(window, "logs_menu") !== "")

        clickItem(log01.interiorSettingsButton1)
        tryCompare(logStack, "currentItem", titrationLog)
        tryCompare(titrationLog.logModel, "count", 3)
        PageTest.settle(testCase, window)
        verify(testDriver.grab(window, "logs_titration_list") !== "")

        // The newest entry's row opens its summary; back returns to the list.
        var view = titrationLog.titrationLogListView
        var row = PageTest.findAll(view.contentItem, "logRow", function (o) { return o.entry === titrationLog.logModel.get(0).control })[0]
        compare(row.nameValueText, "Lot 4711")
        clickItem(row)
        tryCompare(logStack.currentItem, "objectName", "Titration Summary")
        compare(titrationLogModel.id, ids[2])
        PageTest.settle(testCase, window)
        verify(testDriver.grab(window, "logs_titration_summary") !== "")
        verify(testDriver.click(window, 45, 47))
        tryCompare(logStack, "currentItem", titrationLog)

        // The delete button asks; "Delete" empties the log and returns to the menu.
        clickItem(titrationLog.recyclebinButton)
        tryCompare(deletePopup, "visible", true)
        PageTest.settle(testCase, window)
        verify(testDriver.grab(window, "logs_delete_confirm") !== "")
        clickItem(deletePopup.popupButton1)
        tryCompare(logStack, "currentItem", log01)
        compare(dm.logMethods(1), 0)
        verify(!deletePopup.visible)
        PageTest.settle(testCase, window)
        verify(testDriver.grab(window, "logs_menu_after_delete") !== "")

        // The empty log opens the empty-log page.
        clickItem(log01.interiorSettingsButton1)
        tryCompare(logStack.currentItem, "objectName", "Data Logs")
        verify(logStack.currentItem !== log01)
        PageTest.settle(testCase, window)
        verify(testDriver.grab(window, "logs_empty_titration_log") !== "")
        verify(testDriver.click(window, 45, 47))
        tryCompare(logStack, "currentItem", log01)

        // A new entry is number 1.
        compare(Fixture.storeTitration(this, { avg: "2.5" }), 1)
        verify(testDriver.click(window, 45, 111))
        verify(testDriver.click(window, 45, 239))
        tryCompare(window, "currentStack", logStack)
        clickItem(log01.interiorSettingsButton1)
        tryCompare(logStack, "currentItem", titrationLog)
        tryCompare(titrationLog.logModel, "count", 1)
        PageTest.settle(testCase, window)
        row = PageTest.findAll(view.contentItem, "logRow")[0]
        compare(row.numberValueText, "1")
        verify(testDriver.grab(window, "logs_numbered_from_1") !== "")
    }

    function test_measurementLog() {
        if (!testDriver.canClick())
            skip("no X server")
        Fixture.storeMeasurement(this, { value: 7.012, resolution: 0.01, sampleIdValue: "Tap water" })
        var id = Fixture.storeMeasurement(this, { readMode: "ISE", iseType: "Fluoride", value: 0.01234, sig: 3, unit: "ppm",
                                                  calAvg: -58.14, sampleIdValue: "Well 2", isATC: false, temp: 22.5 })
        var logStack = PageTest.find(window, "logStack")
        var log01 = PageTest.find(window, "Data Logs", function (o) { return o.eraseModelData !== undefined })
        var measureLog = PageTest.find(window, "Direct Measure Log", function (o) { return o.logModel !== undefined })
        verify(testDriver.click(window, 45, 111))
        verify(testDriver.click(window, 45, 239))
        tryCompare(window, "currentStack", logStack)
        clickItem(log01.interiorSettingsButton4)
        tryCompare(logStack, "currentItem", measureLog)
        tryCompare(measureLog.logModel, "count", 2)
        PageTest.settle(testCase, window)
        verify(testDriver.grab(window, "logs_measurement_list") !== "")
        var row = PageTest.findAll(measureLog.titrationLogListView.contentItem, "logRow", function (o) {
            return o.entry.id === id })[0]
        clickItem(row)
        tryCompare(logStack.currentItem, "objectName", "Direct Measure Log Summary")
        compare(logStack.currentItem.measure.id, id)
        PageTest.settle(testCase, window)
        verify(testDriver.grab(window, "logs_measurement_detail") !== "")
        verify(testDriver.click(window, 45, 47))
        tryCompare(logStack, "currentItem", measureLog)
    }
}
