import QtQuick 2.9
import QtQuick.Controls 2.0
import "../Background"
import "../Buttons"
import "ReportRequest.js" as ReportRequest
import Vantrel.Names 1.0

// The log export page and, with printMode, its twin the log print page: which log, which of
// its entries, which report form; the button starts the work a second later through the report
// controller, under the busy popup.
MainContentBackground {
    id: page
    visible: false
    hasInfo: false
    header3Text: (printMode ? qsTr("Print Log") : qsTr("Export Log")) + ls.translatedText

    property bool printMode: false
    // Which date label the date range popup fills: 0 From, 1 To.
    property int command: 0
    property int loadedIndex: -1
    // The request last handed to the report controller (or held back), for the diagnostics.
    property var lastRequest: null

    property alias exportDropdown: exportDropdown
    property alias exportByDropdown: exportByDropdown
    property alias csvRadioButton: csvRadioButton
    property alias reportButton: reportButton
    property alias usbDriveButton: usbDriveButton
    property alias computerButton: computerButton
    property alias allBtn: allBtn
    property alias dataSetBtn: dataSetBtn
    property alias dateRangeBtn: dateRangeBtn
    property alias tenDaysRadioButton: tenDaysRadioButton
    property alias thirtyDaysRadioButton: thirtyDaysRadioButton
    property alias sixtyDaysRadioButton: sixtyDaysRadioButton
    property alias customRadioButton: customRadioButton
    property alias shortRadioButton: shortRadioButton
    property alias longRadioButton: longRadioButton
    property alias fromdateLabel: fromDateBox.label
    property alias todateLabel: toDateBox.label
    property alias noTextInput: noTextInput
    property alias toNoTextInput: toNoTextInput
    property alias dateRangeRectangle: dateRangeRectangle
    property alias datasetRectangle: datasetRectangle
    property alias customDaterect: customDaterect
    property alias mainRect: mainRect
    property alias scrollView: scrollView
    property alias formatRect: formatRect
    property alias exportButton: exportButton
    property alias timer1: timer1

    readonly property var logKinds: [LogKind.titration, LogKind.titrant, LogKind.calibration, LogKind.directMeasure, LogKind.allLogs]

    // "Export by" entries: no data set for all logs together.
    function exportByEntries() {
        return exportDropdown.currentIndex === 4 ? ["All", "Date Range"] : ["All", "Data Set", "Date Range"]
    }

    function today() {
        return Qt.formatDate(new Date(), "yyyy-MM-dd")
    }

    function mode() {
        if (!printMode)
            return exportByDropdown.currentText
        if (allBtn.checked === true)
            return "All"
        if (dataSetBtn.checked === true)
            return "Data Set"
        if (dateRangeBtn.checked === true)
            return "Date Range"
        return ""
    }

    // Sections and heights of the chosen mode.
    function applyLayout() {
        var m = mode()
        var custom = customRadioButton.checked
        var heights = printMode ? { "All": [256, 20], "Data Set": [256, 80], "Date Range": [256, 100], "Custom": [366, 220] }
                                : { "All": [256, 20], "Data Set": [310, 74], "Date Range": [366, 130], "Custom": [506, 230] }
        var key = m === "Date Range" && custom ? "Custom" : m
        if (!heights[key])
            key = "All"
        datasetRectangle.visible = m === "Data Set"
        dateRangeRectangle.visible = m === "Date Range"
        customDaterect.visible = m === "Date Range" && custom
        mainRect.height = heights[key][0]
        scrollView.contentHeight = heights[key][0]
        formatRect.y = heights[key][1]
    }

    function setDefaultFileSize() {
        shortRadioButton.checked = false
        longRadioButton.checked = false
    }

    function setDefaultFileType() {
        csvRadioButton.checked = false
        reportButton.checked = false
    }

    function setDays(ten, thirty, sixty, custom) {
        tenDaysRadioButton.checked = ten
        thirtyDaysRadioButton.checked = thirty
        sixtyDaysRadioButton.checked = sixty
        customRadioButton.checked = custom
    }

    function loadModelData(index) {
        loadedIndex = index
        setDefaultFileSize()
        if (!printMode)
            setDefaultFileType()
        exportDropdown.currentIndex = index
        csvRadioButton.checked = true
        reportButton.checked = false
        usbDriveButton.checked = true
        computerButton.checked = false
        shortRadioButton.checked = true
        longRadioButton.checked = false
        exportByDropdown.currentIndex = 0
        allBtn.checked = true
        dataSetBtn.checked = false
        dateRangeBtn.checked = false
        setDays(true, false, false, false)
        fromdateLabel.text = today()
        todateLabel.text = today()
        mainRect.y = 0
        applyLayout()
    }

    function changeDates(str) {
        if (command === 0)
            fromdateLabel.text = str
        else
            todateLabel.text = str
    }

    function chooseMode(m) {
        if (printMode) {
            allBtn.checked = m === "All"
            dataSetBtn.checked = m === "Data Set"
            dateRangeBtn.checked = m === "Date Range"
        }
        if (m === "Date Range")
            setDays(true, false, false, false)
        applyLayout()
    }

    // A day range tapped (after its own toggle): one range always stays chosen.
    function dayTapped(button) {
        var on = button.checked
        if (button === tenDaysRadioButton)
            setDays(on, !on, false, false)
        else if (button === thirtyDaysRadioButton)
            setDays(!on, on, false, false)
        else if (button === sixtyDaysRadioButton)
            setDays(!on, false, on, false)
        else
            setDays(!on, false, false, on)
        applyLayout()
    }

    function openDatePopup(which) {
        command = which
        exportinProgressPopUp.visible = false
        exportDateRange.buttonName(which + 1, which === 0 ? fromdateLabel.text : todateLabel.text)
        if (printMode)
            exportDateRange.printLog = true
        showPopup(exportDateRange)
    }

    function setReportSetting(name, value) {
        if (typeof reportController !== "undefined")
            reportController[name] = value
    }

    function start() {
        if (printMode) {
            if (rm.printerIsReady !== true) {
                exportImportErrorPopUp.changeText(11)
                showPopup(exportImportErrorPopUp)
                return
            }
            busy_popup.showHidePopup("printStart")
            setReportSetting("isCSV", false)
        } else {
            if (rm.usbIsReady !== true) {
                exportImportErrorPopUp.changeText(5)
                showPopup(exportImportErrorPopUp)
                console.log("No Pendrive::::::::::::::::::::::::::::::::::")
                return
            }
            busy_popup.showHidePopup("exportStart")
            if (csvRadioButton.checked)
                setReportSetting("isCSV", true)
        }
        setReportSetting("fileType", shortRadioButton.checked ? "short" : "Long")
        timer1.start()
    }

    function reportPrint() {
        if (printMode && rm.printerIsReady !== true) {
            // The printer went away during the second's wait: end the busy state, say why.
            busy_popup.dismiss()
            exportImportErrorPopUp.changeText(11)
            showPopup(exportImportErrorPopUp)
            return
        }
        console.log("StartTime=============================" + Qt.formatTime(new Date(), "hh:mm:ss:zzz"))
        if (printMode)
            console.log(exportDropdown.currentIndex)
        var built = ReportRequest.build({
            kind: exportDropdown.currentIndex,
            mode: mode(),
            csv: printMode ? true : csvRadioButton.checked,
            shortFormat: shortRadioButton.checked,
            custom: customRadioButton.checked,
            tenDays: tenDaysRadioButton.checked,
            thirtyDays: thirtyDaysRadioButton.checked,
            fromDate: fromdateLabel.text,
            toDate: todateLabel.text,
            firstNo: noTextInput.text,
            lastNo: toNoTextInput.text
        }, [dm.titrationLogList, dm.standLogList, dm.calibratoinLogList, dm.measures])
        lastRequest = built.request
        if (built.empty) {
            // A log without entries: nothing to send, and the busy state ends at once.
            busy_popup.showPopupMultiInput("noRecordFound", 0, "")
            return
        }
        if (printMode)
            setReportSetting("isCSV", false)
        if (typeof reportController !== "undefined")
            reportController.exportInput(built.request)
        else
            busy_popup.showPopupMultiInput("usbNotReady", 0, "")
        console.log("EndTime=============================" + Qt.formatTime(new Date(), "hh:mm:ss:zzz"))
    }

    // The rows laid out from their texts in the display language; the day ranges in columns
    // of their own under the same labels.
    TransferColumns {
        id: columns
        width: scrollView.width
        labels: printMode ? [exportLabel, printByLabel, formatLabel]
                          : [exportLabel, fileTypeLabel, exportToLabel, exportByLabel, formatLabel]
        firstOptions: printMode ? [shortRadioButton] : [csvRadioButton, usbDriveButton, shortRadioButton]
        secondOptions: printMode ? [longRadioButton] : [reportButton, computerButton, longRadioButton]
    }
    TransferColumns {
        id: dayColumns
        width: scrollView.width
        labels: columns.labels
        firstOptions: [tenDaysRadioButton, thirtyDaysRadioButton]
        secondOptions: [sixtyDaysRadioButton, customRadioButton]
    }
    // The three "Print by" options one after the other.
    readonly property var printByRow: columns.row([allBtn, dataSetBtn, dateRangeBtn], 21)

    function numberFocus(field, other) {
        if (field.activeFocus) {
            if (mainRect.y === 0)
                mainRect.y = -100
            currentEdit = field
        } else if (mainRect.y < 0 && !other.activeFocus) {
            mainRect.y = 0
        }
    }

    Flickable {
        id: scrollView
        x: 32
        y: 126
        width: printMode ? 454 : 434
        height: 258
        clip: true
        contentWidth: 434
        contentHeight: 256

        Rectangle {
            id: mainRect
            width: 440
            height: 256
            color: colors.transparentColor

            HeaderLabel { id: exportLabel; x: 0; y: 8; text: (printMode ? qsTr("Print") : qsTr("Export")) + ls.translatedText + ":" }
            ExportDropdownComboButton {
                id: exportDropdown
                objectName: "exportDropdown"
                x: columns.optionX
                y: 0
                width: Math.min(240, columns.width - columns.optionX)
                height: 40
                model: page.logKinds
                onActivated: {
                    if (page.logKinds.indexOf(currentText) >= 0)
                        console.log(currentText)
                }
            }

            // File type, destination and the "Export by" list: the export page only.
            HeaderLabel { id: fileTypeLabel; x: 0; y: 70; visible: !printMode; text: qsTr("File Type") + ls.translatedText + ":" }
            TransferRadioButton {
                id: csvRadioButton
                objectName: "csvRadioButton"
                x: columns.optionX; y: 70; width: Math.min(implicitWidth, columns.firstWidth); visible: !printMode
                text: qsTr("CSV") + ls.translatedText
                onClicked: { csvRadioButton.checked = true; reportButton.checked = false }
            }
            TransferRadioButton {
                id: reportButton
                objectName: "reportButton"
                x: columns.secondX; y: 70; width: Math.min(implicitWidth, columns.secondWidth); visible: !printMode
                text: qsTr("Report") + ls.translatedText
                onClicked: { csvRadioButton.checked = false; reportButton.checked = true }
            }
            HeaderLabel { id: exportToLabel; x: 0; y: 115; visible: !printMode; text: qsTr("Export to") + ls.translatedText + ":" }
            TransferRadioButton {
                id: usbDriveButton
                x: columns.optionX; y: 115; width: Math.min(implicitWidth, columns.firstWidth); visible: !printMode
                text: qsTr("USB Drive") + ls.translatedText
                onClicked: { usbDriveButton.checked = true; computerButton.checked = false }
            }
            TransferRadioButton {
                id: computerButton
                x: columns.secondX; y: 115; width: Math.min(implicitWidth, columns.secondWidth); visible: !printMode
                text: qsTr("Computer") + ls.translatedText
                onClicked: { computerButton.checked = true; usbDriveButton.checked = false }
            }
            HeaderLabel { id: exportByLabel; x: 0; y: 178; visible: !printMode; text: qsTr("Export by") + ls.translatedText + ":" }
            ExportDropdownComboButton {
                id: exportByDropdown
                objectName: "exportByDropdown"
                x: columns.optionX
                y: 170
                width: Math.min(240, columns.width - columns.optionX)
                height: 40
                visible: !printMode
                model: page.exportByEntries()
                onActivated: {
                    var m = currentText
                    if (m === "All" || m === "Data Set" || m === "Date Range")
                        page.chooseMode(m)
                }
            }

            // "Print by": the print page only.
            HeaderLabel { id: printByLabel; x: 0; y: 70; visible: printMode; text: qsTr("Print by") + ls.translatedText + ":" }
            TransferRadioButton {
                id: allBtn
                objectName: "allBtn"
                x: page.printByRow.x[0]; y: 70; width: page.printByRow.width[0]; visible: printMode
                text: qsTr("All") + ls.translatedText
                onClicked: page.chooseMode("All")
            }
            TransferRadioButton {
                id: dataSetBtn
                objectName: "dataSetBtn"
                x: page.printByRow.x[1]; y: 70; width: page.printByRow.width[1]; visible: printMode
                text: qsTr("Data Set") + ls.translatedText
                onClicked: page.chooseMode("Data Set")
            }
            TransferRadioButton {
                id: dateRangeBtn
                objectName: "dateRangeBtn"
                x: page.printByRow.x[2]; y: 70; width: page.printByRow.width[2]; visible: printMode
                text: qsTr("Date Range") + ls.translatedText
                onClicked: page.chooseMode("Date Range")
            }

            Rectangle {
                id: dateRangeRectangle
                y: printMode ? 115 : 228
                width: 440
                height: 260
                color: colors.transparentColor
                visible: false

                TransferRadioButton {
                    id: tenDaysRadioButton
                    x: dayColumns.optionX; y: 0; width: Math.min(implicitWidth, dayColumns.firstWidth)
                    text: qsTr("10 Days") + ls.translatedText
                    onClicked: page.dayTapped(tenDaysRadioButton)
                }
                TransferRadioButton {
                    id: sixtyDaysRadioButton
                    x: dayColumns.secondX; y: 0; width: Math.min(implicitWidth, dayColumns.secondWidth)
                    text: qsTr("60 Days") + ls.translatedText
                    onClicked: page.dayTapped(sixtyDaysRadioButton)
                }
                TransferRadioButton {
                    id: thirtyDaysRadioButton
                    x: dayColumns.optionX; y: 44; width: Math.min(implicitWidth, dayColumns.firstWidth)
                    text: qsTr("30 Days") + ls.translatedText
                    onClicked: page.dayTapped(thirtyDaysRadioButton)
                }
                TransferRadioButton {
                    id: customRadioButton
                    x: dayColumns.secondX; y: 44; width: Math.min(implicitWidth, dayColumns.secondWidth)
                    text: qsTr("Custom") + ls.translatedText
                    onClicked: page.dayTapped(customRadioButton)
                }

                Item {
                    id: customDaterect
                    x: 90
                    y: 98
                    width: 310
                    height: 100
                    visible: false

                    // The boxes after the longer of the two labels.
                    readonly property real boxX: Math.max(70, Math.ceil(Math.max(fromLabel.implicitWidth, toLabel.implicitWidth)) + 8)
                    HeaderLabel { id: fromLabel; x: 0; y: 8; text: qsTr("From") + ls.translatedText + ":" }
                    DateBox { id: fromDateBox; x: customDaterect.boxX; y: 0; onTapped: page.openDatePopup(0) }
                    HeaderLabel { id: toLabel; x: 0; y: 61; text: qsTr("To") + ls.translatedText + ":" }
                    DateBox { id: toDateBox; x: customDaterect.boxX; y: 53; onTapped: page.openDatePopup(1) }
                    Image { x: customDaterect.boxX + 210; y: 6; width: 30; height: 30; source: "../assets/Images/Calendar_EventLogExport.png" }
                    Image { x: customDaterect.boxX + 210; y: 58; width: 30; height: 30; source: "../assets/Images/Calendar_EventLogExport.png" }
                }
            }

            Rectangle {
                id: datasetRectangle
                y: printMode ? 115 : 205
                width: 440
                height: 80
                color: colors.transparentColor
                visible: false

                // "No." [box] "to No." [box], each label just before its box; the boxes give
                // way to a long label.
                readonly property real boxWidth: Math.min(100, (scrollView.width - 132 - 32 - Math.ceil(toNoLabel.implicitWidth)) / 2)
                HeaderLabel { id: noLabel; x: Math.max(0, 113 - Math.ceil(implicitWidth)); y: 20; text: qsTr("No.") + ls.translatedText }
                Rectangle {
                    id: noBox
                    x: 132; y: 12; width: datasetRectangle.boxWidth; height: 40; radius: 10
                    color: colors.zirconColor
                    TextInput {
                        id: noTextInput
                        objectName: "noTextInput"
                        anchors.fill: parent
                        leftPadding: 10
                        verticalAlignment: TextInput.AlignVCenter
                        text: "1"
                        color: colors.summerSkyColor
                        font.pixelSize: 20
                        inputMethodHints: Qt.ImhDigitsOnly
                        onActiveFocusChanged: page.numberFocus(noTextInput, toNoTextInput)
                    }
                }
                HeaderLabel { id: toNoLabel; x: noBox.x + noBox.width + 22; y: 20; text: qsTr("to No.") + ls.translatedText }
                Rectangle {
                    x: toNoLabel.x + Math.ceil(toNoLabel.implicitWidth) + 10; y: 12; width: datasetRectangle.boxWidth; height: 40; radius: 10
                    color: colors.zirconColor
                    TextInput {
                        id: toNoTextInput
                        objectName: "toNoTextInput"
                        anchors.fill: parent
                        leftPadding: 10
                        verticalAlignment: TextInput.AlignVCenter
                        text: "95"
                        color: colors.summerSkyColor
                        font.pixelSize: 20
                        inputMethodHints: Qt.ImhDigitsOnly
                        onActiveFocusChanged: page.numberFocus(toNoTextInput, noTextInput)
                    }
                }
            }

            Item {
                id: formatRect
                y: 20

                HeaderLabel { id: formatLabel; x: 0; y: printMode ? 110 : 204; text: qsTr("Format") + ls.translatedText + ":" }
                TransferRadioButton {
                    id: shortRadioButton
                    objectName: "shortRadioButton"
                    x: columns.optionX; y: printMode ? 110 : 204; width: Math.min(implicitWidth, columns.firstWidth)
                    text: qsTr("Short") + ls.translatedText
                    onClicked: {
                        if (!printMode) {
                            csvRadioButton.checked = true
                            reportButton.checked = false
                        }
                        shortRadioButton.checked = true
                        longRadioButton.checked = false
                        page.setReportSetting("fileType", "Short")
                    }
                }
                TransferRadioButton {
                    id: longRadioButton
                    objectName: "longRadioButton"
                    x: columns.secondX; y: printMode ? 110 : 204; width: Math.min(implicitWidth, columns.secondWidth)
                    text: qsTr("Long") + ls.translatedText
                    onClicked: {
                        longRadioButton.checked = true
                        shortRadioButton.checked = false
                        page.setReportSetting("fileType", "All")
                    }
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
        objectName: "exportButton"
        x: 160
        y: 400
        height: 60
        text: (printMode ? qsTr("Print") : qsTr("Export")) + ls.translatedText
        onClicked: page.start()
    }

    Timer {
        id: timer1
        interval: 1000
        repeat: false
        onTriggered: page.reportPrint()
    }
}
