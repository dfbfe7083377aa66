import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest
import "../alternative/HostTest.js" as HostTest

// The earlier standardisation page in the template host against the simulated slave: cycles run
// and stopped through "tc", the stirrer speed, the cycle list, Complete into the real main
// window's process stack.
TestCase {
    id: testCase
    name: "EarlierStandardization"
    when: windowShown
    property var window: null
    property var host: null
    property var page: null

    function initTestCase() {
        tryCompare(dm, "mfgSerialNum", "VT2026000417", 20000)
        window = PageTest.createMainWindow(this)
        host = HostTest.open(this)
        host.currentDynamicContent = PageTest.find(window, "processStack", function (o) { return o.titrationSummary !== undefined })
        host.standardizationSummary = PageTest.find(window, "Standardization Summary")
        verify(host.currentDynamicContent !== null && host.standardizationSummary !== null)
        titration.maxTotalTitrantVolume = 1.3
        titration.preDoseTitrantVolume = 0.2
        titration.preStirDuration = 0
        dm.deviceMode = "Titration"
        page = host.create("qrc:/TitrationPages/TitrantStandardization_01.qml")
    }

    function cleanupTestCase() {
        if (page && page.titrationRunning)
            tc.qmlStopTitration()
        window.destroy()
    }

    function since(before) {
        return testDriver.transcript().substring(before)
    }

    function test_1_cycles() {
        compare(page.titrationButton.text, "Run 1st Cycle")
        tryCompare(page.completeButton, "opacity", 0)
        for (var cycle = 1; cycle <= 4; ++cycle) {
            var before = testDriver.transcript().length
            mouseClick(page.titrationButton)
            compare(page.titrationRunning, true)
            compare(runtitration.cycleno, cycle - 1)
            compare(page.titrationButton.text, "Stop Cycle")
            compare(page.header3Text, "Cycle No. " + cycle + " | RUNNING")
            tryVerify(function () { return since(before).length > 0 }, 20000, "the run reaches the slave")
            var running = testDriver.transcript().length
            mouseClick(page.titrationButton)
            compare(page.titrationRunning, false)
            tryVerify(function () { return since(running).length > 0 }, 20000, "the stop reaches the slave")
            compare(page.cycleModel.count, cycle)
            compare(page.cycleModel.get(cycle - 1).name, "Cycle No. " + cycle)
            compare(page.cycleModel.get(cycle - 1).volume, "0 mL")
            compare(page.header3Text, "Cycle No. " + cycle + " | COMPLETE")
        }
        compare(page.titrationButton.text, "Run 5th Cycle")
        tryCompare(page.completeButton, "opacity", 1)
    }

    function test_2_chart_data() {
        return [
            { tag: "1000", x: 1000, max: 1000 },
            { tag: "2000", x: 2000, max: 2100 },
            { tag: "1500", x: 1500, max: 1575 }
        ]
    }

    function test_2_chart(data) {
        page.addPointToChart({ x: data.x, y: 20 })
        compare(page.valueAxisX.max, data.max)
        compare(page.valueAxisY.max, 14)
    }

    function test_3_stirrer() {
        var before = testDriver.transcript().length
        mouseClick(page.stirButton)
        compare(page.isStiring, true)
        PageTest.waitForSlavePolls(testCase, testDriver, before)
        compare(since(before).indexOf("SSS"), -1, "the stirrer button alone sends nothing")
        page.stirButton.pressAndHold()
        compare(page.isStirPopup, true)
        verify(page.stirPopup.visible)
        var fast = findChild(page.stirPopup, "stirRow_3")
        mouseClick(fast)
        compare(page.stirListView.currentIndex, 3)
        compare(dm.qmlStirSpeed, 4)
        compare(page.isStiring, true)
        tryCompare(page.stirPopup, "visible", false)
    }

    // Complete opens the summary and leaves the page ready for a first cycle again.
    function test_4_complete() {
        mouseClick(page.completeButton)
        compare(host.currentDynamicContent.currentItem, host.standardizationSummary)
        compare(page.cycleIndex, 0)
        compare(page.cycleModel.count, 0)
        compare(page.splineSeries.count, 0)
        compare(page.titrationButton.text, "Run 1st Cycle")
        tryCompare(page.completeButton, "opacity", 0)
        var before = testDriver.transcript().length
        mouseClick(page.titrationButton)
        compare(runtitration.cycleno, 0)
        compare(page.header3Text, "Cycle No. 1 | RUNNING")
        page.resetPage()
        compare(page.titrationRunning, false)
        compare(page.cycleIndex, 0)
        compare(page.cycleModel.count, 0)
    }
}
