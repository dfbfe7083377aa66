import QtQuick 2.9

// The points of a redox calibration: calibration value, potential, temperature and offset.
CalibrationTableView {
    id: table
    columns: [
        { text: qsTr("Calibration Value") + ls.translatedText, x: 8, width: 90 },
        { text: qsTr("mV Value") + ls.translatedText, x: 145, width: 76 },
        { text: qsTr("Temp. °C") + ls.translatedText, x: 241, width: 76 },
        { text: qsTr("Offset") + ls.translatedText, x: 342, width: 64 }
    ]

    rowDelegate: RedoxCalibrationSummaryElement {
        calibrationValue: Number(calValue).toFixed(1) + "RmV"
        mVValue: Number(voltage).toFixed(1) + "mV"
        tempValue: Number(temperature).toFixed(1) + "°C"
        segmentSlope: Number(offset).toFixed(1) + "mV"
        singleValue: table.modelItemCount === 1
    }
}
