import QtQuick 2.9
import QtQuick.Controls 2.0
import "../CustomComponent/ClockTime.js" as ClockTime
import "../CustomComponent/NumberFormat.js" as NumberFormat

// Template date picker: month, day and year wheels (years 2000 to 2050) with step arrows. It
// keeps the chosen date in three texts, marks a hidden format button from the stored
// "DATE_FORMAT", keeps the host's saved flag (the chosen date still the one at creation) and
// answers the OK and Cancel of the host's popup. It writes no date anywhere.
Rectangle {
    id: rectangle1
    objectName: "selectDate"
    height: 300
    color: "transparent"

    property int pageeCount: 0
    property int tumfntsize: 60
    property int paddingTop: -20
    property int paddingBottom: -20
    property string selectedYear: "2000"
    property string selectedDate: "01"
    property string selectedMonth: "01"
    property int prevYear: 0
    property int prevDate: 0
    property int prevMonth: 0
    property string currentDate: selectedYear + ""
    property int currentYear: 0
    property int currentDay: 0
    property int currentMonth: 0
    property int currentdayIndex: 0
    property int currentMonthIndex: 0
    property int tempVar: 0
    property bool externalSet: false
    property string setterDateTime: ""
    property bool leapYearCheck: false
    property int dateFormatMode: ukRadioBtn.checked ? 0 : (usRadioBtn.checked ? 1 : 2)
    property int setFormat: -1
    property bool saveVisible: true
    property bool radioVisible: true
    property bool userOptions: true
    property int noOfDays_Month: 31
    property bool userRoll: true

    property alias yearTumbler: _yearTumbler
    property alias yearColumn: _yearTumbler
    property alias yearColumnVisible: _yearTumbler.visible
    property alias dayTumbler: _dayTumbler
    property alias dayColumn: _dayTumbler
    property alias monthTumbler: _monthTumbler
    property alias monthColumn: _monthTumbler
    property alias yearModel: yearsModel
    property alias daysModel: daysModel
    property alias monthUp: monthUp
    property alias monthDown: monthDown
    property alias dayUp: dayUp
    property alias dayDown: dayDown
    property alias yearUp: yearUp
    property alias yearDown: yearDown
    property alias popupAnswers: dataPopUpTemplate
    property alias autoCloseTimer: auto_close_timer
    property alias formatButtons: formatButtons

    ListModel { id: yearsModel }
    ListModel {
        id: shortMonthModel
        ListElement { value: "Jan" }
        ListElement { value: "Feb" }
        ListElement { value: "Mar" }
        ListElement { value: "Apr" }
        ListElement { value: "May" }
        ListElement { value: "Jun" }
        ListElement { value: "Jul" }
        ListElement { value: "Aug" }
        ListElement { value: "Sep" }
        ListElement { value: "Oct" }
        ListElement { value: "Nov" }
        ListElement { value: "Dec" }
    }
    DayListModel { id: daysModel; role: "value" }

    function isLeapYear(y) {
        return y % 4 === 0 && (y % 100 !== 0 || y % 400 === 0)
    }

    // Days of the month at a position (0 January).
    function monthLength(position) {
        if (position === 1)
            return leapYearCheck ? 29 : 28
        return [3, 5, 8, 10].indexOf(position) >= 0 ? 30 : 31
    }

    // The day list "01" to the month's length.
    function fillDays() {
        daysModel.setLength(noOfDays_Month)
    }

    // The day list rebuilt for the month's length, the kept day selected again where it exists.
    function rebuildDays() {
        tempVar = currentdayIndex
        fillDays()
        _dayTumbler.model = daysModel
        setRow(_dayTumbler, tempVar)
    }

    // A wheel asked for a row it does not have stays where it is.
    function setRow(wheel, row) {
        // The model's count: the wheel's own follows a refilled model only later.
        var count = wheel.model && wheel.model.count !== undefined ? wheel.model.count : wheel.count
        if (typeof row === "number" && !isNaN(row) && row >= 0 && row < count)
            wheel.currentIndex = row
    }

    // Stops every wheel with the row in its band in place (the month and year first: they set
    // the length of the day list). A Save or Next calls it before it reads the date, which may
    // come while a wheel still flies after a flick.
    function settle() {
        _monthTumbler.settle()
        _yearTumbler.settle()
        _dayTumbler.settle()
    }

    function updateSaved() {
        parentRegion.settingsSaved = parseInt(selectedYear) === prevYear
                && parseInt(selectedDate) === prevDate && parseInt(selectedMonth) === prevMonth
    }

    Component.onCompleted: {
        var today = ClockTime.now()
        yearsModel.clear()
        for (var y = 2000; y <= 2050; ++y)
            yearsModel.append({ value: y })
        _yearTumbler.model = yearsModel
        setRow(_yearTumbler, today.getFullYear() - 2000)

        var m = today.getMonth() + 1
        var d = today.getDate()
        console.log("Mi=Day Number: " + d + ": " + m)
        leapYearCheck = isLeapYear(today.getFullYear())
        prevYear = today.getFullYear()
        prevMonth = m
        prevDate = d
        noOfDays_Month = monthLength(m - 1)
        fillDays()
        _dayTumbler.model = daysModel
        userRoll = false
        setRow(_dayTumbler, d - 1)
        _monthTumbler.model = shortMonthModel
        setRow(_monthTumbler, m - 1)
        // The wheels' own row 0 raises no change: the texts follow the wheels from the start.
        takeMonthRow(_monthTumbler.currentIndex)
        takeDayRow(_dayTumbler.currentIndex)
        takeYearRow()
        userRoll = true

        var code = parseInt(settings.getsettingvalue("DATE_FORMAT"))
        fw_popup.signalItem = dataPopUpTemplate
        ukRadioBtn.checked = code === 0
        usRadioBtn.checked = code === 1
        indRadioBtn.checked = code === 2
        setFormat = code
        parentRegion.settingsSaved = true
    }

    function takeMonthRow(k) {
        currentMonthIndex = k
        if (userRoll) {
            noOfDays_Month = monthLength(k)
            rebuildDays()
        }
        selectedMonth = NumberFormat.twoDigits(k + 1)
    }

    function takeDayRow(j) {
        selectedDate = "" + (j + 1)
        currentdayIndex = j
    }

    function takeYearRow() {
        leapYearCheck = isLeapYear(_yearTumbler.currentIndex + 2000)
        if (currentMonthIndex === 1) {
            noOfDays_Month = leapYearCheck ? 29 : 28
            rebuildDays()
        }
        selectedYear = "" + (_yearTumbler.currentIndex + 2000)
    }

    onSelectedYearChanged: updateSaved()
    onSelectedDateChanged: updateSaved()
    onSelectedMonthChanged: updateSaved()
    onDateFormatModeChanged: {
        parentRegion.settingsSaved = parseInt(selectedYear) === prevYear
                && parseInt(selectedDate) === prevDate && parseInt(selectedMonth) === prevMonth
                && dateFormatMode === setFormat
    }

    onExternalSetChanged: {
        if (!externalSet)
            return
        setRow(_monthTumbler, currentMonth)
        setRow(_dayTumbler, currentDay - 1)
        setRow(_yearTumbler, currentYear - 2000)
        externalSet = false
    }

    // The format choice: hidden, kept for the saved flag.
    Column {
        id: formatButtons
        visible: false
        anchors.left: parent.left
        anchors.leftMargin: rectangle1.userOptions ? 100 : 170
        anchors.top: parent.top
        anchors.topMargin: 90
        spacing: 40
        PickerRadioButton { id: ukRadioBtn; text: "MM/DD/YYYY" }
        PickerRadioButton { id: usRadioBtn; text: "YYYY/MM/DD" }
        PickerRadioButton { id: indRadioBtn; text: "DD/MM/YYYY" }
    }

    StepButton {
        id: monthUp
        up: true
        y: 20
        anchors.horizontalCenter: _monthTumbler.horizontalCenter
        onClicked: _monthTumbler.stepUp()
    }
    StepButton {
        id: dayUp
        up: true
        y: 20
        anchors.horizontalCenter: _dayTumbler.horizontalCenter
        onClicked: _dayTumbler.stepUp()
    }
    StepButton {
        id: yearUp
        up: true
        y: 20
        anchors.horizontalCenter: _yearTumbler.horizontalCenter
        onClicked: _yearTumbler.stepUp()
    }

    WheelColumn {
        id: _monthTumbler
        role: "value"
        width: 120
        anchors.left: parent.left
        anchors.leftMargin: 60
        anchors.top: monthUp.bottom
        onCurrentIndexChanged: rectangle1.takeMonthRow(currentIndex)
    }
    WheelColumn {
        id: _dayTumbler
        role: "value"
        width: 120
        anchors.left: _monthTumbler.right
        anchors.leftMargin: 1
        anchors.top: monthUp.bottom
        onCurrentIndexChanged: rectangle1.takeDayRow(currentIndex)
    }
    WheelColumn {
        id: _yearTumbler
        role: "value"
        width: 120
        anchors.left: _dayTumbler.right
        anchors.leftMargin: 1
        anchors.top: monthUp.bottom
        onCurrentIndexChanged: rectangle1.takeYearRow()
    }

    StepButton {
        id: monthDown
        up: false
        anchors.top: _yearTumbler.bottom
        anchors.horizontalCenter: _monthTumbler.horizontalCenter
        onClicked: _monthTumbler.stepDown()
    }
    StepButton {
        id: dayDown
        up: false
        anchors.top: _yearTumbler.bottom
        anchors.horizontalCenter: _dayTumbler.horizontalCenter
        onClicked: _dayTumbler.stepDown()
    }
    StepButton {
        id: yearDown
        up: false
        anchors.top: _yearTumbler.bottom
        anchors.horizontalCenter: _yearTumbler.horizontalCenter
        onClicked: _yearTumbler.stepDown()
    }

    // The answers of the host's popup, which it emits on the item it was handed.
    Item {
        id: dataPopUpTemplate
        signal receiveOK()
        signal receiveCancel()
        onReceiveOK: {
            fw_popup.visible = false
            shader.visible = false
            auto_close_timer.stop()
            if (fw_popup.firmwarestage === 0)
                menuBar.processBackImage()
        }
        onReceiveCancel: {
            parentRegion.settingsSaved = true
            menuBar.processBackImage()
        }
    }

    Timer {
        id: auto_close_timer
        interval: 5000
        repeat: false
        running: false
        onTriggered: {
            fw_popup.visible = false
            shader.visible = false
            menuBar.processBackImage()
        }
    }
}
