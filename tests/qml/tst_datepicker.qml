import QtQuick 2.9
import QtTest 1.2
import "../../qml/Constants/Colors.js" as ColorConstants
import "../../qml/Constants/Paths.js" as PathConstants
import "../../qml/TimeDateLang"

// The date picker: start date, month lengths, wrapping steps and years outside 2000 to 2030.
Item {
    id: window
    width: 640
    height: 480

    property var colors: ColorConstants
    property var paths: PathConstants

    // The settings the picker reads.
    QtObject {
        id: setup
        property string installationDate: ""
    }

    Component { id: pickerComponent; DatePage {} }

    TestCase {
        name: "DatePage"
        when: windowShown

        function init() {
            setup.installationDate = ""
        }

        function pick(picker, month, year) {
            picker.monthTumbler.currentIndex = 0
            picker.yearTumbler.currentIndex = year - 2000
            picker.monthTumbler.currentIndex = month
        }

        function test_today() {
            var picker = createTemporaryObject(pickerComponent, window)
            var now = new Date()
            compare(picker.selectedMonth, picker.engMonths[now.getMonth()])
            compare(picker.selectedDate, (now.getDate() < 10 ? "0" : "") + now.getDate())
            compare(picker.selectedYear, "" + now.getFullYear())
        }

        function test_burette_data() {
            return [
                { tag: "nothing stored", stored: "", date: null },
                { tag: "stored date", stored: "" + new Date(2019, 6, 4, 12, 0, 0).getTime(), date: new Date(2019, 6, 4) },
                { tag: "stored date after 2030", stored: "" + new Date(2035, 1, 10, 12, 0, 0).getTime(), date: new Date(2035, 1, 10) },
                { tag: "stored date before 2000", stored: "" + new Date(1998, 11, 31, 12, 0, 0).getTime(), date: new Date(1998, 11, 31) }
            ]
        }

        // A start date outside 2000 to 2030 gets its own row and is offered as it is.
        function test_burette(data) {
            var picker = createTemporaryObject(pickerComponent, window)
            setup.installationDate = data.stored
            picker.fromBurette = true
            picker.setCurrentDate()
            var d = data.date ? data.date : new Date()
            compare(picker.selectedYear, "" + d.getFullYear())
            compare(picker.selectedMonth, picker.engMonths[d.getMonth()])
            compare(picker.selectedDate, (d.getDate() < 10 ? "0" : "") + d.getDate())
            compare(picker.yearModel.get(picker.yearTumbler.currentIndex).year, "" + d.getFullYear())
        }

        function test_monthLength_data() {
            return [
                { tag: "Feb 2023", month: 1, year: 2023, days: 28 },
                { tag: "Feb 2024", month: 1, year: 2024, days: 29 },
                { tag: "Feb 2000", month: 1, year: 2000, days: 29 },
                { tag: "Mar 2023", month: 2, year: 2023, days: 31 },
                { tag: "Apr 2023", month: 3, year: 2023, days: 30 },
                { tag: "Dec 2030", month: 11, year: 2030, days: 31 }
            ]
        }

        function test_monthLength(data) {
            var picker = createTemporaryObject(pickerComponent, window)
            pick(picker, data.month, data.year)
            compare(picker.dayModel.count, data.days)
            for (var i = 0; i < picker.dayModel.count; ++i)
                compare(parseInt(picker.dayModel.get(i).day), i + 1)
        }

        function test_yearChangeFollowsFebruary() {
            var picker = createTemporaryObject(pickerComponent, window)
            pick(picker, 1, 2024)
            compare(picker.dayModel.count, 29)
            picker.yearTumbler.currentIndex = 25
            compare(picker.dayModel.count, 28)
            picker.monthTumbler.currentIndex = 2
            compare(picker.dayModel.count, 31)
            picker.monthTumbler.currentIndex = 3
            compare(picker.dayModel.count, 30)
        }

        // The day picked stays through a shorter month that the month or year wheel passes, and
        // only the month where the wheels stop cuts it to its own length.
        function test_pickedDayThroughShortMonths_data() {
            return [
                { tag: "31 Jan, up to Mar", day: 31, month: 0, year: 2026, months: 2, years: 0, shown: [2, 31] },
                { tag: "31 Jan, up to Apr", day: 31, month: 0, year: 2026, months: 3, years: 0, shown: [3, 30] },
                { tag: "31 Jan, down to Dec", day: 31, month: 0, year: 2026, months: -1, years: 0, shown: [11, 31] },
                { tag: "30 Mar, down to Jan", day: 30, month: 2, year: 2026, months: -2, years: 0, shown: [0, 30] },
                { tag: "31 Mar, down to Sep", day: 31, month: 2, year: 2026, months: -6, years: 0, shown: [8, 30] },
                { tag: "31 Jan, to Feb", day: 31, month: 0, year: 2024, months: 1, years: 0, shown: [1, 29] },
                { tag: "29 Feb 2024, a year on and back", day: 29, month: 1, year: 2024, months: 0, years: 1, shown: [1, 28], back: [1, 29] },
                { tag: "28 Feb, up to Mar", day: 28, month: 1, year: 2026, months: 1, years: 0, shown: [2, 28] }
            ]
        }
        function test_pickedDayThroughShortMonths(data) {
            var picker = createTemporaryObject(pickerComponent, window)
            pick(picker, data.month, data.year)
            // (a turn of the day wheel that ends on the day)
            picker.dayTumbler.currentIndex = data.day === 1 ? 1 : 0
            picker.dayTumbler.currentIndex = data.day - 1
            for (var m = 0; m < Math.abs(data.months); ++m) {
                if (data.months > 0)
                    picker.monthTumbler.stepUp()
                else
                    picker.monthTumbler.stepDown()
            }
            for (var y = 0; y < data.years; ++y)
                picker.yearTumbler.stepUp()
            compare([picker.monthTumbler.currentIndex, parseInt(picker.selectedDate, 10)], data.shown)
            compare(picker.dayTumbler.currentIndex, data.shown[1] - 1)
            if (data.back) {
                picker.yearTumbler.stepDown()
                compare([picker.monthTumbler.currentIndex, parseInt(picker.selectedDate, 10)], data.back)
            }
        }

        function test_steps() {
            var picker = createTemporaryObject(pickerComponent, window)
            pick(picker, 11, 2030)
            picker.monthTumbler.stepUp()
            compare(picker.selectedMonth, "Jan")
            picker.monthTumbler.stepDown()
            compare(picker.selectedMonth, "Dec")
            picker.yearTumbler.stepUp()
            compare(picker.selectedYear, "2000")
            picker.yearTumbler.stepDown()
            compare(picker.selectedYear, "2030")
            picker.dayTumbler.currentIndex = 30
            picker.dayTumbler.stepUp()
            compare(picker.selectedDate, "01")
            picker.dayTumbler.stepDown()
            compare(picker.selectedDate, "31")
        }

        // A chevron tapped twice in quick succession (a double click) steps twice.
        function test_chevronTappedTwice() {
            var picker = createTemporaryObject(pickerComponent, window)
            pick(picker, 3, 2026)
            var chevrons = []
            var walk = function (o) {
                if (o.up !== undefined && o.clicked !== undefined)
                    chevrons.push(o)
                for (var i = 0; i < o.children.length; ++i)
                    walk(o.children[i])
            }
            walk(picker)
            // (the up chevron over the month's wheel)
            var centre = function (o) { return o.x + o.width / 2 }
            var monthUp = chevrons.filter(function (c) { return c.up && c.y < picker.monthTumbler.y })
                    .sort(function (a, b) { return Math.abs(centre(a) - centre(picker.monthTumbler)) - Math.abs(centre(b) - centre(picker.monthTumbler)) })[0]
            verify(monthUp !== undefined, "the month's up chevron")
            mouseDoubleClickSequence(monthUp)
            compare(picker.selectedMonth, "Jun")
        }

        // The wheel shows the month in the display language; the picked text stays English.
        function test_germanMonthNames() {
            var picker = createTemporaryObject(pickerComponent, window)
            pick(picker, 2, 2024)
            ls.updateLanguage("Deutsch")
            compare(picker.monthTumbler.currentItem.text, "Mär")
            compare(picker.selectedMonth, "Mar")
            ls.updateLanguage("English")
            compare(picker.monthTumbler.currentItem.text, "Mar")
        }

        function test_indexOfMonth() {
            var picker = createTemporaryObject(pickerComponent, window)
            compare(picker.indexOfMonth("Mar"), 2)
            compare(picker.indexOfMonth("mar"), undefined)
        }
    }
}
