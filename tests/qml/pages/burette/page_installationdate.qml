import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest

// The burette installation date: opened from the burette page at the stored date (or today),
// Save Date stores 00:00 of the picked day and the burette page shows it, Cancel stores nothing.
TestCase {
    name: "BuretteInstallationDate"
    property var window: null
    property var burette: null
    property var page: null

    function initTestCase() {
        window = PageTest.createMainWindow(this)
        burette = PageTest.find(window, "Burette")
        page = PageTest.find(window, "Burette Installation Date")
        verify(burette !== null && page !== null)
        window.skipToHome()
        PageTest.find(window, "sideBar").switchToBurette(false)
    }

    function cleanupTestCase() {
        window.destroy()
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
}
