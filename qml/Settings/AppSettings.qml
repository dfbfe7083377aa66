import QtQuick 2.2
import Qt.labs.settings 1.0

// The template's chart and display preferences in the platform's settings store.
Settings {
    property int acsLevelCode: 5
    property bool eventOverlay: false
    property bool homeScreen: false
    property bool hourofOperation: false
    property int setpointsActive: 0
    property int xAxisVal: 8
    property var primYaxisAttr: []
    property bool primaryYAxisType: true
    property string primaryYAxisHighTemp: ""
    property string primaryYAxisLowTemp: ""
    property bool secondaryYAxisType: false
    property string secondaryYAxisHighTemp: ""
    property string secondaryYAxisLowTemp: ""
    property bool secondaryYAxisOnOff: true
    property bool eventoverlay: false
    property bool hoursofOperation: false
    property bool setCharthomeScreen: false
}
