import QtQuick 2.9
import "SummaryStatistics.js" as Stats
import "NumberFormat.js" as NumberFormat

// The results table of a titrant standardisation: a header naming the run, one row per cycle
// (include check box, cycle, titrant concentration, end-point volume) and a footer with the
// number of counted cycles, the average concentration and the relative standard deviation, one
// value per end point. After a run it computes and stores them in the standardisation's log
// entry, and averagetoDB() makes the average the method's titrant concentration; for a stored
// entry it shows the entry's own texts.
Flickable {
    id: scrollView
    objectName: "StandardizationSummaryScrollView"
    width: 434
    height: 258
    clip: true
    contentWidth: 434
    contentHeight: 222
    interactive: contentHeight > height

    property alias summaryModel: listView.model
    property var calConValues: []
    property var calConValues2: []
    property var calConAvgStatus: []
    property real average: 0
    property real average2: 0
    // Cycles counted in the last computation.
    property int includedCount: 0

    readonly property alias countText: resultText.text
    readonly property alias averageText: average1Text.text
    readonly property alias rsdText: rsd1Text.text
    readonly property alias methodValue: methodValueText.text
    readonly property alias titrantValue: titrantValueText.text
    readonly property alias standardValue: blankValueText.text
    property alias listView: listView

    property var _pending: null

    function record() {
        return typeof standardizationSummary !== "undefined" ? standardizationSummary : null
    }

    function logMode() {
        var page = record()
        return page !== null && page.fromStandardizationLog === true
    }

    function getListHeight() {
        var model = listView.model
        if (!model || model.count === undefined)
            return 0
        var total = 0
        for (var i = 0; i < model.count; ++i)
            total += model.get(i).numOfResults
        return total * 28
    }

    function setupSummary() {
        var h = getListHeight()
        listView.height = h
        contentHeight = 222 + h
        console.log("Changed height to: " + contentHeight)
        if (record() === null || !record().hasRecords())
            return
        // The run record signals no change of its time: the text is taken anew with each fill.
        runValueText.text = runTimeText()
        if (logMode()) {
            rsdValueFromLog()
            concValueFromLog()
            resultText.text = record().cycleNumber
            return
        }
        calculateAverage()
        calculateRsd()
    }

    function setTitrantName() {
        var titrant = record().titrantObj
        titrantValueText.text = titrant.titrantName === "User Defined" ? titrant.titrantName_userDefined : titrant.titrantName
        blankValueText.text = titrant.standardName === "User Defined" ? titrant.standardName_userDefined : titrant.standardName
    }

    function calculateAverage() {
        console.log("Standardization average of", calConValues.length, "cycles")
        var n = record().titrantObj.noOfEndPoints
        var ends = (n === 1 || n === 2) ? n : 0
        var stats = Stats.compute(runtitration, ends === 2 ? [calConValues, calConValues2] : [calConValues], calConAvgStatus)
        console.log("Average: " + stats.averages[0])
        var pending = { count: stats.count, ends: ends, average: stats.averages[0],
                        average2: ends === 2 ? stats.averages[1] : 0 }
        if (ends > 0) {
            var avgTexts = [], rsdTexts = []
            for (var e = 0; e < ends; ++e) {
                avgTexts.push(Stats.averageText(stats.averages[e]))
                rsdTexts.push(Stats.rsdText(stats.rsds[e], stats.averages[e], 2, 2))
            }
            pending.screenAverage = Stats.lines(Stats.shown(avgTexts))
            pending.logAverage = Stats.bars(avgTexts)
            pending.screenRsd = Stats.lines(Stats.shown(rsdTexts))
            pending.logRsd = Stats.bars(rsdTexts)
        }
        _pending = pending
    }

    // Stores the texts in the standardisation's log entry, then shows them and has the report
    // rebuilt; a refused store shows an error and leaves everything as it was (false).
    function calculateRsd() {
        var pending = _pending
        _pending = null
        if (!pending)
            return false
        if (standardisationLogModel.hasEntry()) {
            var previousAverage = standardisationLogModel.AvgConc
            var previousRsd = standardisationLogModel.RSD
            if (pending.ends > 0 && dm.deviceMode === "Standardization") {
                standardisationLogModel.AvgConc = pending.logAverage
                standardisationLogModel.RSD = pending.logRsd
            }
            if (!standardisationLogModel.updateStandardisationLog()) {
                standardisationLogModel.AvgConc = previousAverage
                standardisationLogModel.RSD = previousRsd
                refused(qsTr("The results could not be stored. The values shown are kept."))
                return false
            }
        }
        average = pending.average
        average2 = pending.average2
        includedCount = pending.count
        if (pending.ends > 0) {
            average1Text.text = pending.screenAverage
            rsd1Text.text = pending.screenRsd
        }
        resultText.text = pending.count
        average1TextChange.start()
        resultTextChange.start()
        rsd1TextChange.start()
        if (standardisationLogModel.hasEntry() && record().titrationModelObj)
            reportFormat.create_Report_Data(record().titrationModelObj.id)
        return true
    }

    function refused(message) {
        dynamicLoader.loadTitrationValidationPopUp("Error", message, "")
    }

    // The accepted standardisation: the average becomes the method's titrant concentration and
    // the log entry is brought up to date. Nothing is stored without a counted cycle or for a
    // stored entry; false (with the reason shown) when nothing was accepted.
    function averagetoDB() {
        if (logMode())
            return false
        console.log("method id ", method.id, "average ", average)
        if (includedCount === 0) {
            refused(qsTr("No cycle is included in the average. The titrant concentration is kept."))
            return false
        }
        if (!titrant.updateMethodTable(method.id, average)) {
            refused(qsTr("The titrant concentration could not be stored."))
            return false
        }
        if (standardisationLogModel.hasEntry() && !standardisationLogModel.updateStandardisationLog()) {
            refused(qsTr("The results could not be stored. The values shown are kept."))
            return false
        }
        dm.reInitializeMethodModel(method.id)
        return true
    }

    function rsdValueFromLog() {
        rsd1Text.text = Stats.storedLines(record().rsdValue, false)
        rsd1TextChange.start()
    }

    function concValueFromLog() {
        average1Text.text = Stats.storedLines(record().concValue, false)
        average1TextChange.start()
    }

    function toggleRow(row, selection, index) {
        console.log("Standardisation row", index, "counts:", selection)
        Stats.toggleRow(scrollView, row, selection, index, function (id, on) {
            return runtitration.updateInculeInAvgCondition(id, on)
        }, function () { refused(qsTr("The results could not be stored. The values shown are kept.")) })
    }

    function runTimeText() {
        var page = record()
        if (page === null || !page.titrationModelObj)
            return ""
        var d = page.titrationModelObj.mcreatedAt
        return displayValues.formatDate(d) + " " + displayValues.formatTime(d)
    }

    Rectangle {
        id: headerView
        width: 434
        height: 102
        color: colors.azureColor

        // Each label with its value just after it, whatever the label's length in the language.
        Row { y: 0; spacing: 4; height: 16
            Text { id: methodText; height: 16; font.bold: true; font.pixelSize: 15; font.family: robotoMedium.name; verticalAlignment: Text.AlignVCenter; wrapMode: Text.NoWrap; text: qsTr("Method") + ls.translatedText + ":" }
            Text { id: methodValueText; width: 250; height: 16; font.pixelSize: 15; font.family: robotoRegular.name; color: colors.arsenicColor; verticalAlignment: Text.AlignVCenter; wrapMode: Text.NoWrap; elide: Text.ElideMiddle
                text: {
                    var page = scrollView.record()
                    if (page === null || !page.methodObj)
                        return ""
                    return Stats.text(page.methodObj.methodName) + " | "
                            + (page.electrodeObj.electrodeType === "ISE-MKA" ? "MKA Titration" : qsTr("Direct Titration") + ls.translatedText)
                }
            }
        }
        Row { y: 18; spacing: 4; height: 16
            Text { id: electrodeText; height: 16; font.bold: true; font.pixelSize: 15; font.family: robotoMedium.name; verticalAlignment: Text.AlignVCenter; wrapMode: Text.NoWrap; text: qsTr("Electrode") + ls.translatedText + ":" }
            Text { id: electrodeValueText; width: 250; height: 16; font.pixelSize: 15; font.family: robotoRegular.name; color: colors.arsenicColor; verticalAlignment: Text.AlignVCenter; wrapMode: Text.NoWrap
                text: scrollView.record() !== null && scrollView.record().electrodeObj ? Stats.text(scrollView.record().electrodeObj.electrodeType) + " | " + Stats.text(scrollView.record().electrodeObj.electrodeName) : "" }
        }
        Row { y: 36; spacing: 4; height: 16
            Text { id: titrantText; height: 16; font.bold: true; font.pixelSize: 15; font.family: robotoMedium.name; verticalAlignment: Text.AlignVCenter; wrapMode: Text.NoWrap; text: qsTr("Titrant") + ls.translatedText + ":" }
            Text { id: titrantValueText; width: 250; height: 16; font.pixelSize: 15; font.family: robotoRegular.name; color: colors.arsenicColor; verticalAlignment: Text.AlignVCenter; wrapMode: Text.NoWrap
                text: scrollView.record() !== null && scrollView.record().titrantObj ? Stats.text(scrollView.record().titrantObj.titrantName) : "" }
        }
        Row { y: 54; spacing: 4; height: 16
            Text { id: blankText; height: 16; font.bold: true; font.pixelSize: 15; font.family: robotoMedium.name; verticalAlignment: Text.AlignVCenter; wrapMode: Text.NoWrap; text: qsTr("Standard") + ls.translatedText + ":" }
            Text { id: blankValueText; width: 250; height: 16; font.pixelSize: 15; font.family: robotoRegular.name; color: colors.arsenicColor; verticalAlignment: Text.AlignVCenter; wrapMode: Text.NoWrap
                text: scrollView.record() !== null && scrollView.record().titrantObj ? Stats.text(scrollView.record().titrantObj.standardName) : "" }
        }
        Row { y: 72; spacing: 4; height: 16
            Text { id: runText; height: 16; font.bold: true; font.pixelSize: 15; font.family: robotoMedium.name; verticalAlignment: Text.AlignVCenter; wrapMode: Text.NoWrap; text: qsTr("Run") + ls.translatedText + ":" }
            Text { id: runValueText; width: 250; height: 16; font.pixelSize: 15; font.family: robotoRegular.name; color: colors.arsenicColor; verticalAlignment: Text.AlignVCenter; wrapMode: Text.NoWrap
                text: scrollView.runTimeText() }
        }
    }

    Rectangle {
        id: listTitleView
        y: 102
        width: 434
        height: 52
        color: colors.azureColor

        Rectangle { id: rect1; y: 0; width: 434; height: 1; color: colors.greyColor }
        Rectangle { id: rect2; y: 51; width: 434; height: 1; color: colors.greyColor }

        FitText { id: inclAvgText; x: 0; y: 8; width: 42; height: 36; font.bold: true; fullPixelSize: 13; minimumPixelSize: 10; font.family: robotoMedium.name; color: colors.cinderColor;  text: qsTr("Incl. in Avg") + ls.translatedText }
        FitText { id: cycleNoText; anchors.left: inclAvgText.right; anchors.leftMargin: 14; y: 8; width: 44; height: 36; font.bold: true; fullPixelSize: 13; minimumPixelSize: 10; font.family: robotoMedium.name; color: colors.cinderColor;  text: qsTr("Cycle No.") + ls.translatedText }
        FitText { id: concResultText; anchors.left: cycleNoText.right; anchors.leftMargin: 75; y: 8; width: 94; height: 36; font.bold: true; fullPixelSize: 13; minimumPixelSize: 10; font.family: robotoMedium.name; color: colors.cinderColor
            text: qsTr("Conc. Result (") + ls.translatedText + (scrollView.record() !== null && scrollView.record().titrantObj ? NumberFormat.shortUnit(Stats.text(scrollView.record().titrantObj.resultUnits)) : "") + ")" }
        FitText { id: endpointText; anchors.left: concResultText.right; anchors.leftMargin: 40; y: 8; width: 60; height: 36; font.bold: true; fullPixelSize: 13; minimumPixelSize: 10; font.family: robotoMedium.name; color: colors.cinderColor;  horizontalAlignment: Text.AlignLeft; text: qsTr("Endpoint Vol (mL)") + ls.translatedText }
    }

    ListView {
        id: listView
        objectName: "standardizationSummaryRows"
        y: 154
        width: 434
        height: 0
        clip: true
        interactive: false
        cacheBuffer: 0
        model: ListModel { ListElement { cycleNum: 1; initialPh: "7"; calCon: ""; veqp: ""; cycId: 0; incInAvg: true; numOfResults: 1 } }
        onModelChanged: {
            console.log("On Model Changed Called")
            scrollView.setupSummary()
        }
        delegate: StandardizationCustomSummaryElement {
            id: standardizationRow
            width: 484
            height: numOfResults * 28
            clip: true
            cycleNumber: cycleNum
            calConValue: calCon
            veqpValue: veqp
            cycleId: cycId
            isChecked: incInAvg
            onCheckboxSelection: scrollView.toggleRow(standardizationRow, selection, index)
        }
    }

    Rectangle {
        id: footerView
        y: listView.y + listView.height - 2
        width: 434
        height: 50
        color: colors.azureColor

        Rectangle { id: rectangle3; y: 1; width: 434; height: 1; color: colors.greyColor }
        Text { id: divisorText; x: 55; y: 8; width: 50; height: 16; font.bold: true; font.pixelSize: 15; font.family: robotoMedium.name; verticalAlignment: Text.AlignVCenter; wrapMode: Text.NoWrap; text: qsTr("No Of Cycles") + ls.translatedText }
        Text { id: finalResultText; x: 82; y: 8; width: 270; height: 16; font.bold: true; font.pixelSize: 15; font.family: robotoMedium.name; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; wrapMode: Text.NoWrap
            text: qsTr("Avg Conc.") + ls.translatedText + " (" + (scrollView.record() !== null && scrollView.record().titrantObj ? Stats.text(scrollView.record().titrantObj.resultUnits) : "") + ")" }
        Text { id: rsdText; x: 300; y: 8; width: 50; height: 16; font.bold: true; font.pixelSize: 15; font.family: robotoMedium.name; verticalAlignment: Text.AlignVCenter; wrapMode: Text.NoWrap; text: qsTr("RSD (%)") + ls.translatedText }
        Text { id: resultText; x: 55; y: 30; width: 50; height: 16; font.pixelSize: 15; font.family: robotoRegular.name; color: colors.arsenicColor; verticalAlignment: Text.AlignVCenter; wrapMode: Text.NoWrap; text: "1" }
        Text { id: average1Text; x: 167; y: 30; width: 80; height: 16; font.pixelSize: 15; font.family: robotoRegular.name; color: colors.arsenicColor; verticalAlignment: Text.AlignVCenter; wrapMode: Text.NoWrap; text: "0.0300" }
        Text { id: rsd1Text; x: 300; y: 30; width: 80; height: 16; font.pixelSize: 15; font.family: robotoRegular.name; color: colors.arsenicColor; verticalAlignment: Text.AlignVCenter; wrapMode: Text.NoWrap; text: "0.03" }
    }

    OpacityAnimator { id: resultTextChange; target: resultText; from: 0; to: 1; duration: 120; running: false }
    OpacityAnimator { id: average1TextChange; target: average1Text; from: 0; to: 1; duration: 120; running: false }
    OpacityAnimator { id: rsd1TextChange; target: rsd1Text; from: 0; to: 1; duration: 120; running: false }
}
