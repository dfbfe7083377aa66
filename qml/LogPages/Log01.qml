import QtQuick 2.9
import "../Background"
import "../Buttons"

// The logs menu: one button per log. A log with entries opens its list, an empty one the
// empty-log page; while no log holds any entry the side bar lays the empty-log panel over the
// whole menu.
MainContentBackground {
    id: page
    objectName: "Data Logs"
    visible: false
    header3Text: qsTr("Data Logs") + ls.translatedText

    // The log chosen last: 1 titration, 2 titrant, 3 calibration, 4 measurement.
    property var logIndex: 0
    property alias noDataLogScreen: noDataLogScreen
    property alias interiorSettingsButton1: interiorSettingsButton1
    property alias interiorSettingsButton2: interiorSettingsButton2
    property alias interiorSettingsButton3: interiorSettingsButton3
    property alias interiorSettingsButton4: interiorSettingsButton4

    // Empties the four lists before the side bar reloads them.
    function eraseModelData() {
        titrationLog.logModel.clear()
        titrantLog.logModel.clear()
        calibrationLog.logModel.clear()
        measureLog.logModel.clear()
    }

    // Opens the list of log `kind`, or the empty-log page when that log holds no entry.
    function openLog(kind, listPage) {
        logIndex = kind
        if (dm.logMethods(logIndex) > 0)
            currentStack.push(listPage)
        else
            currentStack.push(nodataLogScreen)
    }

    Column {
        x: 30
        y: 132
        spacing: 8

        InteriorSettingsButton {
            id: interiorSettingsButton1
            objectName: "titrationLogButton"
            text: qsTr("Titration Log") + ls.translatedText
            onClicked: page.openLog(1, titrationLog)
        }
        InteriorSettingsButton {
            id: interiorSettingsButton2
            objectName: "titrantLogButton"
            text: qsTr("Titrant Log") + ls.translatedText
            onClicked: page.openLog(2, titrantLog)
        }
        InteriorSettingsButton {
            id: interiorSettingsButton3
            objectName: "calibrationLogButton"
            text: qsTr("Calibration Log") + ls.translatedText
            onClicked: page.openLog(3, calibrationLog)
        }
        InteriorSettingsButton {
            id: interiorSettingsButton4
            objectName: "measurementLogButton"
            text: qsTr("Measurement Log") + ls.translatedText
            onClicked: page.openLog(4, measureLog)
        }
    }

    NoDataLogScreen {
        id: noDataLogScreen
        objectName: "noDataLogPanel"
        x: 0
        y: 0
        clip: true
        visible: true
    }
}
