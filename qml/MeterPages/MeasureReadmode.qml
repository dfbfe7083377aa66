import QtQuick 2.9
import QtQuick.Controls 2.2
import "../Background"
import "../CustomComponent"
import "../CustomComponent/SharedFunctions.js" as Shared
import "../CustomComponent/NumberFormat.js" as NumberFormat

// The running direct measurement: the reading in its unit, temperature, potential, the
// ATC/MAN badge, stability, sample identifier, sensor name and last calibration. From here the
// measurement is set up, a calibration started, a reading saved to the measurement log and the
// stirrer switched. Everything shown is read from `measurement`, which the meter updates.
MainContentBackground {
    id: page
    objectName: "Measure ReadMode"
    visible: false
    color: colors.azureColor
    // The ISE type is written without a change signal: the header follows it with each reading
    // and whenever the page comes back on top (after the setup page's "Save").
    header3Text: qsTr("Measure ") + (live ? headerMode(measurement.readMode, measurement.mV, shownCount) : "")
                 + ls.translatedText
    property int shownCount: 0
    onVisibleChanged: {
        if (visible)
            shownCount += 1
    }

    // The next save first advances the automatic sample identifier.
    property bool isAutoIncremented: false
    property alias animateImageTimer: animateImageTimer
    property alias stepLabel: stepLabel
    property alias unitLabel: label1
    property alias temperatureLabel: label2
    property alias potentialLabel: label3
    property alias badgeLabel: manText
    property alias sensorLabel: label5
    property alias sampleLabel: label7
    property alias calibrationLabel: label8
    property alias stabilityIcon: image2
    property alias setupButton: button3
    property alias calibrationButton: calibrationButton
    property alias saveButton: button4
    property alias stirComponent: stirComponent
    property alias linkStatus: linkStatus
    // Grey while the controller does not answer: the reading shown is not current.
    readonly property color readingColor: linkStatus.silent ? colors.suvaGreyColor : colors.arsenicColor

    readonly property bool live: typeof measurement !== "undefined"
    readonly property real overRange: 2000.9

    // The controller restarted under the measurement: the reading goes on (the stirrer was
    // started again); the chemist is told, since readings around it may have jumped.
    Connections {
        target: typeof mc !== "undefined" ? mc : null
        // Fake back ends of the page tests may lack the signal.
        ignoreUnknownSignals: true
        function onMeasurementRestarted() {
            if (page.visible)
                dynamicLoader.loadTitrationValidationPopUp(qsTr("Measurement") + ls.translatedText,
                    qsTr("The measurement goes on: the burette and probe controller restarted.") + ls.translatedText, "")
        }
    }

    // --- texts ---------------------------------------------------------------------------------
    function headerMode(readMode, reading, shown) {
        return readMode + " " + (readMode === "ISE" ? measurement.iseType : "")
    }

    function countDecimal(value) {
        if (value === Math.floor(value))
            return 0
        var text = String(value)
        var decimals = text.substring(text.indexOf(".") + 1)
        var one = decimals.indexOf("1")
        var count = (one === -1 ? decimals.length : one) + 1
        return count > 3 ? 2 : count
    }

    function measValue() {
        if (measurement.mV > overRange || measurement.mV < -overRange)
            return qsTr("mV OverRange") + ls.translatedText
        if (measurement.measureMessage !== "")
            return qsTranslate("MeterController", measurement.measureMessage) + ls.translatedText
        if (typeof mc !== "undefined" && mc.isMeasureOutOfRange())
            return qsTr("Out of Range") + ls.translatedText
        if (measurement.readMode === "Redox")
            return NumberFormat.fixedForm(measurement.scaledValue, 1)
        if (measurement.readMode === "pH")
            return NumberFormat.fixedForm(measurement.scaledValue, countDecimal(measurement.resolution))
        return String(sigFigsDec(measurement.scaledValue, measurement.significantDigits, 4))
    }

    function temperatureText() {
        if (setup.temperatureFormat_Index === 0)
            return NumberFormat.fixedForm(measurement.temp, 1) + "°C"
        return NumberFormat.fixedForm(celciousTfahrenhite(measurement.temp), 1) + "°F"
    }

    function lastCalibrationText() {
        if (typeof method === "undefined" || method.lastCalibration === "")
            return ""
        var when = displayValues.formatTime_Date(method.lastCalibration)
        return lastCalibrationCaption + ":" + displayValues.formatTime(when) + " | " + displayValues.formatDate(when)
    }
    // In the language of the moment.
    property string lastCalibrationCaption: qsTr("Last Calibration") + ls.translatedText

    function leftPad(number, targetLength) {
        return Shared.leftPad(number, targetLength)
    }

    // The identifier with its three-digit counter advanced by one; an identifier that does not
    // end in three digits is kept as it is.
    function advancedSampleId(id) {
        var tail = id.substring(id.length - 3)
        if (id.length < 3 || !/^[0-9]{3}$/.test(tail))
            return id
        return id.substring(0, id.length - 3) + leftPad(parseInt(tail, 10) + 1, 3)
    }

    // --- actions -------------------------------------------------------------------------------
    function openSetup() {
        directMeasure.reIntializeUI()
        directMeasure.initTemp()
        directMeasure.loadModelData()
        measureStack.push(directMeasure)
    }

    function electrodeCalibrationButtonAction() {
        dm.deviceMode = "Calibration"
        dm.isCalibrationFromMeasurement = true
        dm.initiateCalibrationModelFromMeasure()
        dynamicLoader.loadElectrodeCalibration()
        mc.qmlStartCalibration()
    }

    function calibrate() {
        method.calibratedElectrodeName = measurement.sensorName
        electrodeCalibrationButtonAction()
    }

    function saveReading() {
        // A reading older than the controller's silence is not stored.
        if (linkStatus.silent)
            return
        console.log("Sample ID &&&&&&&&" + measurement.sampleId)
        console.log("Sample ID :::+++++++++::: >>>>>>>>>>>>>>>" + measurement.sampleIdValue)
        var calibration = dm.calibrationModel
        if (calibration) {
            measurement.calDateTime = calibration.mcreatedAt
            measurement.calAvg = calibration.avgSlope
            measurement.calLogId = calibration.id
        }
        measurementLogModel.measurementModel = measurement
        exportinProgressPopUp.visible = false
        if (directMeasure.sIdMan) {
            showPopup(manualSampleIdPopup)
            return
        }
        if (measurement.sampleIdValue !== "" && isAutoIncremented) {
            console.log("Sample ID :::+++++++++::: >>>>>>>>>>>>>>>" + measurement.sampleIdValue)
            measurement.sampleIdValue = advancedSampleId(measurement.sampleIdValue)
        }
        isAutoIncremented = (measurement.sampleId === "Auto-Incremental")
        measurementLogModel.saveLogValues(setup.isDatalogFullNotifOn)
        measurement.setMeasurementValues(measurement)
        reportFormat.create_Cal_Measure_Report("Measurement")
    }

    function loadStirButton() {
        dm.getMeasureFromDB()
        if (!live)
            return
        var step = Shared.stirSpeedStep(measurement.stirSpeed)
        if (step !== undefined)
            dm.qmlStirSpeed = step
        directMeasure.initTemp()
    }

    function stableMeasurement() {
        animateImageTimer.stop()
        image2.visible = true
    }

    function unStableMeasurement() {
        animateImageTimer.start()
    }

    // A 60 x 60 blue button with a white icon.
    component IconButton: Rectangle {
        property alias iconSource: icon.source
        signal clicked()
        width: 60
        height: 60
        radius: 10
        color: colors.summerSkyColor
        Image {
            id: icon
            anchors.centerIn: parent
        }
        MouseArea {
            anchors.fill: parent
            onClicked: parent.clicked()
        }
    }

    Timer {
        id: animateImageTimer
        interval: 400
        repeat: true
        running: false
        onTriggered: image2.visible = !image2.visible
    }

    // --- the reading ---------------------------------------------------------------------------
    Label {
        id: stepLabel
        objectName: "measureValue"
        x: 30
        y: 130
        width: 353
        height: 130
        font.family: robotoMedium.name
        font.pixelSize: 140
        minimumPixelSize: 10
        fontSizeMode: Text.Fit
        color: page.readingColor
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
        text: live ? page.measValue() : ""

        Image {
            id: image2
            anchors.left: parent.right
            anchors.leftMargin: 4
            anchors.top: parent.top
            anchors.topMargin: 14
            width: 30
            height: 34
            source: live && measurement.stability ? paths.timer10 : paths.timerImage02
        }
    }

    Label {
        id: label1
        objectName: "measureUnit"
        x: 420
        y: 180
        width: 100
        height: 64
        font.pixelSize: 54
        minimumPixelSize: 5
        fontSizeMode: Text.HorizontalFit
        color: page.readingColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: !live || measurement.directMeasurementUnit === "None" ? "" : measurement.directMeasurementUnit
    }

    Label {
        id: label2
        objectName: "measureTemperature"
        x: 30
        y: 262
        width: 170
        height: 50
        font.pixelSize: 43
        color: page.readingColor
        verticalAlignment: Text.AlignVCenter
        text: live ? page.temperatureText() : ""
    }

    Rectangle {
        id: manRectangle
        anchors.left: label2.right
        anchors.leftMargin: 6
        anchors.verticalCenter: label2.verticalCenter
        width: 40
        height: 24
        color: colors.transparentColor
        border.width: 2
        border.color: colors.summerSkyColor
        Text {
            id: manText
            objectName: "measureBadge"
            anchors.centerIn: parent
            font.pixelSize: 12
            color: colors.summerSkyColor
            text: live && measurement.isATC ? "ATC" : "MAN"
        }
    }

    Label {
        id: label3
        objectName: "measurePotential"
        x: 290
        y: 262
        width: 230
        height: 50
        font.pixelSize: 43
        color: page.readingColor
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 10
        text: live ? NumberFormat.fixedForm(measurement.mV, 1) + "  mV" : ""
    }

    Label {
        id: label5
        objectName: "measureSensor"
        x: 30
        y: 318
        width: 230
        height: 24
        font.pixelSize: 18
        font.bold: true
        color: colors.arsenicColor
        elide: Text.ElideRight
        text: live ? measurement.sensorName : ""
    }

    Label {
        id: label7
        objectName: "measureSample"
        x: 290
        y: 318
        width: 230
        height: 24
        font.pixelSize: 18
        font.bold: true
        color: colors.arsenicColor
        horizontalAlignment: Text.AlignRight
        elide: Text.ElideRight
        text: !live || measurement.sampleIdValue === "None" ? "" : measurement.sampleIdValue
    }

    Label {
        id: label8
        objectName: "measureLastCalibration"
        x: 30
        y: 346
        width: 490
        height: 20
        font.pixelSize: 14
        text: page.lastCalibrationText()
    }

    // A stirrer speed the controller did not take (asked again as the stirrer is set).
    LinkStatusText {
        id: linkStatus
        x: 30
        y: 346
        width: 490
        height: 48
        z: 1
        note: typeof tc !== "undefined" && tc.stirrerNotTaken === true
              ? qsTr("The stirrer is not as shown: the burette and probe controller did not take its speed.") + ls.translatedText : ""
    }

    // --- the controls --------------------------------------------------------------------------
    Row {
        x: 30
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        spacing: 10

        IconButton {
            id: button3
            objectName: "measureSetupButton"
            iconSource: paths.sensorWhiteImage
            onClicked: page.openSetup()
        }
        IconButton {
            id: calibrationButton
            objectName: "measureCalibrationButton"
            iconSource: paths.reloadWhiteImage
            onClicked: page.calibrate()
        }
        IconButton {
            id: button4
            objectName: "measureSaveButton"
            iconSource: paths.saveWhiteImage
            opacity: linkStatus.silent ? 0.4 : 1
            onClicked: page.saveReading()
        }
        StirComponent {
            id: stirComponent
            width: 60
            height: 60
            onSwitchedOn: tc.qmlStartStirrer()
            onSwitchedOff: tc.qmlStopStirrer()
            onSpeedSelected: tc.qmlSetStirSpeed(speed)
        }
    }
}
