import QtQuick 2.9
import "../Settings/Product1.js" as Code

// Template alarm strip: one warning icon per active alarm code of alrmCount and, below, a
// clock with the snooze countdown (minutes:seconds). White icons on the home screen (menu button
// 0, no chart editing), dark ones elsewhere.
Item {
    id: alarmIcons

    property var alarmIconsobj: Code.variant(Code.lookupTableAlarmIconsScreen, parentRegion.screenSize)
    property int warnings: parseInt(parentRegion.alrmCount)
    property bool alarmHighlight: false
    property int alarmInterval: 0
    property int configAlarmInterval: 1
    property bool timerElapsed: false
    property var alarmIconSource
    property var whiteWarnImages: warnImages("White")
    property var darkWarnImages: warnImages("Dark")
    property int minutes: alarmInterval
    property int seconds: layout("alarmIconsseconds", 0)
    property alias alarmTimer: timer
    property alias elapsetimer: _elapsetimer
    property alias timerColumn: timerRow
    property alias leftTime: remSnoozeTime.text

    // A value of the layout record; the fallback where the host's screen size has none.
    function layout(key, fallback) {
        var value = alarmIconsobj === undefined ? undefined : alarmIconsobj[key]
        return value === undefined ? fallback : value
    }

    // Icon of each alarm code 0 to 17, by its kind.
    function warnImages(variant) {
        var kinds = ["Power", "Power", "Temp", "Temp", "DoorOpen", "Power", "Temp", "Service", "DoorOpen",
                     "Power", "Temp", "Service", "DoorOpen", "Power", "Temp", "Service", "DoorOpen", "Power"]
        return kinds.map(function (kind) {
            return "../assets/Images/WarningIcons/R1-Region/Icon_R1_Warning_" + kind + "_" + variant + ".png"
        })
    }

    function whiteTheme(flag) {
        return menuBar.buttonClicked === 0 && !flag
    }

    function align() {
        return (minutes < 10 ? "0" : "") + minutes + ":" + (seconds < 10 ? "0" : "") + seconds
    }

    function tick() {
        seconds = seconds - 1
        if (seconds !== -1)
            return
        minutes = minutes - 1
        seconds = 59
        if (minutes !== -1)
            return
        _elapsetimer.stop()
        timer.stop()
        alarmHighlight = false
        minutes = alarmInterval - 1
        timerElapsed = true
        timerRow.visible = false
    }

    Row {
        id: column1
        objectName: "alarmIconRow"
        anchors.left: parent.left
        anchors.top: parent.top
        spacing: 0
        Repeater {
            id: columnRepeater
            model: alrmCount
            Image {
                source: (alarmIcons.whiteTheme(region1.chartEditOn) ? alarmIcons.whiteWarnImages
                                                                    : alarmIcons.darkWarnImages)[modelData] || ""
            }
        }
    }

    Image {
        id: timerRow
        objectName: "alarmClock"
        visible: false
        anchors.left: parent.left
        anchors.top: column1.bottom
        anchors.topMargin: alarmIcons.layout("timerRowbottomMargin", 0)
        source: alarmIcons.layout(alarmIcons.whiteTheme(chartEditOn) ? "timerRowsource_White"
                                                                     : "timerRowsource_Dark", "")
    }

    Text {
        id: remSnoozeTime
        objectName: "alarmCountdown"
        visible: timerRow.visible
        anchors.left: timerRow.right
        anchors.leftMargin: 10
        anchors.top: column1.bottom
        anchors.topMargin: alarmIcons.layout("timerRowbottomMargin", 0)
        width: alarmIcons.layout("timerRowwidth", 0)
        height: alarmIcons.layout("timerRowheight", 0)
        font.pixelSize: 26
        font.family: appStyle.font.familyRegular
        color: alarmIcons.whiteTheme(chartEditOn) ? "#FFFFFF" : "#344550"
        text: alarmIcons.align()
    }

    Timer {
        id: timer
        interval: parentRegion.alarmRingBack
        repeat: false
        running: false
        triggeredOnStart: true
        onTriggered: _elapsetimer.start()
    }

    Timer {
        id: _elapsetimer
        interval: alarmIcons.layout("elapsetimerinterval", 1000)
        repeat: true
        running: alarmIcons.alarmHighlight
        onTriggered: alarmIcons.tick()
        onRunningChanged: {
            if (!running) {
                alarmIcons.minutes = alarmIcons.alarmInterval - 1
                alarmIcons.seconds = 59
            }
        }
    }
}
