import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest
import "SummaryFixture.js" as Fixture

// The titration summary on the real main window and back end: a finished run's statistics, what
// they store, row taps, refused stores, a blank run, the log mode and the three actions.
TestCase {
    name: "TitrationSummary"
    property var window: null
    property var stack: null
    property var summary: null
    property var table: null
    property var titrationSummaryPage: null
    property var dynamicLoader: null
    property var exportImportErrorPopUp: null
    property var exportSummaryScreen: null

    function initTestCase() {
        window = PageTest.createMainWindow(this)
        stack = PageTest.find(window, "processStack", function (o) { return o.titrationSummary !== undefined })
        verify(stack !== null)
        summary = stack.summaryPage()
        table = summary.summaryFlickable
        titrationSummaryPage = PageTest.find(window, "Titration Summary", function (o) {
            return o !== summary && o.summaryFlickable !== undefined })
        verify(titrationSummaryPage !== null)
        dynamicLoader = PageTest.find(window, "dynamicLoader")
        exportImportErrorPopUp = PageTest.find(window, "ExportImportErrorPopUp")
        exportSummaryScreen = PageTest.find(window, "ExportSummaryScreen")
    }

    function cleanupTestCase() {
        window.destroy()
    }

    function init() {
        titrationSummaryPage.fromTitrationLog = false
        titrationSummaryPage.titrationObj = titration
        titrationSummaryPage.titrationModelObj = runtitration
        titrationSummaryPage.electrodeObj = electrode
        electrode.electrodeType = "pH"
        dm.deviceMode = "Titration"
        dm.blankTitrationMode = false
        titration.titrationType = "Direct Titration"
        titration.blankRequired = "No"
        titration.displayUnits = "pH"
        titration.resultUnits = "M"
        dynamicLoader.label = ""
        hidePopupFrame()
    }

    function cleanup() {
        ls.updateLanguage("English")
        Fixture.acceptUpdates("titrationCycleTable")
        Fixture.acceptUpdates("titrationLogTable")
        Fixture.acceptUpdates("titrationSetupTable")
        Fixture.acceptUpdates("methodSetupTable")
    }

    function hidePopupFrame() {
        window.hidePopup()
    }

    // A finished run of `ends` end points shown on the process stack's summary, as the run
    // screen hands it over.
    function showRun(type, ends, cycles) {
        titration.noOfEndPoints = ends
        verify(titration.setTitrationSetupValues("pH"))
        var id = Fixture.storeRun(this, type, cycles)
        titrationSummaryPage.standardisationId = titrationLogModel.standardisationId
        stack.injectSummaryModel()
        return id
    }

    function logEntry() {
        return testDriver.sqlRows("SELECT AvgConc, RSD, titrationSetup_blankConcentration AS blank FROM titrationLogTable WHERE id = "
                                  + titrationLogModel.id)[0]
    }

    function test_statistics_data() {
        return [
            { tag: "one end point, 1.0 and 1.2", ends: 1, cycles: [{ calCon: 1.0 }, { calCon: 1.2 }],
              count: "2", avg: "1.100", rsd: "12.86%", logAvg: "1.100", logRsd: "12.86%" },
            { tag: "two end points", ends: 2, cycles: [{ calCon: 1.0, calCon2: 2.0 }, { calCon: 1.2, calCon2: 2.2 }],
              count: "2", avg: "1.100\n2.100", rsd: "12.86%\n6.73%", logAvg: "1.100 | 2.100", logRsd: "12.86% | 6.73%" },
            { tag: "three cycles", ends: 1, cycles: [{ calCon: 2.0 }, { calCon: 2.5 }, { calCon: 3.0 }],
              count: "3", avg: "2.500", rsd: "20.00%", logAvg: "2.500", logRsd: "20.00%" },
            { tag: "one counted of two, two end points", ends: 2,
              cycles: [{ calCon: 1.0, calCon2: 2.0 }, { calCon: 5.0, calCon2: 6.0, incl: 0 }],
              count: "1", avg: "1.000\n2.000", rsd: "0.0%\n0.0%", logAvg: "1.000 | 2.000", logRsd: "0.00% | 0.00%" },
            { tag: "small values", ends: 1, cycles: [{ calCon: 0.05 }, { calCon: 0.05 }],
              count: "2", avg: "0.05000", rsd: "0.00%", logAvg: "0.05000", logRsd: "0.00%" },
            { tag: "large values", ends: 1, cycles: [{ calCon: 12345.6 }],
              count: "1", avg: "12350", rsd: "0.0%", logAvg: "12350", logRsd: "0.00%" },
            // An average of 0 has no relative deviation: a placeholder, never NaN.
            { tag: "zero average", ends: 1, cycles: [{ calCon: 0 }, { calCon: 0 }],
              count: "2", avg: "0.00000", rsd: "---", logAvg: "0.00000", logRsd: "---" },
            // A cycle without an end point (its result stored empty) enters no average and no
            // deviation; with none that has one, the average and the deviation are none.
            { tag: "one of three without an end point", ends: 1, cycles: [{ calCon: 1.0 }, { calCon: "''", veqp: 0 }, { calCon: 1.2 }],
              count: "2", avg: "1.100", rsd: "12.86%", logAvg: "1.100", logRsd: "12.86%" },
            { tag: "no end point at all", ends: 1, cycles: [{ calCon: "''", veqp: 0 }, { calCon: "''", veqp: 0 }],
              count: "0", avg: "No end point", rsd: "No end point", logAvg: "No end point", logRsd: "No end point" },
            { tag: "second end point not found", ends: 2,
              cycles: [{ calCon: 1.0, calCon2: 2.0 }, { calCon: 1.2, calCon2: "''" }],
              count: "2", avg: "1.100\n2.000", rsd: "12.86%\n0.0%", logAvg: "1.100 | 2.000", logRsd: "12.86% | 0.00%" },
            { tag: "zero average, two end points", ends: 2, cycles: [{ calCon: 0, calCon2: 1.0 }, { calCon: 0, calCon2: 1.2 }],
              count: "2", avg: "0.00000\n1.100", rsd: "---\n12.86%", logAvg: "0.00000 | 1.100", logRsd: "--- | 12.86%" }
        ]
    }

    function test_statistics(data) {
        showRun("Titration", data.ends, data.cycles)
        compare(table.countText, data.count)
        compare(table.averageText, data.avg)
        compare(table.rsdText, data.rsd)
        var entry = logEntry()
        compare(entry.AvgConc, data.logAvg)
        compare(entry.RSD, data.logRsd)
        compare(Fixture.one(this, "SELECT avgConcentration FROM titrationSetupTable WHERE methodId = " + method.id), data.logAvg)
        compare(titration.avgConc, data.logAvg)
        compare(summary.repeatButton.text, "")  // the label is the button's own text element
        compare(summary.repeatButton.label, "Repeat Titration")
        verify(summary.repeatShown)
    }

    function test_rowsOfTheRun() {
        electrode.resolution = 0.01
        showRun("Titration", 2, [{ calCon: 0.0123456, calCon2: 1.5, veqp: 2.5, initialpH: "7.0123" },
                                 { calCon: 1.2, calCon2: 2.2, incl: 0 }])
        var r = PageTest.rows(summary.sumModel, ["numOfResults", "cycleNum", "initialPh", "calCon", "calCon2", "veqp", "incInAvg"])
        compare(r.length, 2)
        compare(r[0], { numOfResults: 2, cycleNum: 1, initialPh: "7.01", calCon: "0.01235", calCon2: "1.500", veqp: "2.500", incInAvg: true })
        compare(r[1].incInAvg, false)
        compare(summary.cycleNumber, 1)
        compare(table.calConAvgStatus, [true, false])
        compare(table.listView.height, 112)
        compare(table.contentHeight, 392)
    }

    // The cycles the summary shows, read in a frame of their own (the test's own frame holds
    // nothing of them).
    function shownCycles() {
        return summary.titrationCycleObj.map(function (c) { return c.cycleNo + " " + c.calCon.toFixed(4) }).join(", ")
    }

    // The summary still shows a run's cycles after the back end has dropped them (another run's
    // cycles read, a new run begun): the script engine's collection leaves them to it, whole.
    // Once it shows another run they are freed.
    function test_earlierCyclesKeptWhileShown() {
        showRun("Titration", 1, [{ calCon: 0.1234 }, { calCon: 0.125 }])
        compare(summary.titrationCycleObj.length, 2)
        testDriver.clearWatched()
        compare(testDriver.watch(summary.titrationCycleObj), 2)
        Fixture.storeRun(this, "Titration", [{ calCon: 0.5 }])
        dm.initializeTitration()
        testDriver.collectGarbage()
        compare(testDriver.watchedAlive(), 2)
        compare(shownCycles(), "1 0.1234, 2 0.1250")
        showRun("Titration", 1, [{ calCon: 0.75 }])
        testDriver.collectGarbage()
        compare(testDriver.watchedAlive(), 0)
        compare(summary.titrationCycleObj[0].calCon, 0.75)
    }

    // An end point the run did not find reads so in words, never as a volume of 0, and its cycle
    // has no result (stored as an empty text, as the run stores it) and enters no average; the
    // average's title is in the language chosen.
    function test_wordsInTheLanguage_data() {
        return [
            { tag: "English", language: "English", none: "No end point", average: "Avg Conc. (M)" },
            { tag: "Deutsch", language: "Deutsch", none: "Kein Endpunkt", average: "Mittl. Konz. (M)" },
            { tag: "Japanese", language: "Japanese", none: "終点なし", average: "平均濃度 (M)" }
        ]
    }
    function test_wordsInTheLanguage(data) {
        ls.updateLanguage(data.language)
        showRun("Titration", 1, [{ calCon: "''", veqp: 0 }, { calCon: 1.2, veqp: 4.9983 }])
        var r = PageTest.rows(summary.sumModel, ["calCon", "veqp"])
        compare(r, [{ calCon: data.none, veqp: data.none }, { calCon: "1.200", veqp: "4.998" }])
        compare(table.finalResultTitle, data.average)
        compare(table.countText, "1")
        compare(table.averageText, "1.200")
        compare(table.rsdText, "0.0%")
    }

    // A new run's summary opens at its top, wherever the last one was scrolled to.
    function test_newRunOpensAtTheTop() {
        showRun("Titration", 3, [{ calCon: 1.0 }, { calCon: 1.1 }, { calCon: 1.2 }, { calCon: 1.3 }, { calCon: 1.4 }])
        verify(table.contentHeight > table.height)
        table.contentY = table.contentHeight - table.height
        summary.mkaSummaryFlickable.contentY = 40
        showRun("Titration", 1, [{ calCon: 1.0 }])
        compare(table.contentY, 0)
        compare(summary.mkaSummaryFlickable.contentY, 0)
    }

    // A tap stores the cycle's flag at once and recomputes; a second tap takes it back.
    function test_rowTap() {
        var id = showRun("Titration", 1, [{ calCon: 1.0 }, { calCon: 1.2 }])
        var rows = Fixture.rows(table, "CustomSummaryElement")
        compare(rows.length, 2)
        rows[1].tapped()
        compare(Fixture.one(this, "SELECT inclInAvg FROM titrationCycleTable WHERE titrationId = " + id + " AND cycleNo = 2"), 0)
        compare(rows[1].isChecked, false)
        compare(table.countText, "1")
        compare(table.averageText, "1.000")
        compare(table.rsdText, "0.0%")
        compare(logEntry().RSD, "0.00%")
        compare(logEntry().AvgConc, "1.000")
        rows[1].tapped()
        compare(Fixture.one(this, "SELECT inclInAvg FROM titrationCycleTable WHERE titrationId = " + id + " AND cycleNo = 2"), 1)
        compare(table.rsdText, "12.86%")
        compare(logEntry().RSD, "12.86%")
    }

    function test_untickingEveryCycle() {
        var id = showRun("Titration", 1, [{ calCon: 1.0 }, { calCon: 1.2 }])
        var rows = Fixture.rows(table, "CustomSummaryElement")
        rows[0].tapped()
        rows[1].tapped()
        compare(table.countText, "0")
        compare(table.averageText, "0.00000")
        compare(table.rsdText, "0.0%")
        compare(Fixture.one(this, "SELECT SUM(inclInAvg) FROM titrationCycleTable WHERE titrationId = " + id), 0)
        compare(logEntry().AvgConc, "0.00000")
        compare(logEntry().RSD, "0.00%")
    }

    // A store the database refuses: an error popup, and the row, the stored flag and the texts
    // stay as they were.
    function test_refusedStore_data() {
        return [
            { tag: "flag refused", table: "titrationCycleTable" },
            { tag: "log entry refused", table: "titrationLogTable" },
            { tag: "titration setup refused", table: "titrationSetupTable" }
        ]
    }

    function test_refusedStore(data) {
        var id = showRun("Titration", 1, [{ calCon: 1.0 }, { calCon: 1.2 }])
        var rows = Fixture.rows(table, "CustomSummaryElement")
        Fixture.refuseUpdates(this, data.table)
        rows[1].tapped()
        compare(dynamicLoader.label, "Error")
        verify(window.currentPopup.visible)
        compare(rows[1].isChecked, true)
        compare(table.calConAvgStatus, [true, true])
        compare(table.countText, "2")
        compare(table.averageText, "1.100")
        compare(table.rsdText, "12.86%")
        compare(Fixture.one(this, "SELECT inclInAvg FROM titrationCycleTable WHERE titrationId = " + id + " AND cycleNo = 2"), 1)
        compare(logEntry().AvgConc, "1.100")
        compare(logEntry().RSD, "12.86%")
        compare(titrationLogModel.rsd, "12.86%")
        compare(Fixture.one(this, "SELECT avgConcentration FROM titrationSetupTable WHERE methodId = " + method.id), "1.100")
    }

    // A blank run's average becomes the method's blank concentration.
    function test_blankRun() {
        dm.blankTitrationMode = true
        titration.blankRequired = "Variable"
        showRun("Direct Blank", 3, [{ calCon: 0.0120, calCon2: 1, calCon3: 2 }, { calCon: 0.0126, calCon2: 1, calCon3: 2 }])
        compare(table.averageText, "0.01230")
        compare(table.rsdText, "3.45%")
        compare(logEntry().AvgConc, "0.01230 | 1.000 | 2.000")
        compare(summary.sumModel.get(0).numOfResults, 1)
        compare(summary.repeatButton.label, "Next")
        compare(table.finalResultTitle, "Avg Blank(mmol)")
        compare(table.sampleValue, "Blank")
        compare(table.blankValue, "Blank Run")
        var near = function (v) { return Math.abs(Number(v) - 0.0123) < 1e-6 }
        verify(near(Fixture.one(this, "SELECT blankConcentration FROM methodSetupTable WHERE id = " + method.id)))
        verify(near(Fixture.one(this, "SELECT blankConcentration FROM titrationSetupTable WHERE methodId = " + method.id)))
        verify(near(Fixture.one(this, "SELECT blankRequiredValue FROM titrationSetupTable WHERE methodId = " + method.id)))
        verify(near(logEntry().blank))
        verify(near(titration.blankRequiredValue), "the method is reloaded")
    }

    // A blank run without an end point has no blank: the method keeps its own.
    function test_blankRunWithoutAnEndPoint() {
        dm.blankTitrationMode = true
        titration.blankRequired = "Variable"
        verify(titration.updateMethodTable(method.id, 0.05))
        showRun("Direct Blank", 1, [{ calCon: "''", veqp: 0 }])
        compare(table.averageText, "No end point")
        compare(dynamicLoader.label, "")
        var kept = function (v) { return Math.abs(Number(v) - 0.05) < 1e-6 }
        verify(kept(Fixture.one(this, "SELECT blankConcentration FROM methodSetupTable WHERE id = " + method.id)))
    }

    // The method refuses the blank: an error, and the log entry keeps its blank too.
    function test_blankRefused() {
        dm.blankTitrationMode = true
        titration.blankRequired = "Variable"
        titration.noOfEndPoints = 1
        Fixture.storeRun(this, "Direct Blank", [{ calCon: 0.0120 }, { calCon: 0.0126 }])
        Fixture.refuseUpdates(this, "methodSetupTable")
        stack.injectSummaryModel()
        Fixture.acceptUpdates("methodSetupTable")
        compare(dynamicLoader.label, "Error")
        verify(Math.abs(Number(logEntry().blank) - 0.0123) > 1e-4, "log entry blank " + logEntry().blank)
    }

    // A refused store while the finished run is filled in: an error, the texts shown before stay.
    function test_fillRefused() {
        showRun("Titration", 1, [{ calCon: 1.0 }, { calCon: 1.2 }])
        Fixture.refuseUpdates(this, "titrationLogTable")
        showRun("Titration", 1, [{ calCon: 3.0 }, { calCon: 3.0 }])
        compare(dynamicLoader.label, "Error")
        compare(table.averageText, "1.100")
        compare(table.rsdText, "12.86%")
        compare(logEntry().AvgConc, "")
    }

    function test_headerTexts_data() {
        return [
            { tag: "no blank", blankRequired: "No", blank: "No" },
            { tag: "fixed blank", blankRequired: "Fixed", blankValue: 0.02, blank: "0.0200 mmol" }
        ]
    }

    function test_headerTexts(data) {
        titration.blankRequired = data.blankRequired
        if (data.blankValue !== undefined)
            titration.blankRequiredValue = data.blankValue
        titrant.titrantName = "User Defined"
        titrant.titrantName_userDefined = "NaOH"
        titrant.concInputMode = "Manual Entry"
        titrant.concInputMode_manualEntry = 0.1
        titrant.concInputMode_Unit = "mol/L"
        titration.resultUnits = "F*Consumption mmol"
        titration.resultUnitsValue = 2.5
        titration.sampleIDValue = "S-7"
        showRun("Titration", 1, [{ calCon: 1.0 }])
        compare(table.blankValue, data.blank)
        compare(table.titrantValue, "NaOH | 0.1000 mol/L")
        compare(table.concResultTitle, "Conc. Result(2.5*C mmol)")
        compare(table.finalResultTitle, "Avg Conc. (mmol)")
        compare(table.sampleValue, "S-7")
    }

    // A stored entry opened from the log shows its own texts, computes and stores nothing, and
    // its rows ignore taps.
    function test_logMode_data() {
        return [
            { tag: "regular", type: "Titration", conc: "1.100 | 2.100", rsd: "12.86% | 6.73%",
              avg: "1.100 \n 2.100", rsdShown: "12.86% \n 6.73%" },
            { tag: "blank", type: "Direct Blank", conc: "0.5000 | 0.6000", rsd: "1.00% | 2.00%",
              avg: "0.5000 ", rsdShown: "1.00% " },
            { tag: "one value", type: "Titration", conc: "3.300", rsd: "---", avg: "3.300", rsdShown: "---" }
        ]
    }

    function test_logMode(data) {
        titration.noOfEndPoints = 2
        var id = Fixture.storeRun(this, data.type, [{ calCon: 9.0, calCon2: 9.0 }, { calCon: 7.0, calCon2: 7.0, incl: 0 }])
        verify(testDriver.sqlExec("UPDATE titrationLogTable SET AvgConc = '" + data.conc + "', RSD = '" + data.rsd
                                  + "' WHERE id = " + titrationLogModel.id))
        titrationSummaryPage.fromTitrationLog = true
        titrationSummaryPage.titrationModelObj = runtitration
        titrationSummaryPage.concValue = data.conc
        titrationSummaryPage.rsdValue = data.rsd
        dm.getTitrationCycleLogFromDb(id)
        var logTable = titrationSummaryPage.summaryFlickable
        logTable.populatesummary()
        titrationSummaryPage.injectSummaryModel()
        compare(logTable.averageText, data.avg)
        compare(logTable.rsdText, data.rsdShown)
        compare(logTable.countText, "1")
        verify(!titrationSummaryPage.repeatShown)
        var rows = Fixture.rows(logTable, "CustomSummaryElement")
        compare(rows.length, 2)
        rows[0].tapped()
        compare(rows[0].isChecked, true)
        compare(Fixture.one(this, "SELECT inclInAvg FROM titrationCycleTable WHERE titrationId = " + id + " AND cycleNo = 1"), 1)
        compare(logEntry().AvgConc, data.conc)
        compare(logEntry().RSD, data.rsd)
        compare(logTable.averageText, data.avg)
    }

    // A stored run of a method other than the current one shows the blank of its own setup.
    function test_logModeBlankOfTheEntry() {
        titration.blankRequired = "No"
        var entrySetup = titrationLogModel.titrationSetupModel
        verify(entrySetup !== titration)
        var id = Fixture.storeRun(this, "Titration", [{ calCon: 1.0 }])
        entrySetup.titrationType = "Direct Titration"
        entrySetup.blankRequired = "Fixed"
        entrySetup.blankRequiredValue = 0.02
        titrationSummaryPage.fromTitrationLog = true
        titrationSummaryPage.titrationObj = entrySetup
        titrationSummaryPage.titrationModelObj = runtitration
        titrationSummaryPage.concValue = "1.000"
        titrationSummaryPage.rsdValue = "0.00%"
        dm.getTitrationCycleLogFromDb(id)
        titrationSummaryPage.injectSummaryModel()
        compare(titrationSummaryPage.summaryFlickable.blankValue, "0.0200 mmol")
    }

    // Without a printer (the printing services are not there yet) Print says so and sends
    // nothing; Export opens the export page for the titration log.
    function test_printAndExport() {
        showRun("Titration", 1, [{ calCon: 1.0 }])
        summary.button2.clicked()
        verify(exportImportErrorPopUp.visible)
        window.hidePopup()
        var depth = window.currentStack.depth
        summary.exportButton1.clicked()
        compare(exportSummaryScreen.modeValue, "Titration Log")
        compare(window.currentStack.currentItem, exportSummaryScreen)
        window.currentStack.pop()
        compare(window.currentStack.depth, depth)
    }

    // The first computation, at page creation, has no log entry to store into: it stores nothing
    // and shows no error.
    function test_nothingStoredWithoutAnEntry() {
        titrationLogModel.id = 400001
        titration.avgConc = "kept"
        summary.sumModel.clear()
        table.calConValues = []
        table.calConAvgStatus = []
        table.setupSummary()
        compare(table.countText, "0")
        compare(titration.avgConc, "kept")
        compare(dynamicLoader.label, "")
    }
}
