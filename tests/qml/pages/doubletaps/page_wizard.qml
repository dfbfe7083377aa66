import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest

// The first-run wizard on a new settings store: a quick triple tap on the welcome page's "Start
// Setup" (a Quick Controls 2 button, which takes a finger's touch itself) opens the first step
// and nothing more, and a triple tap on a step's Next goes one step on, not two or three.
TestCase {
    id: testCase
    name: "DoubleTapWizard"
    property var window: null
    property var stack: null
    property var guard: null
    readonly property int gap: 90

    function page(name) {
        var p = PageTest.find(window, name)
        verify(p !== null, name)
        return p
    }

    function initTestCase() {
        compare(setup.isDataUpdated, false)
        window = PageTest.createMainWindow(this)
        stack = PageTest.find(window, "setupStack")
        guard = PageTest.find(window, "doubleTapGuard")
        verify(stack !== null && guard !== null)
    }

    function cleanupTestCase() {
        window.destroy()
    }

    function centre(item) {
        return item.mapToItem(window.contentItem, item.width / 2, item.height / 2)
    }

    function contains(item, point) {
        var local = item.mapFromItem(window.contentItem, point.x, point.y)
        return item.visible && local.x >= 0 && local.y >= 0 && local.x < item.width && local.y < item.height
    }

    // Three quick taps on `button`: `opens` is shown, with one of `under` at the spot.
    function tripleTap(what, button, byTouch, opens, under) {
        var at = centre(button)
        var spot = { x: Math.round(at.x), y: Math.round(at.y) }
        var before = guard.droppedTaps
        verify(testDriver.taps(window, [spot, spot, spot], gap, byTouch), what)
        compare(stack.currentItem, opens, what + ": the page the first tap opened")
        verify(under.some(function (b) { return contains(b, at) }), what + ": a control of the next page at the spot")
        compare(guard.droppedTaps, before + 2, what + ": the later taps dropped")
    }

    function test_1_startSetup() {
        var welcome = page("Welcome01")
        tryCompare(welcome.setupButton, "visible", true, 20000)
        PageTest.settle(testCase, window)
        var first = page("Setup02")
        tripleTap("Start Setup, by finger", welcome.setupButton, true, first, [first.popupButton1])
    }

    // From the date step on, each step's Next lies where the one before was.
    function test_2_next() {
        page("Setup02").popupButton1.clicked()
        var date = page("Setup03")
        compare(stack.currentItem, date)
        PageTest.settle(testCase, window)
        var time = page("Setup04")
        tripleTap("the date's Next, by mouse", date.popupButton1, false, time, [time.popupButton1])
        PageTest.settle(testCase, window)
        var after = page("Setup05")
        tripleTap("the time's Next, by finger", time.popupButton1, true, after, [after.popupButton1])
    }
}
