import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest

// Runs the program makes of a sample without an end point, on the simulated slave: a base
// "titrated" with the base of the burette (a wrong titrant, a blank) has no jump to find. Its
// cycle says "No end point" in the display language on the run screen, the summary, the home
// page's last titration and the PDF, summary CSV and receipt of the run, with no number or unit
// for its result, and no average or deviation is made of it. Beside cycles of the folder's acid
// (end point near 1.0 mL) the average and the deviation are those of the cycles that found one.
ReportRunTest {
    id: noEndPointTest
    name: "NoEndPointReports"

    // The folder's acid and electrode; a base sample that the base of the burette does not
    // react with, read by an electrode without noise or lag, so that its curve is only ever
    // flattening out (a noisy or lagging one can make the curve seem to rise a little).
    readonly property var acid: ["model acid-base strong=0.01 titrant=0.1 v0=10", "set noise 0.005", "set tau 0.3"]
    readonly property var noJump: ["model acid-base strong=-0.001 titrant=0.1 v0=10", "set noise 0", "set tau 0"]

    function cleanup() {
        ls.updateLanguage("English")
        beaker(acid)
    }

    function beaker(commands) {
        for (var i = 0; i < commands.length; ++i)
            verify(testDriver.simulator(commands[i]).indexOf("OK") === 0, commands[i])
    }

    // The method of the folder with a titrant of 0.1 M entered by hand.
    function setUpRun(name) {
        setUpMethod(name)
        titrant.resetTitrantValues("pH")
        titrant.titrantName = "NaOH"
        titrant.concInputMode = "Manual Entry"
        typeManualConcentration("0.1", "M")
        verify(titrant.setTitrantSetupValues("pH", true))
    }

    // The texts after `label` and its separator on the lines of a report text, trimmed, in
    // their order (one a cycle for a cycle's row).
    function rowTexts(text, label, separator) {
        var escaped = label.replace(/[.*+?^${}()|[\]\\]/g, "\\$&")
        var re = new RegExp("(^|\\n)[ \\t]*" + escaped + "[ \\t]*" + separator + "[ \\t]*([^\\n]*)", "g")
        var out = []
        var m
        while ((m = re.exec(text)) !== null)
            out.push(m[2].trim())
        return out
    }

    // The average cell of entry `id` in the log list `name` ("Titration Log" or "Titrant Log",
    // kind `kind` of dm.logMethods), the logs entered through the side bar.
    function logAverage(name, kind, id) {
        var list = PageTest.find(window, name, function (o) { return o.logModel !== undefined })
        verify(list)
        var sideBar = window.pageRegistry.pageNamed("sideBar")
        sideBar.switchToHome(true)
        sideBar.switchToLogs(true)
        tryVerify(function () { return list.logModel.count === dm.logMethods(kind) }, 20000, name + " filled")
        for (var i = 0; i < list.logModel.count; ++i)
            if (list.logModel.get(i).control.id === id)
                return list.cellsFor(list.logModel.get(i).control, i)[3]
        fail("entry " + id + " in " + name)
    }

    // The bytes the printer is sent for `text` (the system's encoding, UTF-8), one character a
    // byte, as the printer's output is read.
    function printed(text) {
        return unescape(encodeURIComponent(text))
    }

    // The three report texts of run `id`: each row of `rows` ({pdf, short, texts}) holds in
    // each the texts given, and nothing is "NaN".
    function compareReports(id, rows, standardisation) {
        var r = reportsOf(id, standardisation)
        var forms = [{ name: "PDF", text: r.pdf, sep: "", pdf: true }, { name: "CSV", text: r.csv, sep: "," },
                     { name: "receipt", text: r.receipt, sep: ":", bytes: true }]
        for (var i = 0; i < forms.length; ++i) {
            var f = forms[i]
            verify(f.text.length > 0, f.name + " written")
            verify(f.text.indexOf("NaN") < 0, f.name + " without NaN:\n" + f.text)
            for (var j = 0; j < rows.length; ++j) {
                var label = f.pdf ? rows[j].pdf : rows[j].short
                compare(rowTexts(f.text, label, f.sep), f.bytes ? rows[j].texts.map(printed) : rows[j].texts,
                        f.name + " " + label + " in\n" + f.text)
            }
        }
    }

    function test_1_runWithoutAnEndPoint_data() {
        return [
            { tag: "English", language: "English", none: "No end point" },
            { tag: "Deutsch", language: "Deutsch", none: "Kein Endpunkt" }
        ]
    }

    function test_1_runWithoutAnEndPoint(data) {
        ls.updateLanguage(data.language)
        setUpRun("No EP " + data.tag)
        beaker(noJump)
        var screen = startRun("screen")
        awaitCycle(screen, 1)
        var list = screen.processListview
        var row = list.rowModel.get(0)
        compare(row.cycleVeqp, 0, "no end point found")
        compare(list.volumeText(row.cycleVeqp), data.none)
        compare(list.concText(row.cycleCalCon, "M"), data.none)

        var stack = window.currentDynamicContent
        var id = completeRun(screen)
        var summary = stack.summaryPage()
        var table = summary.summaryFlickable
        compare(PageTest.rows(summary.sumModel, ["calCon", "veqp"]), [{ calCon: data.none, veqp: data.none }])
        compare(table.countText, "0")
        compare(table.averageText, data.none)
        compare(table.rsdText, data.none)
        // Stored untranslated, read in every language.
        var entry = testDriver.sqlRows("SELECT AvgConc, RSD FROM titrationLogTable WHERE id = " + id)[0]
        compare(entry.AvgConc, "No end point")
        compare(entry.RSD, "No end point")
        var stored = testDriver.sqlRows("SELECT calcon, veqp FROM titrationCycleTable WHERE titrationId = " + runtitration.id)
        compare(stored.length, 1)
        compare(stored[0].calcon, "")
        compare(Number(stored[0].veqp), 0)

        // Home through the side bar: the method's last titration.
        var home = PageTest.find(window, "Home")
        window.pageRegistry.pageNamed("sideBar").switchToHome(true)
        tryCompare(window.currentStack, "currentItem", home)
        tryCompare(PageTest.find(home, "lastTitrationResult"), "text", data.none)
        compare(logAverage("Titration Log", 1, id), data.none)

        compareReports(id, [
            { pdf: "Sample Concentration (1)", short: "Sample Conc. 1", texts: [data.none] },
            { pdf: "End Point Volume (1)", short: "EP Volume 1", texts: [data.none] },
            { pdf: "End Point Value (1)", short: "EP Value 1", texts: [data.none] },
            { pdf: "Average Sample Concentration (1)", short: "Average Conc. 1", texts: [data.none] },
            { pdf: "RSD (1)", short: "RSD (1)", texts: [data.none] }])
    }

    // Cycles with and without an end point in one run: the average and the deviation of the
    // two that found one; the other one's row says so.
    function test_2_cyclesWithAndWithout() {
        setUpRun("Mixed EP")
        beaker(acid)
        var screen = startRun("screen")
        awaitCycle(screen, 1)
        beaker(noJump)
        nextCycle(screen, 2)
        beaker(acid)
        nextCycle(screen, 3)
        var list = screen.processListview
        var found = [list.rowModel.get(0).cycleCalCon, list.rowModel.get(2).cycleCalCon]
        for (var i = 0; i < 2; ++i)
            verify(Math.abs(found[i] - 0.01) <= 0.0003, "result " + found[i])
        compare(list.rowModel.get(1).cycleVeqp, 0)
        compare(list.concText(list.rowModel.get(1).cycleCalCon, "M"), "No end point")

        var stack = window.currentDynamicContent
        var id = completeRun(screen)
        var table = stack.summaryPage().summaryFlickable
        var mean = (found[0] + found[1]) / 2
        var sd = Math.abs(found[0] - found[1]) / Math.SQRT2
        var average = String(window.sigFigsDec(mean, 4, 5))
        var rsd = (sd / mean * 100).toFixed(2) + "%"
        compare(table.countText, "2")
        compare(table.averageText, average)
        compare(table.rsdText, rsd)
        var entry = testDriver.sqlRows("SELECT AvgConc, RSD FROM titrationLogTable WHERE id = " + id)[0]
        compare(entry.AvgConc, average)
        compare(entry.RSD, rsd)
        var result = function (k) { return String(window.sigFigsDec(found[k], 4, 5)) + " M" }
        compareReports(id, [
            { pdf: "Sample Concentration (1)", short: "Sample Conc. 1", texts: [result(0), "No end point", result(1)] },
            { pdf: "Average Sample Concentration (1)", short: "Average Conc. 1", texts: [average + " M"] },
            { pdf: "RSD (1)", short: "RSD (1)", texts: [rsd] }])
    }

    // A blank run of the same sample: no blank, so the method keeps its own, which its method
    // report goes on stating; the run's rows say so in words, without "mmol".
    function test_3_blankRunWithoutAnEndPoint_data() {
        return [
            { tag: "English", language: "English", none: "No end point" },
            { tag: "日本語", language: "日本語", none: "終点なし" }
        ]
    }

    function test_3_blankRunWithoutAnEndPoint(data) {
        ls.updateLanguage(data.language)
        setUpRun("No EP blank " + data.tag)
        titration.blankRequired = "Variable"
        verify(titration.setTitrationSetupValues("pH"))
        verify(titration.updateMethodTable(method.id, 0.05))
        dm.reInitializeMethodModel(method.id)
        beaker(noJump)
        var screen = startRun("screen", "runBlankButton")
        compare(dm.blankTitrationMode, true)
        awaitCycle(screen, 1)
        var list = screen.processListview
        compare(list.rowModel.get(0).cycleVeqp, 0)
        compare(list.concText(list.rowModel.get(0).cycleCalCon, "mmol"), data.none)

        var stack = window.currentDynamicContent
        var loader = window.pageRegistry.pageNamed("dynamicLoader")
        loader.label = ""
        var id = completeRun(screen)
        var table = stack.summaryPage().summaryFlickable
        compare(table.averageText, data.none)
        compare(table.rsdText, data.none)
        compare(loader.label, "", "no error: there is no blank to store")
        var blanks = testDriver.sqlRows("SELECT blankConcentration AS b FROM methodSetupTable WHERE id = " + method.id)
        verify(Math.abs(Number(blanks[0].b) - 0.05) < 1e-6, "the method's blank kept: " + blanks[0].b)

        compareReports(id, [
            { pdf: "Blank Value", short: "Blank Value", texts: [data.none] },
            { pdf: "End Point Volume", short: "EP Volume", texts: [data.none] },
            { pdf: "End Point Value", short: "EP Value", texts: [data.none] },
            { pdf: "Average Blank Value", short: "Average Blank", texts: [data.none] },
            { pdf: "RSD", short: "RSD", texts: [data.none] }])
        var row = rowValue(methodReport(), "Blank Value", ",")
        verify(row !== null, "the method report's blank")
        compare(row.text, "0.05000")
    }

    // A standardisation of the same sample: the titrant is given no concentration and keeps the
    // one it has; the run's rows and its average say so in words, without a unit.
    function test_4_standardisationWithoutAnEndPoint() {
        setUpMethod("No EP standardisation")
        titrant.resetTitrantValues("pH")
        titrant.titrantName = "NaOH"
        titrant.concInputMode = "Standardization"
        titrant.nominalConc = 0.1
        titrant.nominalConc_Unit = "M"
        titrant.resultUnits = "M"
        titrant.standAmount = "Fixed Volume"
        titrant.standAmount_Value = 10
        titrant.standAmount_Unit = "mL"
        titrant.standConcentration = 0.01
        titrant.standConcentration_Unit = "M"
        titrant.preDoseTitrantVolume = 0.9
        titrant.maxTotalVolume = 1.15
        titrant.standProcessControl = "User Defined"
        titrant.deltaE = 40
        titrant.deltaVmin = 0.01
        titrant.deltaVmax = 0.3
        titrant.stablityCriteria = 10
        titrant.tMin = 1
        titrant.tMax = 3
        titrant.preStirDuration = 0
        titrant.stirSpeed = "Fast"
        verify(titrant.setTitrantSetupValues("pH", true))
        var concentrations = function () {
            return testDriver.sqlRows("SELECT titrantConcentration AS c FROM methodSetupTable WHERE id = " + method.id)[0].c
        }
        verify(testDriver.sqlExec("UPDATE methodSetupTable SET titrantConcentration = 0.1 WHERE id = " + method.id))
        var before = concentrations()
        compare(Number(before), 0.1)
        beaker(noJump)

        var precheck = PageTest.find(window, null, function (o) { return o.variant === "method" && o.standardizeClicked !== undefined })
        verify(precheck)
        verify(testDriver.simulator("sample").indexOf("OK") === 0)
        precheck.standardizeClicked()
        compare(dm.deviceMode, "Standardization")
        var standPrecheck = PageTest.find(window, "Standardize Titrant Pre-Check")
        tryCompare(standPrecheck, "visible", true)
        cycleEnds.clear()
        PageTest.find(standPrecheck, "standardizeButton").clicked()
        var screen = window.currentFullscreen
        verify(screen !== null && screen.visible)
        if (!screen.titrationRunning)
            screen.titrationButton.clicked()
        tryCompare(screen, "titrationRunning", true)
        awaitCycle(screen, 1)
        var list = screen.processListview
        compare(list.rowModel.get(0).cycleVeqp, 0)
        compare(list.concText(list.rowModel.get(0).cycleCalCon, "M"), "No end point")

        var stack = window.currentDynamicContent
        PageTest.settle(this, window)
        screen.completeButton.clicked()
        var id = standardisationLogModel.id
        tryVerify(function () {
            return testDriver.sqlRows("SELECT id FROM reportSetupTable WHERE standardizationId = " + id).length === 1
        }, 10000, "the run's report is stored")
        var summary = stack.summaryPage()
        compare(PageTest.rows(summary.sumModel, ["calCon", "veqp"]), [{ calCon: "No end point", veqp: "No end point" }])
        var table = summary.summaryFlickable
        compare(table.averageText, "No end point")
        compare(table.rsdText, "No end point")
        var entry = testDriver.sqlRows("SELECT AvgConc, RSD FROM standardisationLogTable WHERE id = " + id)[0]
        compare(entry.AvgConc, "No end point")
        compare(entry.RSD, "No end point")
        compare(concentrations(), before, "the titrant keeps its concentration")
        var loader = window.pageRegistry.pageNamed("dynamicLoader")
        loader.label = ""
        summary.nextButton.clicked()
        compare(loader.label, "Error", "Next refused: no concentration to give the titrant")
        compare(concentrations(), before, "the titrant keeps its concentration on Next")
        compare(logAverage("Titrant Log", 2, id), "No end point")

        compareReports(id, [
            { pdf: "Actual Titrant Concentration", short: "Titrant Conc.", texts: ["No end point"] },
            { pdf: "End Point Volume", short: "EP Volume", texts: ["No end point"] },
            { pdf: "End Point Value", short: "EP Value", texts: ["No end point"] },
            { pdf: "Average Titrant Concentration", short: "Average Titrant Conc.", texts: ["No end point"] },
            { pdf: "Titer Ratio", short: "Titer Ratio", texts: ["No end point"] }], true)
    }

    // A cycle that the method's maximum volume stops short, on 0.01 M NaOH (no jump to find),
    // with three end points asked: each end point's block of its row on the run screen says
    // what the cycle's record holds, no result, in words and without a unit.
    function test_5_stoppedAtASmallMaximum() {
        setUpRun("Small maximum")
        titration.maxTotalTitrantVolume = 1
        titration.preDoseTitrantVolume = 0
        titration.titrationProcessControl = "Routine"
        titration.noOfEndPoints = 3
        verify(titration.setTitrationSetupValues("pH"))
        beaker(["model acid-base strong=-0.01 titrant=0.1 v0=10", "set noise 0", "set tau 0"])
        var screen = startRun("screen")
        awaitCycle(screen, 1)
        var cycles = dm.titrationcycles
        var record = cycles[cycles.length - 1]
        var held = [[record.calCon, record.veqp], [record.calCon2, record.veqp2], [record.calCon3, record.veqp3]]
        var list = screen.processListview
        compare(list.rowModel.count, 1)
        waitForRendering(list)
        var row = PageTest.find(list, "cycleRow")
        verify(row !== null)
        compare(row.height, list.rowHeight(true, 3))
        var shown = [[row.conc1, row.volume1], [row.conc2, row.volume2], [row.conc3, row.volume3]]
        for (var i = 0; i < 3; ++i) {
            verify(isNaN(held[i][0]), "end point " + (i + 1) + ": the record holds no result, " + held[i][0])
            compare(held[i][1], 0, "end point " + (i + 1) + ": no volume")
            compare(shown[i], ["No end point", "No end point"], "end point " + (i + 1) + " of the row")
        }
        completeRun(screen)
        var stored = testDriver.sqlRows("SELECT calcon, calcon2, calcon3 FROM titrationCycleTable WHERE titrationId = " + runtitration.id)
        compare(stored.length, 1)
        compare([stored[0].calcon, stored[0].calcon2, stored[0].calcon3], ["", "", ""], "no result stored")
    }
}
