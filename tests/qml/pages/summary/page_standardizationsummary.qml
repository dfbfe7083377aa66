import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest
import "SummaryFixture.js" as Fixture

// The standardisation summary on the real main window and back end: the statistics and the log
// entry, "Next" making the average the titrant concentration (and refusing to when no cycle
// counts), row taps, refused stores and the log mode.
TestCase {
    name: "StandardizationSummary"
    property var window: null
    property var stack: null
    property var summary: null
    property var table: null
    property var logSummary: null
    property var dynamicLoader: null

    function initTestCase() {
        window = PageTest.createMainWindow(this)
        stack = PageTest.find(window, "processStack", function (o) { return o.standardizationSummary !== undefined })
        verify(stack !== null)
        summary = stack.summaryPage()
        table = summary.summaryFlickable
        logSummary = PageTest.find(window, "Standardization Summary", function (o) { return o !== summary })
        verify(logSummary !== null)
        dynamicLoader = PageTest.find(window, "dynamicLoader")
    }

    function cleanupTestCase() {
        window.destroy()
    }

    function init() {
        dm.deviceMode = "Standardization"
        logSummary.fromStandardizationLog = false
        titrant.resultUnits = "M"
        dynamicLoader.label = ""
        window.hidePopup()
    }

    function cleanup() {
        Fixture.acceptUpdates("titrationCycleTable")
        Fixture.acceptUpdates("standardisationLogTable")
        Fixture.acceptUpdates("titrantSetupTable")
    }

    function showRun(ends, cycles) {
        titrant.noOfEndPoints = ends
        var id = Fixture.storeRun(this, "Standardization", cycles)
        stack.injectSummaryModel()
        titrant.noOfEndPoints = ends
        return id
    }

    function logEntry() {
        return testDriver.sqlRows("SELECT AvgConc, RSD FROM standardisationLogTable WHERE id = " + standardisationLogModel.id)[0]
    }

    function concentrations() {
        return [Fixture.one(this, "SELECT titrantConcentration FROM methodSetupTable WHERE id = " + method.id),
                Fixture.one(this, "SELECT titrantConcentration_Value FROM titrantSetupTable WHERE methodId = " + method.id),
                Fixture.one(this, "SELECT titrantConcentration FROM titrationSetupTable WHERE methodId = " + method.id)]
    }

    function test_statistics_data() {
        return [
            { tag: "0.125 and 0.25", ends: 1, cycles: [{ calCon: 0.125 }, { calCon: 0.25 }],
              count: "2", avg: "0.1875", rsd: "47.14%", logAvg: "0.1875", logRsd: "47.14%" },
            { tag: "four cycles", ends: 1, cycles: [{ calCon: 1 }, { calCon: 2 }, { calCon: 3 }, { calCon: 4 }],
              count: "4", avg: "2.500", rsd: "51.64%", logAvg: "2.500", logRsd: "51.64%" },
            { tag: "one cycle", ends: 1, cycles: [{ calCon: 0.0625 }],
              count: "1", avg: "0.06250", rsd: "0.00%", logAvg: "0.06250", logRsd: "0.00%" },
            { tag: "two end points", ends: 2, cycles: [{ calCon: 0.1, calCon2: 0.2 }, { calCon: 0.1, calCon2: 0.2, incl: 0 }],
              count: "1", avg: "0.1000\n0.2000", rsd: "0.00%\n0.00%", logAvg: "0.1000 | 0.2000", logRsd: "0.00% | 0.00%" },
            // An average of 0 has no relative deviation: a placeholder, never NaN.
            { tag: "zero average", ends: 1, cycles: [{ calCon: 0 }, { calCon: 0 }],
              count: "2", avg: "0.00000", rsd: "---", logAvg: "0.00000", logRsd: "---" },
            // A cycle without an end point (its result stored empty) enters no average.
            { tag: "one without an end point", ends: 1, cycles: [{ calCon: 0.125 }, { calCon: "''", veqp: 0 }, { calCon: 0.25 }],
              count: "2", avg: "0.1875", rsd: "47.14%", logAvg: "0.1875", logRsd: "47.14%" },
            { tag: "no end point at all", ends: 1, cycles: [{ calCon: "''", veqp: 0 }],
              count: "0", avg: "No end point", rsd: "No end point", logAvg: "No end point", logRsd: "No end point" }
        ]
    }

    function test_statistics(data) {
        showRun(data.ends, data.cycles)
        compare(table.countText, data.count)
        compare(table.averageText, data.avg)
        compare(table.rsdText, data.rsd)
        compare(logEntry().AvgConc, data.logAvg)
        compare(logEntry().RSD, data.logRsd)
        verify(summary.nextShown)
    }

    function test_rowsAndHeader() {
        titrant.titrantName = "User Defined"
        titrant.titrantName_userDefined = "NaOH"
        titrant.standardName = "KHP"
        showRun(1, [{ calCon: 1.23456, veqp: 2.5, initialpH: "7.0123" }, { calCon: 0.05, incl: 0, initialpH: "7" }])
        var r = PageTest.rows(summary.sumModel, ["calCon", "veqp", "initialPh", "incInAvg", "numOfResults", "cycleNum"])
        compare(r[0], { calCon: "1.235", veqp: "2.500", initialPh: "7.01", incInAvg: true, numOfResults: 1, cycleNum: 1 })
        compare(r[1].calCon, "0.05000")
        compare(r[1].initialPh, "7")
        compare(summary.cycleNumber, 1)
        compare(table.titrantValue, "NaOH")
        compare(table.standardValue, "KHP")
        compare(table.contentHeight, 278)
    }

    function test_nextStoresTheTitrantConcentration_data() {
        return [
            { tag: "inside a titration flow", skipSetup: true },
            { tag: "from the home page", skipSetup: false }
        ]
    }

    function test_nextStoresTheTitrantConcentration(data) {
        showRun(1, [{ calCon: 0.125 }, { calCon: 0.25 }])
        var depth = window.currentStack.depth
        stack.skipSetup = data.skipSetup
        window.processIndex = 1
        window.currentStack.push(stack)
        summary.nextButton.clicked()
        var c = concentrations()
        for (var i = 0; i < 3; ++i)
            verify(Math.abs(Number(c[i]) - 0.1875) < 1e-6, "concentration " + i + ": " + c[i])
        verify(Math.abs(titrant.titrantConcentrationValue - 0.1875) < 1e-6, "the method is reloaded")
        compare(dynamicLoader.label, "")
        if (data.skipSetup) {
            compare(window.currentStack.depth, depth + 1)
            verify(window.currentPopup.visible)
            window.hidePopup()
            window.currentStack.pop()
        } else {
            compare(window.currentStack.depth, depth)
            compare(window.processIndex, -1)
        }
        stack.skipSetup = true
    }

    // "Next" with no counted cycle stores nothing, keeps the concentration and says so.
    function test_nextWithoutACountedCycle() {
        testDriver.sqlExec("UPDATE methodSetupTable SET titrantConcentration = 0.1 WHERE id = " + method.id)
        testDriver.sqlExec("UPDATE titrantSetupTable SET titrantConcentration_Value = 0.1 WHERE methodId = " + method.id)
        testDriver.sqlExec("UPDATE titrationSetupTable SET titrantConcentration = 0.1 WHERE methodId = " + method.id)
        showRun(1, [{ calCon: 0.125, incl: 0 }, { calCon: 0.25, incl: 0 }])
        compare(table.countText, "0")
        var depth = window.currentStack.depth
        window.currentStack.push(stack)
        summary.nextButton.clicked()
        compare(dynamicLoader.label, "Error")
        compare(concentrations().map(Number), [0.1, 0.1, 0.1])
        compare(window.currentStack.depth, depth + 1)
        window.currentStack.pop()
    }

    // Nor without an end point in any counted cycle: the titrant keeps its concentration.
    function test_nextWithoutAnEndPoint() {
        testDriver.sqlExec("UPDATE methodSetupTable SET titrantConcentration = 0.1 WHERE id = " + method.id)
        testDriver.sqlExec("UPDATE titrantSetupTable SET titrantConcentration_Value = 0.1 WHERE methodId = " + method.id)
        testDriver.sqlExec("UPDATE titrationSetupTable SET titrantConcentration = 0.1 WHERE methodId = " + method.id)
        showRun(1, [{ calCon: "''", veqp: 0 }])
        compare(PageTest.rows(summary.sumModel, ["calCon", "veqp"]), [{ calCon: "No end point", veqp: "No end point" }])
        window.currentStack.push(stack)
        var depth = window.currentStack.depth
        summary.nextButton.clicked()
        compare(dynamicLoader.label, "Error")
        compare(concentrations().map(Number), [0.1, 0.1, 0.1])
        compare(window.currentStack.depth, depth)
        window.currentStack.pop()
    }

    function test_nextRefused() {
        showRun(1, [{ calCon: 0.125 }, { calCon: 0.25 }])
        var before = concentrations()
        window.currentStack.push(stack)
        var depth = window.currentStack.depth
        Fixture.refuseUpdates(this, "titrantSetupTable")
        summary.nextButton.clicked()
        compare(dynamicLoader.label, "Error")
        compare(window.currentStack.depth, depth)
        window.currentStack.pop()
    }

    function test_rowTap() {
        var id = showRun(1, [{ calCon: 0.125 }, { calCon: 0.25 }])
        var rows = Fixture.rows(table, "StandardizationCustomSummaryElement")
        compare(rows.length, 2)
        rows[0].tapped()
        compare(Fixture.one(this, "SELECT inclInAvg FROM titrationCycleTable WHERE titrationId = " + id + " AND cycleNo = 1"), 0)
        compare(table.countText, "1")
        compare(table.averageText, "0.2500")
        compare(logEntry().RSD, "0.00%")
    }

    function test_refusedStore_data() {
        return [
            { tag: "flag refused", table: "titrationCycleTable" },
            { tag: "log entry refused", table: "standardisationLogTable" }
        ]
    }

    function test_refusedStore(data) {
        var id = showRun(1, [{ calCon: 0.125 }, { calCon: 0.25 }])
        var rows = Fixture.rows(table, "StandardizationCustomSummaryElement")
        Fixture.refuseUpdates(this, data.table)
        rows[0].tapped()
        compare(dynamicLoader.label, "Error")
        compare(rows[0].isChecked, true)
        compare(table.calConAvgStatus, [true, true])
        compare(table.averageText, "0.1875")
        compare(table.rsdText, "47.14%")
        compare(Fixture.one(this, "SELECT inclInAvg FROM titrationCycleTable WHERE titrationId = " + id + " AND cycleNo = 1"), 1)
        compare(standardisationLogModel.RSD, "47.14%")
        compare(logEntry().RSD, "47.14%")
    }

    function test_logMode() {
        titrant.noOfEndPoints = 2
        var id = Fixture.storeRun(this, "Standardization", [{ calCon: 0.1, calCon2: 0.1 }, { calCon: 0.3, calCon2: 0.3, incl: 0 }])
        logSummary.fromStandardizationLog = true
        logSummary.concValue = "0.1002 | 0.0998"
        logSummary.rsdValue = "0.10% | 0.20%"
        dm.getTitrationCycleLogFromDb(id)
        logSummary.injectSummaryModel()
        var logTable = logSummary.summaryFlickable
        compare(logTable.averageText, "0.1002 \n 0.0998")
        compare(logTable.rsdText, "0.10% \n 0.20%")
        compare(logTable.countText, "1")
        verify(!logSummary.nextShown)
        var rows = Fixture.rows(logTable, "StandardizationCustomSummaryElement")
        rows[0].tapped()
        compare(rows[0].isChecked, true)
        compare(Fixture.one(this, "SELECT inclInAvg FROM titrationCycleTable WHERE titrationId = " + id + " AND cycleNo = 1"), 1)
        compare(logEntry().AvgConc, "")
        compare(logTable.averagetoDB(), false)
    }

    function test_printAndExport() {
        showRun(1, [{ calCon: 0.125 }])
        summary.button2.clicked()
        verify(PageTest.find(window, "ExportImportErrorPopUp").visible)
        window.hidePopup()
        summary.exportButton.clicked()
        var exportPage = PageTest.find(window, "ExportSummaryScreen")
        compare(exportPage.modeValue, "Standardization Log")
        compare(window.currentStack.currentItem, exportPage)
        window.currentStack.pop()
    }
}
