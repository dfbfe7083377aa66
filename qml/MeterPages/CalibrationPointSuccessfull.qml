import QtQuick 2.9
import QtQuick.Controls 2.2
import "../Background"
import "../Buttons"
import "CalibrationKind.js" as CalibrationKind

// After an accepted calibration point: Next calibrates with a further solution, Done finishes,
// stores and logs the calibration and opens the slope page (one point, not redox) or the summary.
MainContentBackground {
    id: page
    objectName: "Calibrate pH(Calibration Point Successful screen)"
    width: 550
    visible: false
    color: colors.azureColor
    // The electrode calibrated ({kind, iseType}, CalibrationKind.of); the header names it in the
    // language of the moment.
    property var calibration: ({ kind: "pH", iseType: "" })
    header3Text: CalibrationKind.header(calibration) + ls.translatedText

    property alias nextBufferButton: nextBufferButton
    property alias doneButton: doneButton
    property alias errorMessage: errorMessage
    // How far Done got with the calibration shown (cleared with each accepted point), so that
    // Done after a failed store stores again without finishing the calibration twice.
    property bool finishedInMeter: false
    property bool storedInDatabase: false

    function updateHeader() {
        var k = CalibrationKind.of(currentStack === measureStack, measurementTemp, electrode)
        errorMessage.visible = false
        finishedInMeter = false
        storedInDatabase = false
        if (k.kind === "pH") {
            calibration = k
            objectName = "Calibrate pH(Calibration Point Successful screen)"
            hasInfo = true
            state = "NonRedox"
        } else if (k.kind === "Redox") {
            calibration = k
            hasInfo = false
            state = "Redox"
        } else if (k.kind === "ISE") {
            calibration = k
            hasInfo = false
            state = "NonRedox"
        }
    }

    function nextPoint() {
        dm.deviceMode = "Calibration"
        if (mc.getCalDonePoint() < 5) {
            tc.qmlStopStirrer()
            measure03.resetButtons()
            currentDynamicContent.pop(currentDynamicContent.initialItem)
        }
    }

    function done() {
        if (currentStack !== measureStack && currentStack !== methodStack && method.isNewTitrationProcessStarted === true)
            method.isChangeFromHome = true
        if (!finishedInMeter) {
            tc.qmlStopStirrer()
            mc.qmlStopCalibration()
            mc.calDone()
            // A calibration the meter rejects at its end has no points: nothing is stored or
            // logged, the meter's "Slope out of range" stands and the calibration starts over.
            if (mc.isSlopeErrorOnAccept() === 1 || dm.calibrationcycles.length === 0) {
                console.log("Calibration rejected at its end: nothing stored")
                measure03.resetButtons()
                currentDynamicContent.pop(currentDynamicContent.initialItem)
                mc.qmlStartCalibration()
                return false
            }
            finishedInMeter = true
        }
        if (!storedInDatabase) {
            if (!dm.insertCalibrationValue()) {
                errorMessage.visible = true
                return false
            }
            storedInDatabase = true
        }
        if (!calibrationLogModel.saveLogValues(setup.isDatalogFullNotifOn, dm.calibrationModel)) {
            errorMessage.visible = true
            return false
        }
        currentDynamicContent.processRunning = false
        console.log("Cycle Length", dm.calibrationcycles.length)
        if (dm.calibrationcycles.length === 1 && dm.calibrationModel.electrodeType !== "Redox") {
            calibrationSlope.updateHeader()
            currentDynamicContent.push(calibrationSlope)
        } else {
            currentDynamicContent.openSummary()
        }
        return true
    }

    states: [
        State { name: "NonRedox" },
        State {
            name: "Redox"
            PropertyChanges { target: text2; visible: false }
            PropertyChanges { target: text4; visible: false }
            PropertyChanges { target: nextBufferButton; visible: false }
            PropertyChanges { target: doneButton; x: 175 }
        }
    ]

    Column {
        x: 40
        y: 120
        width: 470
        spacing: 14
        Text {
            id: text1
            width: parent.width
            text: qsTr("Calibration point successful!") + ls.translatedText
            horizontalAlignment: Text.AlignHCenter
            font.family: robotoMedium.name
            font.pixelSize: 26
            color: colors.arsenicColor
        }
        Text {
            id: text2
            width: parent.width
            text: qsTr("Tap the next button to calibrate\n with another solution") + ls.translatedText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.family: robotoRegular.name
            font.pixelSize: 21
            color: colors.arsenicColor
        }
        Text {
            id: text4
            width: parent.width
            text: qsTr("or") + ls.translatedText
            horizontalAlignment: Text.AlignHCenter
            font.family: robotoRegular.name
            font.pixelSize: 21
            color: colors.arsenicColor
        }
        Text {
            id: text3
            width: parent.width
            text: qsTr("Tap the Done button to end the\n calibration of this module") + ls.translatedText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.family: robotoRegular.name
            font.pixelSize: 21
            color: colors.arsenicColor
        }
    }

    Label {
        id: errorMessage
        x: 40
        y: 360
        width: 470
        visible: false
        text: qsTr("The calibration could not be stored.") + ls.translatedText
        horizontalAlignment: Text.AlignHCenter
        font.family: robotoRegular.name
        font.pixelSize: 17
        color: colors.orangepeelColor
    }

    PopupButton {
        id: nextBufferButton
        objectName: "nextBufferButton"
        x: 53
        y: 400
        width: 200
        height: 60
        text: qsTr("Next") + ls.translatedText
        onClicked: page.nextPoint()
    }

    PopupButton {
        id: doneButton
        objectName: "doneButton"
        x: 265
        y: 400
        width: 200
        height: 60
        text: qsTr("Done") + ls.translatedText
        onClicked: page.done()
    }
}
