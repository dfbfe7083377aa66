import QtQuick 2.9
import QtQuick.Controls 2.2
import "../Background"
import "../Buttons"
import "../CustomComponent"
import "CalibrationKind.js" as CalibrationKind
import "../CustomComponent/NumberFormat.js" as NumberFormat

// The reading of a running calibration point: the value the meter evaluates, its unit, the
// potential, the temperature with its source and the stability mark. While the reading is
// unstable only Override takes it; once stable (or overridden) the point can be accepted or
// its standard value edited. The meter's stable and unstable signals switch the buttons.
MainContentBackground {
    id: page
    objectName: "Calibrate pH(Override screen)"
    width: 550
    visible: false
    color: colors.azureColor
    // The electrode calibrated ({kind, iseType}, CalibrationKind.of); the header names it in the
    // language of the moment.
    property var calibration: ({ kind: "pH", iseType: "" })
    header3Text: CalibrationKind.header(calibration) + ls.translatedText

    property bool userEditCalValue: false
    property alias overrideButton: overrideButton
    property alias editButton: editButton
    property alias acceptButton: acceptButton
    property alias alertAnimation: alertAnimation
    property alias checkBox: checkBox
    property alias stepLabel: stepLabel
    property alias unitLabel: label1
    property alias temperatureLabel: label2
    property alias potentialLabel: label3
    property alias sourceLabel: manText
    property alias linkStatus: linkStatus
    // Grey while the controller does not answer: the reading shown is not current.
    readonly property color readingColor: linkStatus.silent ? colors.suvaGreyColor : colors.arsenicColor

    function onMeasurePath() {
        return currentStack === measureStack
    }

    function showStableButtons(stable) {
        overrideButton.opacity = stable ? 0 : 1
        acceptButton.opacity = stable ? 1 : 0
        editButton.opacity = stable ? 1 : 0
    }

    function stableCalibration() {
        showStableButtons(true)
        alertAnimation.stop()
        checkBox.visible = true
        checkBox.source = paths.timer10
    }

    function unStableCalibration() {
        showStableButtons(false)
        if (!alertAnimation.running)
            alertAnimation.start()
        checkBox.source = paths.timerImage02
    }

    function stopMeasure() {
        if (dm.calibrationModel)
            dm.calibrationModel.isCalibrationRunning = false
        mc.qmlStopCalibration()
        stableCalibration()
    }

    function resetButtons() {
        showStableButtons(typeof measurement !== "undefined" && measurement.stability === true)
    }

    function countDecimal(resolution) {
        return CalibrationKind.countDecimal(resolution)
    }

    // Live texts are bound only while the page is shown: a hidden page follows no reading.

    // The shown value; also leaves the number of decimals of a pH value on the live point.
    function scaledValue() {
        var resolution = onMeasurePath() ? measurement.resolution : electrode.resolution
        var decimals = countDecimal(resolution)
        if (calibrationCycleModel.resolution !== decimals)
            calibrationCycleModel.resolution = decimals
        var value = calibrationCycleModel.calValue
        if (parseInt(value) === 9999)
            return 9999
        if (measurement.readMode === "Redox")
            return NumberFormat.fixedForm(value, 1)
        if (measurement.readMode === "pH")
            return NumberFormat.fixedForm(value, decimals)
        return sigFigsDec(value, measurement.significantDigits, 4)
    }

    function updateHeader() {
        var measure = onMeasurePath()
        var k = CalibrationKind.of(measure, measurementTemp, electrode)
        if (k.kind === "pH") {
            calibration = k
            objectName = "Calibrate pH(Override screen)"
            label1.text = qsTr("pH") + ls.translatedText
        } else if (k.kind === "Redox") {
            calibration = k
            objectName = "Calibrate Redox"
            label1.text = measure ? qsTr("RmV") + ls.translatedText : "RmV"
        } else if (k.kind === "ISE") {
            calibration = k
            objectName = "Calibrate ISE"
            label1.text = (measure && k.unit === "None") ? "" : k.unit
        }
        userEditCalValue = false
    }

    // The method's change mark follows where the calibration runs (Override and Edit).
    function clearChangeFromHome() {
        if (currentStack === methodStack && method.isChangeFromHome === true)
            method.isChangeFromHome = false
    }

    // Nothing is taken from a reading older than the controller's silence.
    function override() {
        if (linkStatus.silent)
            return
        clearChangeFromHome()
        mc.qmlOverrideCalibration()
    }

    function edit() {
        if (linkStatus.silent)
            return
        clearChangeFromHome()
        calibrationStandard.updateHeader()
        currentDynamicContent.push(calibrationStandard)
    }

    function accept() {
        if (linkStatus.silent)
            return
        resetButtons()
        if (currentStack === titrationStack && method.isChangeFromHome === false && !method.lastCalibration)
            method.isChangeFromHome = true
        else if (currentStack === methodStack && method.isChangeFromHome === true)
            method.isChangeFromHome = false
        mc.accptCalibration(userEditCalValue)
        if (mc.isSlopeErrorOnAccept() === 0) {
            measure04.updateHeader()
            currentDynamicContent.push(measure04)
        }
    }

    Timer {
        id: alertAnimation
        interval: 400
        repeat: true
        running: false
        onTriggered: checkBox.visible = !checkBox.visible
    }

    Label {
        id: stepLabel
        x: 62
        y: 154
        width: 353
        height: 130
        text: page.visible ? page.scaledValue() : ""
        fontSizeMode: Text.Fit
        minimumPixelSize: 10
        font.pixelSize: 140
        font.family: robotoMedium.name
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: page.readingColor
    }

    Label {
        id: label1
        x: 416
        y: 216
        width: 100
        height: 70
        text: page.visible ? electrode.directMeasureUnit : ""
        fontSizeMode: Text.Fit
        minimumPixelSize: 5
        font.pixelSize: 54
        font.family: robotoMedium.name
        wrapMode: Text.WrapAnywhere
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: page.readingColor
    }

    Image {
        id: checkBox
        x: 450
        y: 182
        width: 30
        height: 34
        source: paths.timerImage02
        fillMode: Image.PreserveAspectFit
    }

    Label {
        id: label2
        x: 70
        y: 284
        text: !page.visible ? "" : (setup.temperatureFormat_Index == 0
               ? NumberFormat.fixedForm(measurement.temp, 1) + "°C"
               : NumberFormat.fixedForm(celciousTfahrenhite(measurement.temp), 1) + "°F")
        font.pixelSize: 43
        font.family: robotoMedium.name
        horizontalAlignment: Text.AlignHCenter
        color: page.readingColor
    }

    Label {
        id: label3
        x: 300
        y: 284
        text: !page.visible ? "" : NumberFormat.fixedForm(Math.round(calibrationCycleModel.voltage * 10000) / 10000, 1) + "  mV"
        font.pixelSize: 43
        font.family: robotoMedium.name
        horizontalAlignment: Text.AlignHCenter
        color: page.readingColor
    }

    Rectangle {
        id: manRectangle
        x: 220
        y: 300
        width: 40
        height: 24
        radius: 4
        color: colors.transparentColor
        border.width: 2
        border.color: colors.summerSkyColor
        Text {
            id: manText
            x: 0
            y: 2
            width: 40
            height: 20
            text: page.visible && measurement.isATC ? "ATC" : "MAN"
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 12
            font.family: robotoRegular.name
            color: colors.summerSkyColor
        }
    }

    // A stirrer speed the controller did not take: the point is being read in a solution that
    // is not stirred as shown (the next point asks for it again).
    LinkStatusText {
        id: linkStatus
        x: 40
        y: 344
        width: 470
        height: 48
        note: typeof tc !== "undefined" && tc.stirrerNotTaken === true
              ? qsTr("The stirrer is not as shown: the burette and probe controller did not take its speed.") + ls.translatedText : ""
    }

    PopupButton {
        id: overrideButton
        enabled: !linkStatus.silent
        objectName: "overrideButton"
        x: 165
        y: 400
        width: 220
        height: 60
        text: qsTr("Override") + ls.translatedText
        scale: opacity === 1 ? 1 : 0
        onClicked: page.override()
    }

    PopupAlternateButton {
        id: editButton
        enabled: !linkStatus.silent
        objectName: "editButton"
        x: 53
        y: 400
        width: 200
        height: 60
        opacity: 0
        scale: opacity === 1 ? 1 : 0
        text: qsTr("Edit") + ls.translatedText
        iconWidth: 56
        onClicked: page.edit()
        Image {
            x: 0
            y: 0
            width: 60
            height: 60
            source: paths.editWhiteImage
            fillMode: Image.PreserveAspectFit
        }
    }

    PopupButton {
        id: acceptButton
        enabled: !linkStatus.silent
        objectName: "acceptButton"
        x: 265
        y: 400
        width: 200
        height: 60
        opacity: 0
        scale: opacity === 1 ? 1 : 0
        text: qsTr("Accept") + ls.translatedText
        iconWidth: 56
        onClicked: page.accept()
        Image {
            x: 0
            y: 0
            width: 60
            height: 60
            source: paths.checkmarkWhite
            fillMode: Image.PreserveAspectFit
        }
    }
}
