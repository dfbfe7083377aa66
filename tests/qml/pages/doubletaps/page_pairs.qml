import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest
import "../calibration/CalibrationPages.js" as Cal

// Pages whose buttons sit where the button that opened them was: a quick double tap on the
// first acts once, on the page it was aimed at; the second tap presses nothing on the page the
// first one opened (nor a button the first one turned into another). Each pair of the table is
// double tapped in the real main window, through a pH calibration against the simulated slave,
// the start of a new titration and the software page with a system package on the stick; a few
// pairs by a finger on a touch screen too, whose taps come as touch events.
TestCase {
    id: testCase
    name: "DoubleTapPairs"
    property var window: null
    property var p: null
    property var guard: null
    property var sideBar: null
    // A finger's double tap: 90 ms between the taps.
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

    // Double taps `button`; `opens` is the page its first tap opens, `under` the button of that
    // page at the same spot (checked to be there), which the second tap must not press.
    // `byTouch`: by a finger on a touch screen (touch events) rather than as mouse events.
    function doubleTapPair(what, button, opens, under, currentPage, byTouch) {
        var at = centre(button)
        var before = guard.droppedTaps
        var tapped = byTouch ? testDriver.doubleTouch(window, Math.round(at.x), Math.round(at.y), gap)
                             : testDriver.doubleTap(window, Math.round(at.x), Math.round(at.y), gap)
        verify(tapped, what + ": double tap")
        compare(currentPage(), opens, what + ": the page the first tap opened")
        verify(contains(under, at), what + ": the next page's button is at the spot")
        compare(guard.droppedTaps, before + 1, what + ": the second tap dropped")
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

    // The pairs of a calibration, in the order a chemist meets them.
    function test_1_calibrationPairs() {
        Cal.startFromPopup(window, p)
        compare(p.stack.currentItem, p.measure02)
        PageTest.settle(testCase, window)
        var stored = storedCalibrations()
        var rows = [
            { tag: "Start / Override", page: p.measure02, button: p.measure02.startButton, opens: p.measure03,
              under: p.measure03.overrideButton },
            { tag: "Edit / Cancel", page: p.measure03, button: p.measure03.editButton, opens: p.standard,
              under: p.standard.cancelButton, before: function () { waitStable(4.01) } },
            { tag: "standard value's Save / Accept", page: p.standard, button: p.standard.saveButton, opens: p.measure03,
              under: p.measure03.acceptButton, before: function () {
                  calibrationCycleModel.calValueUser = 4.01
                  p.standard.textEdit2 = "4.01"
              } },
            // The same two pairs by a finger on the touch screen.
            { tag: "Edit / Cancel, touch", page: p.measure03, button: p.measure03.editButton, opens: p.standard,
              under: p.standard.cancelButton, before: function () { waitStable(4.01) }, touch: true },
            { tag: "standard value's Save / Accept, touch", page: p.standard, button: p.standard.saveButton,
              opens: p.measure03, under: p.measure03.acceptButton, touch: true, before: function () {
                  calibrationCycleModel.calValueUser = 4.01
                  p.standard.textEdit2 = "4.01"
              } },
            { tag: "Accept / Done", page: p.measure03, button: p.measure03.acceptButton, opens: p.measure04,
              under: p.measure04.doneButton, before: function () { waitStable(4.01) } },
            { tag: "Next / Start of the next point", page: p.measure04, button: p.measure04.nextBufferButton,
              opens: p.measure02, under: p.measure02.startButton }
        ]
        for (var i = 0; i < rows.length; ++i) {
            var row = rows[i]
            compare(p.stack.currentItem, row.page, row.tag + ": on its page")
            if (row.before)
                row.before()
            PageTest.settle(testCase, window)
            doubleTapPair(row.tag, row.button, row.opens, row.under, stackPage, row.touch === true)
            PageTest.settle(testCase, window)
        }
        // Nothing was taken by a second tap: one point (the one accepted), nothing stored.
        compare(mc.getCalDonePoint(), 1)
        compare(storedCalibrations(), stored)
    }

    // Done of a one-point calibration opens its slope page, whose Save opens the summary.
    function test_2_onePointEndPairs() {
        compare(p.stack.currentItem, p.measure02)
        // A second point, in another buffer: Done opens the summary.
        dipInto("7.00")
        p.measure02.startButton.clicked()
        waitStable(7.00)
        p.measure03.acceptButton.clicked()
        compare(p.stack.currentItem, p.measure04)
        compare(mc.getCalDonePoint(), 2)
        var stored = storedCalibrations()
        PageTest.settle(testCase, window)
        doubleTapPair("Done / the summary's Next", p.measure04.doneButton, p.summary, p.summary.nextButton, stackPage)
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

    // "Start Setup" opens the electrode step, whose "Next: Setup Titrant" sits at the same spot.
    function test_3_startSetupPair_data() {
        return [{ tag: "mouse", touch: false }, { tag: "touch", touch: true }]
    }

    function test_3_startSetupPair(data) {
        var home = PageTest.find(window, "Home")
        home.setupNewTitrationButton.clicked()
        var start = PageTest.find(window, "New Titration Setup Process")
        tryCompare(window.currentStack, "currentItem", start)
        PageTest.settle(testCase, window)
        var step = window.pageRegistry.pageNamed("titration04")
        doubleTapPair("Start Setup / Next: Setup Titrant", start.nextButton, step, step.nextStepButton,
                      function () { return window.currentStack.currentItem }, data.touch)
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

    // "Check for Updates" with a system package on the stick turns into "Reboot and Update":
    // the second tap of a double tap does not reboot; a tap of its own does, once. Pulled, the
    // offer and its status go with the stick; one without the package shows neither.
    function test_5_softwarePagePair() {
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
        // A check on the stick takes a little while: the gap is long enough for the offer to come.
        verify(testDriver.doubleTap(window, Math.round(at.x), Math.round(at.y), gap))
        tryCompare(firmware.uploadButton, "text", "Reboot and Update", 20000)
        compare(guard.droppedTaps, before + 1, "the second tap dropped")
        compare(testDriver.readFile("commands.log").indexOf("reboot"), -1)
        verify(testDriver.tap(window, Math.round(at.x), Math.round(at.y)))
        tryVerify(function () { return testDriver.readFile("commands.log").indexOf("reboot") !== -1 }, 20000, "rebooted")
        compare(testDriver.readFile("commands.log").split("reboot").length - 1, 1, testDriver.readFile("commands.log"))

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
