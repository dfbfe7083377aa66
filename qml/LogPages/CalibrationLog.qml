import QtQuick 2.9

// The calibration log, newest first: one row per stored calibration. A row opens the summary of
// exactly that calibration's points.
LogListPage {
    id: page
    objectName: "Calibration Log"
    header3Text: qsTr("Calibration Log") + ls.translatedText
    exportIndex: 2
    deleteIndex: 3
    headings: [{ text: QT_TRANSLATE_NOOP("LogListPage", "No."), x: 0, width: 32 }, { text: QT_TRANSLATE_NOOP("LogListPage", "Name"), x: 62, width: 130 },
               { text: QT_TRANSLATE_NOOP("LogListPage", "Date/Time"), x: 222, width: 76 }]

    cellsFor: function (control, index) {
        if (!control)
            return ["", "", "", ""]
        return [String(control.id), control.electrodeType, dateTimeText(control.createdAt), ""]
    }

    // Loads the calibration's points before the summary reads them.
    function openEntry(control) {
        dm.getCalibrationCyclesFromDb(control.calId)
        calibrationSummaryLog.isCalibrationFromLogStack = true
        calibrationSummaryLog.calibrationLogId = control.id
        calibrationSummaryLog.cid = control.calId
        calibrationSummaryLog.electrodeName = control.electrodeName
        calibrationSummaryLog.electrodeType = control.electrodeType
        calibrationSummaryLog.avgSlope = control.calibrationModel.avgSlope
        calibrationSummaryLog.injectSummaryModel()
        currentStack.push(calibrationSummaryLog)
    }

    onEntryOpened: openEntry(control)

    Connections {
        target: dm
        function onCalibrationLogListChanged() { page.appendLast(dm.calibratoinLogList) }
    }
}
