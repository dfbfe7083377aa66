import QtQuick 2.9
import QtQuick.Controls 2.2
import "../Background"
import "../CustomComponent"
import "../CustomComponent/NumberFormat.js" as NumberFormat
import Vantrel.Names 1.0

// The points of a finished or logged calibration in the table of its kind (pH and ion-selective
// with the average slope, redox, temperature probe); print, export and, after a calibration,
// Done, which leaves the calibration process.
MainContentBackground {
    id: page
    objectName: "Calibration Summary"
    width: 550
    visible: false
    color: colors.azureColor
    header3Text: qsTr("Calibration Summary") + ls.translatedText

    property bool isCalibrationFromLogStack: false
    property int calibrationLogId: 0
    property var cid
    property var electrodeName
    property var electrodeType
    property var avgSlope
    property alias calibrationCycles: calibrationCyclesListModel
    // The calibration process stack that holds this instance (null elsewhere): Done reads its
    // skipSetup.
    property var processStack: null

    property alias summaryFlickable: summaryFlickable
    property alias redoxSummaryFlickable: redoxSummaryFlickable
    property alias tempsummaryFlickable: tempsummaryFlickable
    property alias scrollbar: scrollbar
    property alias avgSlopeTextValue: avgSlopeTextValue
    property alias exportButton1: exportButton1
    property alias printButton: button2
    property alias nextButton: nextButton
    property alias timer: timer

    Component.onCompleted: console.log("Component on complete called")

    ListModel {
        id: calibrationCyclesListModel
    }

    // A row of the list: the fields of a calibration point that the tables read.
    function rowOf(point) {
        return {
            timestamp: String(point.timestamp),
            voltage: Number(point.voltage),
            calValue: Number(point.calValue),
            temperature: Number(point.temperature),
            offset: Number(point.offset),
            slope: Number(point.slope),
            resolution: Number(point.resolution),
            cycleNo: Number(point.cycleNo),
            buffer: Number(point.buffer)
        }
    }

    function injectSummaryModel() {
        if (calibrationCycles.count > 0)
            calibrationCycles.clear()
        var points = dm.calibrationcycles
        for (var i = 0; i < points.length; ++i)
            calibrationCycles.append(rowOf(points[i]))
        console.log("injecting calibration summary model with dataCount: " + calibrationCycles.count)
        if (calibrationCycles.count === 0) {
            console.log("If you see this log, that means UI not getting data from model. Please check models")
            return
        }
        var timestamp = calibrationCycles.get(calibrationCycles.count - 1).timestamp
        setFlickableScreen()
        var table = state === "atcCalibration" ? tempsummaryFlickable
                  : state === "regularCalibration" ? summaryFlickable : redoxSummaryFlickable
        table.summaryModel = calibrationCycles
        table.setupSummary()
        table.updateTimestamp(displayValues.formatCalibrationDate(timestamp))
        if (state === "atcCalibration")
            return
        if (state === "regularCalibration")
            updateAvgSlopeValue()
        timer.start()
    }

    function setFlickableScreen() {
        if (electrodeType === "ATC")
            state = "atcCalibration"
        else if (isCalibrationFromLogStack)
            state = electrodeType === "Redox" ? "redoxCalibration" : "regularCalibration"
        else
            state = (dm.calibrationModel && dm.calibrationModel.electrodeType === "Redox") ? "redoxCalibration" : "regularCalibration"
    }

    function updateAvgSlopeValue() {
        var type = dm.calibrationModel ? dm.calibrationModel.electrodeType : electrodeType
        var unit = type === "pH" ? "%" : "mV/dec"
        var slope = isCalibrationFromLogStack ? avgSlope : (dm.calibrationModel ? dm.calibrationModel.avgSlope : undefined)
        avgSlopeTextValue.text = (slope === undefined || slope === null || isNaN(Number(slope)))
                ? "----" : NumberFormat.fixedForm(slope, 1) + unit
    }

    function printSummary() {
        if (typeof rm === "undefined" || !rm || !rm.printerIsReady) {
            exportImportErrorPopUp.changeText(11)
            showPopup(exportImportErrorPopUp)
            return false
        }
        busy_popup.showHidePopup("printStart")
        reportController.fileType = "All"
        reportController.isCSV = false
        reportController.exportReportFromSummary(cid, "CSV", "Long", LogKind.calibration)
        return true
    }

    function exportSummary() {
        exportSummaryScreen.loadModelData(LogKind.calibration)
        currentStack.push(exportSummaryScreen)
    }

    function completeAction() {
        if (currentStack === settingsStack && state === "atcCalibration") {
            showPopup(calibrationSuccessPopop)
            calibrationSuccessPopop.dismissAfter3Sec()
            currentStack.pop(display01)
            return
        }
        if (processStack && processStack.skipSetup === true) {
            if (!method.lastStandardization && titrant.concInputMode === "Standardization"
                    && currentStack === titrationStack) {
                showPopup(titration12)
            } else {
                showPopup(calibrationSuccessPopop)
                calibrationSuccessPopop.dismissAfter3Sec()
            }
        }
        if (currentStack === methodStack && method.isChangeFromHome === true)
            method.isChangeFromHome = false
        if (currentStack === titrationStack && method.isChangeFromHome === false
                && method.isNewTitrationProcessStarted === true)
            method.isChangeFromHome = true
        dm.deviceMode = "Measure"
        currentStack.pop(lastPageInCurrentStack)
        resetProcessIndex()
    }

    states: [
        State {
            name: "regularCalibration"
            PropertyChanges { target: summaryFlickable; visible: true }
            PropertyChanges { target: scrollbar; flickable: summaryFlickable }
            PropertyChanges { target: avgSlopeText; visible: true }
            PropertyChanges { target: avgSlopeTextValue; visible: true }
        },
        State {
            name: "redoxCalibration"
            PropertyChanges { target: redoxSummaryFlickable; visible: true }
            PropertyChanges { target: scrollbar; flickable: redoxSummaryFlickable }
        },
        State {
            name: "atcCalibration"
            PropertyChanges { target: tempsummaryFlickable; visible: true }
            PropertyChanges { target: scrollbar; flickable: tempsummaryFlickable }
        }
    ]

    Timer {
        id: timer
        interval: 2000
        repeat: false
        onTriggered: {
            setup.getLastCalibrationTime()
            titration01.updateUI()
        }
    }

    // The average slope at the right edge of the table, as wide as its texts: a long label
    // reaches to the left, never into the page's title.
    Row {
        x: 466 - width
        y: 75
        height: 24
        spacing: 6
        Text {
            id: avgSlopeText
            width: implicitWidth
            height: 24
            visible: false
            text: qsTr("Average Slope") + ls.translatedText + ":"
            horizontalAlignment: Text.AlignRight
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.NoWrap
            font.family: robotoRegular.name
            font.pixelSize: 15
            color: colors.cinderColor
        }
        Text {
            id: avgSlopeTextValue
            width: implicitWidth
            height: 24
            visible: false
            text: "----"
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            font.family: robotoRegular.name
            font.pixelSize: 15
            color: colors.cinderColor
        }
    }

    CalibrationSummaryScrollView {
        id: summaryFlickable
        x: 32
        y: 111
        visible: false
        nameText: page.electrodeName === undefined ? "" : String(page.electrodeName)
        onModelInjectedWithCount: page.tableLaidOut(count)
    }

    RedoxCalibrationSummaryScrollView {
        id: redoxSummaryFlickable
        x: 32
        y: 111
        visible: false
        typeText: page.electrodeType === undefined ? "" : String(page.electrodeType)
        nameText: page.electrodeName === undefined ? "" : String(page.electrodeName)
        onModelInjectedWithCount: page.tableLaidOut(count)
    }

    TempCalibrationSummaryScrollView {
        id: tempsummaryFlickable
        x: 32
        y: 111
        visible: false
        typeText: page.electrodeType === undefined ? "" : String(page.electrodeType)
        onModelInjectedWithCount: page.tableLaidOut(count)
    }

    function tableLaidOut(count) {
        if (count > 3)
            scrollbar.visible = true
    }

    CustomScrollBar {
        id: scrollbar
        x: 494
        y: 152
        width: 31
        height: 205
        visible: false
    }

    SummaryButton {
        id: exportButton1
        objectName: "exportButton"
        x: 32
        y: 400
        width: 160
        height: 60
        // The label beside the icon (x 5 to 55), not beneath it.
        labelX: 55
        label: qsTr("Export") + ls.translatedText
        onClicked: page.exportSummary()
        Image {
            x: 5
            y: 3
            width: 50
            height: 50
            source: paths.exportWhiteImage
            fillMode: Image.PreserveAspectFit
        }
    }

    Button {
        id: button2
        objectName: "printButton"
        x: 202
        y: 400
        width: 60
        height: 60
        onClicked: page.printSummary()
        background: Rectangle { radius: 10; color: colors.summerSkyColor }
        contentItem: Item {
            // The print icon tinted white (drawn, so that every scene-graph backend shows it).
            Canvas {
                id: printIcon
                x: 5 - button2.leftPadding
                y: 5 - button2.topPadding
                width: 50
                height: 50
                property url source: Qt.resolvedUrl(paths.printImage)
                Component.onCompleted: loadImage(source)
                onImageLoaded: requestPaint()
                onPaint: {
                    var ctx = getContext("2d")
                    ctx.clearRect(0, 0, width, height)
                    if (!isImageLoaded(source))
                        return
                    ctx.globalCompositeOperation = "source-over"
                    ctx.drawImage(source, 0, 0, width, height)
                    ctx.globalCompositeOperation = "source-in"
                    ctx.fillStyle = colors.whiteColor
                    ctx.fillRect(0, 0, width, height)
                }
            }
        }
    }

    Button {
        id: nextButton
        objectName: "doneButton"
        x: 274
        y: 400
        width: 192
        height: 60
        visible: !page.isCalibrationFromLogStack
        onClicked: page.completeAction()
        background: Rectangle { radius: 10; color: colors.summerSkyColor }
        contentItem: Text {
            text: qsTr("Done") + ls.translatedText
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.family: robotoRegular.name
            font.pixelSize: 21
            color: colors.whiteColor
        }
    }
}
