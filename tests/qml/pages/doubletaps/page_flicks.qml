import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest
import "../logs/LogFixture.js" as Fixture

// Taps that are no burst, in the real main window: a flick's press is no tap, so a tap that
// stops the titration log flying by and the second of two quick flicks from one spot are taken,
// by a finger as by the mouse; a press on a row that slides is a tap unless the list took it; a chevron steps at every tap; and a burst on a button of an open popup acts once, which the
// guard sees only because the window's popup overlay was made before it.
TestCase {
    id: testCase
    name: "DoubleTapFlicks"
    when: windowShown
    property var window: null
    property var guard: null
    property var logStack: null
    property var log01: null
    property var titrationLog: null
    property var list: null

    function initTestCase() {
        window = PageTest.createMainWindow(this)
        window.show()
        guard = PageTest.find(window, "doubleTapGuard")
        logStack = PageTest.find(window, "logStack")
        log01 = PageTest.find(window, "Data Logs", function (o) { return o.eraseModelData !== undefined })
        titrationLog = PageTest.find(window, "Titration Log", function (o) { return o.logModel !== undefined })
        verify(guard && logStack && log01 && titrationLog)
        list = titrationLog.titrationLogListView
        // Twenty titrations: a list of 1340 px in a view of 222.
        for (var i = 0; i < 20; ++i)
            Fixture.storeTitration(this, { sampleID: "Manual", sampleIDValue: "S-" + i })
        var sideBar = PageTest.find(window, "sideBar")
        sideBar.switchToLogs(true)
        tryCompare(titrationLog.logModel, "count", dm.logMethods(1), 20000)
        verify(titrationLog.logModel.count >= 20)
        log01.interiorSettingsButton1.clicked()
        compare(logStack.currentItem, titrationLog)
    }

    function cleanupTestCase() {
        window.destroy()
    }

    function init() {
        window.hidePopup()
        compare(logStack.currentItem, titrationLog)
        list.cancelFlick()
        list.positionViewAtBeginning()
        PageTest.settle(testCase, window)
    }

    // A spot of the list near its bottom edge, and the same spot `dy` above it.
    function spot() {
        var at = list.mapToItem(window.contentItem, list.width / 2, list.height - 30)
        return { x: Math.round(at.x), y: Math.round(at.y) }
    }

    function flick(from, dy) {
        return { x: from.x, y: from.y, toX: from.x, toY: from.y + dy }
    }

    function restsAfter(what) {
        tryVerify(function () { return !list.moving }, 10000, what + ": the list at rest")
    }

    // A flick up, and 100 ms later a tap where it began: the tap stops the list where it is,
    // opening no row. A guard that took the flick's press for the tap before would drop the tap
    // (the list moved another row under it), and the list would fly on to its end.
    function test_tapStopsAFlyingList_data() {
        return [{ tag: "by finger", touch: true }, { tag: "by mouse", touch: false }]
    }

    function test_tapStopsAFlyingList(data) {
        var at = spot()
        var before = guard.droppedTaps
        var flying = false
        verify(testDriver.taps(window, [flick(at, -120), at], 100, data.touch, function () {
            flying = list.flicking
            return true
        }))
        verify(flying, "the flick made the list fly")
        compare(list.flicking, false, "the tap stopped it")
        restsAfter("stopped")
        verify(list.contentY > 0 && !list.atYEnd, "stopped on its way: " + list.contentY)
        compare(logStack.currentItem, titrationLog, "no row opened")
        compare(guard.droppedTaps, before, "nothing dropped")
    }

    // A press on a row that slides a little before it lifts, and a tap at once where it was
    // pressed. Slid sideways, or 12 px up (too little for the list to take it), the press is the
    // row's, which opens on the release: a tap, and the second one is dropped on the summary it
    // opened. Slid 40 px up by the mouse, the list takes the press and flies: no row opens at the
    // first tap, and the second one is a tap of its own (which stops the list, or opens the row it
    // lands on). A finger's moves reach the window's items late, together (at the next frame, here
    // with the lift): one move of 40 px leaves the press to the row; flicked by a finger, see the
    // flying list above and the two quick flicks below.
    function test_slidPressOnARow_data() {
        var rows = []
        var slides = [{ name: "12 px sideways", dx: 12, dy: 0, tap: true }, { name: "24 px sideways", dx: 24, dy: 0, tap: true },
                      { name: "12 px up", dx: 0, dy: -12, tap: true }, { name: "40 px up", dx: 0, dy: -40, tap: false }]
        for (var i = 0; i < slides.length; ++i)
            for (var touch = 0; touch < (slides[i].tap ? 2 : 1); ++touch)
                rows.push({ tag: slides[i].name + ", by " + (touch ? "finger" : "mouse"), dx: slides[i].dx, dy: slides[i].dy,
                            tap: slides[i].tap, touch: touch === 1 })
        return rows
    }

    function test_slidPressOnARow(data) {
        var summary = window.pageRegistry.pageNamed("titrationSummaryPage")
        var at = spot()
        var depth = logStack.depth
        var before = guard.droppedTaps
        var firstOpened = false
        var scrolled = 0
        verify(testDriver.taps(window, [{ x: at.x, y: at.y, toX: at.x + data.dx, toY: at.y + data.dy }, at], 100,
                               data.touch, function () {
            firstOpened = logStack.currentItem === summary
            scrolled = list.contentY
            return true
        }))
        compare(firstOpened, data.tap, "the first tap opened the row")
        verify(logStack.depth <= depth + 1, "no more than one row opened")
        if (data.tap) {
            compare(logStack.currentItem, summary)
            compare(guard.droppedTaps, before + 1, "the second tap dropped")
        } else {
            verify(scrolled > 0, "the list took the press: " + scrolled)
            compare(guard.droppedTaps, before, "the second tap taken")
        }
    }

    function cleanup() {
        while (logStack.depth > 1 && logStack.currentItem !== titrationLog)
            logStack.pop()
        PageTest.settle(testCase, window)
    }

    // Two quick flicks from one spot, up and then down: the second one scrolls the list back.
    function test_secondQuickFlickScrolls_data() {
        return [{ tag: "by finger", touch: true }, { tag: "by mouse", touch: false }]
    }

    function test_secondQuickFlickScrolls(data) {
        var at = spot()
        var before = guard.droppedTaps
        var atSecond = -1
        verify(testDriver.taps(window, [flick(at, -120), flick(at, 120)], 100, data.touch, function () {
            atSecond = list.contentY
            return true
        }))
        verify(atSecond > 0, "the first flick scrolled: " + atSecond)
        restsAfter("flicked back")
        verify(list.contentY < atSecond, "the second flick scrolled back: " + list.contentY + " from " + atSecond)
        compare(logStack.currentItem, titrationLog, "no row opened")
        compare(guard.droppedTaps, before, "nothing dropped")
    }

    // The scroll bar's down chevron (an image with a MouseArea) tapped three times quickly steps
    // the list three times, by a finger as by the mouse.
    function test_chevronStepsAtEveryTap_data() {
        return [{ tag: "by finger", touch: true }, { tag: "by mouse", touch: false }]
    }

    function test_chevronStepsAtEveryTap(data) {
        var chevrons = PageTest.findAll(titrationLog, "", function (o) {
            return String(o.source).indexOf("Chevron_Swipe_Down") !== -1 && o.children.length === 1
        })
        compare(chevrons.length, 1, "the scroll bar's down chevron")
        var at = chevrons[0].mapToItem(window.contentItem, chevrons[0].width / 2, chevrons[0].height / 2)
        var p = { x: Math.round(at.x), y: Math.round(at.y) }
        verify(testDriver.taps(window, [p], 0, data.touch))
        var step = list.contentY
        verify(step > 0, "one tap steps")
        verify(testDriver.taps(window, [p, p, p], 80, data.touch))
        compare(list.contentY, 4 * step, "three more steps")
    }

    // A popup of the window's overlay (a Quick Controls 2 Popup) with a button that acts in
    // place: a burst on it acts once. The overlay hands an open popup's presses to the items in
    // its own event filter; the guard, made after it, comes first. Were the guard made first (a
    // plain Window makes its overlay with its first popup, as this one would be), it would see
    // none of these taps and the button would act at each.
    function test_burstOnAnOpenPopup_data() {
        return [{ tag: "by finger", touch: true }, { tag: "by mouse", touch: false }]
    }

    function test_burstOnAnOpenPopup(data) {
        var popup = Qt.createQmlObject('import QtQuick 2.9; import QtQuick.Controls 2.2; Popup { x: 200; y: 150; width: 160; height: 100; modal: true; closePolicy: Popup.NoAutoClose; property alias button: button; Button { id: button; anchors.fill: parent; property int taps: 0; onClicked: ++taps } }',
                                       window.contentItem, "burstPopup")
        popup.open()
        tryCompare(popup, "opened", true)
        PageTest.settle(testCase, window)
        var at = popup.button.mapToItem(window.contentItem, popup.button.width / 2, popup.button.height / 2)
        var p = { x: Math.round(at.x), y: Math.round(at.y) }
        var before = guard.droppedTaps
        verify(testDriver.taps(window, [p, p, p], 80, data.touch))
        compare(popup.button.taps, 1, "the burst acted once")
        compare(guard.droppedTaps, before + 2)
        popup.close()
        popup.destroy()
    }
}
