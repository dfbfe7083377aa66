import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest
import "../summary/SummaryFixture.js" as Summary
import "LogFixture.js" as Fixture

// The log area on the real main window and back end: the menu over empty logs, the four lists
// filling newest first with their cells, entries opened on their summaries as stored, the
// measurement detail, and whole-log deletion (a refused one included).
TestCase {
    name: "Logs"
    when: windowShown
    property var window: null
    property var sideBar: null
    property var logStack: null
    property var log01: null
    property var nodataPage: null
    property var titrationLog: null
    property var titrantLog: null
    property var calibrationLog: null
    property var measureLog: null
    property var detail: null
    property var titrationSummaryPage: null
    property var standardizationSummary: null
    property var calibrationSummaryLog: null
    property var deletePopup: null
    property var exportLogScreen: null
    property var printLogScreen: null
    property var exportImportErrorPopUp: null
    property var exportSummaryScreen: null

    function initTestCase() {
        window = PageTest.createMainWindow(this)
        sideBar = PageTest.find(window, "sideBar")
        logStack = PageTest.find(window, "logStack")
        log01 = PageTest.find(window, "Data Logs", function (o) { return o.eraseModelData !== undefined })
        nodataPage = PageTest.find(window, "Data Logs", function (o) {
            return o !== log01 && o !== log01.noDataLogScreen && o.noDataLogScreen === undefined })
        titrationLog = PageTest.find(window, "Titration Log", function (o) { return o.logModel !== undefined })
        titrantLog = PageTest.find(window, "Titrant Log", function (o) { return o.logModel !== undefined })
        calibrationLog = PageTest.find(window, "Calibration Log", function (o) { return o.logModel !== undefined })
        measureLog = PageTest.find(window, "Direct Measure Log", function (o) { return o.logModel !== undefined })
        detail = PageTest.find(window, "Direct Measure Log Summary")
        var processStack = PageTest.find(window, "processStack", function (o) { return o.titrationSummary !== undefined })
        verify(processStack !== null)
        titrationSummaryPage = PageTest.find(window, "Titration Summary", function (o) {
            return o !== processStack.titrationSummary && o.summaryFlickable !== undefined })
        var standardisationStack = PageTest.find(window, "processStack", function (o) { return o.standardizationSummary !== undefined })
        standardizationSummary = PageTest.find(window, "Standardization Summary", function (o) {
            return o.fromStandardizationLog !== undefined
                    && (!standardisationStack || o !== standardisationStack.standardizationSummary) })
        deletePopup = PageTest.find(window, "DeleteLogConfirmPopup")
        exportLogScreen = PageTest.find(window, "ExportLogScreen")
        printLogScreen = PageTest.find(window, "PrintLogScreen")
        exportImportErrorPopUp = PageTest.find(window, "ExportImportErrorPopUp")
        exportSummaryScreen = PageTest.find(window, "ExportSummaryScreen")
        var all = [sideBar, logStack, log01, nodataPage, titrationLog, titrantLog, calibrationLog, measureLog, detail,
                   titrationSummaryPage, standardizationSummary, deletePopup,
                   exportLogScreen, printLogScreen, exportImportErrorPopUp, exportSummaryScreen]
        for (var i = 0; i < all.length; ++i)
            verify(all[i] !== null, "page " + i + " found")
        setup.dateFormat_Index = 1
        setup.timeFormat_Index = 1
        setup.temperatureFormat_Index = 0
        setup.valueChanged()
    }

    function cleanupTestCase() {
        Summary.acceptUpdates("titrationLogTable")
        testDriver.sqlExec("DROP TRIGGER IF EXISTS refuse_delete")
        window.destroy()
    }

    function init() {
        window.hidePopup()
    }

    // Leaves the logs and enters them again: the lists are emptied and reloaded from the back end.
    function enterLogs() {
        sideBar.switchToHome(true)
        sideBar.switchToLogs(true)
        compare(logStack.currentItem, log01)
        tryVerify(function () {
            return titrationLog.logModel.count === dm.logMethods(1) && titrantLog.logModel.count === dm.logMethods(2)
                    && calibrationLog.logModel.count === dm.logMethods(3) && measureLog.logModel.count === dm.logMethods(4)
        }, 20000, "the four lists filled")
    }

    function entryIds(list) {
        var ids = []
        for (var i = 0; i < list.logModel.count; ++i)
            ids.push(list.logModel.get(i).control.id)
        return ids
    }

    function rowOf(list, id) {
        for (var i = 0; i < list.logModel.count; ++i)
            if (list.logModel.get(i).control.id === id)
                return i
        return -1
    }

    function cellsOf(list, id) {
        var i = rowOf(list, id)
        verify(i >= 0, "row of entry " + id)
        return list.cellsFor(list.logModel.get(i).control, i)
    }

    // The row item the list shows for entry row `index`, scrolled into view, tapped.
    function tapRow(list, index) {
        var view = list.titrationLogListView
        view.positionViewAtIndex(index, ListView.Beginning)
        view.forceLayout()
        var rows = PageTest.findAll(view.contentItem, "logRow", function (o) { return o.entry === list.logModel.get(index).control })
        verify(rows.length === 1, "row item of row " + index)
        mouseClick(rows[0])
    }

    // Spreads the creation times of a log's rows so that newest first is one order.
    function spreadTimes(table) {
        verify(testDriver.sqlExec("UPDATE " + table + " SET logCreatedAt = strftime('%Y-%m-%dT%H:%M:%S', "
                                  + "'2026-12-20 09:00:00', '+' || id || ' minutes')"))
    }

    function test_a_emptyLogsCoverTheMenu() {
        sideBar.switchToLogs(true)
        compare(logStack.currentItem, log01)
        verify(log01.noDataLogScreen.visible)
        compare(log01.header3Text, "Data Logs")
        var panelText = PageTest.find(log01.noDataLogScreen, "noDataText")
        compare(panelText.text, "There is no data to display")
        // A tap where the buttons lie reaches the panel only.
        mouseClick(log01.interiorSettingsButton1)
        mouseClick(log01.interiorSettingsButton4)
        compare(logStack.depth, 1)
        compare(logStack.currentItem, log01)
    }

    function test_b_titrationList() {
        var blank = Fixture.storeTitration(this, { runType: "Direct Blank", avg: "0.1|0.2" })
        var named = Fixture.storeTitration(this, { avg: "0.375|0.25" })
        var sample = Fixture.storeTitration(this, { sampleID: "Manual", sampleIDValue: "S-17" })
        var unnamedPh = Fixture.storeTitration(this, { methodName: "" })
        var unnamedIse = Fixture.storeTitration(this, { methodName: "", electrodeType: "ISE-Titration", iseType: "Fluoride" })
        var unnamedBlank = Fixture.storeTitration(this, { methodName: "", runType: "Back Blank", setupType: "Back Titration", avg: "0.5|0.6" })
        spreadTimes("titrationLogTable")
        enterLogs()
        verify(!log01.noDataLogScreen.visible)
        compare(entryIds(titrationLog), [unnamedBlank, unnamedIse, unnamedPh, sample, named, blank])
        var expected = [
            [blank, "Blank", "0.1"],
            [named, "Acid Test", "0.375 0.25"],
            [sample, "S-17", "0.375"],
            [unnamedPh, "pH | Direct Titration", "0.375"],
            [unnamedIse, "ISE-Titration | Fluoride | Direct Titration", "0.375"],
            [unnamedBlank, "pH | Back Titration", "0.5"]
        ]
        for (var i = 0; i < expected.length; ++i) {
            var cells = cellsOf(titrationLog, expected[i][0])
            compare(cells[0], String(expected[i][0]))
            compare(cells[1], expected[i][1], "name of entry " + expected[i][0])
            compare(cells[3], expected[i][2], "average of entry " + expected[i][0])
        }
        compare(cellsOf(titrationLog, blank)[2], "20/12/2026 09:0" + blank)

        // The menu opens the list; the row items show the cells.
        log01.interiorSettingsButton1.clicked()
        compare(logStack.currentItem, titrationLog)
        titrationLog.titrationLogListView.forceLayout()
        var first = PageTest.findAll(titrationLog.titrationLogListView.contentItem, "logRow", function (o) {
            return o.entry === titrationLog.logModel.get(0).control })[0]
        compare(first.nameValueText, "pH | Back Titration")
        compare(first.avgValueText, "0.5")
        compare(first.numberValueText, String(unnamedBlank))

        // Export and print hand the log to their screens as "Titration Log".
        titrationLog.exportButton1.clicked()
        compare(exportLogScreen.loadedIndex, 0)
        compare(logStack.currentItem, exportLogScreen)
        logStack.pop()
        titrationLog.button2.clicked()
        compare(printLogScreen.loadedIndex, 0)
        logStack.pop()
        compare(logStack.currentItem, titrationLog)
    }

    function test_bb_rowCellsFitTheirPlaces() {
        var longId = Fixture.storeTitration(this, { sampleID: "Manual", sampleIDValue: "Raw water intake north basin sample twelve" })
        spreadTimes("titrationLogTable")
        enterLogs()
        log01.interiorSettingsButton1.clicked()
        compare(logStack.currentItem, titrationLog)
        var view = titrationLog.titrationLogListView
        view.positionViewAtBeginning()
        view.forceLayout()
        var rows = PageTest.findAll(view.contentItem, "logRow")
        var longRow = rows.filter(function (r) { return r.entry.id === longId })[0]
        var shortRow = rows.filter(function (r) { return r.entry.id !== longId })[0]
        var name = PageTest.find(longRow, "logRowName")
        // A long name wraps and shrinks into its 130 x 40 cell; a short one keeps 16 px.
        verify(name.lineCount >= 2)
        verify(name.contentHeight <= 40, "height " + name.contentHeight)
        verify(name.contentWidth <= 130)
        compare(PageTest.find(shortRow, "logRowName").fontInfo.pixelSize, 16)
        // The date and time wraps onto two lines in its cell.
        compare(PageTest.find(longRow, "logRowDateTime").lineCount, 2)
        verify(longRow.divider)
        logStack.pop()
    }

    function test_c_titrationEntryOpensAsStored() {
        enterLogs()
        var ids = entryIds(titrationLog)
        var first = Fixture.storeTitration(this, { cycles: [{ calCon: 1 }, { calCon: 2 }, { calCon: 3 }], avg: "9.999", rsd: "1.00%" })
        var second = Fixture.storeTitration(this, { cycles: [{ calCon: 4 }], avg: "4.000", rsd: "0.00%" })
        spreadTimes("titrationLogTable")
        enterLogs()
        log01.interiorSettingsButton1.clicked()
        var entries = [[first, 3, "9.999", "1.00%"], [second, 1, "4.000", "0.00%"], [first, 3, "9.999", "1.00%"]]
        for (var i = 0; i < entries.length; ++i) {
            var id = entries[i][0]
            tapRow(titrationLog, rowOf(titrationLog, id))
            compare(logStack.currentItem, titrationSummaryPage)
            verify(titrationSummaryPage.fromTitrationLog)
            compare(titrationLogModel.id, id)
            compare(titrationSummaryPage.sumModel.count, entries[i][1], "cycles of entry " + id)
            compare(titrationSummaryPage.concValue, entries[i][2])
            compare(titrationSummaryPage.rsdValue, entries[i][3])
            compare(titrationSummaryPage.titrationModelObj, titrationLog.logModel.get(rowOf(titrationLog, id)).control.titrationModel)
            compare(dm.deviceMode, "Titration")
            verify(!titrationSummaryPage.repeatButton.visible)
            // Shown as stored: the entry's stored results are left as they were.
            var stored = testDriver.sqlRows("SELECT AvgConc, RSD FROM titrationLogTable WHERE id = " + id)[0]
            compare(stored.AvgConc, entries[i][2])
            compare(stored.RSD, entries[i][3])
            logStack.pop()
            compare(logStack.currentItem, titrationLog)
        }
    }

    function test_c_zknownAdditionEntryOpensTheKnownAdditionSummary() {
        method.methodName = "MKA"
        electrode.electrodeType = "ISE-MKA"
        titration.sampleID = "None"
        Summary.storeKnownAdditionRun(this, [{ avgCalconc: 2.5 }, { avgCalconc: 3.5 }])
        var id = titrationLogModel.id
        titrationLogModel.AvgConc = "3.000"
        titrationLogModel.rsd = "23.57%"
        verify(titrationLogModel.updateLog())
        electrode.electrodeType = "pH"
        dm.getMKAtitrationCycleFromDB(0)
        spreadTimes("titrationLogTable")
        enterLogs()
        log01.interiorSettingsButton1.clicked()
        compare(cellsOf(titrationLog, id)[1], "MKA")
        tapRow(titrationLog, rowOf(titrationLog, id))
        compare(logStack.currentItem, titrationSummaryPage)
        compare(titrationLog.electrodeType, "ISE-MKA")
        verify(titrationSummaryPage.isMka)
        compare(titrationSummaryPage.mkaSumModel.count, 2)
        logStack.pop()
    }

    function test_d_titrantList() {
        var plain = Fixture.storeStandardisation(this, { titrantName: "HCl", mode: "Standardization", avg: "0.1002 | 0.0998", units: "M" })
        var user = Fixture.storeStandardisation(this, { titrantName: "User Defined", userName: "My Base", mode: "Manual Entry",
                                                        cycles: [{ calCon: 0.2 }, { calCon: 0.21 }, { calCon: 0.19 }],
                                                        avg: "0.2000", rsd: "5.00%", units: "mM" })
        spreadTimes("standardisationLogTable")
        enterLogs()
        compare(entryIds(titrantLog), [user, plain])
        compare(cellsOf(titrantLog, plain).slice(1), ["HCl | Standardization", "20/12/2026 09:0" + plain, "0.1002 | 0.0998 M"])
        compare(cellsOf(titrantLog, user)[1], "My Base | Manual Entry")
        compare(cellsOf(titrantLog, user)[3], "0.2000 mM")

        log01.interiorSettingsButton2.clicked()
        compare(logStack.currentItem, titrantLog)
        var entries = [[user, 3, "0.2000", "5.00%"], [plain, 2, "0.1002 | 0.0998", "0.28%"]]
        for (var i = 0; i < entries.length; ++i) {
            var id = entries[i][0]
            tapRow(titrantLog, rowOf(titrantLog, id))
            compare(logStack.currentItem, standardizationSummary)
            verify(standardizationSummary.fromStandardizationLog)
            compare(standardisationLogModel.id, id)
            // The cycles of exactly that standardisation, also in the summary's cycle list.
            compare(standardizationSummary.sumModel.count, entries[i][1], "cycles of entry " + id)
            compare(standardizationSummary.titrationCycleObj.length, entries[i][1])
            compare(standardizationSummary.concValue, entries[i][2])
            compare(standardizationSummary.rsdValue, entries[i][3])
            compare(dm.deviceMode, "Standardization")
            var stored = testDriver.sqlRows("SELECT AvgConc, RSD FROM standardisationLogTable WHERE id = " + id)[0]
            compare(stored.AvgConc, entries[i][2])
            compare(stored.RSD, entries[i][3])
            logStack.pop()
        }
        titrantLog.exportButton1.clicked()
        compare(exportLogScreen.loadedIndex, 1)
        logStack.pop()
        titrantLog.button2.clicked()
        compare(printLogScreen.loadedIndex, 1)
        logStack.pop()
    }

    function test_e_calibrationList() {
        var ph = Fixture.storeCalibration(this, "pH", "Glass pH", 98.5,
                                          [{ calValue: 4.01, voltage: 170, slope: 98 }, { calValue: 7.0, voltage: 0, slope: 99 },
                                           { calValue: 10.01, voltage: -170, slope: 98.5 }])
        var redox = Fixture.storeCalibration(this, "Redox", "Pt Ring", 12.5, [{ calValue: 220, voltage: 232.5, slope: 0 }])
        spreadTimes("calibrationLogTable")
        enterLogs()
        compare(entryIds(calibrationLog)[0], redox.logId)
        compare(cellsOf(calibrationLog, ph.logId).slice(1), ["pH", "20/12/2026 09:0" + ph.logId, ""])
        compare(cellsOf(calibrationLog, redox.logId)[1], "Redox")

        log01.interiorSettingsButton3.clicked()
        compare(logStack.currentItem, calibrationLog)
        var entries = [[redox, "Redox", "Pt Ring", 12.5, 1], [ph, "pH", "Glass pH", 98.5, 3], [redox, "Redox", "Pt Ring", 12.5, 1]]
        for (var i = 0; i < entries.length; ++i) {
            var e = entries[i]
            tapRow(calibrationLog, rowOf(calibrationLog, e[0].logId))
            var summary = logStack.currentItem
            compare(summary.objectName, "Calibration Summary")
            verify(summary.isCalibrationFromLogStack)
            compare(summary.calibrationLogId, e[0].logId)
            compare(summary.cid, e[0].calId)
            compare(summary.electrodeType, e[1])
            compare(summary.electrodeName, e[2])
            compare(summary.avgSlope, e[3])
            // The points of exactly that calibration are loaded before the summary reads them.
            compare(dm.calibrationModel.id, e[0].calId)
            compare(dm.calibrationModel.electrodeType, e[1])
            compare(dm.calibrationcycles.length, e[4])
            logStack.pop()
            compare(logStack.currentItem, calibrationLog)
        }
        calibrationLog.exportButton1.clicked()
        compare(exportLogScreen.loadedIndex, 2)
        logStack.pop()
    }

    function test_f_measurementList() {
        var first = Fixture.storeMeasurement(this, { value: 7.0, resolution: 0.1, sampleIdValue: "A" })
        enterLogs()
        // One entry: no divider.
        compare(measureLog.logModel.count, 1)
        verify(!measureLog.rowDivider)
        var second = Fixture.storeMeasurement(this, { value: 7.0, resolution: 0.01, sampleIdValue: "B" })
        var third = Fixture.storeMeasurement(this, { readMode: "ISE", value: 12.3456, resolution: 0.001, unit: "None", sampleIdValue: "C" })
        // Entries logged within the same second still come newest first.
        enterLogs()
        compare(entryIds(measureLog), [third, second, first])
        verify(measureLog.rowDivider)
        compare(cellsOf(measureLog, first)[1], "A")
        compare(cellsOf(measureLog, first)[3], "7.0 pH")
        compare(cellsOf(measureLog, second)[3], "7.00 pH")
        compare(cellsOf(measureLog, third)[3], "12.346 None")

        log01.interiorSettingsButton4.clicked()
        compare(logStack.currentItem, measureLog)
        tapRow(measureLog, 1)
        compare(logStack.currentItem, detail)
        compare(detail.measure, dm.measures[1])
        compare(detail.measure.id, second)
        compare(measureLog.titrationLogListView.currentIndex, 1)
        compare(PageTest.find(detail, "noValue").text, "2")

        // Print without a printer ready says so and sends nothing; the page stays.
        detail.button2.clicked()
        verify(exportImportErrorPopUp.visible)
        compare(window.currentPopup, exportImportErrorPopUp)
        compare(logStack.currentItem, detail)
        window.hidePopup()
        // Export goes through the export summary page, naming the measurement log.
        detail.exportButton.clicked()
        compare(exportSummaryScreen.modeValue, "Direct Measurement Log")
        compare(logStack.currentItem, exportSummaryScreen)
        logStack.pop()
        logStack.pop()
        measureLog.exportButton1.clicked()
        compare(exportLogScreen.loadedIndex, 3)
        logStack.pop()
        measureLog.button2.clicked()
        compare(printLogScreen.loadedIndex, 3)
        logStack.pop()
    }

    function test_g_measurementDetail_data() {
        return [
            { tag: "pH 0.01", o: { readMode: "pH", value: 7.0, resolution: 0.01, unit: "pH" }, value: "7.00pH",
              valueLabel: "pH Value:", slopeLabel: "Slope Value:", slope: "98.8%", temp: "25.0C (ATC)", ise: false },
            { tag: "pH 0.1", o: { readMode: "pH", value: 7.0, resolution: 0.1, unit: "pH" }, value: "7.0pH", slope: "98.8%" },
            { tag: "pH 0.001", o: { readMode: "pH", value: 7.0, resolution: 0.001, unit: "pH" }, value: "7.000pH" },
            { tag: "pH Fahrenheit", fahrenheit: true, o: { readMode: "pH", value: 7.0, resolution: 0.01, unit: "pH" }, temp: "77.0F (ATC)" },
            { tag: "manual temperature", o: { readMode: "pH", isATC: false, temp: 21.56 }, temp: "21.6C (MAN)" },
            { tag: "redox", o: { readMode: "Redox", value: 210.46, resolution: 0.01, unit: "RmV", calAvg: 12.34 }, value: "210.5RmV",
              valueLabel: "Redox Value:", slopeLabel: "Offset Value:", slope: "12.3mV", ise: false },
            { tag: "ise small", o: { readMode: "ISE", value: 0.01234, sig: 3, unit: "ppm", iseType: "Fluoride", calAvg: -58.14 },
              value: "0.0123ppm", valueLabel: "Concentration:", slopeLabel: "Slope Value:", slope: "-58.1mV/dec", ise: true },
            { tag: "ise 12.345", o: { readMode: "ISE", value: 12.345, sig: 3, unit: "None" }, value: "12.3", ise: true },
            { tag: "ise 12345", o: { readMode: "ISE", value: 12345, sig: 3, unit: "None" }, value: "12300", ise: true },
            { tag: "potential", o: { readMode: "pH", mV: -12.34 }, mv: "-12.3mV" },
            // Values that round to zero carry no sign.
            { tag: "redox just below zero", o: { readMode: "Redox", value: -0.04, resolution: 0.1, unit: "RmV", calAvg: -0.04,
                                                 mV: -0.04, isATC: false, temp: -0.04 },
              value: "0.0RmV", slope: "0.0mV", mv: "0.0mV", temp: "0.0C (MAN)" },
            { tag: "pH just below zero", o: { readMode: "pH", value: -0.004, resolution: 0.01, unit: "pH" }, value: "0.00pH" }
        ]
    }

    function test_g_measurementDetail(data) {
        var id = Fixture.storeMeasurement(this, data.o)
        dm.startLogFetch("MEASUREMENT")
        tryVerify(function () { return dm.measures.length === dm.logMethods(4) }, 20000)
        var entry = null
        for (var i = 0; i < dm.measures.length; ++i)
            if (dm.measures[i].id === id)
                entry = dm.measures[i]
        verify(entry !== null)
        sideBar.switchToLogs(true)
        logStack.push(detail)
        setup.temperatureFormat_Index = data.fahrenheit ? 1 : 0
        detail.populateData(entry)
        setup.temperatureFormat_Index = 0
        var text = function (name) { return PageTest.find(detail, name).text }
        if (data.value !== undefined)
            compare(text("pHValue"), data.value)
        if (data.valueLabel !== undefined)
            compare(text("pHValueLabel"), data.valueLabel)
        if (data.slopeLabel !== undefined)
            compare(text("slopeLabel"), data.slopeLabel)
        if (data.slope !== undefined)
            compare(text("slopeValue"), data.slope)
        if (data.temp !== undefined)
            compare(text("tempValue"), data.temp)
        if (data.mv !== undefined)
            compare(text("mVValue"), data.mv)
        if (data.ise !== undefined)
            compare(PageTest.find(detail, "iseTypeRow").visible, data.ise)
        compare(detail.measure, entry)
        compare(text("noValue"), String(entry.sno))
        compare(text("modeValue"), data.o.readMode)
        compare(text("calibrationValue"), "4")
        compare(text("calibrationDateValue"), "20/12/2026")
        compare(text("calibrationTimeValue"), "09:30")
        logStack.pop()
    }

    // The labels in the display language, each with its colon.
    function test_g_measurementDetailTranslated() {
        var id = Fixture.storeMeasurement(this, { readMode: "pH" })
        dm.startLogFetch("MEASUREMENT")
        tryVerify(function () { return dm.measures.length === dm.logMethods(4) }, 20000)
        sideBar.switchToLogs(true)
        logStack.push(detail)
        detail.populateData(dm.measures[0])
        ls.updateLanguage("Deutsch")
        try {
            var labels = PageTest.findAll(detail, null, function (o) { return o.text !== undefined && /:$/.test(o.text) })
                    .map(function (o) { return o.text })
            var wanted = ["Elektrodentyp:", "mV-Wert:", "Temperatur:", "Datum:", "Uhrzeit:", "Kalibrierprotokoll:",
                          "Kalibrierdatum:", "Kalibrierzeit:", "Elektrodenname:", "Proben-ID:", "pH-Wert:", "Steilheit:"]
            for (var i = 0; i < wanted.length; ++i)
                verify(labels.indexOf(wanted[i]) >= 0, wanted[i] + " among " + labels.join(", "))
        } finally {
            ls.updateLanguage("English")
            logStack.pop()
        }
    }

    function test_h_deleteCancelledOrRefused() {
        enterLogs()
        log01.interiorSettingsButton1.clicked()
        var rows = titrationLog.logModel.count
        var stored = dm.logMethods(1)
        verify(stored > 0)
        titrationLog.recyclebinButton.clicked()
        compare(deletePopup.logIndex, 1)
        verify(deletePopup.visible)
        deletePopup.popupAlternateButton1.clicked()
        verify(!deletePopup.visible)
        titrationLog.recyclebinButton.clicked()
        mouseClick(deletePopup.closeArea)
        verify(!deletePopup.visible)
        compare(dm.logMethods(1), stored)
        compare(logStack.currentItem, titrationLog)

        // The database refuses the deletion: the page, its rows and the log stay, and it says so.
        verify(testDriver.sqlExec("CREATE TRIGGER refuse_delete BEFORE DELETE ON titrationLogTable"
                                  + " BEGIN SELECT RAISE(ABORT, 'refused'); END"))
        titrationLog.recyclebinButton.clicked()
        deletePopup.popupButton1.clicked()
        testDriver.sqlExec("DROP TRIGGER refuse_delete")
        verify(!deletePopup.visible)
        compare(logStack.currentItem, titrationLog)
        compare(titrationLog.logModel.count, rows)
        compare(dm.logMethods(1), stored)
        compare(Fixture.count(this, "titrationLogTable"), stored)
        var shown = window.currentPopup
        verify(shown !== deletePopup && shown.visible)
        compare(shown.shownTitle, "Error")
        compare(shown.shownMessage, "The log could not be deleted. Nothing was removed.")
        window.hidePopup()
    }

    function test_i_deleteWholeLogs() {
        enterLogs()
        var lists = [[1, log01.interiorSettingsButton1, titrationLog, "titrationLogTable", "titrationlogtable"],
                     [2, log01.interiorSettingsButton2, titrantLog, "standardisationLogTable", "standardisationlogtable"],
                     [3, log01.interiorSettingsButton3, calibrationLog, "calibrationLogTable", "calibrationlogtable"],
                     [4, log01.interiorSettingsButton4, measureLog, "measurementLogTable", "measurementlogtable"]]
        for (var i = 0; i < lists.length; ++i) {
            var l = lists[i]
            verify(dm.logMethods(l[0]) > 0)
            l[1].clicked()
            compare(logStack.currentItem, l[2])
            l[2].recyclebinButton.clicked()
            compare(deletePopup.logIndex, l[0])
            deletePopup.popupButton1.clicked()
            verify(!deletePopup.visible)
            compare(logStack.currentItem, log01, "back on the menu after log " + l[0])
            compare(Fixture.count(this, l[3]), 0)
            compare(Number(Summary.one(this, "SELECT count(*) FROM sqlite_sequence WHERE lower(name)='" + l[4] + "'")), 0)
            // The empty log opens the empty-log page now.
            l[1].clicked()
            compare(logStack.currentItem, nodataPage)
            compare(PageTest.find(nodataPage, "noDataText").text, "There is no data to display")
            logStack.pop()
        }
        // The menu stays usable until the next switch to the logs covers it.
        verify(!log01.noDataLogScreen.visible)
        enterLogs()
        verify(log01.noDataLogScreen.visible)

        // Numbering starts again at 1.
        compare(Fixture.storeTitration(this, {}), 1)
        compare(Fixture.storeStandardisation(this, {}), 1)
        compare(Fixture.storeCalibration(this, "pH", "Glass pH", 99, [{ calValue: 7, voltage: 0, slope: 99 }]).logId, 1)
        compare(Fixture.storeMeasurement(this, {}), 1)
    }
}
