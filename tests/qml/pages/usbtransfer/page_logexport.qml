import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest
import "../../../../qml/CustomComponent/ReportRequest.js" as ReportRequest
import "../../../../qml/CustomComponent/NumberFormat.js" as NumberFormat

// The log export and print pages, the date range popup and the summary export on the real main
// window: the request as the report controller reads it, the page's defaults and option
// fallbacks, readiness checks, and busy states that always come to an end.
TestCase {
    id: testCase
    name: "LogExport"
    when: windowShown
    property var window: null
    property var exportPage: null
    property var printPage: null
    property var summaryPage: null
    property var dateRange: null
    property var busy: null
    property var result: null
    readonly property bool haveReports: typeof reportController !== "undefined"

    function ids(list) {
        return list.map(function (id) { return { id: id } })
    }

    function canonical(o) {
        return Object.keys(o).sort().map(function (k) { return k + "=" + JSON.stringify(o[k]) }).join("; ")
    }

    function unplug() {
        if (!rm.usbIsReady)
            return
        verify(testDriver.removeFile("dev/sda1"))
        tryCompare(rm, "usbIsReady", false, 20000)
        window.hidePopup()
    }

    function choice(over) {
        var c = { kind: 0, mode: "All", csv: true, shortFormat: true, custom: false, tenDays: true, thirtyDays: false,
                  fromDate: "2026-01-01", toDate: "2026-02-01", firstNo: "1", lastNo: "95" }
        for (var k in over)
            c[k] = over[k]
        return c
    }

    function test_request_data() {
        var titrations = ids([42, 30, 17, 7])
        var full = [titrations, ids([9, 3]), ids([5]), ids([8, 6])]
        return [
            { tag: "all of one log", c: choice({}), lists: full,
              want: { exportOf: "Titration Log", exportBy: "All", fileType: "CSV", format: "short",
                      recordOffsetMin: 7, recordOffsetMax: 42 } },
            { tag: "data set as typed", c: choice({ mode: "Data Set", firstNo: "5", lastNo: "x", csv: false, shortFormat: false }),
              lists: full,
              want: { exportOf: "Titration Log", exportBy: "Data Set", fileType: "Report", format: "Long",
                      recordOffsetMin: "5", recordOffsetMax: "x" } },
            { tag: "all logs, empty calibration log", c: choice({ kind: 4 }), lists: [titrations, ids([9, 3]), [], ids([8, 6])],
              want: { exportOf: "All Logs", exportBy: "All", fileType: "CSV", format: "short",
                      titrationLimitMin: 7, titrationLimitMax: 42, standLimitMin: 3, standLimitMax: 9,
                      calLimitMin: -1, calLimitMax: -1, measureLimitMin: 6, measureLimitMax: 8 } },
            { tag: "all logs by ten days", c: choice({ kind: 4, mode: "Date Range" }), lists: full,
              want: { exportOf: "All Logs", exportBy: "Date Range", fileType: "CSV", format: "short",
                      titrationLimitMin: 7, titrationLimitMax: 42, standLimitMin: 3, standLimitMax: 9,
                      calLimitMin: 5, calLimitMax: 5, measureLimitMin: 6, measureLimitMax: 8, lastDays: "10" } },
            { tag: "no day range checked", c: choice({ kind: 1, mode: "Date Range", tenDays: false }), lists: full,
              want: { exportOf: "Titrant Log", exportBy: "Date Range", fileType: "CSV", format: "short",
                      recordOffsetMin: 3, recordOffsetMax: 9, lastDays: "60" } },
            { tag: "custom range, From after To", c: choice({ kind: 3, mode: "Date Range", custom: true,
                                                             fromDate: "2026-05-01", toDate: "2026-04-01" }), lists: full,
              want: { exportOf: "Direct Measure Log", exportBy: "Date Range", fileType: "CSV", format: "short",
                      recordOffsetMin: 6, recordOffsetMax: 8, fromDate: "2026-05-01", toDate: "2026-04-01" } },
            { tag: "no mode", c: choice({ mode: "" }), lists: full,
              want: { exportOf: "Titration Log", fileType: "CSV", format: "short" } }
        ]
    }

    function test_request(data) {
        var built = ReportRequest.build(data.c, data.lists)
        compare(built.empty, false)
        compare(canonical(built.request), canonical(data.want))
        if (data.want.recordOffsetMin !== undefined)
            compare(typeof built.request.recordOffsetMin, typeof data.want.recordOffsetMin)
    }

    function test_emptySingleLogIsHeldBack_data() {
        return [ { tag: "all", mode: "All" }, { tag: "date range", mode: "Date Range" } ]
    }

    function test_emptySingleLogIsHeldBack(data) {
        var built = ReportRequest.build(choice({ kind: 2, mode: data.mode }), [ids([1]), ids([1]), [], ids([1])])
        compare(built.empty, true)
        compare(built.request.recordOffsetMin, undefined)
    }

    function initTestCase() {
        setup.isDataUpdated = true
        window = PageTest.createMainWindow(this)
        testDriver.connectMainWindow(window)
        window.show()
        exportPage = PageTest.find(window, "ExportLogScreen")
        printPage = PageTest.find(window, "PrintLogScreen")
        summaryPage = PageTest.find(window, "ExportSummaryScreen")
        dateRange = PageTest.find(window, "ExportDateRange")
        busy = PageTest.find(window, "", function (o) { return o.showPopupMultiInput !== undefined && o.present !== undefined })
        result = PageTest.find(window, "ExportImportErrorPopUp", function (o) { return o.parent !== window.contentItem })
        verify(exportPage && printPage && summaryPage && dateRange && busy && result)
        verify(testDriver.writeFile("sticks/lab/readme.txt", "stick"))
    }

    function cleanupTestCase() {
        window.destroy()
    }

    function cleanup() {
        busy.dismiss()
        window.hidePopup()
    }

    function test_defaults() {
        exportPage.csvRadioButton.checked = false
        exportPage.longRadioButton.checked = true
        exportPage.loadModelData(2)
        compare(exportPage.exportDropdown.currentIndex, 2)
        compare(exportPage.csvRadioButton.checked, true)
        compare(exportPage.reportButton.checked, false)
        compare(exportPage.usbDriveButton.checked, true)
        compare(exportPage.shortRadioButton.checked, true)
        compare(exportPage.longRadioButton.checked, false)
        compare(exportPage.exportByDropdown.currentText, "All")
        compare(exportPage.tenDaysRadioButton.checked, true)
        compare(exportPage.dateRangeRectangle.visible, false)
        compare(exportPage.datasetRectangle.visible, false)
        var today = Qt.formatDate(new Date(), "yyyy-MM-dd")
        compare(exportPage.fromdateLabel.text, today)
        compare(exportPage.todateLabel.text, today)
        compare(exportPage.mainRect.height, 256)
        compare(exportPage.exportByDropdown.count, 3)
        exportPage.exportDropdown.currentIndex = 4
        compare(exportPage.exportByDropdown.count, 2)
        exportPage.exportDropdown.currentIndex = 1
        compare(exportPage.exportByDropdown.count, 3)

        printPage.loadModelData(3)
        compare(printPage.exportDropdown.currentIndex, 3)
        compare(printPage.allBtn.checked, true)
        compare(printPage.shortRadioButton.checked, true)
        compare(printPage.header3Text, "Print Log")
    }

    function test_optionFallbacks() {
        window.currentStack.push(exportPage)   // shown, as the log pages open it
        tryCompare(exportPage, "visible", true)
        exportPage.loadModelData(0)
        // Short while Report is chosen switches back to CSV.
        exportPage.reportButton.clicked()
        compare(exportPage.csvRadioButton.checked, false)
        exportPage.shortRadioButton.clicked()
        compare(exportPage.csvRadioButton.checked, true)
        compare(exportPage.reportButton.checked, false)
        // Date range: tapping the chosen range again falls back.
        exportPage.exportByDropdown.currentIndex = 2
        exportPage.exportByDropdown.activated(2)
        compare(exportPage.dateRangeRectangle.visible, true)
        compare(exportPage.mainRect.height, 366)
        exportPage.tenDaysRadioButton.toggle()
        exportPage.tenDaysRadioButton.clicked()
        compare(exportPage.tenDaysRadioButton.checked, false)
        compare(exportPage.thirtyDaysRadioButton.checked, true)
        exportPage.customRadioButton.toggle()
        exportPage.customRadioButton.clicked()
        compare(exportPage.customDaterect.visible, true)
        compare(exportPage.mainRect.height, 506)
        exportPage.customRadioButton.toggle()
        exportPage.customRadioButton.clicked()
        compare(exportPage.tenDaysRadioButton.checked, true)
        compare(exportPage.customDaterect.visible, false)
        // Print page: "All" tapped again stays chosen.
        printPage.loadModelData(0)
        printPage.allBtn.toggle()
        printPage.allBtn.clicked()
        compare(printPage.allBtn.checked, true)
        window.currentStack.pop()
    }

    function test_exportWithoutStick() {
        unplug()
        exportPage.lastRequest = null
        exportPage.loadModelData(0)
        exportPage.computerButton.clicked()
        exportPage.exportButton.clicked()
        compare(result.visible, true)
        compare(result.message, "USB Device not connected")
        compare(busy.visible, false)
        wait(1200)     // nothing may follow: a longer pause only looks longer for a request
        compare(exportPage.lastRequest, null)
    }

    function test_printWithoutPrinter() {
        compare(rm.printerIsReady, false)
        printPage.loadModelData(0)
        printPage.exportButton.clicked()
        compare(result.visible, true)
        compare(result.message, "Printer not connected")
        compare(busy.visible, false)
    }

    // An empty log: nothing is sent, and the busy popup ends with "No Record Found".
    function test_emptyLogEndsTheBusyState() {
        PageTest.plugStick(testCase, window, testDriver)
        tryCompare(rm, "usbIsReady", true, 20000)
        window.hidePopup()
        dm.startLogFetch("CALIBRATION")
        tryVerify(function () { return dm.calibratoinLogList.length === 0 }, 20000, "the empty log fetched")
        exportPage.loadModelData(2)
        exportPage.exportButton.clicked()
        compare(busy.state, "exportStart")
        tryCompare(busy, "state", "noRecordFound", 20000)
        compare(busy.messageMSG, "No Record Found")
        compare(exportPage.lastRequest.recordOffsetMin, undefined)
    }

    function test_printRequest() {
        verify(testDriver.openPrinter("dev/ttyPOS"))
        tryCompare(rm, "printerIsReady", true, 20000)
        printPage.loadModelData(0)
        printPage.dataSetBtn.clicked()
        printPage.noTextInput.text = "5"
        printPage.toNoTextInput.text = "x"
        printPage.exportButton.clicked()
        compare(busy.state, "printStart")
        tryVerify(function () { return printPage.lastRequest !== null && printPage.lastRequest.exportBy === "Data Set" }, 20000)
        compare(printPage.lastRequest.fileType, "CSV")
        compare(printPage.lastRequest.recordOffsetMin, "5")
        compare(printPage.lastRequest.recordOffsetMax, "x")
        if (haveReports)
            compare(reportController.isCSV, false)
        busy.dismiss()
        // The printer gone during the second's wait: the busy state ends, the message shows.
        printPage.lastRequest = null
        printPage.exportButton.clicked()
        compare(busy.state, "printStart")
        testDriver.closePrinter()
        tryCompare(rm, "printerIsReady", false, 20000)
        tryCompare(result, "visible", true, 20000)
        compare(result.message, "Printer not connected")
        compare(busy.visible, false)
        compare(printPage.lastRequest, null)
    }

    function test_dateRangeGoesToItsPage() {
        exportPage.loadModelData(0)
        printPage.loadModelData(0)
        var exportFrom = exportPage.fromdateLabel.text
        printPage.openDatePopup(1)
        compare(dateRange.visible, true)
        compare(dateRange.printLog, true)
        compare(dateRange.setDateButton.text, "Set To Date")
        dateRange.datePage.selectedYear = "2024"
        dateRange.datePage.selectedMonth = "Feb"
        dateRange.datePage.selectedDate = "29"
        dateRange.setDate()
        compare(printPage.todateLabel.text, "2024-02-29")
        compare(exportPage.fromdateLabel.text, exportFrom)
        compare(exportPage.todateLabel.text, exportFrom)
        compare(dateRange.printLog, false)
        compare(dateRange.visible, false)
        exportPage.openDatePopup(0)
        compare(dateRange.printLog, false)
        dateRange.setDate()
        compare(exportPage.fromdateLabel.text, "2024-02-29")
    }

    // The date range's button tapped at once after a flick of one wheel, while it still flies:
    // the date handed to the page is the one the bands show at rest, read on the popup shown
    // again as it was left.
    function test_dateRangeSetAtOnceAfterAFlick_data() {
        return [{ tag: "export From: month", print: false, which: 0, wheel: "monthTumbler" },
                { tag: "export To: day", print: false, which: 1, wheel: "dayTumbler" },
                { tag: "print From: year", print: true, which: 0, wheel: "yearTumbler" }]
    }
    function test_dateRangeSetAtOnceAfterAFlick(data) {
        var logPage = data.print ? printPage : exportPage
        logPage.loadModelData(0)
        logPage.openDatePopup(data.which)
        var picker = dateRange.datePage
        // (today, as the picker started: an earlier case wrote the picked texts themselves)
        picker.setCurrentDate()
        PageTest.settle(testCase, window)
        var wheel = picker[data.wheel]
        PageTest.wheelInTheBand(testCase, wheel)
        verify(PageTest.flickThenTap(testCase, window, testDriver, wheel, dateRange.setDateButton),
               "the wheel flew on at the tap of the button")
        compare(dateRange.visible, false)
        tryVerify(function () { return !wheel.moving }, 10000, "the wheel stopped")
        window.showPopup(dateRange)
        PageTest.settle(testCase, window)
        var shown = PageTest.wheelInTheBand(testCase, picker.yearTumbler) + "-"
                + NumberFormat.twoDigits(picker.engMonths.indexOf(PageTest.wheelInTheBand(testCase, picker.monthTumbler)) + 1)
                + "-" + PageTest.wheelInTheBand(testCase, picker.dayTumbler)
        window.hidePopup()
        compare((data.which === 0 ? logPage.fromdateLabel : logPage.todateLabel).text, shown)
    }

    function test_summaryExport() {
        summaryPage.reportButton.clicked()
        summaryPage.loadModelData("Calibration Log")
        compare(summaryPage.exportText.text, "Calibration Log")
        compare(summaryPage.csvRadioButton.checked, true)
        compare(summaryPage.shortRadioButton.checked, true)
        summaryPage.reportButton.clicked()
        summaryPage.longRadioButton.clicked()
        summaryPage.shortRadioButton.clicked()
        compare(summaryPage.csvRadioButton.checked, true)
        unplug()
        summaryPage.exportButton.clicked()
        compare(result.visible, true)
        compare(result.message, "USB Device not connected")
    }

    function test_resultCodes_data() {
        return [
            { tag: "7", code: 7, title: "Information", message: "Slope out of range" },
            { tag: "4", code: 4, title: "Import", message: "Import Process Completed" },
            { tag: "19", code: 19, title: "Screenshot", message: "Screenshot saved in USB" },
            { tag: "20", code: 20, title: "Screenshot", message: "Screenshot could not be saved in USB" },
            { tag: "21", code: 21, title: "Error Message", message: "Methods could not be installed" }
        ]
    }

    function test_resultCodes(data) {
        result.changeText(data.code)
        compare(result.title, data.title)
        compare(result.message, data.message)
        result.changeText("5")
        result.changeText(22)
        result.changeText(-1)
        compare(result.message, data.message)
    }
}
