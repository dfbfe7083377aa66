import QtQuick 2.9
import "../Background"
import "../CustomComponent"
import "../CustomComponent/NumberFormat.js" as NumberFormat
import Vantrel.Names 1.0

// One entry of the direct-measurement log in full: the measurement, its temperature and the
// electrode calibration in force when it was logged; Export and Print of that entry.
MainContentBackground {
    id: page
    objectName: "Direct Measure Log Summary"
    visible: false
    color: colors.azureColor
    header3Text: qsTr("Direct Measure Log") + ls.translatedText

    // The entry shown; the export summary page exports it by its id.
    property var measure
    // The untranslated label texts chosen by the entry's electrode type.
    property string valueLabelKey: ""
    property string slopeLabelKey: ""

    function labelText(text) {
        return text === "" ? "" : qsTr(text) + ":" + ls.translatedText
    }

    function populateData(measureOBj) {
        console.log("ID>>> " + measureOBj.id)
        measure = measureOBj
        console.log("measure log " + JSON.stringify(measureOBj))
        noValue.text = measureOBj.sno
        modeValue.text = measureOBj.readMode
        iseTypeValue.text = measureOBj.iseType
        dateValue.text = displayValues.formatDate(measureOBj.mcreatedAt)
        timeValue.text = displayValues.formatTime(measureOBj.mcreatedAt)
        sensorNameValue.text = measureOBj.sensorName
        sampleIdValue.text = measureOBj.sampleIdValue
        var unit = measureOBj.directMeasurementUnit
        if (measureOBj.readMode === "pH") {
            valueLabelKey = QT_TR_NOOP("pH Value")
            pHValue.text = NumberFormat.fixedForm(measureOBj.scaledValue, convertFloatResToInt(measureOBj.resolution)) + unit
            iseTypeRow.visible = false
            slopeLabelKey = QT_TR_NOOP("Slope Value")
            slopeValue.text = NumberFormat.fixedForm(measureOBj.calAvg, 1) + "%"
        } else if (measureOBj.readMode === "Redox") {
            valueLabelKey = QT_TR_NOOP("Redox Value")
            pHValue.text = NumberFormat.fixedForm(measureOBj.scaledValue, 1) + unit
            iseTypeRow.visible = false
            slopeLabelKey = QT_TR_NOOP("Offset Value")
            slopeValue.text = NumberFormat.fixedForm(measureOBj.calAvg, 1) + "mV"
        } else {
            valueLabelKey = QT_TR_NOOP("Concentration")
            pHValue.text = String(sigFigsDec(measureOBj.scaledValue, measureOBj.significantDigits, 4))
                    + (unit === "None" ? "" : unit)
            iseTypeRow.visible = true
            slopeLabelKey = QT_TR_NOOP("Slope Value")
            slopeValue.text = NumberFormat.fixedForm(measureOBj.calAvg, 1) + "mV/dec"
        }
        mVValue.text = NumberFormat.fixedForm(measureOBj.mV, 1) + "mV"
        var source = measureOBj.isATC ? " (ATC)" : " (MAN)"
        if (setup.temperatureFormat_Index == 0)
            tempValue.text = NumberFormat.fixedForm(measureOBj.temp, 1) + "C" + source
        else
            tempValue.text = NumberFormat.fixedForm(celciousTfahrenhite(measureOBj.temp), 1) + "F" + source
        calibrationValue.text = measureOBj.calLogId
        calibrationDateValue.text = displayValues.formatDate(measureOBj.calDateTime)
        calibrationTimeValue.text = displayValues.formatTime(measureOBj.calDateTime)
    }

    property font labelFont: Qt.font({ family: robotoBold.name, bold: true, pixelSize: 16 })
    property font valueFont: Qt.font({ family: robotoRegular.name, pixelSize: 16 })

    Text {
        id: noLabel
        objectName: "noLabel"
        x: 30
        y: 132
        width: 130
        font: page.labelFont
        color: colors.arsenicColor
        wrapMode: Text.WordWrap
        renderType: Text.NativeRendering
        text: qsTr("No.") + ls.translatedText
    }
    Text {
        id: noValue
        objectName: "noValue"
        x: 160
        y: 132
        width: 120
        font: page.valueFont
        color: colors.arsenicColor
        wrapMode: Text.WordWrap
        renderType: Text.NativeRendering
    }
    Text {
        id: mvLabel
        objectName: "mvLabel"
        x: 285
        y: 132
        width: 130
        font: page.labelFont
        color: colors.arsenicColor
        wrapMode: Text.WordWrap
        renderType: Text.NativeRendering
        text: labelText(QT_TR_NOOP("mV Value"))
    }
    Text {
        id: mVValue
        objectName: "mVValue"
        x: 415
        y: 132
        width: 120
        font: page.valueFont
        color: colors.arsenicColor
        wrapMode: Text.WordWrap
        renderType: Text.NativeRendering
    }
    Text {
        id: modeLabel
        objectName: "modeLabel"
        x: 30
        y: 164
        width: 130
        font: page.labelFont
        color: colors.arsenicColor
        wrapMode: Text.WordWrap
        renderType: Text.NativeRendering
        text: labelText(QT_TR_NOOP("Electrode Type"))
    }
    Text {
        id: modeValue
        objectName: "modeValue"
        x: 160
        y: 164
        width: 120
        font: page.valueFont
        color: colors.arsenicColor
        wrapMode: Text.WordWrap
        renderType: Text.NativeRendering
    }
    Text {
        id: tempLabel
        objectName: "tempLabel"
        x: 285
        y: 164
        width: 130
        font: page.labelFont
        color: colors.arsenicColor
        wrapMode: Text.WordWrap
        renderType: Text.NativeRendering
        text: labelText(QT_TR_NOOP("Temp. Value"))
    }
    Text {
        id: tempValue
        objectName: "tempValue"
        x: 415
        y: 164
        width: 120
        font: page.valueFont
        color: colors.arsenicColor
        wrapMode: Text.WordWrap
        renderType: Text.NativeRendering
    }
    // The ion-selective type row: shown for an ion-selective entry only; hidden it keeps its place.
    Item {
        id: iseTypeRow
        objectName: "iseTypeRow"
        x: 0
        y: 0
        width: page.width
        height: page.height
        visible: false

        Text {
            id: iseTypeLabel
            objectName: "iseTypeLabel"
            x: 30
            y: 196
            width: 130
            font: page.labelFont
            color: colors.arsenicColor
            wrapMode: Text.WordWrap
            renderType: Text.NativeRendering
            text: labelText(QT_TR_NOOP("ISE Type"))
        }
        Text {
            id: iseTypeValue
            objectName: "iseTypeValue"
            x: 160
            y: 196
            width: 120
            font: page.valueFont
            color: colors.arsenicColor
            wrapMode: Text.WordWrap
            renderType: Text.NativeRendering
        }

    }

    Text {
        id: dateLabel
        objectName: "dateLabel"
        x: 30
        y: 228
        width: 130
        font: page.labelFont
        color: colors.arsenicColor
        wrapMode: Text.WordWrap
        renderType: Text.NativeRendering
        text: labelText(QT_TR_NOOP("Date"))
    }
    Text {
        id: dateValue
        objectName: "dateValue"
        x: 160
        y: 228
        width: 120
        font: page.valueFont
        color: colors.arsenicColor
        wrapMode: Text.WordWrap
        renderType: Text.NativeRendering
    }
    Text {
        id: calibrationLogValue
        objectName: "calibrationLogValue"
        x: 285
        y: 228
        width: 130
        font: page.labelFont
        color: colors.arsenicColor
        wrapMode: Text.WordWrap
        renderType: Text.NativeRendering
        text: labelText(QT_TR_NOOP("Calibration Log"))
    }
    Text {
        id: calibrationValue
        objectName: "calibrationValue"
        x: 415
        y: 228
        width: 120
        font: page.valueFont
        color: colors.arsenicColor
        wrapMode: Text.WordWrap
        renderType: Text.NativeRendering
    }
    Text {
        id: timeLabel
        objectName: "timeLabel"
        x: 30
        y: 260
        width: 130
        font: page.labelFont
        color: colors.arsenicColor
        wrapMode: Text.WordWrap
        renderType: Text.NativeRendering
        text: labelText(QT_TR_NOOP("Time"))
    }
    Text {
        id: timeValue
        objectName: "timeValue"
        x: 160
        y: 260
        width: 120
        font: page.valueFont
        color: colors.arsenicColor
        wrapMode: Text.WordWrap
        renderType: Text.NativeRendering
    }
    Text {
        id: calibrationDateLabel
        objectName: "calibrationDateLabel"
        x: 285
        y: 260
        width: 130
        font: page.labelFont
        color: colors.arsenicColor
        wrapMode: Text.WordWrap
        renderType: Text.NativeRendering
        text: labelText(QT_TR_NOOP("Calibration Date"))
    }
    Text {
        id: calibrationDateValue
        objectName: "calibrationDateValue"
        x: 415
        y: 260
        width: 120
        font: page.valueFont
        color: colors.arsenicColor
        wrapMode: Text.WordWrap
        renderType: Text.NativeRendering
    }
    Text {
        id: sensorNameLabel
        objectName: "sensorNameLabel"
        x: 30
        y: 292
        width: 130
        font: page.labelFont
        color: colors.arsenicColor
        wrapMode: Text.WordWrap
        renderType: Text.NativeRendering
        text: labelText(QT_TR_NOOP("Electrode Name"))
    }
    Text {
        id: sensorNameValue
        objectName: "sensorNameValue"
        x: 160
        y: 292
        width: 120
        font: page.valueFont
        color: colors.arsenicColor
        wrapMode: Text.WordWrap
        renderType: Text.NativeRendering
    }
    Text {
        id: calibrationTimeLabel
        objectName: "calibrationTimeLabel"
        x: 285
        y: 292
        width: 130
        font: page.labelFont
        color: colors.arsenicColor
        wrapMode: Text.WordWrap
        renderType: Text.NativeRendering
        text: labelText(QT_TR_NOOP("Calibration Time"))
    }
    Text {
        id: calibrationTimeValue
        objectName: "calibrationTimeValue"
        x: 415
        y: 292
        width: 120
        font: page.valueFont
        color: colors.arsenicColor
        wrapMode: Text.WordWrap
        renderType: Text.NativeRendering
    }
    Text {
        id: sampleIdLabel
        objectName: "sampleIdLabel"
        x: 30
        y: 324
        width: 130
        font: page.labelFont
        color: colors.arsenicColor
        wrapMode: Text.WordWrap
        renderType: Text.NativeRendering
        text: labelText(QT_TR_NOOP("Sample ID"))
    }
    Text {
        id: sampleIdValue
        objectName: "sampleIdValue"
        x: 160
        y: 324
        width: 120
        font: page.valueFont
        color: colors.arsenicColor
        wrapMode: Text.WordWrap
        renderType: Text.NativeRendering
    }
    Text {
        id: slopeLabel
        objectName: "slopeLabel"
        x: 285
        y: 324
        width: 130
        font: page.labelFont
        color: colors.arsenicColor
        wrapMode: Text.WordWrap
        renderType: Text.NativeRendering
        text: labelText(page.slopeLabelKey)
    }
    Text {
        id: slopeValue
        objectName: "slopeValue"
        x: 415
        y: 324
        width: 120
        font: page.valueFont
        color: colors.arsenicColor
        wrapMode: Text.WordWrap
        renderType: Text.NativeRendering
    }
    Text {
        id: pHValueLabel
        objectName: "pHValueLabel"
        x: 30
        y: 356
        width: 130
        font: page.labelFont
        color: colors.arsenicColor
        wrapMode: Text.WordWrap
        renderType: Text.NativeRendering
        text: labelText(page.valueLabelKey)
    }
    Text {
        id: pHValue
        objectName: "pHValue"
        x: 160
        y: 356
        width: 120
        font: page.valueFont
        color: colors.arsenicColor
        wrapMode: Text.WordWrap
        renderType: Text.NativeRendering
    }

    SummaryActions {
        id: actions
        x: 32
        y: 400
        nextShown: false
        onExportPressed: openExport(LogKind.directMeasure)
        onPrintPressed: printReport(page.measure ? page.measure.id : 0, LogKind.directMeasure)
    }

    property alias exportButton: actions.exportButton
    property alias button2: actions.printButton
}
