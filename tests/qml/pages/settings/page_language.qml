import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest
import "SettingsTest.js" as SettingsTest

// The language page of the settings in the real main window, driven by finger and by mouse: its
// chevrons step the wheel one row at each tap, the upper one to the row below the band (the list
// moves up, as on the date and time pickers), and Save tapped at once, while the wheel still
// moves after a flick or a step, stores and applies the language the band shows at rest.
TestCase {
    id: testCase
    name: "LanguageWheel"
    when: windowShown
    property var window: null
    property var stack: null
    property var page: null
    property var wheel: null
    property var view: null
    property var upChevron: null
    property var downChevron: null

    function initTestCase() {
        setup.isDataUpdated = true
        window = SettingsTest.open(this)
        window.show()
        stack = window.settingsStack
        page = SettingsTest.page(this, window, "Language")
        wheel = page.langPage.languageTumbler
        view = PageTest.find(wheel, null, function (o) { return o.offset !== undefined && o.pathItemCount !== undefined })
        verify(view !== null, "the wheel's path view")
        var chevrons = PageTest.findAll(page, null, function (o) { return typeof o.up === "boolean" && o.clicked !== undefined })
        compare(chevrons.length, 2)
        upChevron = chevrons[0].up ? chevrons[0] : chevrons[1]
        downChevron = chevrons[0].up ? chevrons[1] : chevrons[0]
    }

    function cleanupTestCase() {
        ls.updateLanguage("English")
        window.destroy()
    }

    function init() {
        ls.updateLanguage("English")
        setup.language = "English"
        if (stack.currentItem !== page)
            stack.push(page)
        page.setCurrentLanguage("English")
        PageTest.settle(testCase, window)
        atRest()
        compare(wheel.currentIndex, 0)
    }

    // Neither flying nor on its way to a row: the row of the current index lies in the band.
    function atRest() {
        tryVerify(function () {
            var count = wheel.count
            return !wheel.moving && Math.abs(view.offset - (count - wheel.currentIndex) % count) < 1e-6
        }, 10000, "the wheel at rest")
        PageTest.frameDrawn(testCase, window)
    }

    function centre(item) {
        var at = item.mapToItem(window.contentItem, item.width / 2, item.height / 2)
        return { x: Math.round(at.x), y: Math.round(at.y) }
    }

    // The language of the row that lies in the band, read off the wheel's rows by their place.
    function inTheBand() {
        var band = wheel.mapToItem(view, wheel.width / 2, wheel.height / 2)
        var rows = []
        for (var i = 0; i < view.children.length; ++i) {
            var row = view.children[i]
            if (row.text !== undefined && Math.abs(row.y + row.height / 2 - band.y) < 2)
                rows.push(row)
        }
        compare(rows.length, 1, "one row in the band")
        return rows[0].text
    }

    function test_chevronsStepOneRowEach_data() {
        return [{ tag: "by finger", touch: true }, { tag: "by mouse", touch: false }]
    }

    // The language `rows` rows on from English (the wheel's first row) in the wheel's order,
    // across the wrap: a down-chevron tap moves one row back (English to the last language).
    function languageAt(rows) {
        var count = wheel.model.count
        return wheel.model.get(((rows % count) + count) % count).language
    }

    // One tap at a time, and quick bursts across the wrap (English <-> the last row) both ways.
    function test_chevronsStepOneRowEach(data) {
        var down = centre(downChevron)
        var up = centre(upChevron)
        var cases = [[[down], 0], [[up], 0], [[up, up, up], 60], [[down, down, down], 60], [[down, down], 30],
                     [[up, up, up], 30]]
        var at = 0
        for (var i = 0; i < cases.length; ++i) {
            verify(testDriver.taps(window, cases[i][0], cases[i][1], data.touch))
            at += cases[i][0].reduce(function (rows, point) { return rows + (point === up ? 1 : -1) }, 0)
            atRest()
            compare(page.langPage.selectedLanguage, languageAt(at), "step " + i)
            compare(inTheBand(), languageAt(at), "step " + i)
        }
    }

    // What comes before Save, tapped as soon as it is over: a flick of the wheel (flying at the
    // tap of Save), a burst of down-chevron taps (the wheel on its way), a flick stopped by a
    // chevron tap. The flicks are the mouse's: the wheel, a Quick Controls 2 Tumbler, follows
    // no finger's drag that the test driver makes.
    function test_saveAtOnceTakesTheRowAtRest_data() {
        return [{ tag: "after a flick", touch: false, flick: true, taps: 0, flying: true },
                { tag: "after three chevron taps, by finger", touch: true, flick: false, taps: 3 },
                { tag: "after three chevron taps, by mouse", touch: false, flick: false, taps: 3 },
                { tag: "after a flick and a chevron tap", touch: false, flick: true, taps: 1 }]
    }

    function test_saveAtOnceTakesTheRowAtRest(data) {
        var points = []
        if (data.flick) {
            var from = centre(wheel)
            points.push({ x: from.x, y: from.y + 40, toX: from.x, toY: from.y - 80 })
        }
        for (var i = 0; i < data.taps; ++i)
            points.push(centre(downChevron))
        points.push(centre(page.popupButton1))
        var movingAtSave = false
        var taps = 0
        verify(testDriver.taps(window, points, 30, data.touch, function () {
            if (++taps === points.length - 1)
                movingAtSave = wheel.moving
            return true
        }))
        if (data.flying === true)
            verify(movingAtSave, "the wheel flew on at the tap of Save")
        verify(stack.currentItem !== page, "Save closed the page")
        atRest()
        var shown = inTheBand()
        compare(setup.language, shown, "stored what the band shows at rest")
        compare(page.langPage.selectedLanguage, shown)
        if (!data.flick)
            compare(shown, languageAt(-3))
    }
}
