import QtQuick 2.9
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4

// The timed bar of the transfer popups: 0 to 100, a white track and a summer-sky fill.
ProgressBar {
    width: 390
    height: 26
    minimumValue: 0
    maximumValue: 100
    indeterminate: false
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
