import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest
import "SettingsTest.js" as SettingsTest

// The date and time pages of the settings in the real main window: Save tapped at once after a
// flick of one wheel by mouse, while that wheel still flies, sets the clock to and stores what
// the bands of the wheels show at rest.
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
        var day = PageTest.wheelInTheBand(testCase, picker.dayTumbler)
        var month = PageTest.wheelInTheBand(testCase, picker.monthTumbler)
        var year = PageTest.wheelInTheBand(testCase, picker.yearTumbler)
        var log = testDriver.readFile("commands.log")
        compare(log.split("\n")[0].split(" ")[0], "date\t-s\t" + day, log)
        compare(log.split("\n")[0].split(" ").slice(1, 3), [month, year], log)
        compare([setup.date.getDate(), setup.date.getMonth(), setup.date.getFullYear()],
                [parseInt(day, 10), months.indexOf(month), parseInt(year, 10)])
    }

    // The time the bands show, on the 12-hour dial: the clock set to it, in 24-hour form with
    // seconds zero, and it stored as the dial shows it.
    function checkTime(picker) {
        var hour = PageTest.wheelInTheBand(testCase, picker.hourTumbler)
        var min = PageTest.wheelInTheBand(testCase, picker.minTumbler)
        var ap = PageTest.wheelInTheBand(testCase, picker.apTumbler)
        var clock = (parseInt(hour, 10) % 12 + (ap === "PM" ? 12 : 0)) + ":" + min + ":00"
        var log = testDriver.readFile("commands.log")
        compare(log.split("\n")[0].split(" ")[3], clock, log)
        compare(setup.time, hour + ":" + min + ap)
    }

    // The AM/PM wheel of the 12-hour dial turns by a flick as by its chevrons: up from AM to PM,
    // down again to AM, and Save stores the half of the day the band shows.
    function test_amPmTakesAFlick() {
        var opened = openTime()
        var page = opened.page
        stack.push(page)
        PageTest.settle(testCase, window)
        var wheel = opened.picker.apTumbler
        compare(PageTest.wheelInTheBand(testCase, wheel), "AM")
        compare(PageTest.flickWheel(testCase, window, testDriver, wheel, false), "PM")
        compare(opened.picker.selectedAp, "PM")
        compare(PageTest.flickWheel(testCase, window, testDriver, wheel, true), "AM")
        compare(PageTest.flickWheel(testCase, window, testDriver, wheel, false), "PM")
        testDriver.writeFile("commands.log", "")
        page.popupButton1.clicked()
        tryVerify(function () { return testDriver.readFile("commands.log").indexOf("hwclock\t-w") > 0 }, 20000)
        verify(/PM$/.test(setup.time), setup.time)
        stack.push(page)
        PageTest.settle(testCase, window)
        checkTime(opened.picker)
        stack.pop()
        PageTest.settle(testCase, window)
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
        PageTest.wheelInTheBand(testCase, wheel)
        PageTest.frameDrawn(testCase, window)
        testDriver.writeFile("commands.log", "")
        verify(PageTest.flickThenTap(testCase, window, testDriver, wheel, page.popupButton1),
               "the wheel flew on at the tap of Save")
        verify(stack.currentItem !== page, "Save closed the page")
        tryVerify(function () { return testDriver.readFile("commands.log").indexOf("hwclock\t-w") > 0 }, 20000)
        // The bands are read on the page shown again, the wheel stopped.
        tryVerify(function () { return !wheel.moving }, 10000, "the wheel stopped")
        stack.push(page)
        PageTest.settle(testCase, window)
        data.check(opened.picker)
        stack.pop()
        PageTest.settle(testCase, window)
    }
}
