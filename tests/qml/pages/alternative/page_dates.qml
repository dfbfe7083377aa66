import QtQuick 2.9
import QtTest 1.2
import QtQuick.Window 2.2
import "HostTest.js" as HostTest
import "../../common/PageTest.js" as PageTest

// The template's language and date pickers and the date popup in the template host, the clock
// fixed on 14 March 2026.
TestCase {
    name: "TemplateDatePickers"
    when: windowShown
    property var host: null
    property string language: ""

    SignalSpy { id: setSpy; signalName: "setDate" }
    SignalSpy { id: closeSpy; signalName: "close" }
    SignalSpy { id: cancelSpy; signalName: "cancel" }

    function initTestCase() {
        host = HostTest.open(this)
        language = setup.language
    }

    function cleanup() {
        host.clear()
        setup.language = language
    }

    function test_language_data() {
        return [
            { tag: "Deutsch", stored: "Deutsch", row: 2 },
            { tag: "lower case matches nothing", stored: "deutsch", row: 0 },
            { tag: "Japanese", stored: "日本語", row: 7 }
        ]
    }

    function test_language(data) {
        setup.language = "English"
        host.settings.lang = data.stored
        var page = host.create("qrc:/TimeDateLang/SelectLanguage.qml")
        compare(page.langTumbler.currentIndex, data.row)
        compare(setup.language, page.languageModel.get(data.row).language)
        compare(ls.translatedText, "", "the interface language stays")
    }

    function test_languageArrows() {
        host.settings.lang = "русский"
        var page = host.create("qrc:/TimeDateLang/SelectLanguage.qml")
        compare(page.langTumbler.currentIndex, 9)
        page.downArrow1.clicked()
        compare(page.langTumbler.currentIndex, 0)
        compare(setup.language, "English")
        page.downArrow4.clicked()
        compare(setup.language, "русский")
    }

    function selectDate() {
        host.parentRegion.settingsSaved = false
        var page = host.create("qrc:/TimeDateLang/SelectDate.qml")
        page.width = 510
        return page
    }

    function test_dateAtLoad() {
        var page = selectDate()
        compare(page.selectedMonth, "03")
        compare(page.selectedDate, "14")
        compare(page.selectedYear, "2026")
        compare(page.currentDate, "2026")
        compare(page.daysModel.count, 31)
        compare(page.setFormat, 0)
        compare(page.dateFormatMode, 0)
        compare(host.parentRegion.settingsSaved, true)
        compare(host.fw_popup.signalItem, page.popupAnswers)
        page.dayUp.clicked()
        compare(page.selectedDate, "15")
        compare(host.parentRegion.settingsSaved, false, "another date than at creation")
        page.dayDown.clicked()
        compare(host.parentRegion.settingsSaved, true)
    }

    function test_monthLengths_data() {
        return [
            { tag: "Feb 2000", year: 2000, month: 1, days: 29 },
            { tag: "Feb 2004", year: 2004, month: 1, days: 29 },
            { tag: "Feb 2001", year: 2001, month: 1, days: 28 },
            { tag: "Feb 2100 is past the list", year: 2050, month: 1, days: 28 },
            { tag: "Apr", year: 2026, month: 3, days: 30 },
            { tag: "Dec", year: 2026, month: 11, days: 31 }
        ]
    }

    function test_monthLengths(data) {
        var page = selectDate()
        page.currentMonth = data.month
        page.currentDay = 1
        page.currentYear = data.year
        page.externalSet = true
        compare(page.externalSet, false)
        compare(page.daysModel.count, data.days)
        compare(page.daysModel.get(data.days - 1).value, "" + data.days)
        compare(page.selectedMonth, data.month < 9 ? "0" + (data.month + 1) : "" + (data.month + 1))
    }

    function test_dateWraps() {
        var page = selectDate()
        page.currentMonth = 0
        page.currentDay = 1
        page.currentYear = 2000
        page.externalSet = true
        page.monthDown.clicked()
        compare(page.selectedMonth, "12")
        page.yearDown.clicked()
        compare(page.selectedYear, "2050")
        page.dayDown.clicked()
        compare(page.selectedDate, "31")
        page.dayUp.clicked()
        compare(page.selectedDate, "1")
        page.yearUp.clicked()
        compare(page.selectedYear, "2000")
        // The 31st of a 31-day month moved to a 30-day month is not kept.
        page.dayDown.clicked()
        page.monthDown.clicked()
        compare(page.selectedMonth, "11")
        compare(page.daysModel.count, 30)
        verify(page.dayTumbler.currentIndex < 30)
    }

    function test_datePopupAnswers() {
        var page = selectDate()
        host.fw_popup.visible = true
        host.shader.visible = true
        host.menuBar.backImageCalls = 0
        host.fw_popup.firmwarestage = 1
        page.popupAnswers.receiveOK()
        compare(host.fw_popup.visible, false)
        compare(host.shader.visible, false)
        compare(host.menuBar.backImageCalls, 0)
        host.fw_popup.firmwarestage = 0
        page.popupAnswers.receiveOK()
        compare(host.menuBar.backImageCalls, 1)
        host.parentRegion.settingsSaved = false
        page.popupAnswers.receiveCancel()
        compare(host.parentRegion.settingsSaved, true)
        compare(host.menuBar.backImageCalls, 2)
    }

    function test_datePopup_data() {
        return [
            { tag: "5 March 2026", month: 2, day: 5, year: 2026, text: "03 5, 2026" },
            { tag: "31 December 2050", month: 11, day: 31, year: 2050, text: "12 31, 2050" }
        ]
    }

    function test_datePopup(data) {
        var popup = host.create("qrc:/Popup/DatePopup.qml", { headerText: "Date" })
        popup.visible = true
        setSpy.target = popup
        closeSpy.target = popup
        cancelSpy.target = popup
        setSpy.clear(); closeSpy.clear(); cancelSpy.clear()
        popup.datePage.currentMonth = data.month
        popup.datePage.currentDay = data.day
        popup.datePage.currentYear = data.year
        popup.datePage.externalSet = true
        mouseClick(popup.setButton)
        mouseClick(popup.setButton)
        compare(setSpy.count, 2)
        compare(setSpy.signalArguments[1][0], data.text)
        compare(popup.selectedDate, data.text)
        mouseClick(popup.closeArea)
        mouseClick(popup.cancelButton)
        compare(closeSpy.count, 1)
        compare(cancelSpy.count, 1)
        compare(popup.visible, true, "the holder hides it")
        compare(popup.cancelButton.color, "#e8e8e8")
        compare(popup.setButton.color, "#2ea2ec")
    }

    // Set tapped at once after a flick of one wheel, while it still flies: the date handed on is
    // the one the bands show at rest.
    function test_datePopupSetAtOnceAfterAFlick_data() {
        return [{ tag: "month", wheel: "monthTumbler" }, { tag: "day", wheel: "dayTumbler" },
                { tag: "year", wheel: "yearTumbler" }]
    }
    function test_datePopupSetAtOnceAfterAFlick(data) {
        var popup = host.create("qrc:/Popup/DatePopup.qml", { headerText: "Date" })
        popup.visible = true
        setSpy.target = popup
        setSpy.clear()
        var window = popup.Window.window
        var picker = popup.datePage
        var wheel = picker[data.wheel]
        // (the wheels, given their rows while the popup was hidden, put the rows of their
        // indexes in the bands)
        picker.settle()
        waitForRendering(popup)
        PageTest.wheelInTheBand(this, wheel)
        verify(PageTest.flickThenTap(this, window, testDriver, wheel, popup.setButton), "the wheel flew on at the tap of Set")
        compare(setSpy.count, 1)
        tryVerify(function () { return !wheel.moving }, 10000, "the wheel stopped")
        var months = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"]
        var month = months.indexOf(PageTest.wheelInTheBand(this, picker.monthTumbler)) + 1
        compare(setSpy.signalArguments[0][0], (month < 10 ? "0" : "") + month + " "
                + parseInt(PageTest.wheelInTheBand(this, picker.dayTumbler), 10) + ", "
                + PageTest.wheelInTheBand(this, picker.yearTumbler))
    }
}
