import QtQuick 2.9
import "SummaryStatistics.js" as Stats
import "NumberFormat.js" as NumberFormat

// The results table of a multiple-known-addition run: a header naming the run, one row per
// known-addition cycle (include check box, cycle, concentration, slope, precision) and a footer
// with the number of counted cycles, their average and relative standard deviation. After a run
// it computes and stores them in the run's log entry; for a stored entry it shows the entry's
// own texts.
Flickable {
    id: scrollView
    objectName: "MKASummaryScorllView"
    width: 434
    height: 258
    clip: true
    contentWidth: 434
    contentHeight: 222
    interactive: contentHeight > height

    property alias summaryModel: listView.model
    property alias runTime: runValueText.text
    property var calConValues: []
    property var calConAvgStatus: []
    property real average: 0
    property string res_unit: ""

    readonly property alias countText: resultText.text
    readonly property alias averageText: average1Text.text
    readonly property alias rsdText: rsd1Text.text
    readonly property alias methodValue: methodValueText.text
    readonly property alias electrodeValue: electrodeValueText.text
    readonly property alias titrantValue: titrantValueText.text
    readonly property alias sampleValue: sampleIDValueText.text
    property alias listView: listView

    property var _pending: null

    function record() {
        return typeof titrationSummaryPage !== "undefined" ? titrationSummaryPage : null
    }

    function setupSummary() {
        var n = listView.model && listView.model.count !== undefined ? listView.model.count : 0
        console.log("Items in model: " + n)
        listView.height = (n + 1) * 28
        contentHeight = (n + 1) * 28 + 222
        var page = record()
        if (page === null || !page.hasRecords())
            return
        res_unit = page.titrationObj.resultUnits
        finalResultText.text = qsTr("Avg Conc.") + " (" + res_unit + ")"
        if (page.fromTitrationLog === true) {
            rsdValueFromLog()
            concValueFromLog()
            resultText.text = page.cycleNumber
            resultTextChange.start()
            return
        }
        calculateAverage()
        calculateRsd()
    }

    function setHeaderValues() {
        var page = record()
        var titrant = page.titrantObj
        var name = titrant.titrantName === "User Defined" ? titrant.titrantName_userDefined : titrant.titrantName
        methodValueText.text = page.methodObj.methodName + " | " + page.electrodeObj.electrodeType
        electrodeValueText.text = page.electrodeObj.iseType + " | " + page.electrodeObj.electrodeName
        titrantValueText.text = name + " | " + Number(titrant.titrantConcentrationValue).toFixed(3) + " " + titrant.titrantConcentration
        sampleIDValueText.text = page.titrationObj.sampleIDValue
        runValueText.text = formatDate(page.titrationModelObj.mcreatedAt)
    }

    function mkaSummaryPopulateData() {
        sampleIDValueText.text = record().titrationObj.sampleID
    }

    function concValueFromLog() {
        average1Text.text = record().concValue
        average1TextChange.start()
    }

    function rsdValueFromLog() {
        rsd1Text.text = record().rsdValue
        rsd1TextChange.start()
    }

    // Month/day/year, two blanks, hh:mm AM/PM in local time.
    function formatDate(date) {
        if (!date || isNaN(date.getTime()))
            return ""
        var hour = date.getHours() % 12
        if (hour === 0)
            hour = 12
        var minutes = date.getMinutes()
        return (date.getMonth() + 1) + "/" + date.getDate() + "/" + date.getFullYear() + "  "
                + (hour < 10 ? "0" : "") + hour + ":" + (minutes < 10 ? "0" : "") + minutes
                + (date.getHours() < 12 ? " AM" : " PM")
    }

    function calculateAverage() {
        var stats = Stats.compute(runtitration, [calConValues], calConAvgStatus)
        console.log("Average : " + stats.averages[0])
        _pending = {
            count: stats.count,
            average: stats.averages[0],
            averageText: Stats.averageText(stats.averages[0]),
            rsdText: Stats.rsdText(stats.rsds[0], stats.averages[0], 2, 1)
        }
    }

    // Stores the texts in the run's log entry (titration mode, an entry in hand) and the
    // average in the method, then shows them and has the report rebuilt; a refused store shows
    // an error and leaves everything as it was (false).
    function calculateRsd() {
        var pending = _pending
        _pending = null
        if (!pending)
            return false
        if (dm.deviceMode === "Titration" && titrationLogModel.hasEntry()
                && !Stats.storeTitrationTexts(titrationLogModel, titration, pending.averageText, pending.rsdText)) {
            storeRefused()
            return false
        }
        average = pending.average
        average1Text.text = Stats.shown([pending.averageText])[0]
        average1TextChange.start()
        resultText.text = pending.count
        resultTextChange.start()
        rsd1Text.text = Stats.shown([pending.rsdText])[0]
        rsd1TextChange.start()
        var page = record()
        if (titrationLogModel.hasEntry() && page.titrationModelObj)
            reportFormat.create_Report_Data(page.titrationModelObj.id)
        return true
    }

    function storeRefused() {
        dynamicLoader.loadTitrationValidationPopUp("Error", qsTr("The results could not be stored. The values shown are kept."), "")
    }

    function toggleRow(row, selection, index) {
        console.log("Known-addition row", index, "of cycle", row.cycleId, "counts:", selection)
        Stats.toggleRow(scrollView, row, selection, index, function (id, on) {
            return runtitration.updateInculeInAvgConditioninMKA(id, on)
        }, storeRefused)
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
                text: typeof method !== "undefined" ? Stats.text(method.methodName) + " | ISE-MKA" : "" }
        }
        Row { y: 18; spacing: 4; height: 16
            Text { id: electrodeText; height: 16; font.bold: true; font.pixelSize: 15; font.family: robotoMedium.name; verticalAlignment: Text.AlignVCenter; wrapMode: Text.NoWrap; text: qsTr("Electrode") + ls.translatedText + ":" }
            Text { id: electrodeValueText; width: 250; height: 16; font.pixelSize: 15; font.family: robotoRegular.name; color: colors.arsenicColor; verticalAlignment: Text.AlignVCenter; wrapMode: Text.NoWrap
                text: typeof electrode !== "undefined" ? Stats.text(electrode.electrodeName) : "" }
        }
        Row { y: 36; spacing: 4; height: 16
            Text { id: titrantText; height: 16; font.bold: true; font.pixelSize: 15; font.family: robotoMedium.name; verticalAlignment: Text.AlignVCenter; wrapMode: Text.NoWrap; text: qsTr("Titrant") + ls.translatedText + ":" }
            Text { id: titrantValueText; width: 250; height: 16; font.pixelSize: 15; font.family: robotoRegular.name; color: colors.arsenicColor; verticalAlignment: Text.AlignVCenter; wrapMode: Text.NoWrap
                text: typeof titrant !== "undefined" ? Stats.text(titrant.titrantName) + " | " + Number(titrant.titrantConcentrationValue).toFixed(3) + " " + Stats.text(titrant.titrantConcentration) : "" }
        }
        Row { y: 54; spacing: 4; height: 16
            Text { id: sampleIDText; height: 16; font.bold: true; font.pixelSize: 15; font.family: robotoMedium.name; verticalAlignment: Text.AlignVCenter; wrapMode: Text.NoWrap; text: qsTr("Sample ID") + ls.translatedText + ":" }
            Text { id: sampleIDValueText; width: 250; height: 16; font.pixelSize: 15; font.family: robotoRegular.name; color: colors.arsenicColor; verticalAlignment: Text.AlignVCenter; wrapMode: Text.NoWrap; text: "" }
        }
        Row { y: 72; spacing: 4; height: 16
            Text { id: runText; height: 16; font.bold: true; font.pixelSize: 15; font.family: robotoMedium.name; verticalAlignment: Text.AlignVCenter; wrapMode: Text.NoWrap; text: qsTr("Run") + ls.translatedText + ":" }
            Text { id: runValueText; width: 250; height: 16; font.pixelSize: 15; font.family: robotoRegular.name; color: colors.arsenicColor; verticalAlignment: Text.AlignVCenter; wrapMode: Text.NoWrap
                text: scrollView.record() !== null && scrollView.record().titrationModelObj ? scrollView.formatDate(scrollView.record().titrationModelObj.mcreatedAt) : "" }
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
        FitText { id: cycleNoText; anchors.left: inclAvgText.right; anchors.leftMargin: 14; y: 8; width: 32; height: 36; font.bold: true; fullPixelSize: 13; minimumPixelSize: 10; font.family: robotoMedium.name; color: colors.cinderColor;  text: qsTr("Cycle No.") + ls.translatedText }
        FitText { id: concResultText; anchors.left: cycleNoText.right; anchors.leftMargin: 40; y: 8; width: 82; height: 36; font.bold: true; fullPixelSize: 13; minimumPixelSize: 10; font.family: robotoMedium.name; color: colors.cinderColor
            text: qsTr("Conc. Result") + "\n(" + (scrollView.record() !== null && scrollView.record().titrationObj ? NumberFormat.shortUnit(Stats.text(scrollView.record().titrationObj.resultUnits)) : "") + ")" }
        FitText { id: slopeText; anchors.left: concResultText.right; anchors.leftMargin: 37; y: 8; width: 82; height: 36; font.bold: true; fullPixelSize: 13; minimumPixelSize: 10; font.family: robotoMedium.name; color: colors.cinderColor;  text: qsTr("Slope") + ls.translatedText + "\n(mV/dec)" }
        FitText { id: precisionLevelText; anchors.left: slopeText.right; anchors.leftMargin: 40; y: 8; width: 60; height: 36; font.bold: true; fullPixelSize: 13; minimumPixelSize: 10; font.family: robotoMedium.name; color: colors.cinderColor;  horizontalAlignment: Text.AlignLeft; text: qsTr("Precision Level") + ls.translatedText }
    }

    ListView {
        id: listView
        objectName: "mkaSummaryRows"
        y: 154
        width: 434
        height: 0
        interactive: false
        cacheBuffer: 0
        onModelChanged: {
            console.log("On Model Changed Called")
            scrollView.setupSummary()
        }
        delegate: MKACustomSummaryElement {
            id: mkaRow
            width: 434
            height: 28
            cycleId: cycId
            cyclenumber: cycleNum
            concResult: calconc
            slope: slopeValue
            precisionlevel: precision + "%"
            isChecked: incInAvg
            onCheckboxSelection: scrollView.toggleRow(mkaRow, selection, index)
        }
    }

    Rectangle {
        id: footerView
        y: scrollView.contentHeight - height
        width: 434
        height: 86
        color: colors.azureColor

        Text { id: divisorText; x: 55; y: 8; width: 95; height: 16; font.bold: true; font.pixelSize: 15; font.family: robotoMedium.name; verticalAlignment: Text.AlignVCenter; wrapMode: Text.NoWrap; text: qsTr("No Of Cycles") + ls.translatedText }
        Text { id: finalResultText; x: 167; y: 8; width: 85 + 7 * scrollView.res_unit.length; height: 16; font.bold: true; font.pixelSize: 15; font.family: robotoMedium.name; wrapMode: Text.NoWrap }
        Text { id: rsdText; x: finalResultText.x + finalResultText.width + 30; y: 8; width: 56; height: 16; font.bold: true; font.pixelSize: 15; font.family: robotoMedium.name; wrapMode: Text.NoWrap; text: qsTr("RSD (%)") + ls.translatedText }
        Text { id: resultText; x: 55; y: 30; width: 95; height: 16; font.pixelSize: 15; font.family: robotoRegular.name; color: colors.arsenicColor; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; wrapMode: Text.NoWrap; text: "1" }
        Text { id: average1Text; x: 167; y: 30; width: finalResultText.width; height: 16; font.pixelSize: 15; font.family: robotoRegular.name; color: colors.arsenicColor; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignTop; wrapMode: Text.NoWrap; text: "0.0300" }
        Text { id: rsd1Text; x: average1Text.x + average1Text.width + 28; y: 30; width: 56; height: 16; font.pixelSize: 15; font.family: robotoRegular.name; color: colors.arsenicColor; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignTop; wrapMode: Text.NoWrap; text: "0.03" }
    }

    OpacityAnimator { id: resultTextChange; target: resultText; from: 0; to: 1; duration: 120; running: false }
    OpacityAnimator { id: average1TextChange; target: average1Text; from: 0; to: 1; duration: 120; running: false }
    OpacityAnimator { id: rsd1TextChange; target: rsd1Text; from: 0; to: 1; duration: 120; running: false }
}
