import QtQuick 2.9
import "../CustomComponent/NumberFormat.js" as NumberFormat

// The point of a temperature-probe calibration: the probe's reading, the reference temperature
// and the offset, in the instrument's temperature unit. The offset is a difference of two
// temperatures: in Fahrenheit it is scaled (× 1.8), not shifted.
CalibrationTableView {
    id: table
    resetsContentHeight: false
    showName: false
    timestampText: "4/15/16 | 10:02AM"
    columns: [
        { text: qsTr("Calibration Value") + ls.translatedText, x: 10, width: 67 },
        { text: qsTr("Temp.") + ls.translatedText, x: 179, width: 53 },
        { text: qsTr("Offset") + ls.translatedText, x: 350, width: 64 }
    ]

    function temperatureText(celsius) {
        return setup.temperatureFormat_Index == 0 ? NumberFormat.fixedForm(celsius, 1) + "°C"
                                                  : NumberFormat.fixedForm(celciousTfahrenhite(Number(celsius)), 1) + "F"
    }

    function differenceText(celsius) {
        return NumberFormat.fixedForm(displayValues.getConvertedTempDifference(celsius), 1)
                + (setup.temperatureFormat_Index == 0 ? "°C" : "F")
    }

    onSummaryModelChanged: setupSummary()

    rowDelegate: TempCalibrationSummaryElement {
        calibrationValue: table.temperatureText(calValue)
        tempValue: table.temperatureText(temperature)
        segmentSlope: table.differenceText(offset)
        singleValue: table.modelItemCount === 1
    }
}
