import QtQuick 2.9
import "../CustomComponent/NumberFormat.js" as NumberFormat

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
        calibrationValue: NumberFormat.fixedForm(calValue, 1) + "RmV"
        mVValue: NumberFormat.fixedForm(voltage, 1) + "mV"
        tempValue: NumberFormat.fixedForm(temperature, 1) + "°C"
        segmentSlope: NumberFormat.fixedForm(offset, 1) + "mV"
        singleValue: table.modelItemCount === 1
    }
}
