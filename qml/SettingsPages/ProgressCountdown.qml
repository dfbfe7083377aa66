import QtQuick 2.9
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4

// The two-second count of the factory reset and the self test: the bar fills by one every
// 20 ms; the tick after it is full reports `completed` and the bar starts again from 0.
Item {
    id: countdown
    width: 400
    height: 26

    property alias progressBar: progressBar
    property alias simpletimer: simpletimer
    signal completed()

    function start() {
        progressBar.value = 0
        simpletimer.start()
    }

    function stop() {
        simpletimer.stop()
    }

    ProgressBar {
        id: progressBar
        objectName: "progressBar"
        anchors.fill: parent
        minimumValue: 0
        maximumValue: 100
        indeterminate: false
        value: 0.5
        style: ProgressBarStyle {
            background: Rectangle {
                radius: 2
                color: colors.whiteColor
                implicitWidth: 400
                implicitHeight: 26
            }
            progress: Rectangle {
                color: colors.summerSkyColor
            }
        }
    }

    Timer {
        id: simpletimer
        interval: 20
        repeat: true
        running: false
        onTriggered: {
            if (progressBar.value === 100) {
                simpletimer.stop()
                countdown.completed()
            }
            if (progressBar.value < progressBar.maximumValue)
                progressBar.value = progressBar.value + 1
            else
                progressBar.value = progressBar.minimumValue
        }
    }
}
