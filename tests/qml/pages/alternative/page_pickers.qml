import QtQuick 2.9
import QtTest 1.2
import "HostTest.js" as HostTest

// The template's time picker in the template host, the clock fixed at 09:20.
TestCase {
    name: "TemplatePickers"
    when: windowShown
    property var host: null

    function initTestCase() {
        host = HostTest.open(this)
    }

    function cleanup() {
        host.clear()
    }

    function selectTime(format, stored, storedFormat) {
        host.settings.values = { "TIME_FORMAT_24": "" + format }
        host.settings.time = stored
        host.settings.hourFormat = storedFormat
        host.settingsBackup.time = ""
        var page = host.create("qrc:/TimeDateLang/SelectTime.qml")
        page.width = 550
        return page
    }

    function test_clockAtLoad_data() {
        return [
            { tag: "24 hour", format: 1, hourRow: 9, hour12: false },
            { tag: "12 hour", format: 0, hourRow: 8, hour12: true }
        ]
    }

    function test_clockAtLoad(data) {
        var page = selectTime(data.format, "00:00", data.format === 0 ? 0 : 1)
        compare(page.hr_12_Button.checked, data.hour12)
        compare(page.hoursTumbler.currentIndex, data.hourRow)
        compare(page.minsTumbler.currentIndex, 20)
        compare(page.prevMins, 20)
        compare(page.prevHours, data.hourRow)
        compare(page.ampmTumbler.visible, data.hour12)
        page.timerTime.stop()
    }

    // 500 ms after loading the stored format and time come back; a PM hour in 12-hour mode
    // from the stored hour, whatever the clock's wheel row.
    function test_restore_data() {
        return [
            { tag: "24h 07:05", stored: "07:05", format: 1, hourRow: 7, ampm: -1, time: "07:05" },
            { tag: "12h 00:30", stored: "00:30", format: 0, hourRow: 11, ampm: 0, time: "00:30" },
            { tag: "12h 12:10", stored: "12:10", format: 0, hourRow: 11, ampm: 1, time: "12:10" },
            { tag: "12h 15:30", stored: "15:30", format: 0, hourRow: 2, ampm: 1, time: "15:30" },
            { tag: "12h 23:45", stored: "23:45", format: 0, hourRow: 10, ampm: 1, time: "23:45" }
        ]
    }

    function test_restore(data) {
        var page = selectTime(1, data.stored, data.format)
        tryCompare(page.timerTime, "running", false, 20000)
        compare(page.hour_format_mode, data.format)
        compare(host.settingsBackup.hourFormat, data.format)
        compare(page.hoursTumbler.currentIndex, data.hourRow)
        if (data.ampm >= 0)
            compare(page.ampmTumbler.currentIndex, data.ampm)
        compare(page.minsTumbler.currentIndex, parseInt(data.stored.split(":")[1], 10))
        compare(host.settingsBackup.time, data.time)
    }

    function test_wheelHours_data() {
        return [
            { tag: "12h AM row 11", twelve: true, pm: false, row: 11, hours: "00" },
            { tag: "12h PM row 11", twelve: true, pm: true, row: 11, hours: "12" },
            { tag: "12h PM row 0", twelve: true, pm: true, row: 0, hours: "13" },
            { tag: "12h AM row 8", twelve: true, pm: false, row: 8, hours: "09" },
            { tag: "12h AM row 9", twelve: true, pm: false, row: 9, hours: "10" },
            { tag: "24h row 7", twelve: false, row: 7, hours: "07" },
            { tag: "24h row 13", twelve: false, row: 13, hours: "13" }
        ]
    }

    function test_wheelHours(data) {
        var page = selectTime(data.twelve ? 0 : 1, "00:00", data.twelve ? 0 : 1)
        tryCompare(page.timerTime, "running", false, 20000)
        if (data.twelve)
            page.ampmTumbler.currentIndex = data.pm ? 1 : 0
        page.hoursTumbler.currentIndex = (data.row + 1) % page.hoursTumbler.count
        page.hoursTumbler.currentIndex = data.row
        compare(page.hoursTime, data.hours)
        page.minsTumbler.currentIndex = 9
        compare(page.minsTime, "09")
        compare(host.settingsBackup.time, data.hours + ":09")
    }

    function test_arrows() {
        var page = selectTime(0, "00:00", 0)
        tryCompare(page.timerTime, "running", false, 20000)
        page.minsTumbler.currentIndex = 59
        page.minsUp.clicked()
        compare(page.minsTumbler.currentIndex, 0)
        page.minsDown.clicked()
        compare(page.minsTumbler.currentIndex, 59)
        page.ampmTumbler.currentIndex = 0
        page.ampmDown.clicked()
        compare(page.ampmTumbler.currentIndex, 1, "below AM wraps to PM")
        compare(page.formatTime, 1)
    }

    function test_switchFormat() {
        var page = selectTime(1, "07:05", 1)
        tryCompare(page.timerTime, "running", false, 20000)
        page.hr_12_Button.checked = true
        compare(page.hr_24_Button.checked, false)
        compare(page.hour_format_mode, 0)
        compare(host.settingsBackup.hourFormat, 0)
        compare(page.hoursTumbler.currentIndex, 8, "the clock's 09 in 12-hour rows")
        compare(page.ampmTumbler.currentIndex, 0)
        compare(page.hoursTime, "9")
        page.hr_24_Button.checked = true
        compare(page.hr_12_Button.checked, false)
        compare(page.hoursTumbler.currentIndex, 9)
        compare(page.formatTime, 1)
    }
}
