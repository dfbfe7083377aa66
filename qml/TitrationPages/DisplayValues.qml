import QtQuick 2.9
import "../CustomComponent/NumberFormat.js" as NumberFormat

// Number, date, time and temperature texts of the pages. The report generator creates its own
// instance in an engine without context objects: there the settings read as 0 (the first
// patterns) and sigFigsDec, sigFigs and fixedForm work unchanged.
Item {
    id: displayValue

    readonly property bool _hasSetup: typeof setup !== "undefined" && setup !== null
    property int dateFormatIndex: _hasSetup ? setup.dateFormat_Index : 0
    property int timeFormatIndex: _hasSetup ? setup.timeFormat_Index : 0
    property string dateFormat: _setupDateFormat()
    property string timeFormat: _setupTimeFormat()
    property string timeFormatWithSec: _setupTimeFormatWithSec()

    // Stored stamps are machine texts written in the C locale (AM/PM in English).
    readonly property var _storedLocale: Qt.locale("C")

    function sigFigsDec(n, sig, dec) {
        return NumberFormat.sigFigsDec(n, sig, dec)
    }

    function sigFigs(n, sig) {
        return NumberFormat.sigFigs(n, sig, true)
    }

    function fixedForm(value, decimals) {
        return NumberFormat.fixedForm(value, decimals)
    }

    function switchDateFormat(currentDate) {
        return Qt.formatDateTime(currentDate, dateFormat)
    }

    function formatDate(date) {
        return date ? switchDateFormat(date) : "NULL"
    }

    function formatTime(date) {
        return date ? Qt.formatTime(date, timeFormat) : "NULL"
    }

    function formatTimeWithSeconds(date) {
        return Qt.formatTime(date, timeFormatWithSec)
    }

    function formatDateTime(date) {
        return Qt.formatDateTime(date, timeFormatWithSec + " | " + dateFormat)
    }

    function formattedDateTime(date) {
        if (date == "NILL")
            return "NILL"
        return formatDate(date) + " | " + formatTime(date)
    }

    function formatStringDate(date) {
        return switchDateFormat(new Date(parseInt(date)))
    }

    function formatTime_Date(date) {
        return Date.fromLocaleString(_storedLocale, date, "hh:mm AP | MM/dd/yyyy")
    }

    function formatCalibrationDate(date) {
        var parsed = Date.fromLocaleString(_storedLocale, date, "dd/MM/yyyy | hh:mm AP")
        return formatDate(parsed) + " | " + formatTime(parsed)
    }

    function formatNotificationDate(date) {
        return Date.fromLocaleString(_storedLocale, date, "M/d/yyyy")
    }

    function getConvertedTemp(temp) {
        if (setup.temperatureFormat_Index == 0)
            return temp
        return celciousTfahrenhite(temp)
    }

    // A difference of two temperatures (an offset) in the set unit: scaled, not shifted.
    function getConvertedTempDifference(difference) {
        if (setup.temperatureFormat_Index == 0)
            return Number(difference)
        return Number(difference) * 1.8
    }

    function _setupDateFormat() {
        if (dateFormatIndex === 1)
            return "dd/MM/yyyy"
        if (dateFormatIndex === 2)
            return "MMM-dd-yyyy"
        if (dateFormatIndex === 3)
            return "dd-MMM-yyyy"
        return "MM/dd/yyyy"
    }

    function _setupTimeFormat() {
        return timeFormatIndex === 1 ? "hh:mm" : "hh:mm AP"
    }

    function _setupTimeFormatWithSec() {
        return timeFormatIndex === 1 ? "hh:mm:ss" : "hh:mm:ss AP"
    }
}
