import QtQuick 2.9
import "../Background"
import "../CustomComponent"
import Vantrel.Names 1.0
import "../CustomComponent/NumberFormat.js" as NumberFormat

// The results of a titrant standardisation just run, or of a stored one opened from the titrant
// log: the standardisation results table with Export, Print and Next, which accepts the average
// as the method's titrant concentration and moves on.
MainContentBackground {
    id: page
    objectName: "Standardization Summary"
    visible: false
    width: 550
    color: colors.azureColor
    header3Text: qsTr("Standardization Summary") + ls.translatedText

    property var electrodeObj: typeof electrode !== "undefined" ? electrode : null
    property var titrantObj: typeof titrant !== "undefined" ? titrant : null
    property var methodObj: typeof method !== "undefined" ? method : null
    property var titrationModelObj: dm.titrationModel !== undefined ? dm.titrationModel : null
    property var titrationCycleObj: []
    property bool fromStandardizationLog: false
    property var titrationlogmodelObj: typeof titrationLogModel !== "undefined" ? titrationLogModel : null
    property var standardizationlogmodelObj: typeof standardisationLogModel !== "undefined" ? standardisationLogModel : null
    property var rsdValue
    property var concValue
    property var cycleNumber
    property alias summaryFlickable: summaryFlickable
    property alias sumModel: sumModel
    property alias nextButton: actions.nextButton
    // Next is offered after a run, not for a stored entry.
    property bool nextShown: true
    property alias exportButton: actions.exportButton
    property alias button2: actions.printButton

    // Whether the run's records are there to show (the back end may not be built yet).
    function hasRecords() {
        return !!(electrodeObj && titrantObj && methodObj && titrationModelObj
                  && typeof standardisationLogModel !== "undefined" && typeof runtitration !== "undefined")
    }

    function injectSummaryModel() {
        summaryFlickable.contentY = 0
        var source = dm.titrationcycles
        var cycles = []
        for (var k = 0; source && k < source.length; ++k)
            cycles.push(source[k])
        titrationCycleObj = cycles
        console.log("Called with model count: " + cycles.length)
        console.log("Model in JSON : " + JSON.stringify(cycles))
        cycleNumber = 0
        summaryFlickable.calConValues = []
        summaryFlickable.calConValues2 = []
        summaryFlickable.calConAvgStatus = []
        sumModel.clear()
        var values = [], values2 = [], flags = []
        var n = titrantObj.noOfEndPoints
        for (var i = 0; i < cycles.length; ++i) {
            var c = cycles[i]
            sumModel.insert(i, {
                calCon: NumberFormat.result(c.calCon),
                cycId: c.id,
                cycleNum: c.cycleNo,
                incInAvg: c.inclInAvg == 1,
                initialPh: String(c.initialpH).substring(0, 4),
                numOfResults: 1,
                veqp: NumberFormat.endPointVolume(c.veqp)
            })
            if (c.inclInAvg == 1)
                cycleNumber = cycleNumber + 1
            if (n === 1 || n === 2)
                values.splice(i, 0, c.calCon)
            if (n === 2)
                values2.splice(i, 0, c.calCon2)
            flags.splice(i, 0, c.inclInAvg == 1)
        }
        summaryFlickable.calConValues = values
        summaryFlickable.calConValues2 = values2
        summaryFlickable.calConAvgStatus = flags
        summaryFlickable.setTitrantName()
        summaryFlickable.setupSummary()
        toggleDoneButton()
        if (fromStandardizationLog === false) {
            dm.initializeTitration()
            dm.reInitializeMethodModel(setup.currentMethodId)
        }
    }

    function toggleDoneButton() {
        nextShown = fromStandardizationLog !== true
    }

    // Next: the average becomes the titrant concentration; inside a titration flow the
    // "Titrant Standardized" popup leads on, otherwise the process ends. Nothing moves on when
    // the standardisation was not accepted.
    function nextPressed() {
        if (!summaryFlickable.averagetoDB())
            return
        console.log("Standardization summary next on", currentStack)
        if (currentStack === titrationStack && typeof skipSetup !== "undefined" && skipSetup === true) {
            showPopup(titration15)
            return
        }
        currentStack.pop()
        resetProcessIndex()
    }

    ListModel {
        id: sumModel
        ListElement { numOfResults: 2; cycleNum: 1; initialPh: "0.0"; calCon: "0.000"; veqp: "0.000"; cycId: 0; incInAvg: true }
    }

    StandardizationSummaryScrollView {
        id: summaryFlickable
        x: 32
        y: 114
        summaryModel: sumModel
    }

    CustomScrollBar {
        x: 494
        y: 152
        width: 31
        height: 205
        flickable: summaryFlickable
    }

    SummaryActions {
        id: actions
        x: 32
        y: 400
        nextX: 244
        nextShown: page.nextShown
        nextText: qsTr("Next") + ls.translatedText
        onExportPressed: openExport(LogKind.titrant)
        onPrintPressed: printReport(standardizationSummary.standardizationlogmodelObj.id, LogKind.titrant)
        onNextPressed: page.nextPressed()
    }
}
