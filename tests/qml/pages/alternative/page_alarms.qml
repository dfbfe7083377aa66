import QtQuick 2.9
import QtTest 1.2
import "HostTest.js" as HostTest

// The template's alarm strip, alert check box and chart legend, created in the template host.
TestCase {
    name: "TemplateAlarms"
    when: windowShown
    property var host: null

    function initTestCase() {
        host = HostTest.open(this)
    }

    function cleanup() {
        host.clear()
        host.menuBar.buttonClicked = 0
        host.region1.chartEditOn = false
        host.chartEditOn = false
        host.alrmCount = []
        host.parentRegion.dataModel.reported = []
    }

    function icon(kind, variant) {
        return "qrc:/assets/Images/WarningIcons/R1-Region/Icon_R1_Warning_" + kind + "_" + variant + ".png"
    }

    function test_icons_data() {
        return [
            { tag: "home", button: 0, edit: false, chart: false, variant: "White", colour: "#ffffff" },
            { tag: "other menu", button: 2, edit: false, chart: false, variant: "Dark", colour: "#344550" },
            { tag: "button as text", button: "0", edit: false, chart: false, variant: "Dark", colour: "#344550" },
            { tag: "chart editing", button: 0, edit: true, chart: true, variant: "Dark", colour: "#344550" }
        ]
    }

    function test_icons(data) {
        host.menuBar.buttonClicked = data.button
        host.region1.chartEditOn = data.edit
        host.chartEditOn = data.chart
        host.alrmCount = [7, 0, 4, 18, "x"]
        var strip = host.create("qrc:/CustomComponent/AlarmIcons.qml")
        var row = findChild(strip, "alarmIconRow")
        compare(row.children.length, 6)     // five images and the repeater
        compare(String(row.children[0].source), icon("Service", data.variant))
        compare(String(row.children[1].source), icon("Power", data.variant))
        compare(String(row.children[2].source), icon("DoorOpen", data.variant))
        compare(String(row.children[3].source), "", "a code beyond 17 shows nothing")
        compare(String(row.children[4].source), "")
        tryCompare(row.children[0], "width", 40)
        var clock = findChild(strip, "alarmClock")
        compare(String(clock.source), "qrc:/assets/Images/WarningIcons/R1-Region/Icon_R1area_Clock_" + data.variant + ".png")
        compare(clock.y, row.height + 10)
        compare(findChild(strip, "alarmCountdown").color, data.colour)
        compare(strip.warnings, 2)
    }

    function test_countdown() {
        var strip = host.create("qrc:/CustomComponent/AlarmIcons.qml", { alarmInterval: 5 })
        strip.elapsetimer.interval = 400
        strip.timerColumn.visible = true
        var label = findChild(strip, "alarmCountdown")
        strip.alarmTimer.start()
        compare(strip.leftTime, "05:00")
        compare(label.visible, true)
        tryCompare(strip, "leftTime", "04:59")
        strip.elapsetimer.interval = 1
        tryCompare(strip, "timerElapsed", true, 10000)
        compare(strip.timerColumn.visible, false)
        compare(label.visible, false)
        compare(strip.alarmHighlight, false)
        compare(strip.elapsetimer.running, false)
        compare(strip.minutes, 4)
        compare(strip.seconds, 59)
    }

    function test_countdownZero() {
        var strip = host.create("qrc:/CustomComponent/AlarmIcons.qml", { alarmInterval: 0 })
        strip.timerColumn.visible = true
        strip.alarmTimer.start()
        compare(strip.align(), "00:00")
        strip.elapsetimer.interval = 10
        tryCompare(strip, "timerElapsed", true)
        compare(strip.minutes, -1)
        compare(strip.seconds, 59)
    }

    // Switching the highlight off mid-count stops and resets without reporting an end.
    function test_highlightOff() {
        var strip = host.create("qrc:/CustomComponent/AlarmIcons.qml", { alarmInterval: 3 })
        strip.elapsetimer.interval = 300
        strip.alarmHighlight = true
        compare(strip.elapsetimer.running, true)
        tryCompare(strip, "leftTime", "02:58")
        strip.alarmHighlight = false
        compare(strip.elapsetimer.running, false)
        compare(strip.leftTime, "02:59")
        compare(strip.timerElapsed, false)
        compare(strip.align(), "02:59")
    }

    function test_align_data() {
        return [
            { tag: "4:07", m: 4, s: 7, text: "04:07" },
            { tag: "12:30", m: 12, s: 30, text: "12:30" },
            { tag: "0:0", m: 0, s: 0, text: "00:00" }
        ]
    }

    function test_align(data) {
        var strip = host.create("qrc:/CustomComponent/AlarmIcons.qml")
        strip.minutes = data.m
        strip.seconds = data.s
        compare(strip.align(), data.text)
    }

    function test_alertCheckBox() {
        var box = host.create("qrc:/CustomComponent/CheckBoxAlerts.qml", { checkBoxText: "Door open" })
        compare(box.width, 480)
        compare(box.height, 60)
        var tick = findChild(box, "alertTick")
        var square = findChild(box, "alertTickBox")
        compare(String(tick.source), "")
        compare(findChild(box, "alertText").text, "Door open")
        mouseClick(square)
        compare(String(tick.source), "qrc:/assets/Images/Events_Checkbox_Selected.png")
        compare(box.checked, false)
        mouseClick(square)
        compare(String(tick.source), "")
        compare(box.checked, true)
        compare(host.parentRegion.dataModel.reported, [true, false])
        // The label does not react.
        mouseClick(box, 200, 20)
        compare(host.parentRegion.dataModel.reported.length, 2)
    }

    function legend(records, secondary) {
        host.parentRegion.appSettings.primYaxisAttr = records
        host.parentRegion.appSettings.secondaryYAxisOnOff = secondary
        var l = host.create("qrc:/CustomComponent/CustomLegends.qml")
        l.width = 600
        l.height = 60
        return l
    }

    function records(axes) {
        var list = []
        for (var i = 0; i < axes.length; ++i)
            list = list.concat(["s" + i, axes[i], "#ff000" + i, "T" + i, 0])
        return list
    }

    function test_legend_data() {
        return [
            { tag: "two primary, one secondary", axes: ["Primary", "Other", "Primary"], secondary: true,
              primary: 2, second: 1, columns1: 1, columns2: 1 },
            { tag: "secondary off", axes: ["Primary", "Other", "Primary"], secondary: false,
              primary: 2, second: 0, columns1: 1, columns2: 1 },
            { tag: "letter case", axes: ["primary", "Primary"], secondary: true,
              primary: 1, second: 1, columns1: 1, columns2: 1 },
            { tag: "empty", axes: [], secondary: true, primary: 0, second: 0, columns1: 1, columns2: 1 },
            { tag: "three and three", axes: ["Primary", "Primary", "Primary", "B", "B", "B"], secondary: true,
              primary: 3, second: 3, columns1: 2, columns2: 2 },
            { tag: "five primary", axes: ["Primary", "Primary", "Primary", "Primary", "Primary"], secondary: true,
              primary: 5, second: 0, columns1: 3, columns2: 1 }
        ]
    }

    function test_legend(data) {
        var l = legend(records(data.axes), data.secondary)
        compare(l.modelGrid1, data.primary)
        compare(l.modelGrid2, data.second)
        compare(l.leftGrid.columns, data.columns1)
        compare(l.rightGrid.columns, data.columns2)
        compare(l.leftGrid.x, 12)
        compare(l.leftGrid.y, 10)
        compare(l.textGrid1.length, data.primary)
        if (data.primary > 0) {
            var first = l.leftGrid.children[0]
            compare(first.children[0].width, 12)
            compare(first.children[1].text, l.textGrid1[0])
        }
        if (data.second > 0) {
            var entry = l.rightGrid.children[0]
            compare(entry.children[0].text, l.textGrid2[0], "text first")
            compare(entry.children[1].color, l.colorGrid2[0])
            compare(l.rightGrid.layoutDirection, Qt.RightToLeft)
        }
    }

    // A list whose length is no multiple of five: a record without its axis field is secondary.
    function test_legendShortRecord() {
        var l = legend(["a", "Primary", "red", "A", 0, "b"], true)
        compare(l.modelGrid1, 1)
        compare(l.modelGrid2, 1)
        compare(l.textGrid2.length, 1)
    }
}
