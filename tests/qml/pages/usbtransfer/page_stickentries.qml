import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest
import "../logs/LogFixture.js" as Logs
import "../library/LibraryTest.js" as Library

// What a stick may hold, on the real main window and back end: for each kind of entry on the
// stick (plain folders, a folder link leading off the stick, one leading nowhere, one within
// the stick, a file link) what the report export, the method export and import and the database
// copy read and write, and what the pages say; then a report of each kind, and the methods, to a
// stick whose own small file system is full: nothing half written, the instrument's copies
// kept, the failure in words, and the same export whole once there is room. Links in a loop are
// said as such; a summary's export refused with every program slow ends with its sentence and
// shows no Close before; an import whose mount fails says so, not what an earlier stick refused.
TestCase {
    id: testCase
    name: "StickEntries"
    when: windowShown
    property var window: null
    property var builder: null
    property var busy: null
    property var library: null
    property var result: null
    property var progress: null
    property var complete: null
    property var summary: null
    property var exportScreen: null
    property int titrationId: -1

    // The stick the mount stand-in shows next (a folder under sticks/), put in and taken.
    function useStick(name) {
        unplug()
        verify(testDriver.writeFile("standin/stick", name))
        PageTest.plugStick(testCase, window, testDriver)
        tryCompare(rm, "usbIsReady", true, 20000)
        window.hidePopup()
    }

    function unplug() {
        if (testDriver.removeFile("dev/sda1"))
            tryCompare(rm, "usbIsReady", false, 20000)
        window.hidePopup()
        busy.dismiss()
    }

    // Every hold of the stick given back and the stick unmounted after the last one: a flow asked
    // for now mounts the stick anew (the home page's own read of a new stick's methods, a second
    // after it came, may still hold it when a test's first flow ends).
    function waitForStickAtRest() {
        tryVerify(function () {
            var lines = testDriver.debugLines()
            var last = -1
            for (var i = 0; i < lines.length; ++i)
                if (/USB mounted|USB unmount request/.test(lines[i]))
                    last = i
            if (last < 0 || !/Open mounts:\s+0\b/.test(lines[last]))
                return false
            for (var j = last + 1; j < lines.length; ++j)
                if (/usbflash unmounted/.test(lines[j]))
                    return true
            return false
        }, 20000, "the stick given back and unmounted")
    }

    function names(path) {
        return testDriver.entries(path).map(function (e) { return e.name })
    }

    // Every file under a folder of the root, with its folder ("a/b.json").
    function tree(path) {
        var out = []
        testDriver.entries(path).forEach(function (e) {
            if (e.link !== "")
                out.push(e.name + " -> link")
            else if (testDriver.entries(path + "/" + e.name).length > 0 || testDriver.listFiles(path + "/" + e.name).length > 0)
                tree(path + "/" + e.name).forEach(function (f) { out.push(e.name + "/" + f) })
            else
                out.push(e.name)
        })
        return out
    }

    function partFiles(path) {
        return tree(path).filter(function (f) { return /\.part$/.test(f) })
    }

    function initTestCase() {
        setup.isDataUpdated = true
        window = PageTest.createMainWindow(this)
        verify(testDriver.connectMainWindow(window))
        window.show()
        builder = PageTest.find(window, "ReportFormat")
        busy = PageTest.find(window, "", function (o) { return o.showPopupMultiInput !== undefined && o.present !== undefined })
        library = PageTest.find(window, "Methods", function (o) { return o.populateModel !== undefined })
        result = PageTest.find(window, "ExportImportErrorPopUp", function (o) { return o.parent !== window.contentItem })
        progress = PageTest.find(window, "ExportinProgressPopUp")
        complete = PageTest.find(window, "ExportCompletePopUp")
        summary = PageTest.find(window, "Titration Summary")
        exportScreen = PageTest.find(window, "ExportSummaryScreen")
        verify(builder && busy && library && result && progress && complete && summary && exportScreen)
        testDriver.sqlExec("UPDATE systemInfo SET mfgSerialNum = '12345'")
        Library.makeMethod(testCase, dm, method, "Alpha", "")
        Library.makeMethod(testCase, dm, method, "Beta", "")
        electrode.electrodeType = "pH"
        titration.displayUnits = "pH"
        titration.noOfEndPoints = 1
        titrationId = Logs.storeTitration(testCase, { cycles: [{ calCon: 0.04211 }, { calCon: 0.04213 }] })
        dm.deviceMode = "Titration"
        builder.create_Report_Data(titrationId)
        // Off the stick, beside it: where a link on a stick may point.
        verify(testDriver.writeFile("outside/secret.json", "{\"kept\": true}"))
        verify(testDriver.writeFile("outside/methods_backup/Gamma.json", "{}"))
    }

    function cleanupTestCase() {
        unplug()
        window.destroy()
    }

    function cleanup() {
        unplug()
    }

    // One report export of the stored titration; the busy popup's final state.
    function exportTitration() {
        reportController.isCSV = true
        reportController.exportReportFromSummary(titrationId, "Report", "Long", "Titration Log")
        // The move to the stick goes on once its mount is in.
        tryVerify(function () { return busy.state !== "recordFound" }, 20000)
        return busy.state
    }

    // The method report of the first stored method through the export popup, as its bar ends;
    // "" when it reached the stick, else the outcome's message.
    function methodReportOutcome() {
        window.hidePopup()
        dm.getMethodLogListFromDB()
        var slots = [0, 0, 0, 0, 0, 0, 0, 0, 0, 0]
        slots[0] = dm.methodLogList[0].id
        progress.methodlist = slots
        reportController.isCSV = true
        window.showPopup(progress)
        progress.writeReports()
        tryVerify(function () { return !progress.writing && (complete.visible || result.visible) }, 20000)
        var outcome = complete.visible ? "" : result.message
        window.hidePopup()
        return outcome
    }

    function exportMethodsFromTheLibrary() {
        window.hidePopup()
        library.exportMethods()
        // The export goes on once the stick is mounted, the busy popup shown meanwhile.
        tryVerify(function () { return busy.state !== "exportStart" }, 20000)
    }

    function test_entries_data() {
        var offMethods = "Method export refused: a link on the stick leads off the stick."
        var offReports = "Report export refused: a link on the stick leads off the stick."
        var offCopy = "Database copy refused: a link on the stick leads off the stick."
        var notRead = "Methods not read: a link on the stick leads off the stick."
        var offReport = "Method report refused: a link on the stick leads off the stick."
        var loopReports = "Report export refused: a link on the stick leads in a loop."
        var loopMethods = "Method export refused: a link on the stick leads in a loop."
        var loopCopy = "Database copy refused: a link on the stick leads in a loop."
        var loopRead = "Methods not read: a link on the stick leads in a loop."
        var loopReport = "Method report refused: a link on the stick leads in a loop."
        return [
            { tag: "plain folders", stick: "plain", links: [], on: "PyxenLine" },
            { tag: "folder link within the stick", stick: "within", links: [["sticks/within/PyxenLine", "sticks/within/Real"]],
              folders: ["sticks/within/Real"], on: "Real" },
            { tag: "folder link off the stick", stick: "off", links: [["sticks/off/PyxenLine", "outside"]],
              reports: offReports, methods: offMethods, copy: offCopy, read: notRead, report: offReport },
            { tag: "deeper folder link off the stick", stick: "deep",
              links: [["sticks/deep/PyxenLine/methods_backup", "outside/methods_backup"],
                      ["sticks/deep/PyxenLine/TitrationReport", "outside"],
                      ["sticks/deep/PyxenLine/database_backup", "outside"]],
              reports: offReports, methods: offMethods, copy: offCopy, read: notRead },
            { tag: "folder link leading nowhere", stick: "nowhere", links: [["sticks/nowhere/PyxenLine", "outside/made/here"]],
              reports: offReports, methods: offMethods, copy: offCopy, read: notRead, report: offReport },
            { tag: "folder link to itself", stick: "loop", links: [["sticks/loop/PyxenLine", "sticks/loop/PyxenLine"]],
              reports: loopReports, methods: loopMethods, copy: loopCopy, read: loopRead, report: loopReport },
            { tag: "deeper folder links in loops", stick: "loops",
              links: [["sticks/loops/PyxenLine/methods_backup", "sticks/loops/PyxenLine/methods_again"],
                      ["sticks/loops/PyxenLine/methods_again", "sticks/loops/PyxenLine/methods_backup"],
                      ["sticks/loops/PyxenLine/TitrationReport", "sticks/loops/PyxenLine/TitrationReport"],
                      ["sticks/loops/PyxenLine/MethodReport", "sticks/loops/PyxenLine/MethodReport"],
                      ["sticks/loops/PyxenLine/database_backup", "sticks/loops/PyxenLine/database_backup"]],
              reports: loopReports, methods: loopMethods, copy: loopCopy, read: loopRead, report: loopReport },
            { tag: "file link at a method's name", stick: "filelink",
              links: [["sticks/filelink/PyxenLine/methods_backup/Alpha.json", "outside/secret.json"]],
              on: "PyxenLine", methods: offMethods }
        ]
    }

    function test_entries(data) {
        var stick = "sticks/" + data.stick
        verify(testDriver.writeFile(stick + "/.keep", ""))
        ;(data.folders || []).forEach(function (f) { verify(testDriver.writeFile(f + "/.keep", "")) })
        data.links.forEach(function (l) { verify(testDriver.makeLink(l[0], l[1])) })
        var outsideBefore = tree("outside")
        useStick(data.stick)

        // The report export.
        compare(exportTitration(), data.reports ? "exportFailed" : "exportCompleted")
        if (data.reports) {
            compare(busy.messageMSG, data.reports)
            verify(testDriver.listFiles("var/Vantrel/PyxenLine/TitrationReport").length > 0, "the instrument keeps the report")
        } else {
            var pdfs = testDriver.listFiles(stick + "/" + data.on + "/TitrationReport")
            compare(pdfs.length, 1)
            verify(testDriver.pdfText(stick + "/" + data.on + "/TitrationReport/" + pdfs[0]).indexOf("Report: Titration Results") >= 0)
            compare(testDriver.listFiles("var/Vantrel/PyxenLine/TitrationReport"), [])
        }
        busy.dismiss()

        // The method export from the library page.
        exportMethodsFromTheLibrary()
        if (data.methods) {
            compare(result.visible, true)
            compare(result.message, data.methods)
            compare(rm.transferFailure, data.methods)
        } else {
            compare(rm.transferFailure, "")
            compare(testDriver.listFiles(stick + "/" + data.on + "/methods_backup"), ["Alpha.json", "Beta.json"])
        }
        window.hidePopup()

        // The method import reads nothing through a link off the stick.
        var offered = PageTest.withStick(testCase, rm, function () { return rm.methodImport() })
        if (data.read) {
            compare(offered, false)
            compare(ls.shown(method.importRefusals), data.read)
        } else if (!data.methods) {
            compare(offered, true)
            compare(method.importedMethodCount, 2)
        }

        // The method report through the export popup: on the stick, or refused in words.
        compare(methodReportOutcome(), data.report || "")

        // The database copy: its status text.
        rm.versionStatusQml = ""
        rm.copyDatabaseToUsb()
        if (data.copy) {
            tryCompare(rm, "versionStatusQml", data.copy, 20000)
        } else {
            tryCompare(rm, "versionStatusQml", "Process Complete", 20000)
            compare(testDriver.readFile(stick + "/" + data.on + "/database_backup/VantrelDB").substring(0, 15), "SQLite format 3")
        }

        // Nothing was written off the stick, nothing made where a link led nowhere, nothing half.
        compare(tree("outside"), outsideBefore)
        compare(testDriver.readFile("outside/secret.json"), "{\"kept\": true}")
        compare(partFiles(stick), [])
        unplug()
        clearInstrumentReports()
    }

    // The reports still waiting on the instrument for a stick.
    function clearInstrumentReports() {
        ["TitrationReport", "StandardizationReport", "CalibrationReport", "MeasurementReport"].forEach(function (f) {
            testDriver.listFiles("var/Vantrel/PyxenLine/" + f).forEach(function (n) {
                verify(testDriver.removeFile("var/Vantrel/PyxenLine/" + f + "/" + n))
            })
        })
    }

    // A stick of its own file system, filled to its last byte.
    function fullStick() {
        unplug()
        if (!testDriver.mountSmallStick("sticks/full", 512))
            skip("no tmpfs can be mounted here (the tests run as root)")
        verify(testDriver.fillFile("sticks/full/filler", 1024 * 1024))
        compare(testDriver.freeBytes("sticks/full"), 0)
        useStick("full")
    }

    function room() {
        verify(testDriver.removeFile("sticks/full/filler"))
    }

    function storeReport(kind) {
        if (kind === "Titration Log") {
            electrode.electrodeType = "pH"
            var id = Logs.storeTitration(testCase, { cycles: [{ calCon: 0.5 }, { calCon: 0.25 }] })
            dm.deviceMode = "Titration"
            builder.create_Report_Data(id)
        } else if (kind === "Titrant Log") {
            Logs.storeStandardisation(testCase, {})
            dm.deviceMode = "Standardization"
            builder.create_Report_Data(runtitration.id)
        } else if (kind === "Calibration Log") {
            electrode.electrodeType = "pH"
            Logs.storeCalibration(testCase, "pH", "Probe A", 98.5,
                                  [{ calValue: 4.01, voltage: 177.1, slope: 0 }, { calValue: 7.0, voltage: 0.5, slope: 98.5 }])
            builder.create_Cal_Measure_Report("Calibration")
        } else {
            Logs.storeMeasurement(testCase, {})
            builder.create_Cal_Measure_Report("Measurement")
        }
    }

    function test_fullStick_data() {
        return [
            { tag: "titration", kind: "Titration Log", folder: "TitrationReport", suffix: "_T.pdf", text: "Report: Titration Results" },
            { tag: "standardisation", kind: "Titrant Log", folder: "StandardizationReport", suffix: "_S.pdf", text: "Standardization" },
            { tag: "calibration", kind: "Calibration Log", folder: "CalibrationReport", suffix: "_cal.pdf", text: "Calibration" },
            { tag: "measurement", kind: "Direct Measure Log", folder: "MeasurementReport", suffix: "_meas.pdf", text: "pH value" }
        ]
    }

    function test_fullStick(data) {
        testDriver.sqlExec("DELETE FROM reportSetupTable")
        clearInstrumentReports()
        storeReport(data.kind)
        fullStick()
        var request = { exportOf: data.kind, exportBy: "All", fileType: "Report", format: "Long",
                        recordOffsetMin: 0, recordOffsetMax: 1000000 }
        reportController.exportInput(request)
        tryCompare(busy, "state", "exportFailed", 20000)
        compare(busy.messageMSG, "Report export failed: the stick is full.")
        compare(busy.visible, true)
        // Nothing under its name on the stick, nothing half there, the report kept here.
        compare(testDriver.listFiles("sticks/full/PyxenLine/" + data.folder), [])
        compare(partFiles("sticks/full"), [])
        var kept = testDriver.listFiles("var/Vantrel/PyxenLine/" + data.folder)
        compare(kept.length, 1)
        verify(kept[0].indexOf(data.suffix) > 0, kept[0])
        busy.dismiss()

        // With room the same report goes whole, and leaves the instrument.
        room()
        reportController.exportInput(request)
        tryCompare(busy, "state", "exportCompleted", 20000)
        compare(testDriver.listFiles("sticks/full/PyxenLine/" + data.folder), kept)
        var pdf = "sticks/full/PyxenLine/" + data.folder + "/" + kept[0]
        verify(testDriver.pdfPages(pdf) >= 1)
        verify(testDriver.pdfText(pdf).indexOf(data.text) >= 0, testDriver.pdfText(pdf))
        compare(testDriver.listFiles("var/Vantrel/PyxenLine/" + data.folder), [])
    }

    // The methods, as JSON backups from the library page and as the method report, to a full stick.
    function test_fullStickMethods() {
        fullStick()
        exportMethodsFromTheLibrary()
        compare(result.visible, true)
        compare(result.message, "Method export failed: the stick is full.")
        compare(testDriver.listFiles("sticks/full/PyxenLine/methods_backup"), [])
        compare(partFiles("sticks/full"), [])
        window.hidePopup()
        reportController.isCSV = true
        verify(!PageTest.withStick(testCase, rm, function () {
            return reportController.methodTextReport(method.id, JSON.stringify(electrode), JSON.stringify(titrant),
                                                     JSON.stringify(titration), JSON.stringify(setup), "{}", "{}",
                                                     new Date(2024, 2, 14, 9, 5), "Alpha")
        }))
        compare(testDriver.listFiles("sticks/full/PyxenLine/MethodReport"), [])
        // As the export popup ends: the reason, not a stick said to be missing.
        compare(methodReportOutcome(), "Method report failed: the stick is full.")
        compare(testDriver.listFiles("sticks/full/PyxenLine/MethodReport"), [])
        rm.versionStatusQml = ""
        rm.copyDatabaseToUsb()
        tryCompare(rm, "versionStatusQml", "Database copy failed: the stick is full.", 20000)
        compare(testDriver.listFiles("sticks/full/PyxenLine/database_backup"), [])
        compare(partFiles("sticks/full"), [])

        room()
        exportMethodsFromTheLibrary()
        compare(rm.transferFailure, "")
        compare(testDriver.listFiles("sticks/full/PyxenLine/methods_backup"), ["Alpha.json", "Beta.json"])
        var whole = testDriver.readFile("sticks/full/PyxenLine/methods_backup/Alpha.json")
        verify(JSON.parse(whole).methodSetupTable !== undefined)

        // Full again: the files of the last export stay as they were, whole.
        verify(testDriver.fillFile("sticks/full/filler", 1024 * 1024))
        exportMethodsFromTheLibrary()
        compare(result.message, "Method export failed: the stick is full.")
        compare(testDriver.readFile("sticks/full/PyxenLine/methods_backup/Alpha.json"), whole)
        compare(partFiles("sticks/full"), [])
    }

    function test_summaryExportRefused_data() {
        return [
            { tag: "report folder linked off the stick", stick: "pageoff",
              links: [["sticks/pageoff/PyxenLine/TitrationReport", "outside"]],
              text: "Report export refused: a link on the stick leads off the stick." },
            { tag: "report folder in a loop", stick: "pageloop",
              links: [["sticks/pageloop/PyxenLine", "sticks/pageloop/PyxenLine"]],
              text: "Report export refused: a link on the stick leads in a loop." }
        ]
    }

    // A titration's report from its summary's export page, every program slow: while the
    // export waits for the stick the busy message shows no Close and takes every tap; it ends
    // with its own sentence, and only then with its Close.
    function test_summaryExportRefused(data) {
        verify(testDriver.writeFile("sticks/" + data.stick + "/.keep", ""))
        data.links.forEach(function (l) { verify(testDriver.makeLink(l[0], l[1])) })
        // Away from the home page, which offers a new stick's methods (as from a summary).
        var sideBar = PageTest.find(window, "sideBar")
        sideBar.switchToLogs(true)
        useStick(data.stick)
        var stack = window.currentStack
        var close = PageTest.find(busy, "busyCloseButton")
        var cross = PageTest.find(busy, "busyXButton")
        electrode.electrodeType = "pH"
        var id = Logs.storeTitration(testCase, { cycles: [{ calCon: 0.5 }, { calCon: 0.25 }] })
        dm.deviceMode = "Titration"
        builder.create_Report_Data(id)
        summary.titrationlogmodelObj = { id: id }
        exportScreen.loadModelData("Titration Log")
        exportScreen.reportButton.clicked()
        verify(testDriver.writeFile("standin/delay", "0.5"))
        try {
            exportScreen.exportButton.clicked()
            compare(busy.state, "recordFound")
            compare(busy.messageMSG, "1 Record Found")
            verify(!close.visible && !cross.visible)
            mouseClick(window.contentItem, 322, 361)        // where the Close stands
            mouseClick(sideBar.homeButton, sideBar.homeButton.width / 2, sideBar.homeButton.height / 2)
            compare(busy.state, "recordFound")
            verify(busy.visible)
            compare(window.currentStack, stack)
            tryCompare(busy, "state", "exportFailed", 20000)
        } finally {
            testDriver.removeFile("standin/delay")
        }
        compare(busy.messageMSG, data.text)
        verify(close.visible && close.enabled && cross.visible)
        // (Away from the tap before, which a second one there would make a double click.)
        mouseClick(close, close.width - 12, close.height / 2)
        compare(busy.visible, false)
        verify(testDriver.listFiles("var/Vantrel/PyxenLine/TitrationReport").length > 0, "the instrument keeps the report")
        clearInstrumentReports()
    }

    // The library's import: a stick that refuses the read, then one whose mount fails: the
    // second says so, not what the first refused.
    function test_importWhoseMountFails() {
        verify(testDriver.writeFile("sticks/offagain/.keep", ""))
        verify(testDriver.makeLink("sticks/offagain/PyxenLine", "outside"))
        useStick("offagain")
        library.installMethods()
        tryVerify(function () { return window.currentPopup && window.currentPopup.objectName === "TitrationValidationPopUp"
                                       && window.currentPopup.visible }, 20000)
        compare(window.currentPopup.shownTitle, "Methods refused")
        compare(window.currentPopup.shownMessage, "Methods not read: a link on the stick leads off the stick.")
        window.hidePopup()
        waitForStickAtRest()
        testDriver.writeFile("standin/mount.exit", "32")
        try {
            library.installMethods()
            tryVerify(function () { return busy.state !== "importStart" }, 20000)
            tryVerify(function () { return window.currentPopup && window.currentPopup.objectName === "TitrationValidationPopUp"
                                           && window.currentPopup.visible }, 20000)
            compare(window.currentPopup.shownMessage, "Methods not read: the stick could not be mounted.")
            compare(method.importedMethodCount, 0)
        } finally {
            testDriver.removeFile("standin/mount.exit")
        }
        window.hidePopup()
    }

    // The failure in the display language.
    function test_failureTranslated_data() {
        return [ { tag: "Deutsch", language: "Deutsch" }, { tag: "Japanese", language: "日本語" } ]
    }

    function test_failureTranslated(data) {
        fullStick()
        ls.updateLanguage(data.language)
        try {
            exportMethodsFromTheLibrary()
            verify(result.message !== "Method export failed: the stick is full.", result.message)
            compare(result.message, qsTranslate("ResourceManager", "Method export failed: the stick is full."))
            var report = methodReportOutcome()
            verify(report !== "Method report failed: the stick is full.", report)
            compare(report, qsTranslate("ResourceManager", "Method report failed: the stick is full."))
        } finally {
            ls.updateLanguage("English")
        }
    }
}
