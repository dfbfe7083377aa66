import QtQuick 2.9
import QtTest 1.2
import "../../qml/common/PageTest.js" as PageTest

// The display brightness page of release 3.0.0: its fills are shown at creation, a bar empties
// by an animation of 240 ms and its fill is hidden only when that animation has ended, a bar
// shown again fills by its animation, and showing or hiding the page changes nothing.
TestCase {
    name: "Brightness300"
    property var window: null
    property var page: null

    function initTestCase() {
        setup.isDataUpdated = true
        window = PageTest.createMainWindow(this)
        page = PageTest.find(window, "Display Brightness", function (o) { return o.loadBrightnessLevel !== undefined })
        verify(page !== null)
        // On its stack, so that the fills' visibility is their own.
        var stack = PageTest.find(window, "settingsStack")
        window.currentStack = stack
        stack.visible = true
        stack.push(page)
        verify(page.visible)
    }

    function cleanupTestCase() {
        window.destroy()
    }

    function fill(n) {
        return page.fills[n - 1]
    }

    function shown() {
        var list = []
        for (var i = 1; i <= 5; ++i)
            list.push(fill(i).visible)
        return list
    }

    // Nothing has touched the fills since the page was made.
    function test_1_fillsVisibleAtCreation() {
        compare(shown(), [true, true, true, true, true])
        for (var i = 1; i <= 5; ++i)
            compare(fill(i).width, 30)
    }

    function test_2_loadShowsTheStoredLevel() {
        setup.displayBrightness = 3
        page.loadBrightnessLevel()
        compare(page.index, 3)
        compare(setup.tempDisplayBrightness, 3)
        compare(shown(), [true, true, true, false, false])
    }

    function test_hideAnimationEndsInvisible_data() {
        return [
            { tag: "bar 3", level: 3 },
            { tag: "bar 5 (30 to 0 like the others)", level: 5 }
        ]
    }

    function test_hideAnimationEndsInvisible(data) {
        setup.displayBrightness = data.level
        page.loadBrightnessLevel()
        var bar = fill(data.level)
        var started = Date.now()
        var hiddenAt = -1
        var widths = []
        var watch = function () { if (!bar.visible && hiddenAt < 0) hiddenAt = Date.now() - started }
        var step = function () { if (bar.visible) widths.push(bar.width) }
        bar.visibleChanged.connect(watch)
        bar.widthChanged.connect(step)
        page.minusButton.clicked()
        compare(page.index, data.level - 1)
        compare(setup.tempDisplayBrightness, data.level - 1)
        // Starting the animation does not hide the fill.
        verify(bar.visible)
        tryVerify(function () { return !bar.visible }, 20000)
        bar.visibleChanged.disconnect(watch)
        bar.widthChanged.disconnect(step)
        // Still shown in the middle of the animation, while it empties.
        verify(widths.some(function (w) { return w > 0 && w < 30 }), "emptying: " + widths)
        verify(hiddenAt >= 200, "hidden at the end of the 240 ms animation, not after " + hiddenAt + " ms")
        compare(bar.width, 0)
        compare(shown().filter(function (v) { return v }).length, data.level - 1)
    }

    function test_showAnimationFillsTheBar() {
        setup.displayBrightness = 2
        page.loadBrightnessLevel()
        page.plusButton.clicked()
        compare(page.index, 3)
        verify(fill(3).visible, "shown at once")
        var widths = []
        var step = function () { widths.push(fill(3).width) }
        fill(3).widthChanged.connect(step)
        tryCompare(fill(3), "width", 30, 20000)
        fill(3).widthChanged.disconnect(step)
        verify(widths.some(function (w) { return w > 0 && w < 30 }), "filling: " + widths)
        verify(fill(3).visible)
        // At the ends nothing moves.
        page.index = 5
        page.plusButton.clicked()
        compare(page.index, 5)
        page.index = 1
        page.minusButton.clicked()
        compare(page.index, 1)
    }

    function test_noVisibilityHandler() {
        setup.displayBrightness = 4
        page.loadBrightnessLevel()
        page.minusButton.clicked()
        compare(setup.tempDisplayBrightness, 3)
        page.visible = false
        // The previewed level stays: hiding the page does not put the stored one back.
        compare(setup.tempDisplayBrightness, 3)
        compare(setup.displayBrightness, 4)
        page.visible = true
        compare(setup.tempDisplayBrightness, 3)
        compare(page.index, 3)
    }
}
