import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest

// The burette installation date: opened from the burette page at the stored date (or today),
// Save Date stores 00:00 of the picked day and the burette page shows it, Cancel stores nothing;
// Save Date at once after a flick stores the day the wheels show at rest.
TestCase {
    id: testCase
    name: "BuretteInstallationDate"
    when: windowShown
    property var window: null
    property var burette: null
    property var page: null

    function initTestCase() {
        window = PageTest.createMainWindow(this)
        burette = PageTest.find(window, "Burette")
        page = PageTest.find(window, "Burette Installation Date")
        verify(burette !== null && page !== null)
        window.show()
        window.skipToHome()
        PageTest.find(window, "sideBar").switchToBurette(false)
    }

    function cleanupTestCase() {
        window.destroy()
    }

    // The success popup of a save, which stays 3 s over the pages.
    function cleanup() {
        window.hidePopup()
    }

    function open() {
        burette.installationButton.touch()
        compare(window.buretteStack.currentItem, page)
        compare(page.datePage.fromBurette, true)
    }

    function test_1_noDateStartsToday() {
        setup.installationDate = ""
        open()
        var today = dm.currentDateTime()
        compare(page.datePage.selectedYear, "" + today.getFullYear())
        compare(page.datePage.selectedDate, (today.getDate() < 10 ? "0" : "") + today.getDate())
        page.saveDateButton.clicked()
        var midnight = new Date(today.getFullYear(), today.getMonth(), today.getDate())
        compare(setup.installationDate, "" + midnight.getTime())
        compare(page.datePage.fromBurette, false)
        compare(window.buretteStack.currentItem, burette)
    }

    function test_2_yearMovedOnAStoredDate() {
        setup.installationDate = "" + new Date(2024, 2, 15).getTime()
        open()
        compare(page.datePage.selectedMonth, "Mar")
        compare(page.datePage.selectedDate, "15")
        compare(page.datePage.selectedYear, "2024")
        page.datePage.yearTumbler.currentIndex = page.datePage.yearTumbler.currentIndex - 1
        page.saveDateButton.clicked()
        compare(setup.installationDate, "" + new Date(2023, 2, 15).getTime())
        compare(burette.installationDate, Qt.formatDate(new Date(2023, 2, 15), "MM/dd/yyyy"))
    }

    function test_3_cancelStoresNothing() {
        var before = setup.installationDate
        open()
        page.datePage.yearTumbler.currentIndex = 0
        page.cancelButton.clicked()
        compare(setup.installationDate, before)
        compare(window.buretteStack.currentItem, burette)
        open()
        compare(page.datePage.selectedYear, "2023")
        page.cancelButton.clicked()
    }

    // Save Date tapped at once after a flick of one wheel, while it still flies: the day stored
    // is the one the bands show at rest, read on the page shown again as it was left. From the
    // 31st, the month wheel flicked on past February or back past it stops on a month that
    // shows the 31st, or its own last day.
    function test_4_saveAtOnceAfterAFlick_data() {
        return [{ tag: "month", wheel: "monthTumbler", from: new Date(2026, 0, 31) },
                { tag: "month back", wheel: "monthTumbler", from: new Date(2026, 2, 31), down: true },
                { tag: "day", wheel: "dayTumbler", from: new Date(2026, 0, 31) },
                { tag: "year", wheel: "yearTumbler", from: new Date(2026, 0, 31) }]
    }
    function test_4_saveAtOnceAfterAFlick(data) {
        setup.installationDate = "" + data.from.getTime()
        open()
        PageTest.settle(testCase, window)
        var picker = page.datePage
        var wheel = picker[data.wheel]
        PageTest.wheelInTheBand(testCase, wheel)
        verify(PageTest.flickThenTap(testCase, window, testDriver, wheel, page.saveDateButton, data.down),
               "the wheel flew on at the tap of Save Date")
        compare(window.buretteStack.currentItem, burette)
        tryVerify(function () { return !wheel.moving }, 10000, "the wheel stopped")
        window.buretteStack.push(page)
        PageTest.settle(testCase, window)
        var day = parseInt(PageTest.wheelInTheBand(testCase, picker.dayTumbler), 10)
        var month = picker.engMonths.indexOf(PageTest.wheelInTheBand(testCase, picker.monthTumbler))
        var year = parseInt(PageTest.wheelInTheBand(testCase, picker.yearTumbler), 10)
        window.buretteStack.pop()
        PageTest.settle(testCase, window)
        compare(setup.installationDate, "" + new Date(year, month, day).getTime())
        if (data.wheel === "monthTumbler")
            compare(day, Math.min(31, new Date(year, month + 1, 0).getDate()))
    }
}
