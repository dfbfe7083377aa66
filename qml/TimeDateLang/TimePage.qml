import QtQuick 2.9
import "../CustomComponent/ClockTime.js" as ClockTime

// Time picker of the first-run wizard: it reads the clock once, when it is created.
TimePicker {
    id: timePage
    Component.onCompleted: showTime(ClockTime.now())
}
