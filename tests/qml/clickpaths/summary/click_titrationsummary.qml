import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest
import "../../pages/summary/SummaryFixture.js" as Fixture

// A finished run's summary in the real main window on an X server: a tap on a row changes the
// footer, "Repeat Titration" leads back to the process's pre-check page.
TestCase {
    id: testCase
    name: "ClickTitrationSummary"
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

    function test_summaryOfAFinishedRun() {
        if (!testDriver.canClick())
            skip("no X server")
        electrode.electrodeType = "pH"
        titration.noOfEndPoints = 1
        titration.displayUnits = "pH"
        titration.resultUnits = "M"
        titration.sampleIDValue = "Sample 1"
        verify(titration.setTitrationSetupValues("pH"))
        dm.blankTitrationMode = false
        var loader = PageTest.find(window, "dynamicLoader")
        loader.loadTitrationWithSetup()
        var stack = window.currentDynamicContent
        verify(stack.titrationSummary !== undefined)
        var preCheck = PageTest.find(stack, "Titration Pre-Check")
        verify(preCheck !== null)
        stack.push(preCheck)
        // The run screen's completion: the run and its log entry stored, its cycles loaded.
        dm.deviceMode = "Titration"
        Fixture.storeRun(this, "Titration", [{ calCon: 1.0, veqp: 1.012 }, { calCon: 1.2, veqp: 1.215 }])
        stack.injectSummaryModel()
        stack.push(stack.titrationSummary)
        PageTest.settle(testCase, window)
        var table = stack.titrationSummary.summaryFlickable
        compare(table.rsdText, "12.86%")
        verify(testDriver.grab(window, "summary_run") !== "")

        // The second row: page x 90, table at (32, 114), rows from y 172, 28 high.
        verify(testDriver.click(window, 90 + 32 + 150, 114 + 172 + 28 + 14))
        tryCompare(table, "countText", "1")
        compare(table.averageText, "1.000")
        compare(table.rsdText, "0.0%")
        table.contentY = table.contentHeight - table.height
        PageTest.settle(testCase, window)
        verify(testDriver.grab(window, "summary_row_unticked") !== "")

        verify(testDriver.click(window, 90 + 274 + 96, 400 + 30))
        tryCompare(stack, "currentItem", preCheck)
        verify(testDriver.grab(window, "summary_repeat") !== "")
    }

    // The known-addition and standardisation summaries of finished runs, for their pictures.
    function test_otherSummaries() {
        if (!testDriver.canClick())
            skip("no X server")
        var loader = PageTest.find(window, "dynamicLoader")
        electrode.electrodeType = "ISE-MKA"
        titration.resultUnits = "mg/L"
        loader.loadTitrationWithSetup()
        var stack = window.currentDynamicContent
        Fixture.storeKnownAdditionRun(this, [{ avgCalconc: 10.2 }, { avgCalconc: 10.6 }, { avgCalconc: 9.9, incl: 0 }])
        electrode.electrodeType = "ISE-MKA"
        stack.injectSummaryModel()
        stack.push(stack.titrationSummary)
        PageTest.settle(testCase, window)
        compare(stack.titrationSummary.mkaSummaryFlickable.rsdText, "2.72%")
        verify(testDriver.grab(window, "summary_known_addition") !== "")
        window.currentStack.pop(window.currentStack.get(0))
        window.resetProcessIndex()

        electrode.electrodeType = "pH"
        titrant.noOfEndPoints = 1
        titrant.standardName = "KHP"
        dm.deviceMode = "Standardization"
        loader.loadTitrantStandardization()
        var standardisation = window.currentDynamicContent
        Fixture.storeRun(this, "Standardization", [{ calCon: 0.125 }, { calCon: 0.25 }])
        standardisation.injectSummaryModel()
        standardisation.push(standardisation.summaryPage())
        PageTest.settle(testCase, window)
        compare(standardisation.standardizationSummary.summaryFlickable.rsdText, "47.14%")
        verify(testDriver.grab(window, "summary_standardisation") !== "")
    }
}
