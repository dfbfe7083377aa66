import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest

// Runs against the simulated slave with their reports: the main window with a stick and a
// receipt printer, the pH method of the runs, one cycle run from a pre-check page to its stored
// report, and the run's PDF, summary CSV and receipt read back.
TestCase {
    id: reportTest
    property var window: null
    property var busy: null
    property int previousId: 0
    // Whether the last run's pre-check asked the standardisation question (answered "No").
    property bool askedToStandardise: false

    // The ends of cycles, for awaitCycle.
    property alias cycleEnds: completed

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

    // Starts a run from the pre-check page of `variant` on a fresh sample by its button
    // `button` (the titration's unless given), answers a standardisation question with "No"
    // when asked and gives the run screen, its first cycle running.
    function startRun(variant, button) {
        var precheck = PageTest.find(window, null, function (o) { return o.variant === variant && o.runTitrationButton !== undefined })
        verify(precheck)
        if (window.currentStack.currentItem !== precheck)
            window.currentStack.push(precheck)
        precheck.changeHeaderButtonText()
        verify(testDriver.simulator("sample").indexOf("OK") === 0) // a fresh sample in the beaker
        completed.clear()
        if (button)
            PageTest.find(precheck, button).clicked()
        else
            precheck.runTitrationButton.clicked()
        var question = PageTest.find(window, "Titration13")
        askedToStandardise = question !== null && question.visible
        if (askedToStandardise)
            PageTest.find(question, "noButton").clicked()
        var screen = window.currentFullscreen
        verify(screen !== null && screen.visible)
        tryCompare(screen, "titrationRunning", true)
        return screen
    }

    // Waits for cycle `number` of the run on `screen` to end.
    function awaitCycle(screen, number) {
        completed.wait(120000)
        tryCompare(screen, "cycleIndex", number + 1)
    }

    // Runs the run's next cycle, `number`, on a fresh sample and waits for its end.
    function nextCycle(screen, number) {
        verify(testDriver.simulator("sample").indexOf("OK") === 0)
        completed.clear()
        screen.titrationButton.clicked()
        tryCompare(screen, "titrationRunning", true)
        awaitCycle(screen, number)
    }

    // Completes the run on `screen` and gives its log entry's id once its report is stored (the
    // run's own id stays in runtitration.id).
    function completeRun(screen) {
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

    // Runs one cycle from the pre-check page of `variant` and completes the run: its log
    // entry's id.
    function runOneCycle(variant) {
        var screen = startRun(variant)
        awaitCycle(screen, 1)
        return completeRun(screen)
    }

    // The run's PDF and summary CSV on the stick and its receipt; a standardisation's when
    // `standardisation` is set (`id` its log entry's).
    function reportsOf(id, standardisation) {
        var kind = standardisation ? "Titrant Log" : "Titration Log"
        reportController.exportReportFromSummary(id, "Report", "Long", kind)
        tryCompare(busy, "state", "exportCompleted", 20000)
        reportController.isCSV = true
        reportController.exportReportFromSummary(id, "CSV", "Long", kind)
        tryCompare(busy, "state", "exportCompleted", 20000)
        var stamp = testDriver.sqlRows("SELECT strftime('%Y%m%d_%H%M', logTimeStamp) AS s FROM reportSetupTable WHERE "
                                       + (standardisation ? "standardizationId = " : "titrationId = ") + id)[0].s
        var stem = "sticks/stick/PyxenLine/" + (standardisation ? "StandardizationReport/" : "TitrationReport/")
                + dm.mfgSerialNum + "_" + stamp + "_" + ("00" + id).slice(-3)
        var letter = standardisation ? "S" : "T"
        testDriver.printerOutput()
        reportController.isCSV = false
        reportController.exportReportFromSummary(id, "CSV", "Long", kind)
        var receipt = ""
        tryVerify(function () { receipt += testDriver.printerOutput(); return receipt.indexOf("Result Summary") >= 0 }, 5000)
        reportController.isCSV = true
        busy.dismiss()
        return { pdf: testDriver.pdfText(stem + "_" + letter + ".pdf"), csv: testDriver.readFile(stem + "_" + letter + "sum.csv"),
                 receipt: receipt }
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

}
