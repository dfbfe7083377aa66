import QtQuick 2.9
import "../Background"
import "../Buttons"
import "../CustomComponent"

// The export of the one run, calibration or measurement on display, to the stick as CSV or
// PDF report files.
MainContentBackground {
    id: page
    objectName: "ExportSummaryScreen"
    visible: false
    hasInfo: false
    header3Text: qsTr("Export Log") + ls.translatedText

    // The translated name of the log kind on display.
    property var modeValue: ""
    property alias csvRadioButton: csvRadioButton
    property alias reportButton: reportButton
    property alias usbDriveButton: usbDriveButton
    property alias computerButton: computerButton
    property alias shortRadioButton: shortRadioButton
    property alias longRadioButton: longRadioButton
    property alias exportButton: exportButton
    property alias exportText: exportText

    // The log kinds by their English names: where the entry's id is read, the report kind.
    function exportTarget() {
        var kinds = [
            ["Titration Log", "Titration Log", function () { return titrationSummaryPage.titrationlogmodelObj.id }],
            ["Standardization Log", "Titrant Log", function () { return standardizationSummary.standardizationlogmodelObj.id }],
            ["Calibration Log", "Calibration Log", function () { return calibrationSummaryLog.cid }],
            ["Direct Measurement Log", "Direct Measure Log", function () { return directMeasureDetail.measure.id }]
        ]
        for (var i = 0; i < kinds.length; ++i) {
            if (modeValue === kinds[i][0] || modeValue === qsTr(kinds[i][0]))
                return { reportKind: kinds[i][1], logId: kinds[i][2]() }
        }
        return null
    }

    function changeExportText() {
        exportText.text = modeValue
    }

    function setDefaultFileSize() {
        shortRadioButton.checked = false
        longRadioButton.checked = false
    }

    function setDefaultFileType() {
        csvRadioButton.checked = false
        reportButton.checked = false
    }

    function loadModelData() {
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
        var target = exportTarget()
        var fileKind = "CSV"
        if (csvRadioButton.checked) {
            if (haveController)
                reportController.isCSV = true
        } else {
            fileKind = target && target.reportKind === "Direct Measure Log" ? "PDF" : "Report"
        }
        if (rm.usbIsReady !== true) {
            exportImportErrorPopUp.changeText(5)
            showPopup(exportImportErrorPopUp)
            console.log("No Pendrive::::::::::::::::::::::::::::::::::")
            return
        }
        if (!target)
            return
        console.log("Export of", target.reportKind, target.logId, fileKind, format)
        if (haveController)
            reportController.exportReportFromSummary(target.logId, fileKind, reportController.fileType, target.reportKind)
        else
            busy_popup.showPopupMultiInput("usbNotReady", 0, "")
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

            HeaderLabel { x: 0; y: 8; text: qsTr("Export") + ls.translatedText + ":" }
            Text {
                id: exportText
                objectName: "exportText"
                x: 110
                y: 8
                width: 240
                height: 40
                color: colors.arsenicColor
                font.family: robotoRegular.name
                font.pixelSize: 21
            }
            HeaderLabel { x: 0; y: 70; text: qsTr("File Type") + ls.translatedText + ":" }
            TransferRadioButton {
                id: csvRadioButton
                x: 110; y: 70
                text: qsTr("CSV") + ls.translatedText
                onClicked: { csvRadioButton.checked = true; reportButton.checked = false }
            }
            TransferRadioButton {
                id: reportButton
                x: 260; y: 70
                text: qsTr("Report") + ls.translatedText
                onClicked: { reportButton.checked = true; csvRadioButton.checked = false }
            }
            HeaderLabel { x: 0; y: 115; text: qsTr("Export to") + ls.translatedText + ":" }
            TransferRadioButton {
                id: usbDriveButton
                x: 110; y: 115; width: 140
                text: qsTr("USB Drive") + ls.translatedText
                onClicked: { usbDriveButton.checked = true; computerButton.checked = false }
            }
            TransferRadioButton {
                id: computerButton
                x: 260; y: 115; width: 140
                text: qsTr("Computer") + ls.translatedText
                onClicked: { computerButton.checked = true; usbDriveButton.checked = false }
            }
            Item {
                id: formatRect
                y: 20
                HeaderLabel { x: 0; y: 140; text: qsTr("Format") + ls.translatedText + ":" }
                TransferRadioButton {
                    id: shortRadioButton
                    x: 110; y: 140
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
                    x: 260; y: 140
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
