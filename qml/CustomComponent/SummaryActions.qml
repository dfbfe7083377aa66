import QtQuick 2.9
import QtQuick.Controls 2.2
import QtGraphicalEffects 1.0

// The action row of the result summaries: Export, Print and the page's own next step (repeat,
// next). Printing and export of the log entry shown go through here.
Item {
    id: actions
    width: 434
    height: 60

    property alias exportButton: exportButton
    property alias printButton: printButton
    property alias nextButton: nextButton
    property alias nextText: nextButton.label
    property int nextX: 242
    property bool nextShown: true

    signal exportPressed()
    signal printPressed()
    signal nextPressed()

    // Prints the stored report of log entry `logId` of `kind` (LogKind); without a
    // printer ready (or without the printing services) says "Printer not connected".
    function printReport(logId, kind) {
        var ready = typeof rm !== "undefined" && rm !== null && rm.printerIsReady === true
        if (!ready || typeof reportController === "undefined" || reportController === null) {
            exportImportErrorPopUp.changeText(11)
            showPopup(exportImportErrorPopUp)
            return
        }
        busy_popup.showHidePopup("printStart")
        reportController.fileType = "All"
        reportController.isCSV = false
        reportController.exportReportFromSummary(logId, "CSV", "Long", kind)
    }

    // Opens the export page for the log entry of `kind` (LogKind) on display.
    function openExport(kind) {
        exportSummaryScreen.loadModelData(kind)
        currentStack.push(exportSummaryScreen)
    }

    SummaryButton {
        id: exportButton
        objectName: "summaryExportButton"
        x: 0; y: 0; width: 160; height: 60
        // The label beside the icon (x 5 to 55), not beneath it.
        labelX: 55
        label: qsTr("Export") + ls.translatedText
        onClicked: actions.exportPressed()
        Image { id: exportIcon; x: 5; y: 3; width: 50; height: 50; source: paths.exportWhiteImage }
    }

    SummaryButton {
        id: printButton
        objectName: "summaryPrintButton"
        x: 172; y: 0; width: 60; height: 60
        label: ""
        onClicked: actions.printPressed()
        Image { id: image1; x: 5; y: 5; width: 50; height: 50; fillMode: Image.PreserveAspectCrop; source: paths.printImage; visible: false }
        ColorOverlay { id: printTint; anchors.fill: image1; source: image1; color: colors.whiteColor }
        // Without shaders (software rendering) the tint is not drawn: the icon on a white disc.
        Rectangle {
            visible: printTint.GraphicsInfo.api === GraphicsInfo.Software
            anchors.centerIn: parent
            width: 46; height: 46; radius: 23
            color: colors.whiteColor
            Image { anchors.centerIn: parent; width: 36; height: 36; fillMode: Image.PreserveAspectFit; source: paths.printImage }
        }
    }

    SummaryButton {
        id: nextButton
        objectName: "summaryNextButton"
        x: actions.nextX; y: 0; width: 192; height: 60
        visible: actions.nextShown
        onClicked: actions.nextPressed()
    }
}
