import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest
import "SummaryFixture.js" as Fixture

// The known-addition summary on the real main window and back end: cycles stored through the
// run record, the statistics and what they store, row taps, a refused store and the log mode.
TestCase {
    name: "KnownAdditionSummary"
    property var window: null
    property var stack: null
    property var summary: null
    property var table: null
    property var titrationSummaryPage: null
    property var dynamicLoader: null

    function initTestCase() {
        window = PageTest.createMainWindow(this)
        stack = PageTest.find(window, "processStack", function (o) { return o.titrationSummary !== undefined })
        summary = stack.summaryPage()
        table = summary.mkaSummaryFlickable
        titrationSummaryPage = PageTest.find(window, "Titration Summary", function (o) {
            return o !== summary && o.summaryFlickable !== undefined })
        dynamicLoader = PageTest.find(window, "dynamicLoader")
    }

    function cleanupTestCase() {
        window.destroy()
    }

    function init() {
        titrationSummaryPage.fromTitrationLog = false
        dm.deviceMode = "Titration"
        dm.blankTitrationMode = false
        electrode.electrodeType = "ISE-MKA"
        titration.resultUnits = "mg/L"
        dynamicLoader.label = ""
        window.hidePopup()
    }

    function cleanup() {
        Fixture.acceptUpdates("mkaTitrationCycleTable")
        Fixture.acceptUpdates("titrationLogTable")
    }

    function showRun(cycles) {
        var id = Fixture.storeKnownAdditionRun(this, cycles)
        electrode.electrodeType = "ISE-MKA"
        stack.injectSummaryModel()
        electrode.electrodeType = "ISE-MKA"
        return id
    }

    function logEntry() {
        return testDriver.sqlRows("SELECT AvgConc, RSD FROM titrationLogTable WHERE id = " + titrationLogModel.id)[0]
    }

    function test_statistics_data() {
        return [
            { tag: "1.0 and 1.2", cycles: [{ avgCalconc: 1.0 }, { avgCalconc: 1.2 }], count: "2", avg: "1.100", rsd: "12.86%" },
            { tag: "three cycles", cycles: [{ avgCalconc: 2.0 }, { avgCalconc: 2.5 }, { avgCalconc: 3.0 }], count: "3", avg: "2.500", rsd: "20.00%" },
            { tag: "one cycle", cycles: [{ avgCalconc: 0.05 }], count: "1", avg: "0.05000", rsd: "0.0%" },
            { tag: "none counted", cycles: [{ avgCalconc: 1.0, incl: 0 }], count: "0", avg: "0.00000", rsd: "0.0%" },
            // An average of 0 has no relative deviation: a placeholder, never NaN.
            { tag: "zero average", cycles: [{ avgCalconc: 0 }, { avgCalconc: 0 }], count: "2", avg: "0.00000", rsd: "---" }
        ]
    }

    function test_statistics(data) {
        showRun(data.cycles)
        verify(summary.isMka)
        compare(table.countText, data.count)
        compare(table.averageText, data.avg)
        compare(table.rsdText, data.rsd)
        compare(logEntry().AvgConc, data.avg)
        compare(logEntry().RSD, data.rsd)
        compare(Fixture.one(this, "SELECT avgConcentration FROM titrationSetupTable WHERE methodId = " + method.id), data.avg)
        compare(summary.repeatButton.label, "Repeat MKA")
        compare(table.contentHeight, (data.cycles.length + 1) * 28 + 222)
    }

    function test_rows() {
        showRun([{ avgCalconc: 0.0123456, slope: -58.24, precision: 1.26 }])
        compare(PageTest.rows(summary.mkaSumModel, ["cycleNum", "calconc", "slopeValue", "precision", "incInAvg"]),
                [{ cycleNum: 1, calconc: "0.01235", slopeValue: "-58.2", precision: "1.3", incInAvg: true }])
        var rows = Fixture.rows(table, "MKACustomSummaryElement")
        compare(rows[0].precisionlevel, "1.3%")
    }

    function test_rowTap() {
        var id = showRun([{ avgCalconc: 1.0 }, { avgCalconc: 1.2 }])
        var rows = Fixture.rows(table, "MKACustomSummaryElement")
        compare(rows.length, 2)
        rows[1].tapped()
        compare(Fixture.one(this, "SELECT inclAvg FROM mkaTitrationCycleTable WHERE titrationID = " + id + " AND cycleNo = 2"), 0)
        compare(table.countText, "1")
        compare(table.averageText, "1.000")
        compare(table.rsdText, "0.0%")
        compare(logEntry().RSD, "0.0%")
    }

    function test_refusedStore_data() {
        return [
            { tag: "flag refused", table: "mkaTitrationCycleTable" },
            { tag: "log entry refused", table: "titrationLogTable" }
        ]
    }

    function test_refusedStore(data) {
        var id = showRun([{ avgCalconc: 1.0 }, { avgCalconc: 1.2 }])
        var rows = Fixture.rows(table, "MKACustomSummaryElement")
        Fixture.refuseUpdates(this, data.table)
        rows[1].tapped()
        compare(dynamicLoader.label, "Error")
        compare(rows[1].isChecked, true)
        compare(table.averageText, "1.100")
        compare(table.rsdText, "12.86%")
        compare(Fixture.one(this, "SELECT inclAvg FROM mkaTitrationCycleTable WHERE titrationID = " + id + " AND cycleNo = 2"), 1)
        compare(logEntry().RSD, "12.86%")
    }

    function test_logMode() {
        var id = Fixture.storeKnownAdditionRun(this, [{ avgCalconc: 4.0 }, { avgCalconc: 5.0, incl: 0 }])
        titrationSummaryPage.fromTitrationLog = true
        titrationSummaryPage.electrodeObj = electrode
        electrode.electrodeType = "ISE-MKA"
        titrationSummaryPage.concValue = "4.000"
        titrationSummaryPage.rsdValue = "0.0%"
        dm.getMKAtitrationCycleFromDB(id)
        var logTable = titrationSummaryPage.mkaSummaryFlickable
        logTable.mkaSummaryPopulateData()
        titrationSummaryPage.injectSummaryModel()
        compare(logTable.averageText, "4.000")
        compare(logTable.rsdText, "0.0%")
        compare(logTable.countText, "1")
        var rows = Fixture.rows(logTable, "MKACustomSummaryElement")
        compare(rows.length, 2)
        rows[0].tapped()
        compare(rows[0].isChecked, true)
        compare(Fixture.one(this, "SELECT inclAvg FROM mkaTitrationCycleTable WHERE titrationID = " + id + " AND cycleNo = 1"), 1)
        compare(logEntry().AvgConc, "")
    }
}
