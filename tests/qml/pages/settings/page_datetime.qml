import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest
import "SettingsTest.js" as SettingsTest

// The date and time pages of the settings in the real main window: Save tapped at once after a
// flick of one wheel by mouse, while that wheel still flies, sets the clock to and stores what
// the bands of the wheels show at rest. The flicks are the mouse's: the wheels, Quick Controls 2
// Tumblers, follow no finger's drag that the test driver makes.
TestCase {
    id: testCase
    name: "DateTimeWheels"
    when: windowShown
    property var window: null
    property var stack: null
    property var months: ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"]

    function initTestCase() {
        setup.isDataUpdated = true
        verify(testDriver.setClock("2026-03-10T09:20:00"))
        window = SettingsTest.open(this)
        window.show()
        stack = window.settingsStack
    }

    function cleanupTestCase() {
        window.destroy()
    }

    // The rows of a wheel whose middle lies within `tolerance` of the band's middle.
    function rowsInBand(wheel, tolerance) {
        var rows = PageTest.findAll(wheel, null, function (o) {
            return o.text !== undefined && o.font !== undefined && o.height > 0
        })
        return rows.filter(function (row) {
            var middle = row.mapToItem(wheel, 0, row.height / 2).y
            return Math.abs(middle - wheel.height / 2) < tolerance
        })
    }

    // Neither flying nor on its way to a row: the row of the current index lies in the band.
    function atRest(wheel) {
        tryVerify(function () {
            var rows = rowsInBand(wheel, 0.01)
            return !wheel.moving && rows.length === 1
                    && rows[0].text === wheel.textOf(wheel.model.get(wheel.currentIndex)[wheel.role])
        }, 10000, "the wheel at rest")
    }

    // The text of the row in the band of a wheel at rest.
    function inTheBand(wheel) {
        atRest(wheel)
        return rowsInBand(wheel, 0.01)[0].text
    }

    function centre(item) {
        var at = item.mapToItem(window.contentItem, item.width / 2, item.height / 2)
        return { x: Math.round(at.x), y: Math.round(at.y) }
    }

    function openDate() {
        var page = SettingsTest.page(testCase, window, "Date")
        page.setCurrentDate()
        return { page: page, picker: page.datePage }
    }

    function openTime() {
        setup.timeFormat_Index = 0
        var page = SettingsTest.page(testCase, window, "Time")
        page.setCurrentTime()
        return { page: page, picker: page.timePage }
    }

    // The date the bands show: the clock set to it ("date -s DD Mon YYYY ...") and it stored.
    function checkDate(picker) {
        var day = inTheBand(picker.dayTumbler)
        var month = inTheBand(picker.monthTumbler)
        var year = inTheBand(picker.yearTumbler)
        var log = testDriver.readFile("commands.log")
        compare(log.split("\n")[0].split(" ")[0], "date\t-s\t" + day, log)
        compare(log.split("\n")[0].split(" ").slice(1, 3), [month, year], log)
        compare([setup.date.getDate(), setup.date.getMonth(), setup.date.getFullYear()],
                [parseInt(day, 10), months.indexOf(month), parseInt(year, 10)])
    }

    // The time the bands show, on the 12-hour dial: the clock set to it, in 24-hour form with
    // seconds zero, and it stored as the dial shows it.
    function checkTime(picker) {
        var hour = inTheBand(picker.hourTumbler)
        var min = inTheBand(picker.minTumbler)
        var ap = inTheBand(picker.apTumbler)
        var clock = (parseInt(hour, 10) % 12 + (ap === "PM" ? 12 : 0)) + ":" + min + ":00"
        var log = testDriver.readFile("commands.log")
        compare(log.split("\n")[0].split(" ")[3], clock, log)
        compare(setup.time, hour + ":" + min + ap)
    }

    function test_saveAtOnceAfterAFlick_data() {
        return [{ tag: "date: month", open: openDate, wheel: "monthTumbler", check: checkDate },
                { tag: "date: day", open: openDate, wheel: "dayTumbler", check: checkDate },
                { tag: "date: year", open: openDate, wheel: "yearTumbler", check: checkDate },
                { tag: "time: hour", open: openTime, wheel: "hourTumbler", check: checkTime },
                { tag: "time: minute", open: openTime, wheel: "minTumbler", check: checkTime },
                { tag: "time: AM/PM", open: openTime, wheel: "apTumbler", check: checkTime }]
    }

    function test_saveAtOnceAfterAFlick(data) {
        var opened = data.open()
        var page = opened.page
        stack.push(page)
        PageTest.settle(testCase, window)
        var wheel = opened.picker[data.wheel]
        atRest(wheel)
        PageTest.frameDrawn(testCase, window)
        testDriver.writeFile("commands.log", "")

        var from = centre(wheel)
        var points = [{ x: from.x, y: from.y + 40, toX: from.x, toY: from.y - 80 }, centre(page.popupButton1)]
        var flying = false
        verify(testDriver.taps(window, points, 30, false, function () {
            flying = wheel.moving
            return true
        }))
        verify(flying, "the wheel flew on at the tap of Save")
        verify(stack.currentItem !== page, "Save closed the page")
        tryVerify(function () { return testDriver.readFile("commands.log").indexOf("hwclock\t-w") > 0 }, 20000)
        // The bands are read on the page shown again, the wheels stopped: a hidden wheel lays
        // out its rows no more.
        tryVerify(function () { return !wheel.moving }, 10000, "the wheel stopped")
        stack.push(page)
        PageTest.settle(testCase, window)
        data.check(opened.picker)
        stack.pop()
        PageTest.settle(testCase, window)
    }
}
