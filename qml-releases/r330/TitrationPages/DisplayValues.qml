import QtQuick 2.9
import "../CustomComponent/NumberFormat.js" as NumberFormat

// Number, date, time and temperature texts of the pages. No format properties of its own: every
// call reads the format indices of the instrument settings. The report generator creates its
// own instance in an engine without context objects: there the indices read as 0.
Item {
    id: displayValue

    // Stored stamps are machine texts written in the C locale (AM/PM in English).
    readonly property var _storedLocale: Qt.locale("C")

    function _index(name) {
        return (typeof setup !== "undefined" && setup !== null) ? setup[name] : 0
    }

    function sigFigsDec(n, sig, dec) {
        return NumberFormat.sigFigsDec(n, sig, dec)
    }

    function sigFigs(n, sig) {
        return NumberFormat.sigFigs(n, sig, true)
    }

    function formatStringDate(date) {
        return switchDateFormat(new Date(parseInt(date)))
    }

    function switchDateFormat(currentDate) {
        switch (_index("dateFormat_Index")) {
        case 1: return Qt.formatDateTime(currentDate, "dd/MM/yyyy")
        case 2: return Qt.formatDateTime(currentDate, "MMM-dd-yyyy")
        case 3: return Qt.formatDateTime(currentDate, "dd-MMM-yyyy")
        }
        return Qt.formatDateTime(currentDate, "MM/dd/yyyy")
    }

    function formatDate(date) {
        if (date === "NILL")
            return "NILL"
        return switchDateFormat(date)
    }

    // Only the two offered formats have a text; any other index gives none.
    function formatTime(date) {
        switch (_index("timeFormat_Index")) {
        case 0: return Qt.formatDateTime(date, "hh:mm AP")
        case 1: return Qt.formatDateTime(date, "hh:mm")
        }
        return ""
    }

    function formatTimeWithSeconds(date) {
        switch (_index("timeFormat_Index")) {
        case 0: return Qt.formatDateTime(date, "hh:mm:ss AP")
        case 1: return Qt.formatDateTime(date, "hh:mm:ss")
        }
        return ""
    }

    function formatCalibrationDate(date) {
        var parsed = Date.fromLocaleString(_storedLocale, date, "dd/MM/yyyy | hh:mm AP")
        return formatDate(parsed) + " | " + formatTime(parsed)
    }

    function formatTime_Date(date) {
        return Date.fromLocaleString(_storedLocale, date, "hh:mm AP | MM/dd/yyyy")
    }

    function formattedDateTime(date) {
        if (date == "NILL")
            return "NILL"
        return formatDate(date) + " | " + formatTime(date)
    }

    function formatNotificationDate(date) {
        return Date.fromLocaleString(_storedLocale, date, "M/d/yyyy")
    }

    function getConvertedTemp(temp) {
        if (_index("temperatureFormat_Index") == 0)
            return temp
        return celciousTfahrenhite(temp)
    }

    // A difference of two temperatures (an offset) in the set unit: scaled, not shifted.
    function getConvertedTempDifference(difference) {
        if (_index("temperatureFormat_Index") == 0)
            return Number(difference)
        return Number(difference) * 1.8
    }
}
