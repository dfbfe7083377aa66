import QtQuick 2.9
import "SummaryStatistics.js" as Stats
import "NumberFormat.js" as NumberFormat

// The results table of a regular titration (every technique but multiple known addition, blank
// runs included): a header naming the run, one row per cycle with up to three result lines, and
// a footer with the number of counted cycles, the average and the relative standard deviation of
// each end point. After a run (live mode) it computes from the results and include flags and
// stores the texts in the run's log entry and the method; for a stored entry (log mode) it shows
// the entry's own texts and computes nothing.
Flickable {
    id: scrollView
    objectName: "SummaryScrollView"
    width: 434
    height: 258
    clip: true
    contentWidth: 434
    contentHeight: 280

    property alias summaryModel: listView.model
    property alias runTime: runValueText.text
    property string res_unit: ""
    property var calConValues: []
    property var calConValues2: []
    property var calConValues3: []
    property var calConAvgStatus: []
    property real average: 0
    property real average2: 0
    property real average3: 0

    // What the footer and header show, for the pages and their tests.
    readonly property alias countText: resultText.text
    readonly property alias averageText: average1Text.text
    readonly property alias rsdText: rsd1Text.text
    readonly property alias finalResultTitle: finalResultText.text
    // The column title as one line; the title shows the unit on a line of its own.
    property string concResultTitle: ""
    readonly property alias methodValue: methodValueTextrotobo.text
    readonly property alias electrodeValue: electrodeValueText.text
    readonly property alias titrantValue: titrantValueText.text
    readonly property alias blankLabel: blankText.text
    readonly property alias blankValue: blankValueText.text
    readonly property alias sampleValue: sampleValueText.text
    property alias listView: listView
    // The header's method name and technique as stored (the technique in English); the header
    // shows the technique in the language of the moment.
    property string methodName: ""
    property string technique: ""
    readonly property var techniqueTexts: [QT_TR_NOOP("Direct Titration"), QT_TR_NOOP("Back Titration")]

    // The computation in hand between calculateAverage() and calculateRsd().
    property var _pending: null

    // The shared record of the summary shown, once the main window has made it.
    function record() {
        return typeof titrationSummaryPage !== "undefined" ? titrationSummaryPage : null
    }

    function isBlankType(type) {
        return type === "Direct Blank" || type === "Back Blank"
    }

    function logMode() {
        var page = record()
        return page !== null && page.fromTitrationLog === true
    }

    // A blank run: the run record's type for a stored entry, the data manager's flag after a run.
    function blankRun() {
        if (logMode())
            return isBlankType(record().titrationModelObj.titrationType)
        return dm.blankTitrationMode === true
    }

    function setupSummary() {
        var h = getListHeight()
        listView.height = h
        contentHeight = 280 + h
        if (record() === null || !record().hasRecords())
            return
        populatesummary()
        // The run record signals no change of its time: the text is taken anew with each fill.
        runValueText.text = runTimeText()
        if (logMode()) {
            rsdValueFromLog()
            concValueFromLog()
            resultText.text = record().cycleNumber
            resultTextChange.start()
            return
        }
        calculateAverage()
        calculateRsd()
    }

    function getListHeight() {
        var model = listView.model
        if (!model || model.count === undefined)
            return 0
        var total = 0
        for (var i = 0; i < model.count; ++i) {
            var lines = model.get(i).numOfResults
            if (dm.blankTitrationMode === true && (lines === 2 || lines === 3)) {
                model.setProperty(i, "numOfResults", 1)
                lines = 1
            }
            total += lines
        }
        return total * 28
    }

    function populatesummary() {
        var page = record()
        methodName = page.methodObj.methodName
        technique = page.titrationObj.titrationType
        electrodeValueText.text = page.electrodeObj.electrodeType + " | " + page.electrodeObj.electrodeName
        titrantValueText.text = page.titrantObj.titrantName + " | " + String(page.titrantObj.titrantConcentrationValue)
        sampleValueText.text = isBlankType(runtitration.titrationType) ? qsTr("Blank") : page.titrationObj.sampleIDValue
        res_unit = page.titrationObj.resultUnits
        if (res_unit.indexOf("Consumption") >= 0)
            res_unit = "mmol"
        if (blankRun()) {
            finalResultText.text = qsTr("Avg Blank(mmol)")
            sampleValueText.text = qsTr("Blank")
        } else {
            finalResultText.text = qsTr("Avg Conc.") + " (" + res_unit + ")"
            sampleValueText.text = page.titrationObj.sampleIDValue
        }
    }

    function setTitrantName() {
        var titrant = record().titrantObj
        var name = titrant.titrantName === "User Defined" ? titrant.titrantName_userDefined : titrant.titrantName
        titrantValueText.text = name + " | "
    }

    function setConcentrationValue() {
        var page = record()
        var titrant = page.titrantObj
        if (titrant.concInputMode === "Manual Entry") {
            titrantValueText.text += sigFigsDec(titrant.concInputMode_manualEntry, 4, 5) + " " + titrant.concInputMode_Unit
            return
        }
        var standardised = page.standardisationId !== undefined && page.standardisationId !== 0
        titrantValueText.text += sigFigsDec(titrant.titrantConcentrationValue, 4, 5) + " "
                + (standardised ? titrant.resultUnits : titrant.nominalConc_Unit)
    }

    // The blank line. A stored entry is shown with its own titration setup, a run just finished
    // with the current method's.
    function setBlankValue() {
        var page = record()
        var own = page.titrationObj
        var setupInForce = logMode() ? own : titration
        var mmol = " " + qsTr("mmol")
        if (isBlankType(page.titrationModelObj.titrationType)) {
            blankValueText.text = qsTr("Blank Run")
        } else if (setupInForce.titrationType === "Direct Titration") {
            if (setupInForce.blankRequired === "Fixed")
                blankValueText.text = sigFigsDec(setupInForce.blankRequiredValue, 4, 4) + mmol
            else if (setupInForce.blankRequired === "No")
                blankValueText.text = qsTr("No")
            else
                blankValueText.text = sigFigsDec(own.blankConcentration, 4, 4) + mmol
        } else if (setupInForce.reagentAmount === "Back Blank Titration") {
            blankValueText.text = sigFigsDec(own.blankConcentration, 4, 4) + mmol
        } else if (setupInForce.reagentAmount === "Manual Calc.") {
            blankValueText.text = sigFigsDec(own.reagentAmountValue, 4, 5) + mmol
        }
    }

    function setResultUnit() {
        var own = record().titrationObj
        var unit = own.resultUnits
        if (unit === "F*Consumption mmol")
            unit = Number(Number(own.resultUnitsValue).toFixed(4)) + "*C mmol"
        concResultTitle = blankRun() ? qsTr("Blank Value(mmol)") : qsTr("Conc. Result") + "(" + NumberFormat.shortUnit(unit) + ")"
    }

    function concValueFromLog() {
        var page = record()
        average1Text.text = Stats.storedLines(page.concValue, isBlankType(page.titrationModelObj.titrationType))
        average1TextChange.start()
    }

    function rsdValueFromLog() {
        var page = record()
        rsd1Text.text = Stats.storedLines(page.rsdValue, isBlankType(page.titrationModelObj.titrationType))
        rsd1TextChange.start()
    }

    // Counts and averages the counted cycles and prepares every text; calculateRsd() stores
    // and shows them.
    function calculateAverage() {
        var n = record().titrationObj.noOfEndPoints
        var lists = [calConValues, calConValues2, calConValues3]
        var ends = (n === 1 || n === 2 || n === 3) ? n : 0
        var stats = Stats.compute(runtitration, lists.slice(0, Math.max(ends, 1)), calConAvgStatus)
        var blank = dm.blankTitrationMode === true
        var pending = { count: stats.count, ends: ends, averages: [0, 0, 0] }
        for (var j = 0; j < stats.averages.length; ++j)
            pending.averages[j] = stats.averages[j]
        if (ends > 0) {
            var screenAvg = [], screenRsd = [], logRsd = []
            for (var e = 0; e < ends; ++e) {
                screenAvg.push(Stats.averageText(stats.averages[e]))
                screenRsd.push(Stats.rsdText(stats.rsds[e], stats.averages[e], 2, 1))
                logRsd.push(Stats.rsdText(stats.rsds[e], stats.averages[e], 2, 2))
            }
            pending.logAverage = Stats.bars(screenAvg)
            pending.logRsd = Stats.bars(logRsd)
            screenAvg = Stats.shown(screenAvg)
            screenRsd = Stats.shown(screenRsd)
            pending.screenAverage = blank ? screenAvg[0] : Stats.lines(screenAvg)
            pending.screenRsd = blank ? screenRsd[0] : Stats.lines(screenRsd)
        }
        _pending = pending
    }

    // Stores the prepared texts in the run's log entry and the method, then shows them and has
    // the report rebuilt. A refused store shows an error and leaves everything as it was; false.
    function calculateRsd() {
        var pending = _pending
        _pending = null
        if (!pending)
            return false
        if (!storeTexts(pending)) {
            storeRefused()
            return false
        }
        average = pending.averages[0]
        average2 = pending.averages[1]
        average3 = pending.averages[2]
        if (pending.ends > 0) {
            average1Text.text = pending.screenAverage
            rsd1Text.text = pending.screenRsd
            rsd1TextChange.start()
        }
        average1TextChange.start()
        resultText.text = pending.count
        resultTextChange.start()
        var page = record()
        if (titrationLogModel.hasEntry() && page.titrationModelObj)
            reportFormat.create_Report_Data(page.titrationModelObj.id)
        return true
    }

    // In titration mode, with a log entry to write into: the texts into the entry and the
    // average into the method's titration setup. False when a store is refused.
    function storeTexts(pending) {
        if (dm.deviceMode !== "Titration" || pending.ends === 0 || !titrationLogModel.hasEntry())
            return true
        return Stats.storeTitrationTexts(titrationLogModel, titration, pending.logAverage, pending.logRsd)
    }

    function storeRefused() {
        dynamicLoader.loadTitrationValidationPopUp("Error", qsTr("The results could not be stored. The values shown are kept."), "")
    }

    // A row's tap: the cycle's flag is stored at once, then everything is computed anew.
    function toggleRow(row, selection, index) {
        console.log("Summary row", index, "of cycle", row.cycleId, "counts:", selection)
        Stats.toggleRow(scrollView, row, selection, index, function (id, on) {
            return runtitration.updateInculeInAvgCondition(id, on)
        }, storeRefused)
    }

    // A blank run's average becomes the method's blank concentration and the log entry's. False
    // (with an error shown) when a store is refused, and false without a blank to store.
    function blankaveragetoDB() {
        console.log("Blank of method", method.id, ":", average)
        if (isNaN(average)) {
            // No counted cycle found its end point: there is no blank, the method keeps its own.
            console.log("Blank run without an end point: the method's blank is kept")
            return false
        }
        if (!titration.updateMethodTable(method.id, average)
                || (titrationLogModel.hasEntry() && !titrationLogModel.saveBlankConc(average))) {
            dynamicLoader.loadTitrationValidationPopUp("Error", qsTr("The blank could not be stored."), "")
            return false
        }
        dm.reInitializeMethodModel(method.id)
        if (currentStack === methodStack)
            methodPrecheck.changeHeaderButtonText()
        return true
    }

    Rectangle {
        id: headerView
        x: 0; y: 0
        width: 434
        height: 120
        color: colors.azureColor

        Row { y: 0; spacing: 4; height: 16
            Text { id: methodText; height: 16; width: Math.min(implicitWidth, 250); font.bold: true; font.pixelSize: 15; font.family: robotoMedium.name; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; text: qsTr("Method") + ls.translatedText + ":" }
            // A long method name gives up its middle, the technique after it stays in view.
            Text { id: methodValueTextrotobo; text: scrollView.methodName === "" && scrollView.technique === "" ? "" : scrollView.methodName + " | " + qsTr(scrollView.technique) + ls.translatedText; height: 16; width: Math.min(implicitWidth, headerView.width - methodText.width - 4); elide: Text.ElideMiddle; font.pixelSize: 15; font.family: robotoRegular.name; color: colors.arsenicColor; verticalAlignment: Text.AlignVCenter }
        }
        Row { y: 18; spacing: 4; height: 16
            Text { id: electrodeText; height: 16; width: Math.min(implicitWidth, 250); font.bold: true; font.pixelSize: 15; font.family: robotoMedium.name; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; text: qsTr("Electrode") + ls.translatedText + ":" }
            Text { id: electrodeValueText; height: 16; font.pixelSize: 15; font.family: robotoRegular.name; color: colors.arsenicColor; verticalAlignment: Text.AlignVCenter }
        }
        Row { y: 36; spacing: 4; height: 16
            Text { id: titrantText; height: 16; width: Math.min(implicitWidth, 250); font.bold: true; font.pixelSize: 15; font.family: robotoMedium.name; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; text: qsTr("Titrant") + ls.translatedText + ":" }
            Text { id: titrantValueText; height: 16; font.pixelSize: 15; font.family: robotoRegular.name; color: colors.arsenicColor; verticalAlignment: Text.AlignVCenter }
        }
        Row { y: 54; spacing: 4; height: 16
            Text { id: blankText; height: 16; width: Math.min(implicitWidth, 250); font.bold: true; font.pixelSize: 15; font.family: robotoMedium.name; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; text: scrollView.blankLabelText() }
            Text { id: blankValueText; height: 16; font.pixelSize: 15; font.family: robotoRegular.name; color: colors.arsenicColor; verticalAlignment: Text.AlignVCenter }
        }
        Row { y: 72; spacing: 4; height: 16
            Text { id: sampleText; height: 16; width: Math.min(implicitWidth, 250); font.bold: true; font.pixelSize: 15; font.family: robotoMedium.name; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; text: qsTr("Sample ID") + ls.translatedText + ":" }
            Text { id: sampleValueText; height: 16; font.pixelSize: 15; font.family: robotoRegular.name; color: colors.arsenicColor; verticalAlignment: Text.AlignVCenter }
        }
        Row { y: 90; spacing: 4; height: 16
            Text { id: runText; height: 16; width: Math.min(implicitWidth, 250); font.bold: true; font.pixelSize: 15; font.family: robotoMedium.name; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; text: qsTr("Run") + ls.translatedText + ":" }
            Text { id: runValueText; height: 16; font.pixelSize: 15; font.family: robotoRegular.name; color: colors.arsenicColor; verticalAlignment: Text.AlignVCenter; text: scrollView.runTimeText() }
        }
    }

    function runTimeText() {
        var page = record()
        if (page === null || !page.titrationModelObj)
            return ""
        var d = page.titrationModelObj.mcreatedAt
        return displayValues.formatDate(d) + " " + displayValues.formatTime(d)
    }

    // "Blank" or "Reagent" before the blank line, by the mode and the setups.
    function blankLabelText() {
        var page = record()
        var word = qsTr("Blank")
        if (page !== null && page.titrationObj) {
            if (page.fromTitrationLog === true) {
                var type = page.titrationModelObj ? page.titrationModelObj.titrationType : ""
                if (!isBlankType(type)
                        && (page.titrationObj.reagentAmount === "Back Blank Titration" || page.titrationObj.reagentAmount === "Manual Calc.")
                        && type !== "Back Blank" && page.titrationObj.titrationType === "Back Titration")
                    word = qsTr("Reagent")
            } else if (!(titration.blankRequired === "Variable" && dm.blankTitrationMode === true)
                       && (titration.reagentAmount === "Back Blank Titration" || page.titrationObj.reagentAmount === "Manual Calc.")
                       && dm.blankTitrationMode !== true && titration.titrationType === "Back Titration") {
                word = qsTr("Reagent")
            }
        }
        return word + ls.translatedText + ":"
    }

    Rectangle {
        id: listTitleView
        x: 0; y: 120
        width: 434
        height: 52
        color: colors.azureColor

        Rectangle { id: rect1; y: 0; width: 434; height: 1; color: colors.greyColor }
        Rectangle { id: rect2; y: 51; width: 434; height: 1; color: colors.greyColor }

        FitText { id: inclAvgText; x: 0; y: 8; width: 42; height: 36; font.bold: true; fullPixelSize: 13; minimumPixelSize: 10; font.family: robotoMedium.name; color: colors.cinderColor;  text: qsTr("Incl. in Avg") + ls.translatedText }
        FitText { id: cycleNoText; anchors.left: inclAvgText.right; anchors.leftMargin: 14; y: 8; width: 32; height: 36; font.bold: true; fullPixelSize: 13; minimumPixelSize: 10; font.family: robotoMedium.name; color: colors.cinderColor;  text: qsTr("Cycle No.") + ls.translatedText }
        FitText { id: initialpHText; anchors.left: cycleNoText.right; anchors.leftMargin: 20; y: 8; width: 44; height: 36; font.bold: true; fullPixelSize: 13; minimumPixelSize: 10; font.family: robotoMedium.name; color: colors.cinderColor;
            text: (scrollView.record() !== null && scrollView.record().titrationObj && scrollView.record().titrationObj.displayUnits === "pH" ? qsTr("Initial pH") : qsTr("Initial mV")) + ls.translatedText }
        FitText { id: resultNoText; anchors.left: initialpHText.right; anchors.leftMargin: 26; y: 8; width: 53; height: 36; font.bold: true; fullPixelSize: 13; minimumPixelSize: 10; font.family: robotoMedium.name; color: colors.cinderColor;  text: qsTr("Result No.") + ls.translatedText }
        FitText { id: concResultText; anchors.left: resultNoText.right; anchors.leftMargin: 26; y: 4; width: 82; height: 44; font.bold: true; fullPixelSize: 13; minimumPixelSize: 10; font.family: robotoMedium.name; color: colors.cinderColor
            // the unit on a line of its own; a long factor takes a third line (the box is taller
            // than its neighbours for it)
            text: scrollView.concResultTitle.replace("(", "\n(") }
        FitText { id: endpointText; anchors.left: concResultText.right; anchors.leftMargin: 30; y: 8; width: 60; height: 36; font.bold: true; fullPixelSize: 13; minimumPixelSize: 10; font.family: robotoMedium.name; color: colors.cinderColor;  horizontalAlignment: Text.AlignLeft; text: qsTr("Endpoint Vol (mL)") + ls.translatedText }
    }

    ListView {
        id: listView
        objectName: "summaryRows"
        x: 0; y: 172
        width: 484
        height: 0
        clip: true
        interactive: false
        cacheBuffer: 0
        onModelChanged: {
            console.log("On Model Changed Called")
            scrollView.setupSummary()
        }
        delegate: CustomSummaryElement {
            id: summaryRow
            width: 484
            height: numOfResults * 28
            clip: true
            cycleNumber: cycleNum
            initialPhValue: initialPh
            calConValue: calCon
            veqpValue: veqp
            calConValue2: calCon2
            veqpValue2: veqp2
            calConValue3: calCon3
            veqpValue3: veqp3
            cycleId: cycId
            isChecked: incInAvg
            onCheckboxSelection: scrollView.toggleRow(summaryRow, selection, index)
        }
    }

    Rectangle {
        id: footerView
        x: 0
        y: scrollView.contentHeight - 22 - height
        width: 434
        height: 86
        color: colors.azureColor

        Rectangle { id: rectangle3; y: 1; width: 434; height: 1; color: colors.greyColor }

        Text { id: divisorText; x: 55; y: 8; width: 95; height: 16; font.bold: true; font.pixelSize: 15; font.family: robotoMedium.name; verticalAlignment: Text.AlignVCenter; wrapMode: Text.NoWrap; text: qsTr("No Of Cycles") + ls.translatedText }
        Text { id: finalResultText; x: 167; y: 8; width: 85 + 7 * scrollView.res_unit.length; height: 16; font.bold: true; font.pixelSize: 15; font.family: robotoMedium.name; verticalAlignment: Text.AlignVCenter; wrapMode: Text.NoWrap }
        Text { id: rsdText; x: finalResultText.x + finalResultText.width + 30; y: 8; width: 56; height: 16; font.bold: true; font.pixelSize: 15; font.family: robotoMedium.name; verticalAlignment: Text.AlignVCenter; wrapMode: Text.NoWrap; text: qsTr("RSD (%)") + ls.translatedText }
        Text { id: resultText; objectName: "summaryCount"; x: 55; y: 30; width: 95; height: 16; font.pixelSize: 15; font.family: robotoRegular.name; color: colors.arsenicColor; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; wrapMode: Text.NoWrap; text: "1" }
        Text { id: average1Text; objectName: "summaryAverage"; x: 167; y: 30; width: finalResultText.width; height: 16; font.pixelSize: 15; font.family: robotoRegular.name; color: colors.arsenicColor; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignTop; wrapMode: Text.NoWrap; text: "0.0300" }
        Text { id: rsd1Text; objectName: "summaryRsd"; x: average1Text.x + average1Text.width + 28; y: 30; width: 56; height: 16; font.pixelSize: 15; font.family: robotoRegular.name; color: colors.arsenicColor; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignTop; wrapMode: Text.NoWrap; text: "0.03" }
    }

    OpacityAnimator { id: resultTextChange; target: resultText; from: 0; to: 1; duration: 120; running: false }
    OpacityAnimator { id: average1TextChange; target: average1Text; from: 0; to: 1; duration: 120; running: false }
    OpacityAnimator { id: rsd1TextChange; target: rsd1Text; from: 0; to: 1; duration: 120; running: false }
}
