import QtQuick 2.9
import QtQuick.Controls 2.0
import "../CustomComponent/ClockTime.js" as ClockTime
import "../CustomComponent/NumberFormat.js" as NumberFormat

// Template time picker: 12hr / 24hr and the hour, minute and AM/PM wheels. It shows the clock's
// time, half a second later the stored format and time of `settings`, and writes every choice
// to `settingsBackup` (time "HH:mm" in 24-hour form, hourFormat). It stores nothing itself.
Rectangle {
    id: timePage
    objectName: "selectTime"
    color: "transparent"
    height: 380

    property string hoursTime: ""
    property string minsTime: ""
    property int formatTime: 0
    property int hour_format_mode: -1
    property int firstTime: 0
    property int prevHours: 0
    property int prevMins: 0
    property int prevTimeFormat: -1
    property int prevTimeModeChkd: -1
    property int paddingTop: -20
    property int paddingBottom: -20
    property int tumfntsize: 50
    property bool saveVisible: true
    property string timesetter: ""

    property alias hr_12_Button: hr_12_Button
    property alias hr_24_Button: hr_24_Button
    property alias hoursTumbler: hoursTumbler
    property alias minsTumbler: minsTumbler
    property alias ampmTumbler: ampmTumbler
    property alias hoursUp: hoursUp
    property alias hoursDown: hoursDown
    property alias minsUp: minsUp
    property alias minsDown: minsDown
    property alias ampmUp: ampmUp
    property alias ampmDown: ampmDown
    property alias timerTime: timerTime

    ListModel { id: minutesmodel }
    ListModel { id: hoursModel_12 }
    ListModel { id: hoursModel_24 }
    ListModel {
        id: formatModel
        ListElement { value: "AM" }
        ListElement { value: "PM" }
    }

    // The hour as 24-hour text from the hours row, the mode and AM/PM.
    function hoursText(row) {
        if (hr_12_Button.checked) {
            if (formatTime === 0)
                return row === 11 ? "00" : NumberFormat.twoDigits(row + 1)
            return row === 11 ? "12" : "" + (row + 13)
        }
        return NumberFormat.twoDigits(row)
    }

    function updateHours() {
        if (hr_12_Button.checked || hr_24_Button.checked)
            hoursTime = hoursText(hoursTumbler.currentIndex)
    }

    function constructTime() {
        console.log("TP :: constructTime :: hoursTime : " + hoursTime)
        var consTime = hoursTime + ":" + minsTime
        console.log("TP :: constructTime :: consTime : " + consTime)
        settingsBackup.time = consTime
    }

    // Hours and AM/PM wheels on a 24-hour hour in 12-hour mode; the hours row chosen.
    function place12(h) {
        var row = h === 0 || h === 12 ? 11 : (h < 12 ? h - 1 : h - 13)
        var pm = h >= 12 ? 1 : 0
        formatTime = pm
        setRow(hoursTumbler, row)
        setRow(ampmTumbler, pm)
        return row
    }

    // Stops every wheel with the row in its band in place. A Save or Next calls it before it
    // takes the time, which may come while a wheel still flies after a flick.
    function settle() {
        hoursTumbler.settle()
        minsTumbler.settle()
        ampmTumbler.settle()
    }

    // A wheel asked for a row it does not have stays where it is.
    function setRow(wheel, row) {
        // The model's count: the wheel's own follows a refilled model only later.
        var count = wheel.model && wheel.model.count !== undefined ? wheel.model.count : wheel.count
        if (typeof row === "number" && !isNaN(row) && row >= 0 && row < count)
            wheel.currentIndex = row
    }

    function fillModels() {
        var now = ClockTime.now()
        minutesmodel.clear()
        for (var m = 0; m < 60; ++m)
            minutesmodel.append({ value: NumberFormat.twoDigits(m) })
        hoursModel_12.clear()
        for (var h = 1; h <= 12; ++h)
            hoursModel_12.append({ value: NumberFormat.twoDigits(h) })
        hoursModel_24.clear()
        for (var k = 0; k < 24; ++k)
            hoursModel_24.append({ value: NumberFormat.twoDigits(k) })

        prevMins = now.getMinutes()
        minsTumbler.model = minutesmodel
        var stored = parseInt(settings.getsettingvalue("TIME_FORMAT_24"))
        prevTimeModeChkd = stored
        hour_format_mode = stored
        if (stored === 0)
            hr_12_Button.checked = true
        else
            hr_24_Button.checked = true
        setRow(minsTumbler, now.getMinutes())
        // Minute changes count from here on.
        firstTime = 1
        if (hr_12_Button.checked) {
            hoursTumbler.model = hoursModel_12
            prevHours = place12(now.getHours())
            prevTimeFormat = 0
        } else {
            hoursTumbler.model = hoursModel_24
            setRow(hoursTumbler, now.getHours())
            prevHours = now.getHours()
            prevTimeFormat = 1
        }
    }

    function switchTo12() {
        if (hr_24_Button.checked)
            hr_24_Button.checked = false
        hour_format_mode = 0
        hoursTumbler.model = hoursModel_12
        var now = ClockTime.now()
        setRow(minsTumbler, now.getMinutes())
        place12(now.getHours())
        hoursTime = "" + now.getHours()
    }

    function switchTo24() {
        if (hr_12_Button.checked)
            hr_12_Button.checked = false
        hour_format_mode = 1
        hoursTumbler.model = hoursModel_24
        var now = ClockTime.now()
        setRow(hoursTumbler, now.getHours())
        setRow(minsTumbler, now.getMinutes())
        hoursTime = "" + now.getHours()
        formatTime = 1
    }

    // The stored format and time. In 12-hour mode the wheels are placed from the stored hour
    // alone, so a PM hour comes back as it was stored.
    function restoreStored() {
        hour_format_mode = parseInt(settings.hourFormat)
        formatTime = 1 - parseInt(settings.hourFormat)
        hr_12_Button.checked = hour_format_mode === 0
        hr_24_Button.checked = hour_format_mode === 1
        var timeArray = String(settings.time).split(":")
        hoursTime = timeArray[0]
        minsTime = timeArray[1]
        console.log("TP :: timerTime :: timeArray : " + timeArray.join(","))
        var hour = parseInt(timeArray[0], 10)
        if (hour_format_mode === 0)
            place12(hour)
        else
            setRow(hoursTumbler, hour)
        setRow(minsTumbler, parseInt(timeArray[1], 10))
        console.log("TP :: timerTime :: hours,mins : " + hoursTime + "," + minsTime)
    }

    onHoursTimeChanged: {
        console.log("TP :: Hours : " + hoursTime)
        constructTime()
    }
    onMinsTimeChanged: constructTime()
    onHour_format_modeChanged: {
        console.log("TP :: HourFormat : " + hour_format_mode)
        settingsBackup.hourFormat = hour_format_mode
    }

    Component.onCompleted: {
        fillModels()
        timerTime.restart()
    }

    PickerRadioButton {
        id: hr_12_Button
        x: 170
        y: 100
        width: 132
        height: 40
        autoExclusive: false
        text: qsTr("12hr") + ls.translatedText
        onCheckedChanged: {
            if (checked)
                timePage.switchTo12()
        }
    }

    PickerRadioButton {
        id: hr_24_Button
        x: 170
        anchors.top: hr_12_Button.bottom
        anchors.topMargin: 40
        width: 132
        height: 40
        autoExclusive: false
        checked: true
        text: qsTr("24hr") + ls.translatedText
        onCheckedChanged: {
            if (checked)
                timePage.switchTo24()
        }
    }

    StepButton {
        id: hoursUp
        up: true
        anchors.horizontalCenter: hoursTumbler.horizontalCenter
        y: 20
        onClicked: hoursTumbler.stepUp()
    }

    WheelColumn {
        id: hoursTumbler
        role: "value"
        width: 120
        anchors.left: hr_12_Button.right
        anchors.leftMargin: 60
        anchors.top: hoursUp.bottom
        onCurrentIndexChanged: timePage.updateHours()
    }

    StepButton {
        id: hoursDown
        up: false
        anchors.horizontalCenter: hoursTumbler.horizontalCenter
        anchors.top: hoursTumbler.bottom
        onClicked: hoursTumbler.stepDown()
    }

    StepButton {
        id: minsUp
        up: true
        anchors.horizontalCenter: minsTumbler.horizontalCenter
        y: 20
        onClicked: minsTumbler.stepUp()
    }

    WheelColumn {
        id: minsTumbler
        role: "value"
        width: 120
        anchors.left: hoursTumbler.right
        anchors.leftMargin: 2
        anchors.top: minsUp.bottom
        onCurrentIndexChanged: {
            if (timePage.firstTime >= 1)
                timePage.minsTime = NumberFormat.twoDigits(currentIndex)
        }
    }

    StepButton {
        id: minsDown
        up: false
        anchors.horizontalCenter: minsTumbler.horizontalCenter
        anchors.top: hoursTumbler.bottom
        onClicked: minsTumbler.stepDown()
    }

    StepButton {
        id: ampmUp
        up: true
        anchors.horizontalCenter: ampmTumbler.horizontalCenter
        y: 20
        visible: hr_12_Button.checked
        onClicked: ampmTumbler.stepUp()
    }

    WheelColumn {
        id: ampmTumbler
        role: "value"
        width: 120
        fade: false
        model: formatModel
        anchors.left: minsTumbler.right
        anchors.leftMargin: 2
        anchors.top: ampmUp.bottom
        visible: hr_12_Button.checked
        onCurrentIndexChanged: {
            timePage.formatTime = currentIndex
            timePage.updateHours()
        }
    }

    StepButton {
        id: ampmDown
        up: false
        anchors.horizontalCenter: ampmTumbler.horizontalCenter
        anchors.top: hoursTumbler.bottom
        visible: hr_12_Button.checked
        onClicked: ampmTumbler.stepDown()
    }

    Timer {
        id: timerTime
        interval: 500
        running: true
        repeat: false
        onTriggered: timePage.restoreStored()
    }
}
