import QtQuick 2.9
import QtTest 1.2
import "HostTest.js" as HostTest

// The three-tumbler date page: today's date at creation, day lists by month and year, wrapping
// chevrons. The clock is fixed at 14 March 2026 by this folder's environment.
TestCase {
    name: "TemplateDateTumbler"
    when: windowShown
    property var host: null
    property var page: null

    function initTestCase() {
        host = HostTest.open(this)
    }

    function init() {
        page = host.create("qrc:/TimeDateLang/DatePageAlternate.qml")
    }

    function cleanup() {
        host.clear()
    }

    function child(name) {
        for (var i = 0; i < page.children.length; ++i) {
            if (page.children[i].objectName === name)
                return page.children[i]
        }
        return null
    }

    function shown() {
        var m = child("monthTumbler"), d = child("dayTumbler"), y = child("yearTumbler")
        return [m.model.get(m.currentIndex).month, d.model.get(d.currentIndex).day,
                y.model.get(y.currentIndex).year, d.count]
    }

    function test_opensOnToday() {
        compare(shown(), ["Mar", "14", "2026", 31])
    }

    function test_dayLists_data() {
        return [
            { tag: "Feb 2024", month: 1, year: 24, count: 29 },
            { tag: "Feb 2023", month: 1, year: 23, count: 28 },
            { tag: "Apr", month: 3, year: 26, count: 30 },
            { tag: "Aug", month: 7, year: 26, count: 31 }
        ]
    }

    function test_dayLists(data) {
        child("yearTumbler").currentIndex = data.year
        child("monthTumbler").currentIndex = data.month
        compare(child("dayTumbler").count, data.count)
        compare(shown()[1], "14", "the day is kept")
    }

    function test_yearChangesFebruary() {
        child("monthTumbler").currentIndex = 1
        child("yearTumbler").currentIndex = 24
        compare(child("dayTumbler").count, 29)
        mouseClick(child("yearUpButton"))
        compare(shown(), ["Feb", "14", "2025", 28])
        child("monthTumbler").currentIndex = 2
        mouseClick(child("yearDownButton"))
        compare(child("dayTumbler").count, 31)
    }

    function test_wrap_data() {
        return [
            { tag: "Dec up", tumbler: "month", index: 11, button: "UpButton", to: 0 },
            { tag: "Jan down", tumbler: "month", index: 0, button: "DownButton", to: 11 },
            { tag: "2000 down", tumbler: "year", index: 0, button: "DownButton", to: 30 },
            { tag: "2030 up", tumbler: "year", index: 30, button: "UpButton", to: 0 },
            { tag: "31 up", tumbler: "day", index: 30, button: "UpButton", to: 0 },
            { tag: "01 down", tumbler: "day", index: 0, button: "DownButton", to: 30 }
        ]
    }

    function test_wrap(data) {
        var tumbler = child(data.tumbler + "Tumbler")
        tumbler.currentIndex = data.index
        mouseClick(child(data.tumbler + data.button))
        compare(tumbler.currentIndex, data.to)
    }

    function test_monthsStayEnglish() {
        ls.updateLanguage("Deutsch")
        var other = host.create("qrc:/TimeDateLang/DatePageAlternate.qml")
        ls.updateLanguage("English")
        verify(other !== null)
        compare(shown()[0], "Mar")
    }
}
