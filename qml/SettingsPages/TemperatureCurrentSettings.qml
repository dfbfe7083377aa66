import QtQuick 2.9
import "../Background"
import "../Buttons"
import "../MeterPages"
import "TemperatureEntry.js" as TemperatureEntry
import "../CustomComponent/NumberFormat.js" as NumberFormat

// One-point calibration of the temperature probe: the true temperature entered gives the offset
// that the back end adds to the probe's raw reading; the calibration is recorded ("ATC" record,
// log entry, report) and its summary shown.
MainContentBackground {
    id: probePage
    objectName: "Temperature Input"
    color: colors.lightWhiteSmokeColor
    header3Text: qsTr("Temperature Input") + ls.translatedText
    Behavior on y { NumberAnimation { duration: 180 } }

    property string labelText: entry.text
    property string textInputLastValue: entry.text
    property var tempOffset
    property alias tempValue1: entry.text
    property alias errorMessageVisibility: errorMessage.visible
    property alias popupButton1: popupButton1
    property alias textEdit1: entry.field
    property alias errorMessage: errorMessage
    // The unit of the last refused entry (0 °C, 1 °F), -1 while none; its message shows in the
    // language of the moment.
    property int refusedUnit: -1
    property alias label2: label2
    property alias calibrationSummary: calibrationSummary

    // Counts the settings' change signals, so that the reading is shown with the current offset.
    property int settingsRevision: 0

    function loadUI() {
        var text = setup.temperatureFormat_Index === 0 ? NumberFormat.fixedForm(dm.probeTemp, 1)
                                                      : NumberFormat.fixedForm(celciousTfahrenhite(dm.probeTemp), 1)
        textInputLastValue = text
        textEdit1.text = text
    }

    function save() {
        var unit = setup.temperatureFormat_Index
        var value = TemperatureEntry.accepted(labelText, unit)
        if (isNaN(value)) {
            refusedUnit = unit
            errorMessage.visible = true
            return
        }
        var shown = parseFloat(label2.text)
        var offset
        if (unit === 0) {
            setup.temperatureInputAtc = value
            offset = setup.temperatureInputAtc - shown + setup.getTemperatureOffset()
            offset = Number(offset.toFixed(1))
        } else {
            setup.temperatureInputAtc = fahrenhiteTcelcious(value)
            offset = setup.temperatureInputAtc - fahrenhiteTcelcious(shown) + setup.getTemperatureOffset()
        }
        setup.setTemperatureOffset(offset)
        tempOffset = offset
        errorMessage.visible = false
        setup.setSetupValues()
        record()
    }

    function record() {
        dm.insertATCCalibrationValues(setup.temperatureInputAtc, setup.temperatureInputAtc - tempOffset, tempOffset)
        calibrationLogModel.saveLogValues(setup.isDatalogFullNotifOn, dm.calibrationModel)
        calibrationSummary.cid = calibrationLogModel.calId
        calibrationSummaryLog.cid = calibrationLogModel.calId
        calibrationSummary.calibrationLogId = calibrationLogModel.id
        calibrationSummary.electrodeName = dm.calibrationModel.electrodeName
        calibrationSummary.electrodeType = dm.calibrationModel.electrodeType
        calibrationSummary.injectSummaryModel()
        reportFormat.create_Cal_Measure_Report("Calibration")
        currentStack.push(calibrationSummary)
    }

    Connections {
        target: setup
        function onValueChanged() { probePage.settingsRevision++ }
    }

    Text {
        id: label2
        objectName: "currentReading"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 96
        width: 400
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        font.family: robotoMedium.name
        font.pixelSize: 43
        color: colors.arsenicColor
        text: {
            var revision = probePage.settingsRevision
            var sum = dm.probeTemp + setup.getTemperatureOffset()
            return setup.temperatureFormat_Index === 0 ? NumberFormat.fixedForm(sum, 1) + qsTr("°C")
                                                      : NumberFormat.fixedForm(celciousTfahrenhite(sum), 1) + qsTr("°F")
        }
    }

    Text {
        id: text4
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: label2.bottom
        font.pixelSize: 17
        color: colors.arsenicColor
        text: qsTr("Current Temperature") + ls.translatedText
    }

    TemperatureEntryBox {
        id: entry
        y: 220
        caption: qsTr("ATC Probe Calibration") + ls.translatedText
        unitText: (setup.temperatureFormat_Index === 0 ? qsTr("°C") : qsTr("°F")) + ls.translatedText
        lastValue: probePage.textInputLastValue
        maximumLength: 5
        field.text: setup.temperatureFormat_Index === 0 ? NumberFormat.fixedForm(dm.probeTemperature(), 1)
                                                       : NumberFormat.fixedForm(celciousTfahrenhite(dm.probeTemperature()), 1)
        // The page moves up so that the box stays above the keypad.
        onFocusTaken: {
            probePage.y = -100
            errorMessage.visible = false
        }
        onFocusLeft: probePage.y = 0
    }

    Text {
        id: errorMessage
        objectName: "errorMessage"
        text: probePage.refusedUnit < 0 ? "" : TemperatureEntry.rangeMessage(probePage.refusedUnit)
        x: 90
        y: 290
        width: 400
        height: 50
        wrapMode: Text.WordWrap
        verticalAlignment: Text.AlignVCenter
        font.family: robotoRegular.name
        font.pixelSize: 17
        color: colors.orangepeelColor
        visible: false
    }

    PopupButton {
        id: popupButton1
        objectName: "saveButton"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        text: qsTr("Save") + ls.translatedText
        onClicked: probePage.save()
    }

    CalibrationSummary {
        id: calibrationSummary
        visible: false
    }
}
