import QtQuick 2.9
import QtTest 1.2
import "../../qml/TitrationPages"

// Number, date and time texts of DisplayValues under a fixed clock, in each date and time format.
Item {
    id: root

    // The settings the component reads, and the main window's temperature conversion.
    QtObject {
        id: setup
        property int dateFormat_Index: 0
        property int timeFormat_Index: 0
        property int temperatureFormat_Index: 0
    }

    function celciousTfahrenhite(celcious) {
        return celcious * 1.8 + 32
    }

    DisplayValues {
        id: displayValues
    }

    TestCase {
        name: "DisplayValues"

        // 15 April 2016, 14:35:07 local time.
        readonly property var fixedClock: new Date(2016, 3, 15, 14, 35, 7)

        function init() {
            setup.dateFormat_Index = 0
            setup.timeFormat_Index = 0
            setup.temperatureFormat_Index = 0
        }

        function test_sigFigsDec_data() {
            return [
                { tag: "small value, fixed decimals", n: 1.23456, sig: 4, dec: 2, result: "1.23" },
                { tag: "trailing zero kept", n: 7.4, sig: 3, dec: 2, result: "7.40" },
                { tag: "significant figures", n: 12.345, sig: 3, dec: 2, result: "12.3" },
                { tag: "more integer digits than sig", n: 1234.5, sig: 3, dec: 2, result: 1230 },
                { tag: "negative", n: -25.678, sig: 3, dec: 1, result: "-25.7" },
                { tag: "report: small", n: 0.0625, sig: 4, dec: 5, result: "0.06250" },
                { tag: "report: unit", n: 2.5, sig: 4, dec: 5, result: "2.500" },
                { tag: "report: rounded number", n: 123.4, sig: 2, dec: 5, result: 120 },
                { tag: "rounds up to 10^sig", n: 999.7, sig: 3, dec: 2, result: 1000 },
                { tag: "rounds up below 10^sig", n: 99.96, sig: 3, dec: 2, result: "100" }
            ]
        }

        function test_sigFigsDec(data) {
            var r = displayValues.sigFigsDec(data.n, data.sig, data.dec)
            compare(typeof r, typeof data.result)
            compare(r, data.result)
        }

        // The fixed form the report writer takes from here: no sign on a zero.
        function test_fixedForm_data() {
            return [
                { tag: "offset just below zero", n: -0.04, dec: 1, result: "0.0" },
                { tag: "negative", n: -0.06, dec: 1, result: "-0.1" },
                { tag: "pH", n: 7.0049, dec: 2, result: "7.00" },
                { tag: "no decimals", n: -0.4, dec: 0, result: "0" }
            ]
        }

        function test_fixedForm(data) {
            compare(displayValues.fixedForm(data.n, data.dec), data.result)
        }

        function test_sigFigs_data() {
            return [
                { tag: "large", n: 1234.5678, sig: 3, result: "1230" },
                { tag: "small", n: 0.012345, sig: 2, result: "0.012" },
                { tag: "padded", n: 5, sig: 3, result: "5.00" },
                { tag: "zero", n: 0, sig: 3, result: 0 },
                { tag: "negative", n: -5, sig: 3, result: 0 },
                { tag: "not a number", n: NaN, sig: 3, result: 0 }
            ]
        }

        function test_sigFigs(data) {
            var r = displayValues.sigFigs(data.n, data.sig)
            compare(typeof r, typeof data.result)
            compare(r, data.result)
        }

        function test_dateFormats_data() {
            return [
                { tag: "0", index: 0, date: "04/15/2016" },
                { tag: "1", index: 1, date: "15/04/2016" },
                { tag: "2", index: 2, date: "Apr-15-2016" },
                { tag: "3", index: 3, date: "15-Apr-2016" },
                { tag: "unknown value", index: 7, date: "04/15/2016" }
            ]
        }

        function test_dateFormats(data) {
            setup.dateFormat_Index = data.index
            compare(displayValues.formatDate(fixedClock), data.date)
            compare(displayValues.formatStringDate(String(fixedClock.getTime())), data.date)
        }

        function test_timeFormats_data() {
            return [
                { tag: "12-hour", index: 0, time: "02:35 PM", withSec: "02:35:07 PM" },
                { tag: "24-hour", index: 1, time: "14:35", withSec: "14:35:07" },
                { tag: "unknown value", index: 5, time: "02:35 PM", withSec: "02:35:07 PM" }
            ]
        }

        function test_timeFormats(data) {
            setup.timeFormat_Index = data.index
            compare(displayValues.formatTime(fixedClock), data.time)
            compare(displayValues.formatTimeWithSeconds(fixedClock), data.withSec)
        }

        function test_headerClockText_data() {
            return [
                { tag: "12-hour, month first", date: 0, time: 0, text: "02:35:07 PM | 04/15/2016" },
                { tag: "24-hour, day first", date: 1, time: 1, text: "14:35:07 | 15/04/2016" },
                { tag: "24-hour, month name", date: 2, time: 1, text: "14:35:07 | Apr-15-2016" },
                { tag: "12-hour, day and month name", date: 3, time: 0, text: "02:35:07 PM | 15-Apr-2016" }
            ]
        }

        function test_headerClockText(data) {
            setup.dateFormat_Index = data.date
            setup.timeFormat_Index = data.time
            compare(displayValues.formatDateTime(fixedClock), data.text)
            // date first in the combined text of the report and log pages
            var parts = data.text.split(" | ")
            compare(displayValues.formattedDateTime(fixedClock).split(" | ")[0], parts[1])
        }

        function test_placeholders() {
            compare(displayValues.formatDate(undefined), "NULL")
            compare(displayValues.formatDate(null), "NULL")
            compare(displayValues.formatDate(""), "NULL")
            compare(displayValues.formatTime(0), "NULL")
            compare(displayValues.formattedDateTime("NILL"), "NILL")
            compare(displayValues.formattedDateTime(""), "NULL | NULL")
            compare(displayValues.formattedDateTime(fixedClock), "04/15/2016 | 02:35 PM")
        }

        function test_storedStamps() {
            var upper = displayValues.formatTime_Date("02:35 PM | 04/15/2016")
            var lower = displayValues.formatTime_Date("02:35 pm | 04/15/2016")
            compare(displayValues.formatTime(upper), "02:35 PM")
            compare(displayValues.formatTime(lower), "02:35 PM")
            compare(displayValues.formatDate(lower), "04/15/2016")
            compare(displayValues.formatCalibrationDate("15/04/2016 | 02:35 PM"), "04/15/2016 | 02:35 PM")
            compare(displayValues.formatCalibrationDate("not a stamp"), " | ")
            compare(displayValues.formatDate(displayValues.formatNotificationDate("4/5/2016")), "04/05/2016")
            compare(displayValues.formatStringDate(""), "")
            compare(displayValues.formatStringDate("abc"), "")
        }

        function test_settingChangeAppliesAtOnce() {
            compare(displayValues.dateFormat, "MM/dd/yyyy")
            setup.dateFormat_Index = 3
            compare(displayValues.dateFormat, "dd-MMM-yyyy")
            setup.timeFormat_Index = 1
            compare(displayValues.timeFormatWithSec, "hh:mm:ss")
        }

        function test_temperature() {
            compare(displayValues.getConvertedTemp(25), 25)
            setup.temperatureFormat_Index = 1
            compare(displayValues.getConvertedTemp(25), 77)
            compare(displayValues.getConvertedTemp(-40), -40)
        }
    }
}
