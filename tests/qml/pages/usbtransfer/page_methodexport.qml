import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest

// The method export and print choice and the timed export: slots in ticking order, the error
// line without a choice, the report's dates and the reported method's own name, the countdown,
// the cancel, and an outcome text only after every chosen report was written or printed.
TestCase {
    id: testCase
    name: "MethodExport"
    when: windowShown
    property var window: null
    property var select: null
    property var progress: null
    property var complete: null
    property var result: null
    readonly property bool haveReports: typeof reportController !== "undefined"

    function findResult() {
        return PageTest.find(window, "ExportImportErrorPopUp", function (o) { return o.parent !== window.contentItem })
    }

    function open(state) {
        window.hidePopup()
        dm.getMethodLogListFromDB()
        select.createArr()
        if (haveReports)
            reportController.isCSV = state === "export"
        select.state = state
        window.showPopup(select)
        tryVerify(function () {
            return select.visible && (dm.methodLogList.length === 0 || PageTest.findAll(select, "exportMethodRow").length > 0)
        }, 20000, "the choice shown with its rows")
    }

    function row(name) {
        var all = PageTest.findAll(select, "exportMethodRow")
        for (var i = 0; i < all.length; ++i)
            if (all[i].methodName === name)
                return all[i]
        return null
    }

    function idOf(name) {
        for (var i = 0; i < dm.methodLogList.length; ++i)
            if (dm.methodLogList[i].methodName === name)
                return dm.methodLogList[i].id
        return -1
    }

    function plugIn() {
        if (rm.usbIsReady)
            return
        PageTest.plugStick(testCase, window, testDriver)
        tryCompare(rm, "usbIsReady", true, 20000)
        window.hidePopup()
    }

    function reportFiles() {
        var files = testDriver.listFiles("sticks/lab/PyxenLine/MethodReport")
        return files.filter(function (f) { return f.indexOf("_method.csv") > 0 })
    }

    function initTestCase() {
        setup.isDataUpdated = true
        window = PageTest.createMainWindow(this)
        testDriver.connectMainWindow(window)
        window.show()
        select = PageTest.find(window, "SelectExportMethodsPopup")
        progress = PageTest.find(window, "ExportinProgressPopUp")
        complete = PageTest.find(window, "ExportCompletePopUp")
        result = findResult()
        verify(select && progress && complete && result)
        verify(method.saveMethodValues("Alpha", ""))
        verify(method.saveMethodValues("Beta", ""))
        verify(method.saveMethodValues("Delta", ""))
        verify(testDriver.writeFile("sticks/lab/readme.txt", "stick"))
    }

    function cleanupTestCase() {
        window.destroy()
    }

    function test_slotsFollowTheTicks() {
        open("export")
        row("Alpha").toggle()
        row("Beta").toggle()
        row("Alpha").toggle()
        compare(select.methodidArr[0], 0)
        compare(select.methodidArr[1], idOf("Beta"))
        row("Delta").toggle()
        compare(select.methodidArr[0], idOf("Delta"))
        compare(select.methodidArr[1], idOf("Beta"))
        compare(select.methodidArr.length, 10)
        select.cancelButton.clicked()
        compare(select.visible, false)
    }

    function test_nothingChosen_data() {
        return [
            { tag: "export", state: "export", title: "Export Methods", text: "Please select at least one method to export" },
            { tag: "print", state: "print", title: "Print Methods", text: "Please select at least one method to print" }
        ]
    }

    function test_nothingChosen(data) {
        open(data.state)
        compare(select.title, data.title)
        select.exportSelectedBtn.clicked()
        compare(select.errorMessage.visible, true)
        compare(select.errorMessage.text, data.text)
        compare(select.visible, true)
        compare(progress.visible, false)
        select.cancelButton.clicked()
        compare(select.errorMessage.visible, false)
    }

    function test_dateTexts_data() {
        return [
            { tag: "half past noon", date: new Date(2026, 3, 5, 12, 30, 5), date12: "12:30:05 PM", date24: "12:30", days: ["04/05/2026", "05/04/2026"] },
            { tag: "morning", date: new Date(2026, 0, 2, 9, 5, 0), date12: "9:05:00 AM", date24: "9:05", days: ["01/02/2026", "02/01/2026"] },
            { tag: "midnight", date: new Date(2026, 11, 31, 0, 15, 0), date12: "12:15:00 AM", date24: "0:15", days: ["12/31/2026", "31/12/2026"] },
            { tag: "late", date: new Date(2026, 11, 27, 23, 59, 59), date12: "11:59:59 PM", date24: "23:59", days: ["12/27/2026", "27/12/2026"] }
        ]
    }

    // The report's dates (the titrant's "Titrant In Date" among them) in the instrument's date
    // format, as it is set now.
    function test_dateTexts(data) {
        compare(select.getFormattedTime(data.date), data.date12)
        compare(select.get24HrFormattedTime(data.date), data.date24)
        var kept = setup.dateFormat_Index
        for (var f = 0; f < data.days.length; ++f) {
            setup.dateFormat_Index = f       // as the settings page stores a choice
            setup.setSetupValues()
            compare(select.getFormattedDate(data.date), data.days[f])
            var t = { concInputMode_Unit: "M", nominalConc_Unit: "M", standAmount: "Fixed Volume", mupdatedAt: data.date }
            compare(JSON.parse(select.createObjectForPdf(electrode, t, titration, null)).titrantinDate, data.days[f])
        }
        setup.dateFormat_Index = kept
        setup.setSetupValues()
    }

    // The report's name and dates are those of the reported method, not of the current one.
    function test_reportObjectOfTheReportedMethod() {
        dm.getMethodLogListFromDB()
        var beta = null
        for (var i = 0; i < dm.methodLogList.length; ++i)
            if (dm.methodLogList[i].methodName === "Beta")
                beta = dm.methodLogList[i]
        verify(beta !== null)
        verify(method.methodName !== "Beta")
        var o = JSON.parse(select.createObjectForPdf(beta.electrodeSetupModel, beta.titrantSetupModel,
                                                     beta.titrationSetupModel, beta))
        compare(o.methodName, "Beta")
        compare(o.mupdatedAt, select.getFormattedDate(beta.mupdatedAt) + " " + select.get24HrFormattedTime(beta.mupdatedAt))
        compare(o.mcreatedAtText, select.getFormattedDate(beta.mcreatedAt))
        var units = ["Fixed Weight", "Variable Weight", "Fixed Volume"]
        var expected = ["grams", "grams", "mL"]
        for (var u = 0; u < units.length; ++u) {
            var t = { concInputMode_Unit: "M", nominalConc_Unit: "mM", standAmount: units[u], mupdatedAt: new Date() }
            compare(JSON.parse(select.createObjectForPdf(beta.electrodeSetupModel, t, beta.titrationSetupModel, beta))
                    .standAmount_Unit, expected[u])
        }
    }

    function test_countdown() {
        progress.count = 0
        progress.dynamicTimer = 25
        progress.progressBar.value = 0
        for (var i = 0; i < 4; ++i)
            progress.tick()
        compare(progress.dynamicTimer, 24)
        compare(progress.progressBar.value, 4)
        compare(PageTest.find(progress, "exportCountdown").text, "00.00.24 remaining")
        progress.count = 1
        for (i = 0; i < 3; ++i)
            progress.tick()
        compare(progress.dynamicTimer, 23)
        progress.dynamicTimer = 25
        progress.count = 0
    }

    function test_cancelWritesNothing() {
        plugIn()
        var before = reportFiles().length
        open("export")
        row("Alpha").toggle()
        select.exportSelectedBtn.clicked()
        compare(progress.visible, true)
        tryVerify(function () { return progress.progressBar.value > 0 }, 20000, "the bar climbs")
        progress.mouseArea.clicked(null)
        compare(progress.visible, false)
        compare(progress.dynamicTimer, 25)
        // The reports are written only when the bar's timer fills it: once it has stopped, none
        // can come any more.
        var timer = PageTest.find(progress, "exportProgressTimer")
        verify(timer !== null, "the bar's timer")
        tryCompare(timer, "running", false, 20000)
        compare(reportFiles().length, before)
        compare(complete.visible, false)
        compare(result.visible, false)
    }

    function test_twoMethodsExported() {
        plugIn()
        progress.count = 0
        open("export")
        row("Alpha").toggle()
        row("Beta").toggle()
        var started = Date.now()
        var hiddenAfter = -1
        var watch = function () { if (!progress.visible && hiddenAfter < 0) hiddenAfter = Date.now() - started }
        progress.visibleChanged.connect(watch)
        select.exportSelectedBtn.clicked()
        compare(select.visible, false)
        compare(progress.visible, true)
        tryVerify(function () { return !progress.visible }, 60000)
        progress.visibleChanged.disconnect(watch)
        verify(hiddenAfter >= 9500, "the bar climbs for its whole time, not " + hiddenAfter + " ms")
        if (haveReports) {
            tryCompare(complete, "visible", true, 20000)
            var files = reportFiles()
            compare(files.length, 2, files.join(","))
            verify(files[0].indexOf("Alpha") > 0 || files[1].indexOf("Alpha") > 0)
            // Every time of a report in the form of its own report time (the instrument's format).
            var form = function (line) { return line.split(" , ")[1].replace(/\d/g, "9").replace(/[AP]M/, "XM") }
            for (var f = 0; f < files.length; ++f) {
                var lines = testDriver.readFile("sticks/lab/PyxenLine/MethodReport/" + files[f]).split("\n")
                var times = lines.filter(function (l) { return /^[^,]*Time\s* , \S/.test(l) })
                var reportTime = times.filter(function (l) { return l.indexOf("Report Time") === 0 })[0]
                verify(times.some(function (l) { return l.indexOf("Titrant In Time") === 0 }), times.join("|"))
                times.forEach(function (l) { compare(form(l), form(reportTime), l) })
            }
            compare(progress.exportedAll, true)
        } else {
            // No report could be written: the failure, never "Export completed!".
            tryCompare(result, "visible", true, 20000)
            compare(result.message, "USB Device not connected")
            compare(complete.visible, false)
        }
        compare(progress.dynamicTimer, 25)
        window.hidePopup()
    }

    // The stick pulled while the bar climbs: the reports fail, and the outcome says so.
    function test_stickPulledDuringTheExport() {
        plugIn()
        open("export")
        row("Delta").toggle()
        select.exportSelectedBtn.clicked()
        tryVerify(function () { return progress.progressBar.value > 0 }, 20000, "the bar climbs")
        verify(testDriver.removeFile("dev/sda1"))
        tryCompare(rm, "usbIsReady", false, 20000)
        tryVerify(function () { return !progress.visible }, 60000)
        tryCompare(result, "visible", true, 20000)
        compare(result.message, "USB Device not connected")
        compare(complete.visible, false)
        compare(progress.exportedAll, false)
        window.hidePopup()
    }

    function test_printOnTheReceiptPrinter() {
        verify(testDriver.openPrinter("dev/ttyPOS"))
        tryCompare(rm, "printerIsReady", true, 20000)
        testDriver.printerOutput()
        open("print")
        if (haveReports) {
            reportController.fileType = "All"
            compare(reportController.isCSV, false)
        }
        row("Beta").toggle()
        select.exportSelectedBtn.clicked()
        compare(select.visible, false)
        compare(result.visible, true)
        if (haveReports) {
            compare(result.message, "Method Report Printing Completed")
            var printed = ""
            tryVerify(function () { printed += testDriver.printerOutput(); return printed.indexOf("Beta") >= 0 }, 20000)
        } else {
            compare(result.message, "Printer not connected")
        }
        window.hidePopup()
        // The printer gone: the failure, never the printing text.
        testDriver.closePrinter()
        tryCompare(rm, "printerIsReady", false, 20000)
        open("print")
        row("Beta").toggle()
        select.exportSelectedBtn.clicked()
        compare(result.visible, true)
        compare(result.message, "Printer not connected")
        window.hidePopup()
    }
}
