import QtQuick 2.9
import "../Background"
import "../CustomComponent"
import "../CustomComponent/NumberFormat.js" as NumberFormat
import Vantrel.Names 1.0

// The results of the titration just run, or of a stored titration opened from the titration
// log: the regular results table or, for a known-addition electrode, the known-addition table,
// with Export, Print and the repeat action. The main window's instance is also the record of the
// summary shown, which the tables and the export page read.
MainContentBackground {
    id: page
    objectName: "Titration Summary"
    visible: false
    width: 550
    color: colors.azureColor
    header3Text: qsTr("Titration Summary") + ls.translatedText

    property var electrodeObj: typeof electrode !== "undefined" ? electrode : null
    property var titrantObj: typeof titrant !== "undefined" ? titrant : null
    property var methodObj: typeof method !== "undefined" ? method : null
    property var titrationObj: typeof titration !== "undefined" ? titration : null
    property var titrationModelObj: dm.titrationModel !== undefined ? dm.titrationModel : null
    property var titrationCycleObj: []
    property bool fromTitrationLog: false
    property alias summaryFlickable: summaryFlickable
    property alias mkaSummaryFlickable: mkaSummaryFlickable
    property var concValue
    property var rsdValue
    property var standardisationId
    property var cycleNumber
    property var titrationlogmodelObj: typeof titrationLogModel !== "undefined" ? titrationLogModel : null
    property var standardizationlogmodelObj: typeof standardisationLogModel !== "undefined" ? standardisationLogModel : null
    property bool isMka: typeof electrode !== "undefined" && electrode.electrodeType === "ISE-MKA"
    property alias repeatButton: actions.nextButton
    // The repeat button is offered (a run just finished), not for a stored entry.
    property bool repeatShown: true
    property alias exportButton1: actions.exportButton
    property alias button2: actions.printButton
    property alias sumModel: sumModel
    property alias mkaSumModel: mkaSumModel

    // Whether the run's records are there to show (the back end may not be built yet).
    function hasRecords() {
        return !!(electrodeObj && titrantObj && methodObj && titrationObj && titrationModelObj
                  && typeof titrationLogModel !== "undefined" && typeof runtitration !== "undefined")
    }

    function isBlankType(type) {
        return type === "Direct Blank" || type === "Back Blank"
    }

    // The records of a list property, copied: the data manager hands a loaded list to one read.
    function copyList(list) {
        var copy = []
        if (list)
            for (var i = 0; i < list.length; ++i)
                copy.push(list[i])
        return copy
    }

    function injectSummaryModel() {
        cycleNumber = 0
        // Every summary opens at its top, whatever the last one was scrolled to.
        summaryFlickable.contentY = 0
        mkaSummaryFlickable.contentY = 0
        isMka = (electrodeObj.electrodeType === "ISE-MKA")
        changeRepeatButtonText()
        if (isMka)
            fillKnownAddition()
        else
            fillRegular()
        toggleRepeateTitrationButton()
        if (fromTitrationLog === false) {
            dm.initializeTitration()
            dm.reInitializeMethodModel(setup.currentMethodId)
        }
    }

    function fillRegular() {
        titrationCycleObj = copyList(dm.titrationcycles)
        console.log("Called with model count: " + titrationCycleObj.length)
        console.log("Model in JSON : " + JSON.stringify(titrationCycleObj))
        sumModel.clear()
        summaryFlickable.calConValues = []
        summaryFlickable.calConValues2 = []
        summaryFlickable.calConValues3 = []
        summaryFlickable.calConAvgStatus = []
        var values = [], values2 = [], values3 = [], flags = []
        var lines = isBlankType(titrationModelObj.titrationType) ? 1 : titrationObj.noOfEndPoints
        var ends = titrationObj.noOfEndPoints
        var pH = titrationObj.displayUnits === "pH"
        var decimals = pH ? countDecimal(electrodeObj.resolution) : 1
        for (var i = 0; i < titrationCycleObj.length; ++i) {
            var c = titrationCycleObj[i]
            sumModel.insert(i, {
                numOfResults: lines,
                cycleNum: c.cycleNo,
                cycId: c.id,
                initialPh: NumberFormat.fixedForm(c.initialpH, decimals),
                calCon: NumberFormat.result(c.calCon),
                calCon2: NumberFormat.result(c.calCon2),
                calCon3: NumberFormat.result(c.calCon3),
                veqp: NumberFormat.endPointVolume(c.veqp),
                veqp2: NumberFormat.endPointVolume(c.veqp2),
                veqp3: NumberFormat.endPointVolume(c.veqp3),
                incInAvg: c.inclInAvg === 1
            })
            if (c.inclInAvg === 1)
                cycleNumber = cycleNumber + 1
            if (ends === 1 || ends === 2 || ends === 3)
                values.splice(i, 0, c.calCon)
            if (ends === 2 || ends === 3)
                values2.splice(i, 0, c.calCon2)
            if (ends === 3)
                values3.splice(i, 0, c.calCon3)
            flags.splice(i, 0, c.inclInAvg === 1)
        }
        summaryFlickable.calConValues = values
        summaryFlickable.calConValues2 = values2
        summaryFlickable.calConValues3 = values3
        summaryFlickable.calConAvgStatus = flags
        summaryFlickable.setupSummary()
        summaryFlickable.setTitrantName()
        summaryFlickable.setBlankValue()
        summaryFlickable.setResultUnit()
        summaryFlickable.setConcentrationValue()
    }

    function fillKnownAddition() {
        titrationCycleObj = copyList(dm.mkaTitrationCycle)
        mkaSumModel.clear()
        var values = [], flags = []
        for (var i = 0; i < titrationCycleObj.length; ++i) {
            var c = titrationCycleObj[i]
            mkaSumModel.insert(i, {
                cycId: c.id,
                cycleNum: c.cycleno,
                calconc: String(sigFigsDec(c.avgCalconc, 4, 5)),
                slopeValue: NumberFormat.fixedForm(c.slope, 1),
                precision: Number(c.avgPrecision).toFixed(1),
                incInAvg: c.inclAvg === 1
            })
            if (c.inclAvg === 1)
                cycleNumber = cycleNumber + 1
            values.splice(i, 0, c.avgCalconc)
            flags.splice(i, 0, c.inclAvg === 1)
        }
        mkaSummaryFlickable.calConValues = values
        mkaSummaryFlickable.calConAvgStatus = flags
        mkaSummaryFlickable.setupSummary()
        mkaSummaryFlickable.setHeaderValues()
    }

    // Decimals of a resolution step (0.1 gives 1, 0.01 gives 2, 0.001 gives 3, more than 3
    // gives 2).
    function countDecimal(value) {
        if (Math.floor(value) === value)
            return 0
        var text = String(value)
        var fraction = text.substring(text.indexOf(".") + 1)
        var n = fraction.split("1")[0].length + 1
        return n > 3 ? 2 : n
    }

    function updateBlankConcentration() {
        if (dm.blankTitrationMode === true)
            summaryFlickable.blankaveragetoDB()
    }

    function changeRepeatButtonText() {
        if (electrode.electrodeType === "ISE-MKA")
            actions.nextText = qsTr("Repeat MKA")
        else if (dm.blankTitrationMode === true)
            actions.nextText = qsTr("Next")
        else
            actions.nextText = qsTr("Repeat Titration")
    }

    function toggleRepeateTitrationButton() {
        repeatShown = fromTitrationLog !== true
        doneButton.visible = false
    }

    function repeatButtonAction() {
        var inProcess = typeof skipSetup !== "undefined"
        if (currentStack === titrationStack && inProcess && skipSetup === false) {
            currentDynamicContent.pop()
            return
        }
        currentStack.pop(lastPageInCurrentStack)
        currentStack.pop()
        resetProcessIndex()
    }

    ListModel {
        id: sumModel
        ListElement { numOfResults: 2; cycleNum: 1; initialPh: "0.0"; calCon: "0.000"; calCon2: "0.000"; calCon3: "0.000"; veqp: "0.000"; veqp2: "0.000"; veqp3: "0.000"; cycId: 0; incInAvg: true }
    }

    ListModel {
        id: mkaSumModel
        ListElement { cycleNum: 1; cycId: 0; calconc: "0"; slopeValue: "0"; precision: "0"; incInAvg: true }
    }

    SummaryScrollView {
        id: summaryFlickable
        x: 32
        y: 114
        visible: !page.isMka
        summaryModel: sumModel
    }

    MKASummaryScorllView {
        id: mkaSummaryFlickable
        x: 32
        y: 114
        visible: page.isMka
        summaryModel: mkaSumModel
    }

    CustomScrollBar {
        x: 494
        y: 152
        width: 31
        height: 205
        flickable: page.isMka ? mkaSummaryFlickable : summaryFlickable
    }

    SummaryActions {
        id: actions
        x: 32
        y: 400
        nextShown: page.repeatShown
        nextText: dm.blankTitrationMode === true ? qsTr("Next") + ls.translatedText : qsTr("Repeat Titration") + ls.translatedText
        onExportPressed: openExport(LogKind.titration)
        onPrintPressed: printReport(titrationSummaryPage.titrationlogmodelObj.id, LogKind.titration)
        onNextPressed: page.repeatButtonAction()
    }

    SummaryButton {
        id: doneButton
        objectName: "summaryDoneButton"
        x: 274; y: 400; width: 192; height: 60
        visible: false
        label: qsTr("Done") + ls.translatedText
        onClicked: logStack.pop()
    }
}
