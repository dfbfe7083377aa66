import QtQuick 2.9
import QtQuick.Controls 2.0
import "../CustomComponent/ClockTime.js" as ClockTime

// Three-wheel date picker (month, day, year). It keeps the day list as long as the chosen month,
// the day picked on it in the shorter months it passes, and offers the chosen date as three
// texts; it stores nothing.
Rectangle {
    id: tumblerFrame
    width: 379
    height: 230
    color: colors.transparentColor

    property bool fromBurette: false
    property string selectedMonth: ""
    property string selectedDate: ""
    property string selectedYear: ""
    property var engMonths: ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"]
    property alias monthTumbler: monthTumbler
    property alias dayTumbler: dayTumbler
    property alias yearTumbler: yearTumbler
    property alias dayModel: dayModel
    property alias yearModel: yearModel
    // The day last picked on the day wheel (1 to 31); a month shorter than it shows its own last
    // day in its place, so that turning the month past a short one brings the picked day back.
    property int pickedDay: 1
    // True while the day list changes length: the day wheel's index then follows the month.
    property bool reshaping: false
    // The wheels are made (a wheel is put in place only then).
    property bool complete: false

    ListModel {
        id: monthModel
        ListElement { month: QT_TR_NOOP("Jan") }
        ListElement { month: QT_TR_NOOP("Feb") }
        ListElement { month: QT_TR_NOOP("Mar") }
        ListElement { month: QT_TR_NOOP("Apr") }
        ListElement { month: QT_TR_NOOP("May") }
        ListElement { month: QT_TR_NOOP("Jun") }
        ListElement { month: QT_TR_NOOP("Jul") }
        ListElement { month: QT_TR_NOOP("Aug") }
        ListElement { month: QT_TR_NOOP("Sep") }
        ListElement { month: QT_TR_NOOP("Oct") }
        ListElement { month: QT_TR_NOOP("Nov") }
        ListElement { month: QT_TR_NOOP("Dec") }
    }

    DayListModel {
        id: dayModel
    }

    ListModel {
        id: yearModel
        ListElement { year: "2000" }
        ListElement { year: "2001" }
        ListElement { year: "2002" }
        ListElement { year: "2003" }
        ListElement { year: "2004" }
        ListElement { year: "2005" }
        ListElement { year: "2006" }
        ListElement { year: "2007" }
        ListElement { year: "2008" }
        ListElement { year: "2009" }
        ListElement { year: "2010" }
        ListElement { year: "2011" }
        ListElement { year: "2012" }
        ListElement { year: "2013" }
        ListElement { year: "2014" }
        ListElement { year: "2015" }
        ListElement { year: "2016" }
        ListElement { year: "2017" }
        ListElement { year: "2018" }
        ListElement { year: "2019" }
        ListElement { year: "2020" }
        ListElement { year: "2021" }
        ListElement { year: "2022" }
        ListElement { year: "2023" }
        ListElement { year: "2024" }
        ListElement { year: "2025" }
        ListElement { year: "2026" }
        ListElement { year: "2027" }
        ListElement { year: "2028" }
        ListElement { year: "2029" }
        ListElement { year: "2030" }
    }

    // Row of a year in the year list. A year outside the list (the instrument's clock or a stored
    // date before 2000 or after 2030) is added first, so that the picker can show it.
    function yearIndex(year) {
        var first = parseInt(yearModel.get(0).year)
        var last = parseInt(yearModel.get(yearModel.count - 1).year)
        for (var before = first - 1; before >= year; --before)
            yearModel.insert(0, { year: "" + before })
        for (var after = last + 1; after <= year; ++after)
            yearModel.append({ year: "" + after })
        return year - parseInt(yearModel.get(0).year)
    }

    function startDate() {
        if (fromBurette && setup.installationDate !== "" && setup.installationDate !== undefined) {
            var ms = parseInt(setup.installationDate)
            if (!isNaN(ms))
                return new Date(ms)
        }
        return ClockTime.now()
    }

    function setCurrentDate() {
        var date = startDate()
        pickedDay = date.getDate()
        monthTumbler.currentIndex = date.getMonth()
        yearTumbler.currentIndex = yearIndex(date.getFullYear())
        dayTumbler.currentIndex = date.getDate() - 1
        refreshSelection()
    }

    function applyMonthLength(monthIndex) {
        switch (monthIndex) {
        case 0: case 2: case 4: case 6: case 7: case 9: case 11:
            set31DayModel()
            break
        case 1:
            setModelForFeb()
            break
        default:
            set30DayModel()
        }
    }

    function setModelForFeb() {
        var row = yearModel.get(yearTumbler.currentIndex)
        var year = row ? parseInt(row.year) : 2000
        if (year % 4 === 0)
            set29DayModel()
        else
            set28DayModel()
    }

    // Brings the day list to `days` rows and the day wheel to the day last picked on it, or to
    // the month's last day when the month is shorter: put in its place at once (a wheel whose
    // rows change in number comes to rest off the row of its index).
    function setDayCount(days) {
        if (dayModel.count === days)
            return
        reshaping = true
        dayModel.setLength(days)
        dayTumbler.currentIndex = Math.min(pickedDay, days) - 1
        if (complete)
            dayTumbler.settle()
        reshaping = false
        dayChanged()
    }

    function set31DayModel() { setDayCount(31) }
    function set30DayModel() { setDayCount(30) }
    function set29DayModel() { setDayCount(29) }
    function set28DayModel() { setDayCount(28) }

    function indexOfMonth(month) {
        for (var i = 0; i < monthModel.count; ++i) {
            if (monthModel.get(i).month === month)
                return i
        }
        return undefined
    }

    function dayChanged() {
        var row = dayModel.get(dayTumbler.currentIndex)
        if (row)
            selectedDate = row.day
    }

    WheelColumn {
        id: monthTumbler
        x: 0
        y: 40
        role: "month"
        textOf: function(text) { return qsTr(text) + ls.translatedText }
        model: monthModel
        currentIndex: 0
        // The day list takes the month's length where the wheel comes to rest, not at each
        // month a flick passes.
        onCurrentIndexChanged: {
            if (!moving)
                tumblerFrame.applyMonthLength(currentIndex)
            tumblerFrame.selectedMonth = tumblerFrame.engMonths[currentIndex]
        }
        onMovingChanged: {
            if (!moving)
                tumblerFrame.applyMonthLength(currentIndex)
        }
    }

    WheelColumn {
        id: dayTumbler
        x: 127
        y: 40
        role: "day"
        model: dayModel
        currentIndex: 1
        onCurrentIndexChanged: {
            if (!tumblerFrame.reshaping)
                tumblerFrame.pickedDay = currentIndex + 1
            tumblerFrame.dayChanged()
        }
    }

    WheelColumn {
        id: yearTumbler
        x: 254
        y: 40
        role: "year"
        model: yearModel
        currentIndex: 1
        onCurrentIndexChanged: {
            if (!moving)
                tumblerFrame.applyMonthLength(monthTumbler.currentIndex)
            var row = yearModel.get(currentIndex)
            if (row)
                tumblerFrame.selectedYear = row.year
        }
        onMovingChanged: {
            if (!moving)
                tumblerFrame.applyMonthLength(monthTumbler.currentIndex)
        }
    }

    StepButton { id: monthUpButton; up: true; x: 47; anchors.bottom: monthTumbler.top; anchors.bottomMargin: 20; onClicked: monthTumbler.stepUp() }
    StepButton { id: monthDownButton; up: false; x: 47; anchors.top: monthTumbler.bottom; anchors.topMargin: 20; onClicked: monthTumbler.stepDown() }
    StepButton { id: dayUpButton; up: true; x: 174; anchors.bottom: dayTumbler.top; anchors.bottomMargin: 20; onClicked: dayTumbler.stepUp() }
    StepButton { id: dayDownButton; up: false; x: 174; anchors.top: dayTumbler.bottom; anchors.topMargin: 20; onClicked: dayTumbler.stepDown() }
    StepButton { id: yearUpButton; up: true; x: 301; anchors.bottom: yearTumbler.top; anchors.bottomMargin: 20; onClicked: yearTumbler.stepUp() }
    StepButton { id: yearDownButton; up: false; x: 301; anchors.top: yearTumbler.bottom; anchors.topMargin: 20; onClicked: yearTumbler.stepDown() }

    // Stops every wheel with the row in its band in place (the month and year first: they set
    // the length of the day list). A Save or Next calls it before it reads the date, which may
    // come while a wheel still flies after a flick.
    function settle() {
        monthTumbler.settle()
        yearTumbler.settle()
        applyMonthLength(monthTumbler.currentIndex)
        dayTumbler.settle()
    }

    // The picked day at 00:00 local time, read from the English month texts, so that it is the
    // same day in every display language.
    function selectedDay() {
        return new Date(parseInt(selectedYear, 10), engMonths.indexOf(selectedMonth), parseInt(selectedDate, 10), 0, 0, 0, 0)
    }

    // The selected texts follow the wheels also when a wheel keeps its index.
    function refreshSelection() {
        selectedMonth = engMonths[monthTumbler.currentIndex]
        dayChanged()
        var row = yearModel.get(yearTumbler.currentIndex)
        if (row)
            selectedYear = row.year
    }

    Component.onCompleted: {
        complete = true
        setCurrentDate()
        refreshSelection()
    }
}
