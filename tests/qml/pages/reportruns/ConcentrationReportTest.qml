import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest
import "../summary/SummaryFixture.js" as Fixture

// Titrations against the simulated slave (10 mL of 0.01 M acid, 0.1 M base in the burette: the
// end point near 1.0 mL), each with one way of giving the titrant concentration: the result is
// computed with the concentration in use, and the PDF, the summary CSV and the receipt of the
// run state that concentration and that result. The test files give the table of cases
// (test_concentrationInTheReports_data).
ReportRunTest {
    id: reportTest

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
