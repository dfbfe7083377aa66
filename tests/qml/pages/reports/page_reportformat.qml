import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest
import "../summary/SummaryFixture.js" as Fixture
import "../logs/LogFixture.js" as Logs

// The report builder in the real main window: a stored titration's report composed from its
// cycles, exported as PDF and CSV to a simulated stick, the row tables, the known-addition
// text, the cycle images, the measurement report and the method report template.
TestCase {
    id: testCase
    name: "ReportFormat"
    when: windowShown
    property var window: null
    property var builder: null
    property var busy: null

    function initTestCase() {
        window = PageTest.createMainWindow(this)
        verify(testDriver.connectMainWindow(window))
        window.show()
        builder = PageTest.find(window, "ReportFormat")
        verify(builder)
        busy = findBusy(window)
        verify(busy)
        testDriver.sqlExec("UPDATE systemInfo SET mfgSerialNum = '12345'")
    }

    function findBusy(item) {
        if (item && item.showPopupMultiInput !== undefined && item.showHidePopup !== undefined)
            return item
        var kids = item ? (item.children || item.contentItem && item.contentItem.children) : null
        for (var i = 0; kids && i < kids.length; ++i) {
            var f = findBusy(kids[i])
            if (f)
                return f
        }
        return null
    }

    function rowsOf(section) { return section === "" ? [] : JSON.parse(section) }
    function values(rows) { return rows.map(function (r) { return r[2] }) }
    function labels(rows, element) { return rows.map(function (r) { return r[element === undefined ? 0 : element] }) }

    function storedTitration(cycles) {
        var id = Fixture.storeRun(this, "Titration", cycles)
        verify(testDriver.sqlExec("UPDATE titrationCycleTable SET graphPoints = '(0.000|3.00),(0.500|3.50)', "
                                  + "temperature = 25.04, runningDuration = '00:03:05' WHERE titrationId = " + id))
        dm.deviceMode = "Titration"
        return id
    }

    function test_1_titrationReportToTheStick() {
        electrode.electrodeType = "pH"
        titration.displayUnits = "pH"
        titration.noOfEndPoints = 1
        titration.sampleAmount = "Fixed Volume"
        var id = storedTitration([{ calCon: 0.04211 }, { calCon: 0.04213 }])
        builder.create_Report_Data(id)
        var rows = testDriver.sqlRows("SELECT reportString, graphString, reportType FROM reportSetupTable WHERE titrationId = " + id)
        compare(rows.length, 1)
        var text = rows[0].reportString
        verify(text.indexOf("NILL") < 0, "no NILL row is stored")
        compare(text.split("*****")[1], "pH")
        var parts = text.split("*****")[0].split("+++++")
        compare(parts.length, 3)
        var method = rowsOf(parts[0])
        verify(labels(method).indexOf("Method Name") >= 0)
        verify(labels(method, 1).indexOf("Date") >= 0)
        var cycles = parts[1].split("=====")
        compare(cycles.length, 2)
        var cycle1 = rowsOf(cycles[0])
        compare(cycle1[0][0], "Cycle Number")
        compare(cycle1[0][2], 1)
        // One end point: the rows of end points 2 and 3 are gone.
        compare(labels(cycle1).indexOf("Sample Concentration (2)"), -1)
        verify(labels(cycle1).indexOf("Temperature") >= 0)
        compare(cycle1[labels(cycle1).indexOf("Temperature")][2], "25.0")
        compare(cycle1[labels(cycle1).indexOf("Titration Duration (Minutes)")][2], "00:03:05")
        compare(rows[0].graphString, "(0.000|3.00),(0.500|3.50)+++++(0.000|3.00),(0.500|3.50)=====pH")

        // To the stick: PDF, then CSV with the raw data.
        verify(testDriver.writeFile("sticks/stick/.keep", ""))
        verify(testDriver.makeFifo("dev/sda1"))
        reportController.exportReportFromSummary(id, "Report", "Long", "Titration Log")
        tryCompare(busy, "state", "exportCompleted", 20000)
        var stamp = testDriver.sqlRows("SELECT strftime('%Y%m%d_%H%M', logTimeStamp) AS s FROM reportSetupTable WHERE titrationId = " + id)[0].s
        var stem = "sticks/stick/PyxenLine/TitrationReport/12345_" + stamp + "_" + ("00" + id).slice(-3)
        compare(testDriver.readFile(stem + "_T.pdf").substring(0, 4), "%PDF")
        reportController.isCSV = true
        reportController.exportReportFromSummary(id, "CSV", "Long", "Titration Log")
        tryCompare(busy, "state", "exportCompleted", 20000)
        var csv = testDriver.readFile(stem + "_Tsum.csv")
        verify(csv.indexOf("Titration Report\n\n\n") === 0, csv)
        verify(csv.indexOf("Cycle Number    , 2 \n") > 0, csv)
        compare(testDriver.readFile(stem + "_Tdata2.csv"), "Row Data #,Volume (mL),E(pH)\n001,0.000,3.00\n002,0.500,3.50\n")
        verify(testDriver.removeFile("dev/sda1"))

        // Without a stick the files wait and the popup says so.
        reportController.exportReportFromSummary(id, "CSV", "Long", "Titration Log")
        tryCompare(busy, "state", "usbNotReady", 20000)
        compare(busy.messageMSG, "USB is not ready")
    }

    function test_2_brokenReportIsNotCreated() {
        reportModel.reportString = "[[\"a\"]]+++++*****pH"
        reportModel.setReportValues(321, "Titration", new Date(2024, 2, 14, 9, 5))
        reportController.exportReportFromSummary(321, "Report", "Long", "Titration Log")
        tryCompare(busy, "state", "fileNotCreated", 20000)
        compare(busy.messageMSG, "12345_20240314_0905_321_T.pdf File Not Created")
    }

    function cycle(n) {
        return { cycleNo: n, inclInAvg: 1, calCon: 0.0421, calCon2: 0.05, calCon3: 1.23456, veqp: 4.2, veqp2: 5.1, veqp3: 6.3,
                 epValue1: 7.0049, epValue2: 9.1, initialpH: "3.01", temperature: 25.04, runningDuration: new Date(2000, 0, 1, 0, 3, 5),
                 mcreatedAt: new Date(2024, 2, 14, 9, 5), cycleImage: "png" + n, graphPoints: "(0.000|1.0)", sampleAmountValue: 1,
                 reagentAmountValue: 1, standAmountValue: 1 }
    }

    function test_cycleRows_data() {
        return [
            { tag: "one end point", n: 1, units: "pH", present: ["End Point Value (1)", "Initial pH"],
              absent: ["Sample Concentration (2)", "Sample Concentration (3)", "End Point Volume (2)", "End Point Value (3)"] },
            { tag: "two end points", n: 2, units: "pH", present: ["Sample Concentration (2)", "End Point Volume (2)"],
              absent: ["Sample Concentration (3)", "End Point Value (3)"] },
            { tag: "three end points in mV", n: 3, units: "mV", present: ["Sample Concentration (3)", "End Point Value (3)"],
              absent: ["Initial pH"] }
        ]
    }

    function test_cycleRows(data) {
        titration.noOfEndPoints = data.n
        titration.displayUnits = data.units
        builder.isTitrationReport = true
        builder.resolution = 2
        var rows = builder.titration_CycleArray(cycle(1))
        compare(rows.length, 16)
        var kept = rows.filter(function (r) { return r[2] !== "NILL" }).map(function (r) { return r[0] })
        for (var i = 0; i < data.present.length; ++i)
            verify(kept.indexOf(data.present[i]) >= 0, data.present[i])
        for (i = 0; i < data.absent.length; ++i)
            compare(kept.indexOf(data.absent[i]), -1, data.absent[i])
        compare(rows[10][2], "7.00")
        compare(rows[1][2], "No")
    }

    // An end point the run did not find is said in words in the report's rows (PDF and CSV),
    // without a unit, as are the cycle's result (not a number, as a cycle without one is
    // loaded) and its end-point value; a volume found keeps its three decimals and mL.
    function test_endPointNotFound_data() {
        return [
            { tag: "English", language: "English", none: "No end point" },
            { tag: "Deutsch", language: "Deutsch", none: "Kein Endpunkt" },
            { tag: "Japanese", language: "Japanese", none: "終点なし" }
        ]
    }
    function test_endPointNotFound(data) {
        ls.updateLanguage(data.language)
        titration.noOfEndPoints = 2
        builder.isTitrationReport = true
        titration.titrationTechnique = "Equivalence Pt."
        titration.displayUnits = "pH"
        titration.resultUnits = "M"
        builder.resolution = 2
        var c = cycle(1)
        c.veqp = 0
        c.calCon = NaN
        c.epValue1 = 0
        c.veqp2 = 4.99904
        var rows = builder.titration_CycleArray(c)
        ls.updateLanguage("English")
        compare(rows[4].slice(0, 4), ["Sample Concentration (1)", "Sample Conc. 1", data.none, ""])
        compare(rows[5].slice(0, 4), ["Sample Concentration (2)", "Sample Conc. 2", "0.05000", "M"])
        compare(rows[7].slice(0, 4), ["End Point Volume (1)", "EP Volume 1", data.none, ""])
        compare(rows[8].slice(0, 4), ["End Point Volume (2)", "EP Volume 2", "4.999", "mL"])
        compare(rows[10].slice(0, 4), ["End Point Value (1)", "EP Value 1", data.none, ""])
        compare(rows[11].slice(0, 4), ["End Point Value (2)", "EP Value 2", "9.10", "pH"])
    }

    // The initial pH with the digits of the screen: the stored text is the shortest form.
    function test_initialPhDigits_data() {
        return [
            { tag: "2 at 0.001", stored: "2", resolution: 3, text: "2.000" },
            { tag: "7.0049 at 0.01", stored: "7.0049", resolution: 2, text: "7.00" },
            { tag: "3.06 at 0.1", stored: "3.06", resolution: 1, text: "3.1" },
            { tag: "just below zero", stored: "-0.0004", resolution: 3, text: "0.000" },
            { tag: "not measured", stored: "", resolution: 2, text: "" }
        ]
    }

    function test_initialPhDigits(data) {
        titration.displayUnits = "pH"
        builder.resolution = data.resolution
        var c = cycle(1)
        c.initialpH = data.stored
        compare(builder.titration_CycleArray(c)[13][2], data.text)
    }

    // The additions text marks every change of cycle, not only the next cycle number.
    function test_additionsText() {
        builder.mkaAdditionArray = [
            { cycleno: 1, additionNo: 1, volume: 0.1, mVvalue: 120, drift: 0.1, slope: 58.2, e0: 400, calConc: 0, precision: 999 },
            { cycleno: 3, additionNo: 1, volume: 0.1, mVvalue: 121, drift: 0.1, slope: 58.2, e0: 400, calConc: 0.0123, precision: 1.2 },
            { cycleno: 3, additionNo: 2, volume: 0.2, mVvalue: 122, drift: 0.1, slope: 58.2, e0: 400, calConc: 0.0123, precision: 1.2 },
            { cycleno: 4, additionNo: 1, volume: 0.1, mVvalue: 123, drift: 0.1, slope: 58.2, e0: 400, calConc: 0.0123, precision: 1.2 }
        ]
        var text = builder.returnMKAadditionArray()
        var cycles = text.split("++++++")
        compare(cycles.length, 3)
        compare(cycles[0], "1|0.100|120.0|0.1|58.2|400.0||,")
        compare(cycles[1].split(",").length, 3)
        compare(cycles[2], "1|0.100|123.0|0.1|58.2|400.0|0.01230|1.2,")
    }

    // Over five cycles the fifth image stays cycle 5's.
    function test_cycleImages() {
        electrode.electrodeType = "pH"
        builder.titrationCyclesArray = [cycle(1), cycle(2), cycle(3), cycle(4), cycle(5), cycle(6), cycle(7)]
        builder.setCycleImages()
        compare(String(reportModel.cycleImage5), "png5")
        compare(String(reportModel.cycleImage1), "png1")
    }

    // A heading that does not apply removes its combined row and its date and time rows.
    function test_methodDateRows() {
        electrode.electrodeType = "pH"
        builder.isTitrationReport = true
        builder.titrationCyclesArray = [cycle(1)]
        builder.standardizationObj = { id: 0 }
        var rows = builder.titration_MethodArray()
        compare(rows.length, 46)
        var byShort = {}
        rows.forEach(function (r) { if (r[1] !== "") byShort[r[1]] = r[2] })
        compare(byShort["StandardizeDate"], "NILL")
        compare(byShort["StandardizeTime"], "NILL")
        compare(rows[15][2], "NILL")
        verify(byShort["Titrant Date"] !== "NILL")
        compare(rows[42][2], Number(titration.maxTotalTitrantVolume).toFixed(3))
    }

    function test_measurementReport() {
        measurement.readMode = "pH"
        builder.create_Cal_Measure_Report("Measurement")
        var rows = testDriver.sqlRows("SELECT reportString FROM reportSetupTable WHERE reportType = 'Measurement' ORDER BY id DESC")
        verify(rows.length > 0)
        var positioned = JSON.parse(rows[0].reportString)
        compare(positioned.length, 13)
        compare(positioned[0][0], "SW Rev")
        compare(positioned[0][3], reportController.returnBuildNumber())
        compare(positioned[12][0], "Signature")
        compare(positioned[12][2], 535)
        compare(positioned[4][0], "Electrode Name")
        compare(positioned[4][2], 285)
    }

    function test_methodTextObject() {
        var page = PageTest.find(window, "AllTitrationReportValues")
        var text = JSON.parse(page.getMethodTextObject())
        var keys = Object.keys(text)
        compare(keys.length, 103)
        compare(keys[102], "103")
        compare(Object.keys(text["1"]).join(","), "heading,index,value")
        compare(text["1"].heading, "Titrator Model")
        compare(text["15"].heading, "Calibrate Log #")
        compare(text["15"].value, "")
        compare(Object.keys(text["23"]).join(","), "digit,heading,index,unitValue,value")
        compare(page.getMethodTextObject(), page.getMethodTextObject())
    }

    // Keys "1" to "N" in order, without gaps.
    function numbered(object, n) {
        var keys = Object.keys(object)
        compare(keys.length, n)
        for (var i = 0; i < n; ++i)
            compare(keys[i], String(i + 1))
    }

    function test_reportValueTemplates() {
        var page = PageTest.find(window, "AllTitrationReportValues")
        var titrationText = page.getValuesObjectTitration()
        var t = JSON.parse(titrationText)
        numbered(t, 32)
        compare(titrationText, page.getValuesObjectTitration())
        for (var k = 7; k <= 11; ++k)
            compare(t[String(k)].value, undefined, "entry " + k + " has no value")
        compare(JSON.stringify(t["16"]), '{"digit":4,"heading":"Titrant Conc.","index":2,"unitValue":"concInputMode_Unit","value":"titrantConcentrationValue"}')
        compare(t["12"].value, "Titrant Actual Concentration")
        compare(t["32"].heading, "Control Setting")
        var titrant = JSON.parse(page.getValuesObjectTitrant())
        numbered(titrant, 24)
        compare(JSON.stringify(titrant["10"]), '{"digit":4,"heading":"Titrant N Conc.","index":2,"unitValue":"nominalConc_Unit","value":"nominalConc"}')
        compare(titrant["24"].heading, "Stdz Control")

        var cycle = page.getCycleObject()
        numbered(JSON.parse(cycle), 15)
        compare(JSON.parse(cycle)["15"].heading, "Duration (Min)")
        var summary = page.getResultSummaryObject()
        verify(summary.indexOf('{"1":{"heading":"Result Summary"}') === 0, summary)
        verify(summary.indexOf('"9":{"heading":"Duration (Min)"}}') > 0, summary)
        var standCycle = page.getCycleObjectTitrant()
        numbered(JSON.parse(standCycle), 11)
        verify(standCycle.indexOf('"4":{"heading":"Titrant Conc. "}') > 0, "the trailing blank stays")
        var standSummary = JSON.parse(page.getResultSummaryObjectTitrant())
        numbered(standSummary, 7)
        compare(standSummary["3"].heading, "RSD 1")
        compare(standSummary["7"].heading, "Titer Ratio")
    }

    function test_longTemplates_data() {
        return [
            { tag: "titration", fn: "getLongTitrationPDFValues", count: 50, firstCycle: 27, lastSummary: "207",
              entry: ["13", '{"digit":4,"heading":"Titrant Concentration","index":2,"unitIndex":2,"unitValue":"concInputMode_Unit","value":"titrantConcentrationValue","xl":23,"xr":300,"yl":796,"yr":796}'],
              noXl: "22", sameY: ["23", "24", "25"], y: 222 },
            { tag: "standardisation", fn: "getStandardizationLongReport", count: 42, firstCycle: 23, lastSummary: "208",
              entry: ["102", '{"heading":"Standard Amount","index":2,"unitIndex":2,"unitValue":"","value":"","xl":0,"xr":300,"yl":422,"yr":422}'],
              noXl: "", sameY: ["103", "104", "105", "108", "109"], y: 446 }
        ]
    }

    function test_longTemplates(data) {
        var page = PageTest.find(window, "AllTitrationReportValues")
        var text = page[data.fn]()
        compare(text, page[data.fn]())
        verify(text.indexOf(" ") < 0 || text.indexOf('": ') < 0, "compact")
        var o = JSON.parse(text)
        var keys = Object.keys(o)
        compare(keys.length, data.count)
        compare(keys[data.firstCycle - 1], String(data.firstCycle))
        compare(keys[data.firstCycle], "100")
        compare(keys[keys.length - 1], data.lastSummary)
        compare(JSON.stringify(o[data.entry[0]]), data.entry[1])
        if (data.noXl !== "")
            compare(o[data.noXl].xl, undefined)
        for (var i = 0; i < data.sameY.length; ++i)
            compare(o[data.sameY[i]].yl, data.y)
        keys.forEach(function (k) { compare(o[k].yr, o[k].yl) })
    }

    // The common values object of the current method: 31 members for report type 0, else 30.
    function test_commonValuesObject_data() {
        return [
            { tag: "type 0, pH, variable weight", reportType: 0, electrodeType: "pH", sample: "Variable Weight",
              members: 31, endPoint: "pH", blank: "mmol", sampleUnit: "grams" },
            { tag: "type \"0\", ISE-MKA, fixed volume", reportType: "0", electrodeType: "ISE-MKA", sample: "Fixed Volume",
              members: 31, endPoint: "mV", blank: "M", sampleUnit: "mL" },
            { tag: "type 1, redox, variable volume", reportType: 1, electrodeType: "Redox", sample: "Variable Volume",
              members: 30, endPoint: "mV", blank: "mmol", sampleUnit: "mL" },
            { tag: "no type, ISE", electrodeType: "ISE-Titration", sample: "Fixed Weight",
              members: 30, endPoint: "mV", blank: "mmol", sampleUnit: "grams" }
        ]
    }

    function test_commonValuesObject(data) {
        var page = PageTest.find(window, "AllTitrationReportValues")
        var formats = PageTest.find(window, null, function (x) { return x.formatStringDate !== undefined && x.sigFigsDec !== undefined })
        var o = JSON.parse(data.reportType === undefined
                           ? page.createObjectForPdf({ electrodeType: data.electrodeType }, titrant, { sampleAmount: data.sample }, method, setup)
                           : page.createObjectForPdf({ electrodeType: data.electrodeType }, titrant, { sampleAmount: data.sample }, method, setup,
                                                     data.reportType))
        var names = Object.keys(o)
        compare(names.length, data.members)
        compare(names.join(","), names.slice().sort().join(","))
        compare(o.hasOwnProperty("lastCalibration"), data.members === 31)
        compare(o.endPointValues_unit, data.endPoint)
        compare(o.blank_Unit, data.blank)
        compare(o.blankValue_unit, "mmol")
        compare(o.sampleAmountValue_unit, data.sampleUnit)
        compare(o.methodName, method.methodName)
        compare(o.mcreatedAtText, formats.formatDate(method.mcreatedAt))
        names.forEach(function (n) { compare(typeof o[n], "string", n) })
    }

    // The method text, and the method report built from it, are the same in every language:
    // the report recognises its rows by their English headings.
    function test_methodReportInEveryLanguage_data() {
        return [ { tag: "Deutsch", language: "Deutsch" }, { tag: "Japanese", language: "日本語" } ]
    }

    function methodReportText(page, name) {
        verify(testDriver.writeFile("sticks/stick/.keep", ""))
        verify(testDriver.makeFifo("dev/sda1"))
        reportController.isCSV = true
        verify(PageTest.withStick(testCase, rm, function () {
            return reportController.methodTextReport(7, JSON.stringify(electrode), JSON.stringify(titrant), JSON.stringify(titration),
                                                     JSON.stringify(setup), JSON.stringify({ blank_Unit: "M" }), page.getMethodTextObject(),
                                                     new Date(2024, 2, 14, 9, 5), name)
        }))
        verify(testDriver.removeFile("dev/sda1"))
        return testDriver.readFile("sticks/stick/PyxenLine/MethodReport/12345_20240314_0905_" + name + "_method.csv")
    }

    function test_methodReportInEveryLanguage(data) {
        electrode.electrodeType = "pH"
        titrant.concInputMode = "Manual Entry"
        var page = PageTest.find(window, "AllTitrationReportValues")
        var english = page.getMethodTextObject()
        var englishReport = methodReportText(page, "Lang").split("\n")
        ls.updateLanguage(data.language)
        try {
            verify(qsTranslate("ReportGenerator", "Analysis Results:") + ls.translatedText !== "Analysis Results:",
                   "the catalog of " + data.language + " is in use")
            compare(page.getMethodTextObject(), english)
            var report = methodReportText(page, "Lang").split("\n")
            compare(report.length, englishReport.length)
            var dated = ["Report Date", "Report Time"]
            for (var i = 0; i < report.length; ++i) {
                var label = englishReport[i].split(" , ")[0].trim()
                if (dated.indexOf(label) >= 0)
                    compare(report[i].split(" , ")[0], englishReport[i].split(" , ")[0])
                else
                    compare(report[i], englishReport[i], "row " + i)
            }
            var model = report.filter(function (l) { return l.indexOf("Titrator Model") === 0 })[0]
            verify(model.split(" , ")[1].trim() !== "", "titrator model " + model)
            verify(report.some(function (l) { return l.indexOf("Software Rev.   , V") === 0 }), "software revision")
        } finally {
            ls.updateLanguage("English")
        }
    }

    // Date-only and time-only rows leave with their heading.
    function test_blankRunDateRows() {
        titrant.concInputMode = "Standardization"
        builder.isTitrationReport = true
        builder.titrationCyclesArray = [cycle(1)]
        builder.standardizationObj = { id: 4, AvgConc: "0.1012 | 0.1", createdAt: new Date(2024, 2, 1, 8, 0),
                                       titrantSetupModel: { nominalConc: 0.1, nominalConc_Unit: "M", resultUnits: "M" } }
        var rows = builder.blankRun_MethodArray()
        compare(rows.length, 28)
        var byShort = {}
        rows.forEach(function (r) { if (r[1] !== "") byShort[r[1]] = r[2] })
        compare(byShort["Titrant Date"], "NILL")
        compare(byShort["Titrant Time"], "NILL")
        verify(byShort["StandardizeDate"] !== "NILL")
        compare(byShort["Titer Ratio"], "1.012")
        compare(rows[27][4], 29)
        var stand = builder.standardization_MethodArray()
        compare(stand.length, 27)
        compare(stand[6][0], "Titrant ID")
        compare(stand[17][2], Number(titrant.standReactionRatio).toFixed(3))
    }

    function test_calibrationLayout_data() {
        return [
            { tag: "pH", type: "pH", labels: ["SW Rev", "Electrode Type", "Electrode Name", "Calibration Time", "Average Slope", "Cal Log #", "Operator", "Signature"],
              ys: [160, 210, 235, 260, 335, 360, 410, 435], unit: " %" },
            { tag: "redox", type: "Redox", labels: ["SW Rev", "Electrode Type", "Electrode Name", "Calibration Time", "Offset", "Cal Log #", "Operator", "Signature"],
              ys: [160, 210, 235, 260, 310, 335, 385, 410], unit: " mV" },
            { tag: "ISE", type: "ISE", labels: ["SW Rev", "Electrode Type", "ISE Type", "Electrode Name", "Calibration Time", "Average Slope", "Cal Log #", "Operator", "Signature"],
              ys: [160, 210, 235, 260, 285, 360, 385, 435, 460], unit: " mV/dec" }
        ]
    }

    function test_calibrationLayout(data) {
        dm.getCalibrationCyclesFromDb(999)      // none stored: an empty record without points
        dm.calibrationModel.electrodeType = data.type
        var rows = builder.calibrationArray()
        compare(rows.map(function (r) { return r[0] }), data.labels)
        compare(rows.map(function (r) { return r[2] }), data.ys)
        var average = rows[rows.length - 4]
        verify(String(average[3]).indexOf(data.unit) > 0, average[3])
        rows.forEach(function (r) { compare(r[1], 72); compare(r[4], 280); compare(r[5], r[2]) })
    }

    // The PDF of the newest calibration on the stick: its text and page count.
    function calibrationPdf(calId) {
        verify(testDriver.writeFile("sticks/stick/.keep", ""))
        verify(testDriver.makeFifo("dev/sda1"))
        reportController.exportReportFromSummary(calId, "Report", "Long", "Calibration Log")
        tryCompare(busy, "state", "exportCompleted", 20000)
        verify(testDriver.removeFile("dev/sda1"))
        var folder = "sticks/stick/PyxenLine/CalibrationReport/"
        var name = testDriver.listFiles(folder).filter(function (f) { return f.indexOf("_" + ("00" + calId).slice(-3) + "_cal.pdf") > 0 })[0]
        verify(name !== undefined, "the calibration PDF")
        return { text: testDriver.pdfText(folder + name), pages: testDriver.pdfPages(folder + name) }
    }

    function points(n, slope) {
        var list = []
        for (var i = 0; i < n; ++i)
            list.push({ calValue: 4 + 3 * i, voltage: 177.1 - 59.1 * 3 * i, slope: slope })
        return list
    }

    // Every row of a calibration report of up to five points is on paper, in order, the further
    // rows on a further page.
    function test_calibrationPdfKeepsEveryRow_data() {
        return [
            { tag: "pH, 5 points", type: "pH", points: 5, slope: 98.7, pages: 2, unit: "%" },
            { tag: "pH, 4 points", type: "pH", points: 4, slope: 98.7, pages: 2, unit: "%" },
            { tag: "pH, 2 points", type: "pH", points: 2, slope: 98.7, pages: 1, unit: "%" },
            { tag: "ISE, 5 points", type: "ISE", points: 5, slope: 57.9, pages: 2, unit: "mV/dec" },
            { tag: "redox, 5 points", type: "Redox", points: 5, slope: 0, pages: 2, unit: "mV" }
        ]
    }

    function test_calibrationPdfKeepsEveryRow(data) {
        var stored = Logs.storeCalibration(this, data.type, "Probe " + data.points, data.slope, points(data.points, data.slope))
        builder.create_Cal_Measure_Report("Calibration")
        var rows = JSON.parse(testDriver.sqlRows("SELECT reportString FROM reportSetupTable WHERE reportType = 'Calibration' "
                                                 + "ORDER BY id DESC LIMIT 1")[0].reportString)
        compare(rows[rows.length - 1][0], "Signature")
        var pdf = calibrationPdf(stored.calId)
        compare(pdf.pages, data.pages)
        // Row by row, in order: the label, then its value on the same line.
        var at = 0
        for (var i = 0; i < rows.length; ++i) {
            var label = String(rows[i][0]), value = String(rows[i][3])
            var found = pdf.text.indexOf(label, at)
            verify(found >= 0, "row " + i + " " + label + " after " + at + " in\n" + pdf.text)
            var lineEnd = pdf.text.indexOf("\n", found)
            compare(pdf.text.substring(found, lineEnd).replace(/\s+/g, " ").trim(), (label + " " + value).replace(/\s+/g, " ").trim(),
                    "row " + i)
            at = lineEnd
        }
        verify(pdf.text.indexOf("Average Slope") >= 0 || data.type === "Redox")
        // The signature block stays together on the last page.
        var pages = pdf.text.split("\f")
        var last = pages[data.pages - 1]
        verify(last.indexOf("Operator") >= 0 && last.indexOf("Signature") >= 0, last)
    }

    // A calibration of a method's pH (or redox) electrode keeps the electrode's concentration
    // unit setting in its record: its values carry no concentration unit.
    function test_calibrationValuesCarryTheirOwnUnit_data() {
        return [
            { tag: "pH", type: "pH", label: "pH value", value: "4.00" },
            { tag: "redox", type: "Redox", label: "Redox value", value: "4.0 RmV" },
            { tag: "ISE", type: "ISE", label: "Concentration", value: "4.00 ppm" }
        ]
    }

    function test_calibrationValuesCarryTheirOwnUnit(data) {
        var stored = Logs.storeCalibration(this, data.type, "Method probe", 98.7, points(2, 98.7))
        verify(testDriver.sqlExec("UPDATE calibrationTable SET directMeasureUnit = 'ppm' WHERE id = " + stored.calId))
        verify(dm.getCalibrationCyclesFromDb(stored.calId))
        var row = builder.calibrationArray().filter(function (r) { return r[0] === data.label })[0]
        compare(row[3], data.value)
    }

    // In Fahrenheit the report's temperature rows read as the calibration summary shows them:
    // temperatures converted with one decimal, the probe's offset (a difference) scaled.
    function test_temperatureRowsInFahrenheit_data() {
        return [
            { tag: "Celsius", index: 0, value: "25.3 C", temperature: "24.8 C", offset: "0.5 C", point: "25.3 C (ATC)" },
            { tag: "Fahrenheit", index: 1, value: "77.5 F", temperature: "76.6 F", offset: "0.9 F", point: "77.5 F (ATC)" }
        ]
    }

    function test_temperatureRowsInFahrenheit(data) {
        var formerIndex = setup.temperatureFormat_Index
        setup.temperatureFormat_Index = data.index
        try {
            verify(dm.insertATCCalibrationValues(25.3, 24.8, 0.5))
            var rows = builder.atcCalArray()
            var byLabel = {}
            rows.forEach(function (r) { byLabel[r[0]] = r[3] })
            compare(byLabel["ATC Value"], data.value)
            compare(byLabel["Temperature"], data.temperature)
            compare(byLabel["Offset"], data.offset)
            // The summary's temperature table, as it shows this point.
            var table = PageTest.find(window, null, function (o) { return o.differenceText !== undefined && o.temperatureText !== undefined })
            verify(table)
            var shown = function (text) { return text.replace("°C", " C").replace(/F$/, " F") }
            compare(shown(table.temperatureText(25.3)), data.value)
            compare(shown(table.temperatureText(24.8)), data.temperature)
            compare(shown(table.differenceText(0.5)), data.offset)

            var stored = Logs.storeCalibration(this, "pH", "Probe F", 98.7, points(1, 98.7))
            verify(testDriver.sqlExec("UPDATE calibrationCycleTable SET temperature = '25.3' WHERE calibrationID = " + stored.calId))
            verify(dm.getCalibrationCyclesFromDb(stored.calId))
            var point = builder.calibrationArray().filter(function (r) { return r[0] === "Temperature" })[0]
            compare(point[3], data.point)
        } finally {
            setup.temperatureFormat_Index = formerIndex
        }
    }

    // The method report of the current method, from the real template, as a CSV file on a stick.
    function test_methodReportOnTheStick() {
        electrode.electrodeType = "pH"
        titrant.concInputMode = "Manual Entry"
        var page = PageTest.find(window, "AllTitrationReportValues")
        verify(testDriver.writeFile("sticks/stick/.keep", ""))
        verify(testDriver.makeFifo("dev/sda1"))
        reportController.isCSV = true
        verify(PageTest.withStick(testCase, rm, function () {
            return reportController.methodTextReport(7, JSON.stringify(electrode), JSON.stringify(titrant), JSON.stringify(titration),
                                                     JSON.stringify(setup), JSON.stringify({ blank_Unit: "M" }), page.getMethodTextObject(),
                                                     new Date(2024, 2, 14, 9, 5), "Acid Test 2")
        }))
        verify(testDriver.removeFile("dev/sda1"))
        var text = testDriver.readFile("sticks/stick/PyxenLine/MethodReport/12345_20240314_0905_Acid_Test_2_method.csv")
        verify(text.indexOf("      Method Report\n\n") === 0, text)
        var lines = text.split("\n")
        compare(lines[2].substring(0, 18), "Titrator Model  , ")
        compare(lines[3], "Serial Number   , " + setup.mfgSerialNo)
        verify(text.indexOf("\nMethod Name     , Acid Test 2\n") > 0)
        verify(text.indexOf("StandardizeDate") < 0, "no standardisation rows for a manual concentration")
        verify(text.indexOf("ISE Type") < 0, "no ISE type for a pH electrode")
        verify(text.indexOf("Conc. Value") < 0)
        // Without a stick nothing is written and the call says so.
        verify(!PageTest.withStick(testCase, rm, function () {
            return reportController.methodTextReport(7, "{", "", "", "", "", page.getMethodTextObject(), new Date(), "x")
        }))
    }
}
