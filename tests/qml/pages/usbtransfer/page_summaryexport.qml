import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest
import "../logs/LogFixture.js" as Logs

// The export of one entry on the real main window and back end: from the summary a run, a
// standardisation and a calibration end on, and from each kind of log entry, in English,
// Deutsch and 日本語: the export page names the entry in the display language, and Export
// writes its report to the stick, logs it and ends on "Report Export Completed". An export
// that cannot start says why.
TestCase {
    id: testCase
    name: "SummaryExport"
    when: windowShown
    property var window: null
    property var sideBar: null
    property var logStack: null
    property var log01: null
    property var lists: ({})
    property var titrationStack: null
    property var standardisationStack: null
    property var calibrationStack: null
    property var logSummaries: ({})
    property var exportPage: null
    property var busy: null
    property var result: null
    property var builder: null

    readonly property string stick: "sticks/lab/PyxenLine/"

    function initTestCase() {
        setup.isDataUpdated = true
        window = PageTest.createMainWindow(this)
        verify(testDriver.connectMainWindow(window))
        window.show()
        sideBar = PageTest.find(window, "sideBar")
        logStack = PageTest.find(window, "logStack")
        log01 = PageTest.find(window, "Data Logs", function (o) { return o.eraseModelData !== undefined })
        lists = {
            "Titration Log": PageTest.find(window, "Titration Log", function (o) { return o.logModel !== undefined }),
            "Titrant Log": PageTest.find(window, "Titrant Log", function (o) { return o.logModel !== undefined }),
            "Calibration Log": PageTest.find(window, "Calibration Log", function (o) { return o.logModel !== undefined }),
            "Direct Measure Log": PageTest.find(window, "Direct Measure Log", function (o) { return o.logModel !== undefined })
        }
        titrationStack = PageTest.find(window, "processStack", function (o) { return o.titrationSummary !== undefined })
        standardisationStack = PageTest.find(window, "processStack", function (o) { return o.standardizationSummary !== undefined })
        calibrationStack = PageTest.find(window, "processStack", function (o) { return o.openSummary !== undefined && o.calibrationSummary !== undefined })
        logSummaries = {
            "Titration Log": PageTest.find(window, "Titration Summary", function (o) {
                return o !== titrationStack.titrationSummary && o.summaryFlickable !== undefined }),
            "Titrant Log": PageTest.find(window, "Standardization Summary", function (o) {
                return o.fromStandardizationLog !== undefined && o !== standardisationStack.standardizationSummary }),
            "Calibration Log": PageTest.find(logStack, "Calibration Summary"),
            "Direct Measure Log": PageTest.find(window, "Direct Measure Log Summary")
        }
        exportPage = PageTest.find(window, "ExportSummaryScreen")
        busy = PageTest.find(window, "", function (o) { return o.showPopupMultiInput !== undefined && o.present !== undefined })
        result = PageTest.find(window, "ExportImportErrorPopUp", function (o) { return o.parent !== window.contentItem })
        builder = PageTest.find(window, "ReportFormat")
        var all = [sideBar, logStack, log01, titrationStack, standardisationStack, calibrationStack, exportPage, busy, result, builder]
        for (var k in lists)
            all.push(lists[k], logSummaries[k])
        for (var i = 0; i < all.length; ++i)
            verify(all[i] !== null, "page " + i + " found")
        testDriver.sqlExec("UPDATE systemInfo SET mfgSerialNum = '12345'")
        electrode.electrodeType = "pH"
        titration.displayUnits = "pH"
        titration.noOfEndPoints = 1
        verify(testDriver.writeFile("sticks/lab/readme.txt", "stick"))
        PageTest.plugStick(testCase, window, testDriver)
        tryCompare(rm, "usbIsReady", true, 20000)
        window.hidePopup()
    }

    function cleanupTestCase() {
        ls.updateLanguage("English")
        window.destroy()
    }

    function cleanup() {
        busy.dismiss()
        window.hidePopup()
        ls.updateLanguage("English")
        sideBar.switchToHome(true)
    }

    // A finished entry of `kind` with its stored report; its log id (the calibration's own id
    // for a calibration, by which its report is kept).
    function storeEntry(kind, from) {
        if (kind === "Titration Log") {
            var id = Logs.storeTitration(testCase, { cycles: [{ calCon: 0.5 }, { calCon: 0.25 }] })
            dm.deviceMode = "Titration"
            builder.create_Report_Data(id)
            return id
        }
        if (kind === "Titrant Log") {
            var sid = Logs.storeStandardisation(testCase, {})
            dm.deviceMode = "Standardization"
            builder.create_Report_Data(runtitration.id)
            return sid
        }
        if (kind === "Calibration Log") {
            var cal = Logs.storeCalibration(testCase, "pH", "Probe A", 98.5,
                                            [{ calValue: 4.01, voltage: 177.1, slope: 0 }, { calValue: 7.0, voltage: 0.5, slope: 98.5 }])
            // (the end of a calibration composes its report as it opens the summary)
            if (from === "log")
                builder.create_Cal_Measure_Report("Calibration")
            return cal
        }
        var mid = Logs.storeMeasurement(testCase, {})
        builder.create_Cal_Measure_Report("Measurement")
        // "Measurement Saved" stands over the screen until it closes by itself.
        var loader = PageTest.find(window, "dynamicLoader")
        tryCompare(loader, "pendingFollowUps", 0, 20000)
        return mid
    }

    // The log list's row of `id`, tapped; the entry's page is then shown.
    function tapEntry(kind, logId) {
        sideBar.switchToHome(true)
        sideBar.switchToLogs(true)
        tryVerify(function () {
            var counts = [1, 2, 3, 4].map(function (n) { return dm.logMethods(n) })
            return lists["Titration Log"].logModel.count === counts[0] && lists["Titrant Log"].logModel.count === counts[1]
                    && lists["Calibration Log"].logModel.count === counts[2] && lists["Direct Measure Log"].logModel.count === counts[3]
        }, 20000, "the four lists filled")
        var list = lists[kind]
        var menuButtons = { "Titration Log": log01.interiorSettingsButton1, "Titrant Log": log01.interiorSettingsButton2,
                            "Calibration Log": log01.interiorSettingsButton3, "Direct Measure Log": log01.interiorSettingsButton4 }
        menuButtons[kind].clicked()
        compare(logStack.currentItem, list)
        var index = -1
        tryVerify(function () {
            for (var i = 0; i < list.logModel.count; ++i)
                if (list.logModel.get(i).control.id === logId)
                    index = i
            return index >= 0
        }, 20000, "the entry listed")
        var view = list.titrationLogListView
        view.positionViewAtIndex(index, ListView.Beginning)
        view.forceLayout()
        var rows = PageTest.findAll(view.contentItem, "logRow", function (o) { return o.entry === list.logModel.get(index).control })
        verify(rows.length === 1, "the entry's row")
        mouseClick(rows[0])
        tryCompare(logStack, "currentItem", logSummaries[kind])
        return logSummaries[kind]
    }

    // Stores an entry of `kind` and opens the page it is shown on: at the end of its run
    // ("run") or from its log ("log"). Gives { page, id } with the id its report is kept by.
    function openEntry(kind, from) {
        var stored = storeEntry(kind, from)
        var reportId = kind === "Calibration Log" ? stored.calId : stored
        if (from === "log")
            return { page: tapEntry(kind, kind === "Calibration Log" ? stored.logId : stored), id: reportId }
        if (kind === "Titration Log") {
            // As the run screen hands its run over.
            var record = logSummaries["Titration Log"]
            record.fromTitrationLog = false
            record.electrodeObj = electrode
            record.titrantObj = titrant
            record.titrationObj = titration
            record.methodObj = method
            record.titrationModelObj = runtitration
            record.standardisationId = titrationLogModel.standardisationId
            titrationStack.injectSummaryModel()
            return { page: titrationStack.titrationSummary, id: reportId }
        }
        if (kind === "Titrant Log") {
            standardisationStack.injectSummaryModel()
            return { page: standardisationStack.standardizationSummary, id: reportId }
        }
        calibrationStack.openSummary()
        return { page: calibrationStack.calibrationSummary, id: reportId }
    }

    function exportButtonOf(page) {
        return PageTest.find(page, "summaryExportButton") || PageTest.find(page, "exportButton")
    }

    function pad(id) {
        var s = String(id)
        while (s.length < 3)
            s = "0" + s
        return s
    }

    function clearStick(folder) {
        var files = testDriver.listFiles(stick + folder)
        for (var i = 0; i < files.length; ++i)
            testDriver.removeFile(stick + folder + "/" + files[i])
    }

    function test_exportOfOneEntry_data() {
        var entries = [
            { tag: "titration run", kind: "Titration Log", from: "run", name: "Titration Log", folder: "TitrationReport", csv: "_Tsum.csv", pdf: "_T.pdf" },
            { tag: "titration log entry", kind: "Titration Log", from: "log", name: "Titration Log", folder: "TitrationReport", csv: "_Tsum.csv", pdf: "_T.pdf" },
            { tag: "standardisation run", kind: "Titrant Log", from: "run", name: "Standardization Log", folder: "StandardizationReport", csv: "_Ssum.csv", pdf: "_S.pdf" },
            { tag: "titrant log entry", kind: "Titrant Log", from: "log", name: "Standardization Log", folder: "StandardizationReport", csv: "_Ssum.csv", pdf: "_S.pdf" },
            { tag: "calibration", kind: "Calibration Log", from: "run", name: "Calibration Log", folder: "CalibrationReport", csv: "_cal.csv", pdf: "_cal.pdf" },
            { tag: "calibration log entry", kind: "Calibration Log", from: "log", name: "Calibration Log", folder: "CalibrationReport", csv: "_cal.csv", pdf: "_cal.pdf" },
            { tag: "measurement log entry", kind: "Direct Measure Log", from: "log", name: "Direct Measurement Log", folder: "MeasurementReport", csv: "_meas.csv", pdf: "_meas.pdf" }
        ]
        // The PDF in Deutsch, CSV files in the two others.
        var languages = [{ language: "English", asPdf: false }, { language: "Deutsch", asPdf: true }, { language: "日本語", asPdf: false }]
        var rows = []
        for (var l = 0; l < languages.length; ++l)
            for (var e = 0; e < entries.length; ++e) {
                var row = {}
                for (var k in entries[e])
                    row[k] = entries[e][k]
                row.tag = entries[e].tag + ", " + languages[l].language
                row.language = languages[l].language
                row.asPdf = languages[l].asPdf
                rows.push(row)
            }
        return rows
    }

    function test_exportOfOneEntry(data) {
        ls.updateLanguage(data.language)
        var entry = openEntry(data.kind, data.from)
        clearStick(data.folder)
        testDriver.clearDebugLines()
        exportButtonOf(entry.page).clicked()
        compare(window.currentStack.currentItem, exportPage)
        var shownName = qsTranslate("ExportSummaryScreen", data.name)
        if (data.language !== "English")
            verify(shownName !== data.name, "\"" + data.name + "\" translated")
        compare(exportPage.exportText.text, shownName)
        compare(exportPage.csvRadioButton.checked, true)
        if (data.asPdf)
            exportPage.reportButton.clicked()
        exportPage.exportButton.clicked()
        tryCompare(busy, "state", "exportCompleted", 20000)
        verify(busy.visible)
        compare(result.visible, false)
        var fileKind = !data.asPdf ? "CSV" : data.kind === "Direct Measure Log" ? "PDF" : "Report"
        verify(testDriver.logged("Export of " + data.kind + " " + entry.id + " " + fileKind + " short"),
               testDriver.debugLines().filter(function (l) { return l.indexOf("Export") >= 0 }).join(" / "))
        var wanted = "_" + pad(entry.id) + (data.asPdf ? data.pdf : data.csv)
        var files = testDriver.listFiles(stick + data.folder)
        verify(files.some(function (f) { return f.indexOf(wanted, f.length - wanted.length) >= 0 }),
               "a file ending in " + wanted + " among " + files.join(", "))
        if (data.asPdf) {
            var pdf = files.filter(function (f) { return f.indexOf(wanted, f.length - wanted.length) >= 0 })[0]
            verify(testDriver.pdfPages(stick + data.folder + "/" + pdf) >= 1)
        }
        busy.dismiss()
        window.currentStack.pop()
    }

    // Without a log entry of a known kind on display nothing is sent, and the popup says why.
    function test_exportThatCannotStart_data() {
        return [
            { tag: "no kind handed over", kind: "" },
            { tag: "a kind of no log", kind: "Titrationsprotokoll" },
            { tag: "no measurement shown", kind: "Direct Measure Log", noMeasure: true }
        ]
    }

    function test_exportThatCannotStart(data) {
        ls.updateLanguage("Deutsch")
        var detail = logSummaries["Direct Measure Log"]
        var shown = detail.measure
        if (data.noMeasure)
            detail.measure = null
        exportPage.loadModelData(data.kind)
        testDriver.clearDebugLines()
        exportPage.exportButton.clicked()
        detail.measure = shown
        compare(result.visible, true)
        compare(result.title, qsTranslate("ExportSummaryScreen", "Error Message"))
        compare(result.message, qsTranslate("ExportSummaryScreen", "The export cannot start: no log entry is shown."))
        verify(result.message !== "The export cannot start: no log entry is shown.", "translated")
        compare(busy.visible, false)
        verify(!testDriver.debugLines().some(function (l) { return l.indexOf("Export of") === 0 }))
    }
}
