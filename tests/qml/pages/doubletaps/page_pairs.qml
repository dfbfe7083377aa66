import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest
import "../calibration/CalibrationPages.js" as Cal

// Pages whose buttons sit where the button that opened them was: a quick burst of taps (two or
// three, each well within the double-click interval of the one before) on the first acts once,
// on the page it was aimed at; no later tap of the burst presses anything on the page the first
// one opened (nor a button the first one turned into another), whatever kind of control lies
// under each tap, by a finger on the touch screen (touch events) as by the mouse. Each burst is
// tapped in the real main window, through a pH calibration against the simulated slave, a new
// titration's set-up and the software page with a system package on the stick. The taps carry
// their own time stamps: a busy machine hands them on late, never further apart.
TestCase {
    id: testCase
    name: "DoubleTapPairs"
    property var window: null
    property var p: null
    property var guard: null
    property var sideBar: null
    // Quick taps: 90 ms from a release to the next press.
    readonly property int gap: 90

    function initTestCase() {
        tryCompare(dm, "mfgSerialNum", "VT2026000417", 20000)
        setup.isDataUpdated = true
        window = PageTest.createMainWindow(this)
        window.show()
        p = Cal.pages(window)
        sideBar = p.sideBar
        guard = PageTest.find(window, "doubleTapGuard")
        verify(guard !== null, "the window's double-tap guard")
        verify(testDriver.connectMainWindow(window))
        Cal.prepareMethodElectrode(electrode, method, titrant)
        PageTest.settle(testCase, window)
    }

    function cleanupTestCase() {
        window.destroy()
    }

    // The centre of `item` in the window.
    function centre(item) {
        return item.mapToItem(window.contentItem, item.width / 2, item.height / 2)
    }

    function contains(item, point) {
        var local = item.mapFromItem(window.contentItem, point.x, point.y)
        return item.visible && local.x >= 0 && local.y >= 0 && local.x < item.width && local.y < item.height
    }

    // `taps` quick taps on `button`, by a finger (`byTouch`) or the mouse; `opens` is the page the
    // first tap opens, `under` the control of that page at the same spot (checked to be there),
    // which no later tap may press.
    function burst(what, button, taps, byTouch, opens, under, currentPage) {
        var at = centre(button)
        var before = guard.droppedTaps
        var points = []
        for (var i = 0; i < taps; ++i)
            points.push({ x: Math.round(at.x), y: Math.round(at.y) })
        verify(testDriver.taps(window, points, gap, byTouch), what + ": taps")
        compare(currentPage(), opens, what + ": the page the first tap opened")
        verify(contains(under, at), what + ": the next page's control is at the spot")
        compare(guard.droppedTaps, before + taps - 1, what + ": the later taps dropped")
    }

    function doubleTapPair(what, button, opens, under, currentPage, byTouch) {
        burst(what, button, 2, byTouch === true, opens, under, currentPage)
    }

    function stackPage() { return p.stack.currentItem }

    function waitStable(nominal) {
        tryVerify(function () {
            return p.measure03.acceptButton.opacity === 1 && Math.abs(calibrationCycleModel.calValue - nominal) < 0.03
        }, 30000, "stable reading in buffer " + nominal)
    }

    function dipInto(nominal) {
        var since = testDriver.transcript().length
        compare(testDriver.simulator("model buffer nominal=" + nominal + " group=0"), "OK")
        PageTest.waitForSlavePolls(testCase, testDriver, since, 6)
    }

    function storedCalibrations() {
        return testDriver.sqlRows("SELECT COUNT(*) AS n FROM calibrationTable")[0].n
    }

    // The rows of a calibration point, in the order a chemist meets them: from its Start to its
    // Accept (and on to the next point's Start).
    function pointRows(nominal, byTouch, toNextPoint) {
        var how = byTouch ? ", by finger" : ", by mouse"
        var rows = [
            { tag: "Start / Override" + how, page: p.measure02, button: p.measure02.startButton, opens: p.measure03,
              under: p.measure03.overrideButton, taps: 3 },
            { tag: "Edit / Cancel" + how, page: p.measure03, button: p.measure03.editButton, opens: p.standard,
              under: p.standard.cancelButton, taps: 2, before: function () { waitStable(Number(nominal)) } },
            { tag: "standard value's Save / Accept" + how, page: p.standard, button: p.standard.saveButton,
              opens: p.measure03, under: p.measure03.acceptButton, taps: 2, before: function () {
                  calibrationCycleModel.calValueUser = Number(nominal)
                  p.standard.textEdit2 = nominal
              } },
            { tag: "Accept / Done" + how, page: p.measure03, button: p.measure03.acceptButton, opens: p.measure04,
              under: p.measure04.doneButton, taps: 3, before: function () { waitStable(Number(nominal)) } }
        ]
        if (toNextPoint)
            rows.push({ tag: "Next / Start of the next point" + how, page: p.measure04, button: p.measure04.nextBufferButton,
                        opens: p.measure02, under: p.measure02.startButton, taps: 2 })
        for (var i = 0; i < rows.length; ++i) {
            var row = rows[i]
            compare(p.stack.currentItem, row.page, row.tag + ": on its page")
            if (row.before)
                row.before()
            PageTest.settle(testCase, window)
            burst(row.tag, row.button, row.taps, byTouch, row.opens, row.under, stackPage)
            PageTest.settle(testCase, window)
        }
    }

    // A point by mouse, then one by finger in another buffer: the triple taps on Start and on
    // Accept take one point each, no Override and no Done.
    function test_1_calibrationPairs() {
        Cal.startFromPopup(window, p)
        compare(p.stack.currentItem, p.measure02)
        PageTest.settle(testCase, window)
        var stored = storedCalibrations()
        pointRows("4.01", false, true)
        compare(mc.getCalDonePoint(), 1)
        dipInto("7.00")
        pointRows("7.00", true, false)
        // Nothing was taken by a later tap: two points (the ones accepted), nothing stored.
        compare(mc.getCalDonePoint(), 2)
        compare(storedCalibrations(), stored)
        compare(p.stack.currentItem, p.measure04)
    }

    // The last point's Done opens the summary, whose own Done (a Quick Controls 2 button, which
    // takes a finger's touch itself) lies at the same spot: a finger's double tap on Done leaves
    // the chemist on the summary, the calibration not ended. Done of a one-point calibration
    // opens its slope page, whose Save opens the summary.
    function test_2_onePointEndPairs() {
        compare(p.stack.currentItem, p.measure04)
        compare(mc.getCalDonePoint(), 2)
        var stored = storedCalibrations()
        PageTest.settle(testCase, window)
        doubleTapPair("Done / the summary's Done, by finger", p.measure04.doneButton, p.summary, p.summary.nextButton,
                      stackPage, true)
        compare(storedCalibrations(), stored + 1)

        // A calibration of one point: Done, then the slope page's Save.
        sideBar.backButtonAction()
        PageTest.settle(testCase, window)
        compare(p.stack.currentItem, p.measure02)
        dipInto("4.01")
        p.measure02.startButton.clicked()
        waitStable(4.01)
        p.measure03.acceptButton.clicked()
        PageTest.settle(testCase, window)
        doubleTapPair("Done / the slope page's Save", p.measure04.doneButton, p.slope, p.slope.saveButton, stackPage)
        compare(storedCalibrations(), stored + 2)
        PageTest.settle(testCase, window)
        doubleTapPair("slope page's Save / the summary's Next", p.slope.saveButton, p.summary, p.summary.nextButton,
                      stackPage)
        compare(dm.calibrationcycles.length, 1)
        sideBar.switchToHome(true)
        window.resetProcessIndex()
        PageTest.settle(testCase, window)
    }

    // "Start Setup" opens the electrode step, whose "Next: Setup Titrant" sits at the same spot;
    // on the titrant step, the concentration's Save (tapped three times) goes back to it, where
    // "Next: Setup Titration" lies under the later taps. The side bar's Back takes both taps of a
    // double tap itself, yet its page changed after the first: one step back, not two.
    function test_3_startSetupPair_data() {
        return [{ tag: "mouse", touch: false }, { tag: "touch", touch: true }]
    }

    function test_3_startSetupPair(data) {
        var home = PageTest.find(window, "Home")
        home.setupNewTitrationButton.clicked()
        var start = PageTest.find(window, "New Titration Setup Process")
        tryCompare(window.currentStack, "currentItem", start)
        PageTest.settle(testCase, window)
        var shown = function () { return window.currentStack.currentItem }
        var step = window.pageRegistry.pageNamed("titration04")
        doubleTapPair("Start Setup / Next: Setup Titrant", start.nextButton, step, step.nextStepButton, shown, data.touch)

        var titrantStep = window.pageRegistry.pageNamed("titration05")
        step.nextStepButton.clicked()
        compare(shown(), titrantStep)
        titrant.concInputMode = "Manual Entry"
        titrantStep.loadModelData()
        var row = titrantStep.indexOfElement("Titrant Concentration")
        verify(row !== undefined, "the concentration's row")
        var concentration = PageTest.find(window, "Titrant Concentration_NonMKA")
        titrantStep.rowButtonPressed(row)
        window.currentStack.push(concentration)
        concentration.fieldText = "0.1"
        PageTest.settle(testCase, window)
        burst("the concentration's Save / Next: Setup Titration", concentration.saveButton, 3, data.touch, titrantStep,
              titrantStep.nextStepButton, shown)
        compare(titrant.concInputMode_manualEntry, 0.1)

        PageTest.settle(testCase, window)
        doubleTapPair("side bar's Back / Back", sideBar.backButton, step, sideBar.backButton, shown, data.touch)

        sideBar.switchToHome(true)
        window.currentStack.pop(null)
        window.resetProcessIndex()
        PageTest.settle(testCase, window)
    }

    // The first tap on the electrode step's first row right after "Start Setup" opens it: the
    // new method is in the set-up pages before the step takes the tap.
    function test_4_firstRowRightAfterStartSetup() {
        var home = PageTest.find(window, "Home")
        home.setupNewTitrationButton.clicked()
        var start = PageTest.find(window, "New Titration Setup Process")
        tryCompare(window.currentStack, "currentItem", start)
        PageTest.settle(testCase, window)
        var step = window.pageRegistry.pageNamed("titration04")
        // A method of the library was current: Start Setup makes the new one.
        method.isNewTitrationProcessStarted = false
        var at = centre(start.nextButton)
        verify(testDriver.tap(window, Math.round(at.x), Math.round(at.y)))
        compare(window.currentStack.currentItem, step)
        // Nothing more has run than the tap itself.
        compare(setup.currentMethodId, 99999)
        compare(method.isNewTitrationProcessStarted, true)
        var firstRow = function () {
            return PageTest.find(step.electrodeSetupMenu, "electrodeRow", function (o) { return o.titleLabel === "Electrode Type" })
        }
        var row = firstRow()
        verify(row !== null, "the first row")
        var rowAt = row.mapToItem(window.contentItem, 40, row.height / 2)
        verify(testDriver.tap(window, Math.round(rowAt.x), Math.round(rowAt.y)))
        tryCompare(row.comboBox.popup, "visible", true, 5000)
        compare(firstRow(), row)
        row.comboBox.popup.close()
        sideBar.switchToHome(true)
        window.currentStack.pop(null)
        window.resetProcessIndex()
        PageTest.settle(testCase, window)
    }

    // A deliberate tap on another control 150 to 300 ms after the first tap opened its page is
    // taken: the electrode step's first row (a Quick Controls 2 combo box) opens its list.
    function test_6_deliberateTapAfterAPageOpened_data() {
        return [
            { tag: "150 ms, by mouse", gap: 150, touch: false }, { tag: "150 ms, by finger", gap: 150, touch: true },
            { tag: "300 ms, by mouse", gap: 300, touch: false }, { tag: "300 ms, by finger", gap: 300, touch: true }
        ]
    }

    function test_6_deliberateTapAfterAPageOpened(data) {
        var home = PageTest.find(window, "Home")
        home.setupNewTitrationButton.clicked()
        var start = PageTest.find(window, "New Titration Setup Process")
        tryCompare(window.currentStack, "currentItem", start)
        PageTest.settle(testCase, window)
        var step = window.pageRegistry.pageNamed("titration04")
        // Start Setup makes the new method: the row is found where it was, taken anew after the taps.
        method.isNewTitrationProcessStarted = false
        var row = PageTest.find(step.electrodeSetupMenu, "electrodeRow", function (o) { return o.titleLabel === "Electrode Type" })
        verify(row !== null, "the first row")
        var at = centre(start.nextButton)
        var rowAt = row.mapToItem(window.contentItem, 40, row.height / 2)
        var before = guard.droppedTaps
        verify(testDriver.taps(window, [{ x: Math.round(at.x), y: Math.round(at.y) },
                                        { x: Math.round(rowAt.x), y: Math.round(rowAt.y) }], data.gap, data.touch))
        compare(window.currentStack.currentItem, step)
        // The rows are those of the new method now, in the same places.
        row = PageTest.find(step.electrodeSetupMenu, "electrodeRow", function (o) { return o.titleLabel === "Electrode Type" })
        tryCompare(row.comboBox.popup, "visible", true, 5000)
        compare(guard.droppedTaps, before)
        row.comboBox.popup.close()
        sideBar.switchToHome(true)
        window.currentStack.pop(null)
        window.resetProcessIndex()
        PageTest.settle(testCase, window)
    }

    // "Check for Updates" with a system package on the stick turns into "Reboot and Update": no
    // later tap of a triple tap reboots; a triple tap on the offer reboots once. Pulled, the
    // offer and its status go with the stick; one without the package shows neither.
    function test_7_softwarePagePair() {
        verify(testDriver.writeFile("sticks/lab/pyxenLineQ5Updates_V3.5.0.swu", "package"))
        PageTest.plugStick(testCase, window, testDriver)
        tryCompare(rm, "usbIsReady", true, 20000)
        if (window.currentPopup && window.currentPopup.visible)
            window.hidePopup()
        sideBar.switchToSettings(false)
        var info = PageTest.find(window, "Files and Info")
        var firmware = PageTest.find(window, "Firmware")
        PageTest.find(window, "Settings").filesInfoButton.clicked()
        info.viewSoftwareVersions.clicked()
        compare(window.settingsStack.currentItem, firmware)
        compare(firmware.uploadButton.text, "Check for Updates")
        testDriver.writeFile("commands.log", "")
        PageTest.settle(testCase, window)
        var at = centre(firmware.uploadButton)
        var before = guard.droppedTaps
        // A finger's triple tap; the check on the stick takes a little while, and the offer comes
        // before the second tap (on a slow machine, within the gap as the taps' stamps tell).
        var spot = { x: Math.round(at.x), y: Math.round(at.y) }
        verify(testDriver.taps(window, [spot, spot, spot], gap, true, function () {
            return firmware.uploadButton.text === "Reboot and Update"
        }))
        compare(firmware.uploadButton.text, "Reboot and Update")
        compare(guard.droppedTaps, before + 2, "the later taps dropped")
        compare(testDriver.readFile("commands.log").indexOf("reboot"), -1)
        // "Reboot and Update" (a Quick Controls 1 button, which stays as it is) tapped three times
        // 80 ms apart asks for one reboot, by the mouse and then by a finger.
        var reboots = function () { return testDriver.readFile("commands.log").split("reboot").length - 1 }
        var rows = [{ how: "by mouse", touch: false }, { how: "by finger", touch: true }]
        for (var i = 0; i < rows.length; ++i) {
            before = guard.droppedTaps
            testDriver.clearDebugLines()
            verify(testDriver.taps(window, [spot, spot, spot], 80, rows[i].touch), rows[i].how)
            // Asked for as the tap is taken; the command runs in its own time.
            compare(testDriver.debugLines().filter(function (l) { return l === "ResourceManager: rebooting the instrument" }).length,
                    1, rows[i].how + ": asked once")
            tryVerify(function () { return reboots() >= i + 1 }, 20000, "rebooted " + rows[i].how)
            compare(firmware.uploadButton.text, "Reboot and Update")
            compare(guard.droppedTaps, before + 2, rows[i].how + ": the later taps dropped")
            PageTest.settle(testCase, window)
            compare(reboots(), i + 1, rows[i].how + ": " + testDriver.readFile("commands.log"))
        }

        testDriver.clearDebugLines()
        verify(testDriver.removeFile("dev/sda1"))
        tryVerify(function () { return testDriver.logged("USB Storage Removed") }, 20000)
        tryCompare(firmware.uploadButton, "text", "Check for Updates", 20000)
        compare(firmware.statusText.visible, false)
        verify(testDriver.removeFile("sticks/lab/pyxenLineQ5Updates_V3.5.0.swu"))
        PageTest.plugStick(testCase, window, testDriver)
        tryCompare(rm, "usbIsReady", true, 20000)
        if (window.currentPopup && window.currentPopup.visible)
            window.hidePopup()
        compare(firmware.uploadButton.text, "Check for Updates")
        compare(firmware.statusText.visible, false)
        verify(firmware.statusText.text.indexOf("Reboot required") === -1, firmware.statusText.text)
    }
}
