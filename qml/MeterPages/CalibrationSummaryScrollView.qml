import QtQuick 2.9
import "../CustomComponent/NumberFormat.js" as NumberFormat

// The points of a pH or ion-selective calibration: number, calibration value, potential,
// temperature and the slope of the segment each point starts.
CalibrationTableView {
    id: table

    property var electrodeType: ""
    property var iseType: ""
    property var slopeUnit: "%"
    property var iseDirectMeasureUnit: ""

    typeText: electrodeType
    iseText: iseType
    iseVisible: electrodeType !== "pH"
    columns: [
        { text: qsTr("Cal. Point") + ls.translatedText, x: 0, width: 56 },
        { text: qsTr("Calibration Value") + ls.translatedText, x: 66, width: 90 },
        { text: qsTr("mV Value") + ls.translatedText, x: 170, width: 70 },
        { text: qsTr("Temp. °C") + ls.translatedText, x: 256, width: 64 },
        { text: qsTr("Segment Slope") + ls.translatedText, x: 340, width: 80 }
    ]

    onModelInjectedWithCount: {
        var calibration = dm.calibrationModel
        electrodeType = calibration ? calibration.electrodeType : ""
        iseType = calibration ? calibration.iseType : ""
        slopeUnit = calibration && calibration.electrodeType === "pH" ? "%" : "mV/dec"
        iseDirectMeasureUnit = (!calibration || calibration.directMeasureUnit === "None") ? "" : calibration.directMeasureUnit
    }

    // A pH value carries no concentration unit (a pH record keeps the electrode's unit setting
    // of an ion-selective use, "ppm" by default).
    function calibrationValueText(value, decimals) {
        var calibration = dm.calibrationModel
        if (calibration && calibration.electrodeType === "pH")
            return NumberFormat.fixedForm(value, decimals)
        return sigFigsDec(Number(value), calibration ? calibration.significantDigits : 4, 4) + iseDirectMeasureUnit
    }

    rowDelegate: CalibrationSummaryElement {
        calPoint: String(index + 1)
        calibrationValue: table.calibrationValueText(calValue, resolution)
        mVValue: NumberFormat.fixedForm(voltage, 1) + "mV"
        tempValue: NumberFormat.fixedForm(temperature, 1) + "°C"
        segmentSlope: (index === 0 || index < dm.calibrationcycles.length - 1)
                      ? NumberFormat.fixedForm(slope, 1) + table.slopeUnit : ""
        singleValue: table.modelItemCount === 1
    }
}
