import QtQuick 2.9
import QtTest 1.2
import "../../common/AcidMethod.js" as AcidMethod
import "../../common/PageTest.js" as PageTest
import "../library/LibraryTest.js" as Lib

// The hidden screenshot corner (40 x 70 at the window's top right, above every page) lies over
// the right half of two close X's: the log export's date-range picker's and the run screen's. A
// tap in the middle of either X is the X's (the picker closes, the run screen asks whether to
// cancel the titration) and counts no tap of the corner, by the mouse as by a finger; six taps
// beside the X, where the corner is free, still save a picture of the screen on the stick.
// Six taps at any pace take the picture, quick ones too (120-300 ms apart, a burst to the
// double-tap guard), and its confirmation over an open question leaves the question open beneath:
// once the confirmation is closed, the question is in front again and answers.
TestCase {
    id: testCase
    name: "ScreenshotCorner"
    property var window: null
    property var dateRange: null
    property var exportPage: null
    property var screen: null
    // Taps the double-tap guard keeps apart: more than the double-click interval between them.
    readonly property int apart: 450

    function initTestCase() {
        tryCompare(dm, "mfgSerialNum", "VT2026000417", 20000)
        setup.isDataUpdated = true
        window = PageTest.createMainWindow(this)
        window.show()
        verify(testDriver.connectMainWindow(window))
        dateRange = PageTest.find(window, "ExportDateRange")
        exportPage = PageTest.find(window, "ExportLogScreen")
        verify(dateRange && exportPage)
        AcidMethod.prepare({ method: method, electrode: electrode, titration: titration, titrant: titrant })
        verify(titration.setTitrationSetupValues("pH"))
        PageTest.settle(testCase, window)
    }

    function cleanupTestCase() {
        window.destroy()
    }

    // The middle of `page`'s close X, the picture `file` shows, in the window.
    function middleOfX(page, file) {
        var images = PageTest.findAll(page, "", function (o) {
            return o.source !== undefined && String(o.source).indexOf(file) !== -1 && o.visible
        })
        compare(images.length, 1, "the close X")
        var at = images[0].mapToItem(window.contentItem, images[0].width / 2, images[0].height / 2)
        var spot = { x: Math.round(at.x), y: Math.round(at.y) }
        verify(spot.x >= window.width - 40 && spot.y < 70, "the X's middle under the corner: " + spot.x + "," + spot.y)
        return spot
    }

    function openDateRange() {
        if (screen && screen.visible) {
            window.hidePopup()
            PageTest.hideFullscreen(testCase, window)
            window.currentStack.pop(null)
            window.resetProcessIndex()
        }
        exportPage.openDatePopup(0)
        compare(dateRange.visible, true)
        PageTest.settle(testCase, window)
    }

    // The run screen of a titration whose cycle was stopped: its X shown.
    function showStoppedRunScreen() {
        if (!screen || !screen.visible) {
            var precheck = PageTest.find(window, "Titration Pre-Check", function (o) { return o.variant === "screen" })
            window.currentStack.push(precheck)
            precheck.changeHeaderButtonText()
            precheck.runTitrationButton.clicked()
            screen = window.currentFullscreen
            verify(screen !== null && screen.visible)
            tryCompare(screen.titrationButton, "text", "Stop Cycle")
            screen.stopCycle("")
            tryCompare(screen, "titrationRunning", false)
        }
        window.hidePopup()
        PageTest.settle(testCase, window)
    }

    function xTap_data() {
        return [{ tag: "by mouse", touch: false }, { tag: "by finger", touch: true }]
    }

    function test_1_dateRangeX_data() { return xTap_data() }

    function test_1_dateRangeX(data) {
        openDateRange()
        var counted = window.itemClicked
        verify(testDriver.taps(window, [middleOfX(dateRange, "Icon_CloseWindow")], 0, data.touch))
        compare(dateRange.visible, false, "the picker closed")
        compare(window.itemClicked, counted, "no tap of the corner")
    }

    function test_2_runScreenX_data() { return xTap_data() }

    function test_2_runScreenX(data) {
        showStoppedRunScreen()
        var counted = window.itemClicked
        verify(testDriver.taps(window, [middleOfX(screen, "Close_X_Icon_Blue")], 0, data.touch))
        var question = window.pageRegistry.pageNamed("processDestroyConfirmationPopup")
        compare(window.currentPopup, question, "the X asks to cancel the titration")
        compare(question.visible, true)
        compare(window.itemClicked, counted, "no tap of the corner")
    }

    // Six taps, apart, beside each X: the corner's, counted up to the sixth, which takes the
    // picture (with no stick in, the window says so at once; saved on a stick: the click path
    // clickpaths/reports/click_screenshot.qml, whose window gives a picture).
    function test_3_sixTapsBesideTheX_data() {
        return [
            { tag: "the run screen, by mouse", run: true, spot: { x: 632, y: 8 }, touch: false },
            { tag: "the date-range picker, by finger", run: false, spot: { x: 632, y: 64 }, touch: true }
        ]
    }

    function test_3_sixTapsBesideTheX(data) {
        compare(rm.usbIsReady, false)
        if (data.run)
            showStoppedRunScreen()
        else
            openDateRange()
        compare(window.itemClicked, 0)
        var confirmation = window.pageRegistry.pageNamed("screenShotConfirmPopup")
        var points = []
        for (var i = 0; i < 6; ++i)
            points.push(data.spot)
        var counts = []
        verify(testDriver.taps(window, points, apart, data.touch, function () {
            counts.push(window.itemClicked)
            return true
        }))
        counts.push(window.itemClicked)
        compare(counts, [1, 2, 3, 4, 5, 0], "taps counted")
        compare(confirmation.visible, true, "the picture taken at the sixth tap")
        window.hidePopup()
        compare(confirmation.visible, false)
        if (!data.run) {
            compare(window.currentPopup, dateRange, "the picker in front again")
            compare(dateRange.visible, true)
        }
    }

    // Back to the section's first page, no run screen and no popup open.
    function leaveScreens() {
        if (screen && screen.visible) {
            window.hidePopup()
            PageTest.hideFullscreen(testCase, window)
            window.resetProcessIndex()
        }
        window.hidePopup()
        window.currentStack.pop(null)
        PageTest.settle(testCase, window)
    }

    // Six taps on `spot`, `pace` ms from press to press (each held 10 ms): the counts after each.
    function sixTaps(spot, pace, touch) {
        var points = []
        for (var i = 0; i < 6; ++i)
            points.push(spot)
        var counts = []
        verify(testDriver.taps(window, points, pace - 10, touch, function () {
            counts.push(window.itemClicked)
            return true
        }))
        counts.push(window.itemClicked)
        return counts
    }

    function test_4_sixQuickTaps_data() {
        var rows = []
        var paces = [120, 150, 200, 250, 300]
        for (var p = 0; p < paces.length; ++p)
            for (var touch = 0; touch < 2; ++touch)
                rows.push({ tag: paces[p] + " ms apart, by " + (touch ? "finger" : "mouse"), pace: paces[p], touch: touch === 1 })
        return rows
    }

    function test_4_sixQuickTaps(data) {
        leaveScreens()
        compare(rm.usbIsReady, false)
        window.itemClicked = 0
        var confirmation = window.pageRegistry.pageNamed("screenShotConfirmPopup")
        compare(sixTaps({ x: 620, y: 35 }, data.pace, data.touch), [1, 2, 3, 4, 5, 0], "taps counted")
        compare(confirmation.visible, true, "the picture taken at the sixth tap")
        compare(window.currentPopup, confirmation)
        window.hidePopup()
        compare(confirmation.visible, false)
    }

    // A question open ("Delete Method"): six quick taps take the picture; the confirmation's Close
    // gives the question back, and its Delete still deletes the method.
    function test_5_screenshotOverAQuestion_data() { return xTap_data() }

    function test_5_screenshotOverAQuestion(data) {
        leaveScreens()
        window.itemClicked = 0
        var id = Lib.makeMethod(testCase, dm, method, "Shot " + (data.touch ? "F" : "M"), "")
        method.id = id
        var question = window.pageRegistry.pageNamed("titration26")
        var confirmation = window.pageRegistry.pageNamed("screenShotConfirmPopup")
        window.showPopup(question)
        PageTest.settle(testCase, window)
        compare(sixTaps({ x: 620, y: 35 }, 150, data.touch), [1, 2, 3, 4, 5, 0], "taps counted")
        compare(window.currentPopup, confirmation, "the confirmation in front")
        compare(confirmation.visible, true)
        PageTest.settle(testCase, window)
        verify(testDriver.taps(window, [spotOf(confirmation.returnHomeButton)], 0, data.touch))
        compare(confirmation.visible, false, "the confirmation closed")
        compare(window.currentPopup, question, "the question in front again")
        compare(question.visible, true)
        PageTest.settle(testCase, window)
        verify(testDriver.taps(window, [spotOf(question.popupButton1)], 0, data.touch))
        compare(Lib.count(testDriver, "SELECT count(*) FROM methodSetupTable WHERE id=" + id), 0, "the method deleted")
        compare(window.currentPopup.title, "Method Deleted")
        window.hidePopup()
    }

    function spotOf(item) {
        var at = item.mapToItem(window.contentItem, item.width / 2, item.height / 2)
        return { x: Math.round(at.x), y: Math.round(at.y) }
    }
}
