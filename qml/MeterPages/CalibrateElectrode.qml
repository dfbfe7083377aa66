import QtQuick 2.9
import "../Background"
import "../Buttons"
import "../CustomComponent"
import "CalibrationKind.js" as CalibrationKind

// The first page of every calibration point: rinse, place the electrode into the solution and
// tap Start, which starts the stirrer and the meter's evaluation of the point.
MainContentBackground {
    id: page
    objectName: "Calibrate Electrode"
    width: 550
    visible: false
    color: colors.azureColor
    // The electrode calibrated ({kind, iseType}, CalibrationKind.ofRecord), once the page has
    // been set up for it; the header names it in the language of the moment.
    property var calibration: null
    header3Text: (calibration ? CalibrationKind.header(calibration) : qsTr("Calibrate Electrode")) + ls.translatedText

    property alias calibrationText: calibrationText
    property alias startButton: startButton
    property alias stirComponent: stirComponent
    property alias linkStatus: linkStatus

    readonly property string rinseText: qsTr("Rinse electrode, place into\n calibration solution and tap\n the Start button.") + ls.translatedText
    readonly property string makeSureText: qsTr("Make sure the electrode is in your\n calibration solution before pressing\n the start calibration button below.") + ls.translatedText

    function updateHeader() {
        if (!dm.calibrationModel)
            return
        var k = CalibrationKind.ofRecord(dm.calibrationModel)
        if (k.kind !== "")
            calibration = k
    }

    // Which instruction the page shows ("rinse", "makeSure"; "" before the first), in the language
    // of the moment.
    property string instruction: ""

    function changeText() {
        if (currentStack === measureStack) {
            if (measurement.isATC)
                instruction = "makeSure"
            else
                instruction = measurement.readMode === "pH" ? "rinse" : "makeSure"
        } else {
            instruction = electrode.electrodeType === "pH" ? "rinse" : "makeSure"
        }
    }

    function start() {
        measure03.resetButtons()
        electrodeCalibrationProcessStack.resetmeasureByElectrodeType()
        measure03.updateHeader()
        tc.qmlStartStirrer()
        tc.qmlSetStirSpeed(dm.qmlStirSpeed)
        mc.qmlStartCalPoint()
        currentDynamicContent.push(measure03)
    }

    Text {
        id: calibrationText
        objectName: "calibrationText"
        x: 40
        y: 130
        width: 470
        height: 200
        text: page.instruction === "rinse" ? page.rinseText : page.instruction === "makeSure" ? page.makeSureText : ""
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.family: robotoRegular.name
        font.pixelSize: 26
        color: colors.arsenicColor
    }

    LinkStatusText {
        id: linkStatus
        objectName: "linkStatusText"
        x: 40
        y: 340
        width: 470
        height: 48
        readingShown: false
    }

    StartButton {
        id: startButton
        objectName: "startButton"
        x: 110
        y: 400
        width: 230
        height: 60
        text: qsTr("Start") + ls.translatedText
        onClicked: page.start()
    }

    StirComponent {
        id: stirComponent
        x: 360
        y: 400
        width: 80
        height: 60
        visible: true
        onSwitchedOn: tc.qmlStartStirrer()
        onSwitchedOff: tc.qmlStopStirrer()
        onSpeedSelected: tc.qmlSetStirSpeed(speed)
    }
}
