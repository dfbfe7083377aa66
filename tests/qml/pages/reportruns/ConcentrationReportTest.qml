import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest
import "../summary/SummaryFixture.js" as Fixture

// Titrations against the simulated slave (10 mL of 0.01 M acid, 0.1 M base in the burette: the
// end point near 1.0 mL), each with one way of giving the titrant concentration: the result is
// computed with the concentration in use, and the PDF, the summary CSV and the receipt of the
// run state that concentration and that result. The test files give the table of cases
// (test_concentrationInTheReports_data).
TestCase {
    id: reportTest
    property var window: null
    property var busy: null
    property int previousId: 0
    // Whether the last run's pre-check asked the standardisation question (answered "No").
    property bool askedToStandardise: false

    SignalSpy { id: completed; target: tc; signalName: "titrationCompletedSignal" }

    function initTestCase() {
        tryCompare(dm, "mfgSerialNum", "VT2026000417", 5000)
        setup.isDataUpdated = true
        window = PageTest.createMainWindow(this)
        tc.newPoint.connect(window.newPoint)
        tc.titrationCompletedSignal.connect(window.titrationCompleted)
        busy = PageTest.find(window, "", function (o) { return o.showPopupMultiInput !== undefined && o.present !== undefined })
        verify(busy)
        verify(testDriver.writeFile("sticks/stick/.keep", ""))
        verify(testDriver.makeFifo("dev/sda1"))
        verify(testDriver.openPrinter("dev/ttyPOS"))
        tryCompare(rm, "printerIsReady", true, 5000)
    }

    function cleanupTestCase() {
        testDriver.closePrinter()
        window.destroy()
    }

    // The pH method of every case: an equivalence-point titration of a fixed 10 mL sample.
    function setUpMethod(name) {
        method.methodName = name
        electrode.electrodeType = "pH"
        titration.titrationType = "Direct Titration"
        titration.titrationTechnique = "Equivalence Pt."
        titration.displayUnits = "pH"
        titration.noOfEndPoints = 1
        titration.maxTotalTitrantVolume = 1.15
        titration.preDoseTitrantVolume = 0.9
        titration.preStirDuration = 0
        titration.stirSpeed = "Fast"
        titration.titrationProcessControl = "User Defined"
        titration.deltaE = 40
        titration.deltaVmin = 0.01
        titration.deltaVmax = 0.3
        titration.stablityCriteria = 10
        titration.tMin = 1
        titration.tMax = 3
        titration.resultUnits = "M"
        titration.sampleAmount = "Fixed Volume"
        titration.sampleAmountValue = 10
        titration.reagentWeightType = "Fixed Weight"
        titration.blankRequired = "No"
        titration.sampleID = "Auto-Incremental"
        titration.sampleIDValue = "Water_001"
        verify(titration.setTitrationSetupValues("pH"))
    }

    // The concentration typed on the titrant concentration page, saved as its save button does.
    function typeManualConcentration(text, unit) {
        var page = PageTest.find(window, "Titrant Concentration_NonMKA")
        verify(page)
        titrant.concInputMode_Unit = unit
        page.store(Number(text), false)
        compare(titrant.concInputMode_manualEntry, Number(text))
    }

    // A titrant standardised to `average` (result unit `unit`): the stored standardisation and
    // its log entry, the average stored as the method's titrant concentration, the method
    // loaded again as the summary's acceptance does.
    function standardise(average, unit) {
        titrant.concInputMode = "Standardization"
        titrant.resultUnits = unit
        verify(titrant.setTitrantSetupValues("pH", true))
        verify(testDriver.sqlExec("UPDATE titrantSetupTable SET mupdatedAt = '2020-01-01T00:00:00.000' WHERE methodId = " + method.id))
        Fixture.storeRun(this, "Standardization", [{ calCon: average }])
        verify(testDriver.sqlExec("UPDATE standardisationLogTable SET AvgConc = '" + average + "' WHERE id = " + standardisationLogModel.id))
        verify(titrant.updateMethodTable(method.id, average))
        dm.reInitializeMethodModel(method.id)
        compare(titrant.concentrationInUseUnit(), unit)
    }

    // Runs one cycle from the pre-check page of `variant`, answers a standardisation question
    // with "No" when asked, completes the run and gives its log entry's id once its report is
    // stored (the run's own id stays in runtitration.id).
    function runOneCycle(variant) {
        var precheck = PageTest.find(window, null, function (o) { return o.variant === variant && o.runTitrationButton !== undefined })
        verify(precheck)
        if (window.currentStack.currentItem !== precheck)
            window.currentStack.push(precheck)
        precheck.changeHeaderButtonText()
        verify(testDriver.simulator("sample").indexOf("OK") === 0) // a fresh sample in the beaker
        completed.clear()
        precheck.runTitrationButton.clicked()
        var question = PageTest.find(window, "Titration13")
        askedToStandardise = question !== null && question.visible
        if (askedToStandardise)
            PageTest.find(question, "noButton").clicked()
        var screen = window.currentFullscreen
        verify(screen !== null && screen.visible)
        tryCompare(screen, "titrationRunning", true)
        completed.wait(45000)
        tryCompare(screen, "cycleIndex", 2)
        PageTest.settle(this, window) // the curve picture is taken on the next frame
        screen.completeButton.clicked()
        verify(runtitration.id > previousId)
        previousId = runtitration.id
        var id = titrationLogModel.id
        tryVerify(function () {
            return testDriver.sqlRows("SELECT id FROM reportSetupTable WHERE reportType = 'Titration' AND titrationId = " + id).length === 1
        }, 10000, "the run's report is stored")
        tryVerify(function () { return !screen.visible }, 5000)
        return id
    }

    // The hand-entered concentration of the current method, in the titrant and as stored; then
    // loaded again from the database.
    function compareManualEntry(value, unit, when) {
        compare(titrant.concInputMode_manualEntry, value, when + ": manual entry")
        compare(titrant.concInputMode_Unit, unit, when + ": manual entry's unit")
        var rows = testDriver.sqlRows("SELECT concInputMode_manualEntry AS value, concInputMode_Unit AS unit"
                                      + " FROM titrantSetupTable WHERE methodId = " + method.id)
        compare(rows.length, 1, when + ": the method's titrant row")
        compare(Number(rows[0].value), value, when + ": stored manual entry")
        compare(rows[0].unit, unit, when + ": stored manual entry's unit")
        var id = method.id
        dm.reInitializeMethodModel(99999)
        dm.reInitializeMethodModel(id)
        compare(method.id, id)
        compare(titrant.concInputMode_manualEntry, value, when + ": manual entry loaded again")
        compare(titrant.concInputMode_Unit, unit, when + ": manual entry's unit loaded again")
    }

    // A concentration entered by hand, then the titrant set to "Standardization" at a nominal
    // concentration in another unit and the standardisation question answered "No" on one of
    // its two roads: the method pre-check's question, which goes on into a run at the nominal
    // concentration ("pre-check"), or the question on the way to the pre-check ("question").
    // The hand-entered concentration and its unit stay; the titrant is switched back to Manual
    // Entry as its setup page does, for the run of the case.
    function declineStandardisation(data) {
        titrant.concInputMode = "Manual Entry"
        typeManualConcentration(data.manual, data.manualUnit)
        titrant.concInputMode = "Standardization"
        titrant.nominalConc = data.nominal
        titrant.nominalConc_Unit = data.nominalUnit
        verify(titrant.setTitrantSetupValues("pH", true))
        compareManualEntry(Number(data.manual), data.manualUnit, "before the question")
        if (data.declined === "pre-check") {
            runOneCycle("method")
            verify(askedToStandardise, "the method pre-check asked to standardise")
            dm.getTitrationCycleLogFromDb(runtitration.id)
            var nominalResult = Number(dm.titrationcycles[0].calCon)
            verify(Math.abs(nominalResult - data.nominalResult) <= data.nominalResult * 0.03,
                   "result at the nominal concentration " + nominalResult)
        } else {
            var question = PageTest.find(window, "Titration13")
            verify(question)
            compare(question.declineAction, null)
            window.showPopup(question)
            PageTest.find(question, "noButton").clicked()
            verify(!question.visible)
            PageTest.settle(this, window)
            compare(window.currentStack.currentItem.variant, data.variant, "the pre-check it leads to")
        }
        compare(titrant.titrantConcentrationValue, data.nominal, "the run's concentration is the nominal one")
        compare(titrant.titrantConcentration, data.nominalUnit)
        compareManualEntry(Number(data.manual), data.manualUnit, "after No")
        titrant.concInputMode = "Manual Entry"
        method.titrantConcentration = window.pageRegistry.pageNamed("titration05").manualConcentrationMolar()
        verify(titrant.setTitrantSetupValues("pH", true))
        fuzzyCompare(titrant.concentrationForResult(), Number(data.manual) / (data.manualUnit === "mM" ? 1000 : 1), 1e-7)
    }

    // The run's PDF and summary CSV on the stick and its receipt.
    function reportsOf(id) {
        reportController.exportReportFromSummary(id, "Report", "Long", "Titration Log")
        tryCompare(busy, "state", "exportCompleted", 20000)
        reportController.isCSV = true
        reportController.exportReportFromSummary(id, "CSV", "Long", "Titration Log")
        tryCompare(busy, "state", "exportCompleted", 20000)
        var stamp = testDriver.sqlRows("SELECT strftime('%Y%m%d_%H%M', logTimeStamp) AS s FROM reportSetupTable WHERE titrationId = " + id)[0].s
        var stem = "sticks/stick/PyxenLine/TitrationReport/" + dm.mfgSerialNum + "_" + stamp + "_" + ("00" + id).slice(-3)
        testDriver.printerOutput()
        reportController.isCSV = false
        reportController.exportReportFromSummary(id, "CSV", "Long", "Titration Log")
        var receipt = ""
        tryVerify(function () { receipt += testDriver.printerOutput(); return receipt.indexOf("Result Summary") >= 0 }, 5000)
        reportController.isCSV = true
        busy.dismiss()
        return { pdf: testDriver.pdfText(stem + "_T.pdf"), csv: testDriver.readFile(stem + "_Tsum.csv"), receipt: receipt }
    }

    // The method report of the current method, as the method export writes it to the stick.
    function methodReport() {
        var popup = PageTest.find(window, "SelectExportMethodsPopup")
        var values = PageTest.find(window, "AllTitrationReportValues")
        verify(popup && values)
        reportController.isCSV = true
        verify(PageTest.withStick(reportTest, rm, function () {
            return reportController.methodTextReport(method.id, JSON.stringify(electrode), JSON.stringify(titrant),
                                                     JSON.stringify(titration), JSON.stringify(setup),
                                                     popup.createObjectForPdf(electrode, titrant, titration),
                                                     values.getMethodTextObject(), new Date(2024, 2, 14, 9, 5), "ConcReport")
        }))
        busy.dismiss()
        return testDriver.readFile("sticks/stick/PyxenLine/MethodReport/" + dm.mfgSerialNum + "_20240314_0905_ConcReport_method.csv")
    }

    // The value of the row `label` in a report text: the number and the unit after the label.
    function rowValue(text, label, separator) {
        var escaped = label.replace(/[.*+?^${}()|[\]\\]/g, "\\$&")
        var m = new RegExp("(^|\\n)\\s*" + escaped + "\\s*" + separator + "\\s*([-0-9.]+) ?(\\S*)").exec(text)
        return m ? { number: Number(m[2]), text: m[2], unit: m[3] } : null
    }

    function test_concentrationInTheReports(data) {
        setUpMethod("Conc " + data.tag.split(" ")[0])
        titrant.resetTitrantValues("pH")
        titrant.titrantName = "NaOH"
        if (data.declined !== undefined) {
            declineStandardisation(data)
        } else if (data.manual !== undefined) {
            titrant.concInputMode = "Manual Entry"
            typeManualConcentration(data.manual, data.manualUnit)
        } else {
            titrant.concInputMode = "Standardization"
            titrant.nominalConc = data.nominal !== undefined ? data.nominal : 0.1
            titrant.nominalConc_Unit = data.nominalUnit !== undefined ? data.nominalUnit : "M"
        }
        verify(titrant.setTitrantSetupValues("pH", true))
        if (data.standardised !== undefined)
            standardise(data.standardised, data.resultUnit)
        if (data.store) {
            verify(method.saveMethodValues("Stored " + previousId, ""), "method stored")
            var stored = method.id
            dm.reInitializeMethodModel(99999)
            dm.reInitializeMethodModel(stored)
            compare(method.id, stored)
            compare(titrant.concInputMode_manualEntry, Number(data.manual))
            fuzzyCompare(method.titrantConcentration, Number(data.manual) / (data.manualUnit === "mM" ? 1000 : 1), 1e-7)
        }
        var id = runOneCycle(data.variant)
        dm.getTitrationCycleLogFromDb(runtitration.id)
        var result = Number(dm.titrationcycles[0].calCon)
        verify(Math.abs(result - data.result) <= data.result * 0.03, "result " + result)

        var r = reportsOf(id)
        var forms = [{ name: "PDF", text: r.pdf, conc: "Titrant Concentration", actual: "Titrant Actual Concentration",
                       result: "Sample Concentration (1)", ratio: "Titer Ratio", sep: "" },
                     { name: "CSV", text: r.csv, conc: "Titrant Conc.", actual: "Titrant A Conc.", result: "Sample Conc. 1",
                       ratio: "Titer Ratio", sep: "," },
                     { name: "receipt", text: r.receipt, conc: "Titrant Conc.", actual: "Titrant A Conc.", result: "Sample Conc. 1",
                       ratio: "Titer Ratio", sep: ":" }]
        for (var i = 0; i < forms.length; ++i) {
            var f = forms[i]
            verify(f.text.length > 0, f.name + " written")
            var conc = rowValue(f.text, f.conc, f.sep)
            var actual = rowValue(f.text, f.actual, f.sep)
            if (data.conc !== undefined) {
                verify(conc !== null, f.name + ": " + f.conc + " in\n" + f.text)
                compare(conc.text + " " + conc.unit, data.conc + " " + data.unit, f.name + " " + f.conc)
                compare(actual, null, f.name + ": no actual concentration")
            } else {
                verify(actual !== null, f.name + ": " + f.actual + " in\n" + f.text)
                compare(actual.text + " " + actual.unit, data.actual + " " + data.unit, f.name + " " + f.actual)
                compare(rowValue(f.text, f.ratio, f.sep).text, data.ratio, f.name + " titer ratio")
                compare(conc, null, f.name + ": no entered concentration")
            }
            var shown = rowValue(f.text, f.result, f.sep)
            verify(shown !== null, f.name + ": " + f.result)
            verify(Math.abs(shown.number - result) <= 0.00002 + result * 0.0005, f.name + " result " + shown.text + " for " + result)
            compare(shown.unit, "M")
        }
        // The method report states the method's concentration the same way.
        var methodText = methodReport()
        var row = rowValue(methodText, data.methodRow[0], ",")
        verify(row !== null, data.methodRow[0] + " in\n" + methodText)
        compare(row.text + " " + row.unit, data.methodRow[1], "method report " + data.methodRow[0])
    }
}
