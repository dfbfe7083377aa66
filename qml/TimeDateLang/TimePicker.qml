import QtQuick 2.9
import QtQuick.Controls 2.0

// Time-of-day picker: hour, minute and AM/PM wheels with step buttons, and the choice between
// 12-hour and 24-hour display. It offers the picked time as texts and stores nothing. The two
// pickers of the pages (TimePage, TimePage1) differ only in when they read the clock.
Rectangle {
    id: tumblerFrame
    width: 501
    height: 230
    color: colors.transparentColor

    property string selectedHour: ""
    property string selectedMin: ""
    property string selectedAp: ""
    property int timeFormatIndex: 0
    property alias hour12Checked: hour12RadioButton.checked
    property alias hour24Checked: hour24RadioButton.checked
    property alias hourTumbler: hourTumbler
    property alias minTumbler: minTumbler
    property alias apTumbler: apTumbler
    property alias hourUpButton: hourUpButton
    property alias hourDownButton: hourDownButton
    property alias minUpButton: minUpButton
    property alias minDownButton: minDownButton
    property alias apUpButton: apUpButton
    property alias apDownButton: apDownButton

    ListModel {
        id: hour12Model
        ListElement { hour: "12" }
        ListElement { hour: "01" }
        ListElement { hour: "02" }
        ListElement { hour: "03" }
        ListElement { hour: "04" }
        ListElement { hour: "05" }
        ListElement { hour: "06" }
        ListElement { hour: "07" }
        ListElement { hour: "08" }
        ListElement { hour: "09" }
        ListElement { hour: "10" }
        ListElement { hour: "11" }
    }

    ListModel {
        id: hour24Model
        ListElement { hour: "00" }
        ListElement { hour: "01" }
        ListElement { hour: "02" }
        ListElement { hour: "03" }
        ListElement { hour: "04" }
        ListElement { hour: "05" }
        ListElement { hour: "06" }
        ListElement { hour: "07" }
        ListElement { hour: "08" }
        ListElement { hour: "09" }
        ListElement { hour: "10" }
        ListElement { hour: "11" }
        ListElement { hour: "12" }
        ListElement { hour: "13" }
        ListElement { hour: "14" }
        ListElement { hour: "15" }
        ListElement { hour: "16" }
        ListElement { hour: "17" }
        ListElement { hour: "18" }
        ListElement { hour: "19" }
        ListElement { hour: "20" }
        ListElement { hour: "21" }
        ListElement { hour: "22" }
        ListElement { hour: "23" }
    }

    ListModel {
        id: minModel
        ListElement { min: "00" }
        ListElement { min: "01" }
        ListElement { min: "02" }
        ListElement { min: "03" }
        ListElement { min: "04" }
        ListElement { min: "05" }
        ListElement { min: "06" }
        ListElement { min: "07" }
        ListElement { min: "08" }
        ListElement { min: "09" }
        ListElement { min: "10" }
        ListElement { min: "11" }
        ListElement { min: "12" }
        ListElement { min: "13" }
        ListElement { min: "14" }
        ListElement { min: "15" }
        ListElement { min: "16" }
        ListElement { min: "17" }
        ListElement { min: "18" }
        ListElement { min: "19" }
        ListElement { min: "20" }
        ListElement { min: "21" }
        ListElement { min: "22" }
        ListElement { min: "23" }
        ListElement { min: "24" }
        ListElement { min: "25" }
        ListElement { min: "26" }
        ListElement { min: "27" }
        ListElement { min: "28" }
        ListElement { min: "29" }
        ListElement { min: "30" }
        ListElement { min: "31" }
        ListElement { min: "32" }
        ListElement { min: "33" }
        ListElement { min: "34" }
        ListElement { min: "35" }
        ListElement { min: "36" }
        ListElement { min: "37" }
        ListElement { min: "38" }
        ListElement { min: "39" }
        ListElement { min: "40" }
        ListElement { min: "41" }
        ListElement { min: "42" }
        ListElement { min: "43" }
        ListElement { min: "44" }
        ListElement { min: "45" }
        ListElement { min: "46" }
        ListElement { min: "47" }
        ListElement { min: "48" }
        ListElement { min: "49" }
        ListElement { min: "50" }
        ListElement { min: "51" }
        ListElement { min: "52" }
        ListElement { min: "53" }
        ListElement { min: "54" }
        ListElement { min: "55" }
        ListElement { min: "56" }
        ListElement { min: "57" }
        ListElement { min: "58" }
        ListElement { min: "59" }
    }

    ListModel {
        id: apModel
        ListElement { ap: "AM" }
        ListElement { ap: "PM" }
    }

    // The hour text of the entry the hour wheel shows, whichever model it holds.
    function updateSelectedHour() {
        var row = hourTumbler.model && hourTumbler.model.get ? hourTumbler.model.get(hourTumbler.currentIndex) : null
        if (row)
            selectedHour = row.hour
    }

    function updateSelectedMin() {
        var row = minModel.get(minTumbler.currentIndex)
        if (row)
            selectedMin = row.min
    }

    function updateSelectedAp() {
        var row = apModel.get(apTumbler.currentIndex)
        if (row)
            selectedAp = row.ap
    }

    // Stops every wheel with the row in its band in place. A Save or Next calls it before it
    // reads the time, which may come while a wheel still flies after a flick.
    function settle() {
        hourTumbler.settle()
        minTumbler.settle()
        apTumbler.settle()
    }

    // Sets the wheels from a clock time in the display format of the checked radio button.
    function showTime(date) {
        var h = date.getHours()
        var m = date.getMinutes()
        console.log("Time picker clock: " + h + " " + m)
        if (hour12RadioButton.checked) {
            hourTumbler.model = hour12Model
            tumblerFrame.state = "state12"
            hourTumbler.currentIndex = h % 12
            minTumbler.currentIndex = m
            apTumbler.currentIndex = h > 11 ? 1 : 0
        } else {
            tumblerFrame.state = "state24"
            hourTumbler.currentIndex = h
            minTumbler.currentIndex = m
        }
        updateSelectedHour()
        updateSelectedMin()
    }

    function switchHourFormat() {
        var h
        if (hour12RadioButton.checked) {
            tumblerFrame.state = "state12"
            hour24RadioButton.checked = false
            h = hourTumbler.currentIndex
            hourTumbler.model = hour12Model
            hourTumbler.currentIndex = h % 12
            apTumbler.currentIndex = h > 11 ? 1 : 0
            timeFormatIndex = 0
        }
        if (hour24RadioButton.checked) {
            tumblerFrame.state = "state24"
            hour12RadioButton.checked = false
            h = apTumbler.currentIndex > 0 ? hourTumbler.currentIndex + 12 : hourTumbler.currentIndex
            hourTumbler.model = hour24Model
            hourTumbler.currentIndex = h
            timeFormatIndex = 1
        }
        // The wheel reports no index change when the new model keeps the index.
        updateSelectedHour()
    }

    WheelColumn {
        id: hourTumbler
        x: 122
        y: 40
        role: "hour"
        model: hour24Model
        currentIndex: 1
        onCurrentIndexChanged: tumblerFrame.updateSelectedHour()
    }

    WheelColumn {
        id: apTumbler
        x: 376
        y: 40
        role: "ap"
        fade: false
        model: apModel
        currentIndex: 1
        visibleItemCount: 2
        // Two rows: a wheel that went round would bring a flick back to the row it left.
        wrap: false
        onCurrentIndexChanged: tumblerFrame.updateSelectedAp()
    }

    WheelColumn {
        id: minTumbler
        x: 249
        y: 40
        role: "min"
        model: minModel
        currentIndex: 1
        onCurrentIndexChanged: tumblerFrame.updateSelectedMin()
    }

    PickerRadioButton {
        id: hour12RadioButton
        x: 0
        y: 68
        text: "12hr"
        checked: true
        onCheckedChanged: {
            if (checked)
                tumblerFrame.switchHourFormat()
        }
    }

    PickerRadioButton {
        id: hour24RadioButton
        x: 0
        y: 128
        text: "24hr"
        checked: false
        onCheckedChanged: {
            if (checked)
                tumblerFrame.switchHourFormat()
        }
    }


    StepButton { id: hourDownButton; up: false; x: 169; anchors.top: hourTumbler.bottom; anchors.topMargin: 20; onClicked: hourTumbler.stepDown() }
    StepButton { id: hourUpButton; up: true; x: 169; anchors.bottom: hourTumbler.top; anchors.bottomMargin: 20; onClicked: hourTumbler.stepUp() }
    StepButton { id: apDownButton; up: false; x: 424; anchors.top: apTumbler.bottom; anchors.topMargin: 20; onClicked: apTumbler.stepDown() }
    StepButton { id: apUpButton; up: true; x: 424; anchors.bottom: apTumbler.top; anchors.bottomMargin: 20; onClicked: apTumbler.stepUp() }
    StepButton { id: minDownButton; up: false; x: 296; anchors.top: minTumbler.bottom; anchors.topMargin: 20; onClicked: minTumbler.stepDown() }
    StepButton { id: minUpButton; up: true; x: 296; anchors.bottom: minTumbler.top; anchors.bottomMargin: 20; onClicked: minTumbler.stepUp() }

    states: [
        State {
            name: "state12"
            PropertyChanges { target: apTumbler; opacity: 1 }
            PropertyChanges { target: apUpButton; opacity: 1 }
            PropertyChanges { target: apDownButton; opacity: 1 }
        },
        State {
            name: "state24"
            PropertyChanges { target: hourTumbler; x: 189; y: 40 }
            PropertyChanges { target: minTumbler; x: 316; y: 40 }
            PropertyChanges { target: apTumbler; x: 316; y: 40; opacity: 0 }
            PropertyChanges { target: hourUpButton; x: 235 }
            PropertyChanges { target: hourDownButton; x: 235 }
            PropertyChanges { target: minUpButton; x: 362 }
            PropertyChanges { target: minDownButton; x: 362 }
            PropertyChanges { target: apUpButton; x: 363; opacity: 0 }
            PropertyChanges { target: apDownButton; x: 363; opacity: 0 }
            PropertyChanges { target: hour12RadioButton; x: 67 }
            PropertyChanges { target: hour24RadioButton; x: 67 }
        }
    ]

    Component.onCompleted: {
        updateSelectedHour()
        updateSelectedMin()
        updateSelectedAp()
    }
}
