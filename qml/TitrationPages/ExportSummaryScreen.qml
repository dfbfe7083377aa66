import QtQuick 2.9
import "../Background"
import "../Buttons"
import "../CustomComponent"
import Vantrel.Names 1.0

// The export of the one run, calibration or measurement on display, to the stick as CSV or
// PDF report files.
MainContentBackground {
    id: page
    objectName: "ExportSummaryScreen"
    visible: false
    hasInfo: false
    header3Text: qsTr("Export Log") + ls.translatedText

    // The kind of log entry on display, as the report controller names it: LogKind.titration,
    // titrant, calibration or directMeasure. The opening page hands it to
    // loadModelData; the export goes by it, never by the name shown.
    property string reportKind: ""
    // The name of that kind in the display language, the page's subject.
    readonly property string modeValue: kindName(reportKind) + ls.translatedText
    property alias csvRadioButton: csvRadioButton
    property alias reportButton: reportButton
    property alias usbDriveButton: usbDriveButton
    property alias computerButton: computerButton
    property alias shortRadioButton: shortRadioButton
    property alias longRadioButton: longRadioButton
    property alias exportButton: exportButton
    property alias exportText: exportText

    function kindName(kind) {
        switch (kind) {
        case LogKind.titration: return qsTr("Titration Log")
        case LogKind.titrant: return qsTr("Standardization Log")
        case LogKind.calibration: return qsTr("Calibration Log")
        case LogKind.directMeasure: return qsTr("Direct Measurement Log")
        }
        return ""
    }

    // The id of the log entry of `kind` on display, read where its page keeps it; null when
    // there is none.
    function entryId(kind) {
        var id
        if (kind === LogKind.titration)
            id = titrationSummaryPage.titrationlogmodelObj ? titrationSummaryPage.titrationlogmodelObj.id : null
        else if (kind === LogKind.titrant)
            id = standardizationSummary.standardizationlogmodelObj ? standardizationSummary.standardizationlogmodelObj.id : null
        else if (kind === LogKind.calibration)
            id = calibrationSummaryLog.cid
        else if (kind === LogKind.directMeasure)
            id = directMeasureDetail.measure ? directMeasureDetail.measure.id : null
        var n = Number(id)
        return id !== null && id !== undefined && id !== "" && Math.floor(n) === n && n > 0 ? n : null
    }

    // The subject follows the display language.
    function changeExportText() {
        exportText.text = Qt.binding(function () { return page.modeValue })
    }

    function setDefaultFileSize() {
        shortRadioButton.checked = false
        longRadioButton.checked = false
    }

    function setDefaultFileType() {
        csvRadioButton.checked = false
        reportButton.checked = false
    }

    // Opens the page for the log entry of `kind` (see reportKind) on display.
    function loadModelData(kind) {
        reportKind = kind
        changeExportText()
        setDefaultFileSize()
        setDefaultFileType()
        csvRadioButton.checked = true
        reportButton.checked = false
        usbDriveButton.checked = true
        shortRadioButton.checked = true
        longRadioButton.checked = false
        computerButton.checked = false
        mainRect.height = 256
        scrollView.contentHeight = 256
        formatRect.y = 20
    }

    function exportReport() {
        var haveController = typeof reportController !== "undefined"
        var format = shortRadioButton.checked ? "short" : "Long"
        if (haveController)
            reportController.fileType = format
        var fileKind = "CSV"
        if (csvRadioButton.checked) {
            if (haveController)
                reportController.isCSV = true
        } else {
            fileKind = reportKind === LogKind.directMeasure ? "PDF" : "Report"
        }
        if (rm.usbIsReady !== true) {
            exportImportErrorPopUp.changeText(5)
            showPopup(exportImportErrorPopUp)
            console.log("No Pendrive::::::::::::::::::::::::::::::::::")
            return
        }
        var logId = kindName(reportKind) !== "" ? entryId(reportKind) : null
        if (logId === null) {
            console.log("Export not started: no log entry of the kind \"" + reportKind + "\" is shown")
            exportImportErrorPopUp.showMessage(qsTr("Error Message"),
                                               qsTr("The export cannot start: no log entry is shown."))
            showPopup(exportImportErrorPopUp)
            return
        }
        console.log("Export of", reportKind, logId, fileKind, format)
        if (haveController)
            reportController.exportReportFromSummary(logId, fileKind, reportController.fileType, reportKind)
        else
            busy_popup.showPopupMultiInput("usbNotReady", 0, "")
    }

    // The rows laid out from their texts in the display language.
    TransferColumns {
        id: columns
        width: scrollView.width
        labels: [exportLabel, fileTypeLabel, exportToLabel, formatLabel]
        firstOptions: [csvRadioButton, usbDriveButton, shortRadioButton]
        secondOptions: [reportButton, computerButton, longRadioButton]
    }

    Flickable {
        id: scrollView
        x: 32
        y: 126
        width: 434
        height: 258
        clip: true
        contentWidth: 434
        contentHeight: 256

        Rectangle {
            id: mainRect
            width: 440
            height: 256
            color: colors.transparentColor

            HeaderLabel { id: exportLabel; x: 0; y: 8; text: qsTr("Export") + ls.translatedText + ":" }
            Text {
                id: exportText
                objectName: "exportText"
                x: columns.optionX
                y: 8
                width: columns.width - columns.optionX
                height: 40
                color: colors.arsenicColor
                font.family: robotoRegular.name
                font.pixelSize: 21
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 12
            }
            HeaderLabel { id: fileTypeLabel; x: 0; y: 70; text: qsTr("File Type") + ls.translatedText + ":" }
            TransferRadioButton {
                id: csvRadioButton
                x: columns.optionX; y: 70; width: Math.min(implicitWidth, columns.firstWidth)
                text: qsTr("CSV") + ls.translatedText
                onClicked: { csvRadioButton.checked = true; reportButton.checked = false }
            }
            TransferRadioButton {
                id: reportButton
                x: columns.secondX; y: 70; width: Math.min(implicitWidth, columns.secondWidth)
                text: qsTr("Report") + ls.translatedText
                onClicked: { reportButton.checked = true; csvRadioButton.checked = false }
            }
            HeaderLabel { id: exportToLabel; x: 0; y: 115; text: qsTr("Export to") + ls.translatedText + ":" }
            TransferRadioButton {
                id: usbDriveButton
                x: columns.optionX; y: 115; width: Math.min(implicitWidth, columns.firstWidth)
                text: qsTr("USB Drive") + ls.translatedText
                onClicked: { usbDriveButton.checked = true; computerButton.checked = false }
            }
            TransferRadioButton {
                id: computerButton
                x: columns.secondX; y: 115; width: Math.min(implicitWidth, columns.secondWidth)
                text: qsTr("Computer") + ls.translatedText
                onClicked: { computerButton.checked = true; usbDriveButton.checked = false }
            }
            Item {
                id: formatRect
                y: 20
                HeaderLabel { id: formatLabel; x: 0; y: 140; text: qsTr("Format") + ls.translatedText + ":" }
                TransferRadioButton {
                    id: shortRadioButton
                    x: columns.optionX; y: 140; width: Math.min(implicitWidth, columns.firstWidth)
                    text: qsTr("Short") + ls.translatedText
                    onClicked: {
                        csvRadioButton.checked = true
                        reportButton.checked = false
                        shortRadioButton.checked = true
                        longRadioButton.checked = false
                    }
                }
                TransferRadioButton {
                    id: longRadioButton
                    x: columns.secondX; y: 140; width: Math.min(implicitWidth, columns.secondWidth)
                    text: qsTr("Long") + ls.translatedText
                    onClicked: { longRadioButton.checked = true; shortRadioButton.checked = false }
                }
            }
        }
    }

    CustomScrollBar {
        id: scrollBar
        x: 492
        y: 156
        width: 34
        height: 206
        flickable: scrollView
    }

    InteriorSettingsBlueButton {
        id: exportButton
        objectName: "exportSummaryButton"
        x: 160
        y: 400
        height: 60
        text: qsTr("Export") + ls.translatedText
        onClicked: page.exportReport()
    }
}
