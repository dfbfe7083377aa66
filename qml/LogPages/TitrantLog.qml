import QtQuick 2.9
import "../CustomComponent/NumberFormat.js" as NumberFormat

// The titrant log, newest first: one row per stored standardisation. A row opens the entry's
// standardisation summary as it was stored.
LogListPage {
    id: page
    objectName: "Titrant Log"
    header3Text: qsTr("Titrant Log") + ls.translatedText
    exportIndex: 1
    deleteIndex: 2
    headings: [{ text: QT_TRANSLATE_NOOP("LogListPage", "No."), x: 0, width: 32 }, { text: QT_TRANSLATE_NOOP("LogListPage", "Titrant Name"), x: 62, width: 150 },
               { text: QT_TRANSLATE_NOOP("LogListPage", "Date/Time"), x: 222, width: 76 }, { text: QT_TRANSLATE_NOOP("LogListPage", "Conc."), x: 340, width: 60 }]

    function titrantNameOf(titrantSetup) {
        var name = titrantSetup.titrantName === "User Defined" ? titrantSetup.titrantName_userDefined
                                                               : titrantSetup.titrantName
        return name + " | " + titrantSetup.concInputMode
    }

    cellsFor: function (control, index) {
        if (!control)
            return ["", "", "", ""]
        return [String(control.id), titrantNameOf(control.titrantSetupModel), dateTimeText(control.createdAt),
                NumberFormat.storedResultText(control.AvgConc, control.titrantSetupModel.resultUnits)]
    }

    // Shows the entry on the standardisation summary: its cycles first, then its own setups and
    // the stored results. `standardisationLogModel.id` names the entry for print and export.
    function openEntry(control) {
        dm.getTitrationCycleLogFromDb(control.titrationModel.id)
        standardizationSummary.fromStandardizationLog = true
        standardisationLogModel.id = control.id
        standardizationSummary.electrodeObj = control.electrodeSetupModel
        standardizationSummary.titrantObj = control.titrantSetupModel
        standardizationSummary.titrationModelObj = control.titrationModel
        standardizationSummary.methodObj = control.methodModel
        // The cycles just loaded are read once, by the summary's injection, which keeps them as
        // its titrationCycleObj: an earlier read here would hand it the current run's cycles.
        standardizationSummary.concValue = control.AvgConc
        standardizationSummary.rsdValue = control.RSD
        dm.deviceMode = "Standardization"
        standardizationSummary.update()
        standardizationSummary.injectSummaryModel()
        logStack.push(standardizationSummary)
    }

    onEntryOpened: openEntry(control)

    Connections {
        target: dm
        function onStandLogListChanged() { page.appendLast(dm.standLogList) }
    }
}
