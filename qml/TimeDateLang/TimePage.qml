import QtQuick 2.9

// Time picker of the first-run wizard: it reads the clock once, when it is created.
TimePicker {
    id: timePage
    Component.onCompleted: showTime(new Date())
}
