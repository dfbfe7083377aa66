import QtQuick 2.9
import "../CustomComponent/NumberFormat.js" as NumberFormat

// The titration log, newest first: one row per stored titration or blank run. A row opens the
// entry's titration or known-addition summary as it was stored.
LogListPage {
    id: page
    objectName: "Titration Log"
    header3Text: qsTr("Titration Log") + ls.translatedText
    exportIndex: 0
    deleteIndex: 1
    headings: [{ text: QT_TRANSLATE_NOOP("LogListPage", "No."), x: 0, width: 32 }, { text: QT_TRANSLATE_NOOP("LogListPage", "Name"), x: 62, width: 130 },
               { text: QT_TRANSLATE_NOOP("LogListPage", "Date/Time"), x: 222, width: 76 }, { text: QT_TRANSLATE_NOOP("LogListPage", "Avg"), x: 340, width: 60 }]

    // Electrode type of the entry opened last.
    property string electrodeType: ""

    function isBlankRun(type) {
        return type === "Direct Blank" || type === "Back Blank"
    }

    // The stored titration types and ions that electrodeLabel() shows, so that they are
    // translated in this page's context; the entries keep them in English.
    readonly property var storedTypeTexts: [
        QT_TR_NOOP("Direct Titration"), QT_TR_NOOP("Back Titration"),
        QT_TR_NOOP("Ammonia (NH3)"), QT_TR_NOOP("Ammonium (NH4+)"), QT_TR_NOOP("Bromide (Br-)"),
        QT_TR_NOOP("Cadmium (Cd2+)"), QT_TR_NOOP("Calcium (Ca2+)"), QT_TR_NOOP("Carbon Dioxide (CO2)"),
        QT_TR_NOOP("Chloride (Cl-)"), QT_TR_NOOP("Chlorine (Cl2)"), QT_TR_NOOP("Copper (Cu2+)"),
        QT_TR_NOOP("Cyanide (CN-)"), QT_TR_NOOP("Fluoride (F-)"), QT_TR_NOOP("Fluoroborate (BF4-)"),
        QT_TR_NOOP("Iodide (I-)"), QT_TR_NOOP("Lead (Pb2+)"), QT_TR_NOOP("Nitrate (NO3-)"),
        QT_TR_NOOP("Potassium (K+)"), QT_TR_NOOP("Silver (Ag+)"), QT_TR_NOOP("Sodium (Na+)"),
        QT_TR_NOOP("Sulfide (S2-)"), QT_TR_NOOP("Surfactant"), QT_TR_NOOP("Thiocyanate (SCN-)"),
        QT_TR_NOOP("Monovalent Anion (X-)"), QT_TR_NOOP("Monovalent Cation (X+)"),
        QT_TR_NOOP("Divalent Anion (X2-)"), QT_TR_NOOP("Divalent Cation (X2+)")
    ]

    function electrodeLabel(control) {
        var e = control.electrodeSetupModel.electrodeType
        var setupType = control.titrationSetupModel.titrationType
        if (e === "pH" || e === "Redox")
            return e + " | " + qsTr(setupType)
        if (e === "ISE-Titration")
            return e + " | " + control.electrodeSetupModel.iseType + " | " + qsTr(setupType)
        return e + " | " + qsTr(control.electrodeSetupModel.iseType)
    }

    function nameOf(control) {
        var runType = control.titrationModel.titrationType
        var sampleIdInUse = control.titrationSetupModel.sampleID !== "None"
        var named = control.methodModel.methodName !== ""
        if (isBlankRun(runType))
            return named ? "Blank" : electrodeLabel(control)
        if (sampleIdInUse)
            return control.titrationSetupModel.sampleIDValue
        if (runType === "Titration" || runType === "Standardization")
            return named ? control.methodModel.methodName : electrodeLabel(control)
        return ""
    }

    function averageOf(control) {
        var parts = NumberFormat.storedResult(control.AvgConc).split("|")
        return isBlankRun(control.titrationModel.titrationType) ? parts[0] : parts.join(" ")
    }

    cellsFor: function (control, index) {
        if (!control)
            return ["", "", "", ""]
        return [String(control.id), nameOf(control), dateTimeText(control.createdAt), averageOf(control)]
    }

    function setIsMka() {
        titrationSummaryPage.isMka = electrodeType === "ISE-MKA"
    }

    // Shows the entry on the titration summary: its cycles first, then its own setups and the
    // stored results. The summary shows them as stored; `titrationLogModel.id` names the entry
    // for print and export.
    function openEntry(control) {
        var knownAddition = control.electrodeSetupModel.electrodeType === "ISE-MKA"
        if (knownAddition)
            dm.getMKAtitrationCycleFromDB(control.titrationModel.id)
        else
            dm.getTitrationCycleLogFromDb(control.titrationModel.id)
        titrationSummaryPage.fromTitrationLog = true
        titrationLogModel.id = control.id
        titrationSummaryPage.electrodeObj = control.electrodeSetupModel
        titrationSummaryPage.titrantObj = control.titrantSetupModel
        titrationSummaryPage.titrationObj = control.titrationSetupModel
        titrationSummaryPage.titrationModelObj = control.titrationModel
        titrationSummaryPage.methodObj = control.methodModel
        electrodeType = control.electrodeSetupModel.electrodeType
        titrationSummaryPage.concValue = control.AvgConc
        titrationSummaryPage.rsdValue = control.rsd
        titrationSummaryPage.standardisationId = control.standardisationId
        dm.deviceMode = "Titration"
        setIsMka()
        if (electrodeType !== "ISE-MKA")
            titrationSummaryPage.summaryFlickable.populatesummary()
        else
            titrationSummaryPage.mkaSummaryFlickable.mkaSummaryPopulateData()
        titrationSummaryPage.update()
        titrationSummaryPage.injectSummaryModel()
        logStack.push(titrationSummaryPage)
    }

    onEntryOpened: openEntry(control)

    Connections {
        target: dm
        function onTitrationLogListChanged() { page.appendLast(dm.titrationLogList) }
    }
}
