// The overflow check of the pages that show a run's results: the run screen with five cycles,
// home after the run, the summaries and the logs, filled with the longest values the
// instrument produces (the longest result unit of each list, a long method name, a sample
// identifier and a titrant name as long as their fields take them), in one language.

.import "../../common/PageTest.js" as PageTest
.import "../summary/SummaryFixture.js" as Summary
.import "../logs/LogFixture.js" as Logs
.import "Overflow.js" as Overflow

// The name page takes 14 characters, but the migration of an older database keeps a method's name
// as it was, of any length.
var methodName = "Gesamtsäuregehalt Weißwein Probenreihe 2026 B"
// 20 of the widest letters, as the sample identifier's field takes them: one word, no break in it.
var sampleIdentifier = "WWMMWWMMWWMMWWMMWW42"
// A user-defined titrant name as its page takes it (14 characters).
var titrantName = "HCl assay 2026"
// The longest units of the titration's, the known-addition titration's and the titrant's lists.
var titrationUnits = ["Consumption mmol", "F*Consumption mmol", "ppm by weight"]
var knownAdditionUnit = "mg/serving"
var titrantUnit = "mM"
// Five cycles of three end points with the widest numbers of the shared number form.
var cycles = [
    { calCon: 0.4998, calCon2: 12345.6, calCon3: 0.04998, veqp: 12.345 },
    { calCon: 0.5001, calCon2: 1234.56, calCon3: 0.05001, veqp: 12.346 },
    { calCon: 0.4997, calCon2: 123.456, calCon3: 0.04997, veqp: 12.344 },
    { calCon: 0.5002, calCon2: 9999.99, calCon3: 0.05002, veqp: 12.347 },
    { calCon: 0.4999, calCon2: 10000.4, calCon3: 0.04999, veqp: 12.343 }
]

function textShown(page, text) {
    return PageTest.find(page, null, function (o) { return Overflow.isText(o) && Overflow.shown(o) && o.text === text }) !== null
}

function entryOf(window, name, page) {
    var pages = Overflow.registryPages(window)
    for (var i = 0; i < pages.length; ++i)
        if (pages[i].page === page || (page === undefined && pages[i].page.objectName === name))
            return pages[i]
    return null
}

// Shows `entry`, measures it and puts it back: its overflows and texts drawn over each other;
// with `withCovered`, also texts run over another item's text or under an icon.
function measure(test, window, entry, label, withCovered) {
    test.verify(entry !== null, label + " in the registry")
    var restore = Overflow.show(window, entry)
    PageTest.frameDrawn(test, window)
    var name = label + " " + Overflow.pageName(entry.page)
    var found = Overflow.overflows(window, entry.page, name).concat(Overflow.overlaps(entry.page, name))
    if (withCovered)
        found = found.concat(Overflow.covered(entry.page, name))
    var cut = Overflow.elided(entry.page, name)
    for (var c = 0; c < cut.length; ++c)
        console.log("note: " + cut[c])
    restore()
    return found
}

// A finished titration in `unit`: the method, the run with its five cycles and its log entry.
function storeTitration(test, unit) {
    electrode.electrodeType = "pH"
    dm.deviceMode = "Titration"
    dm.blankTitrationMode = false
    titration.titrationType = "Direct Titration"
    titration.blankRequired = "No"
    titration.displayUnits = "pH"
    titration.resultUnits = unit
    titration.resultUnitsValue = 12.3456
    titration.noOfEndPoints = 3
    test.verify(titration.setTitrationSetupValues("pH"))
    return Logs.storeTitration(test, { methodName: methodName, setupType: "Direct Titration", sampleID: "Manual",
                                       sampleIDValue: sampleIdentifier, cycles: cycles,
                                       avg: "0.4999|10000|0.04999", rsd: "0.02%|4.56%|0.02%" })
}

// The run screen as a run leaves it: five finished cycles in the list, the newest open.
function fillRunScreen(screen, unit) {
    var list = PageTest.find(screen, "processListview")
    list.clearList()
    for (var i = 0; i < cycles.length; ++i) {
        var c = cycles[i]
        list.addCycle({ cycleNo: i + 1, calCon: c.calCon, calCon2: c.calCon2, calCon3: c.calCon3,
                        veqp: c.veqp, veqp2: c.veqp + 1, veqp3: c.veqp + 2, concUnit: unit, endPointsCount: 3 })
    }
    return list
}

// Every live page in `language`, for each long unit; returns the overflows.
function checkAll(test, window, language) {
    var found = []
    var processStack = PageTest.find(window, "processStack", function (o) { return o.titrationSummary !== undefined })
    var summaryPage = PageTest.find(window, "Titration Summary", function (o) {
        return o !== processStack.titrationSummary && o.summaryFlickable !== undefined })
    var standardisationStack = PageTest.find(window, "processStack", function (o) { return o.standardizationSummary !== undefined })
    var sideBar = PageTest.find(window, "sideBar")
    var home = PageTest.find(window, "Home", function (o) { return o.updateUI !== undefined })
    var screens = PageTest.findAll(window, "Cycle screen", function (o) { return o.header3Text !== undefined })
    test.verify(processStack && summaryPage && standardisationStack && sideBar && home && screens.length === 2)
    setup.dateFormat_Index = 1
    setup.timeFormat_Index = 1
    setup.valueChanged()
    ls.updateLanguage(language)

    for (var u = 0; u < titrationUnits.length; ++u) {
        var unit = titrationUnits[u]
        var tag = "[" + unit + "]"
        storeTitration(test, unit)

        // The run screen with its five cycles.
        for (var s = 0; s < screens.length; ++s) {
            fillRunScreen(screens[s], unit)
            found = found.concat(measure(test, window, entryOf(window, "", screens[s]), tag))
        }

        // The summary the run hands over.
        summaryPage.fromTitrationLog = false
        summaryPage.titrationObj = titration
        summaryPage.titrationModelObj = runtitration
        summaryPage.electrodeObj = electrode
        summaryPage.standardisationId = titrationLogModel.standardisationId
        processStack.injectSummaryModel()
        found = found.concat(measure(test, window, entryOf(window, "", processStack.titrationSummary), tag))

        // Home after the run: the method named, then begun on home and not yet named.
        method.methodName = methodName
        method.lastTitration = "09:30 AM | 12/20/2026"
        electrode.isElectrodeChanged = false
        titrant.isTitrantChanged = false
        titration.isTitrationChanged = false
        method.isChangeFromHome = false
        home.updateUI()
        var restoreHome = Overflow.show(window, entryOf(window, "", home))
        test.verify(textShown(home, methodName), "the method's name on home")
        restoreHome()
        found = found.concat(measure(test, window, entryOf(window, "", home), tag + " named"))
        method.isChangeFromHome = true
        method.methodName = ""
        home.updateUI()
        found = found.concat(measure(test, window, entryOf(window, "", home), tag + " unnamed"))
        method.methodName = methodName
        method.isChangeFromHome = false
    }

    // A known-addition run in its list's longest unit and its summary.
    electrode.electrodeType = "ISE-MKA"
    titration.resultUnits = knownAdditionUnit
    var additions = []
    for (var m = 0; m < cycles.length; ++m)
        additions.push({ avgCalconc: cycles[m].calCon2, slope: -58.25, precision: 12.34 })
    Summary.storeKnownAdditionRun(test, additions)
    electrode.electrodeType = "ISE-MKA"
    summaryPage.isMka = true
    processStack.injectSummaryModel()
    electrode.electrodeType = "ISE-MKA"
    found = found.concat(measure(test, window, entryOf(window, "", processStack.titrationSummary), "[" + knownAdditionUnit + "]"))
    // The run screen of the known-addition run: five rows of average and slope.
    var mkaList = PageTest.find(screens[1], "processListview")
    mkaList.clearList()
    for (var r = 0; r < cycles.length; ++r)
        mkaList.addMkaCycle(cycles[r].calCon2, -58.25, r + 1)
    test.compare(mkaList.rowModel.count, cycles.length)
    found = found.concat(measure(test, window, entryOf(window, "", screens[1]), "[" + knownAdditionUnit + "]"))
    summaryPage.isMka = false
    electrode.electrodeType = "pH"

    // A standardisation in the titrant's longest unit and its summary.
    Logs.storeStandardisation(test, { titrantName: "User Defined", userName: titrantName, units: titrantUnit,
                                      cycles: cycles, avg: "0.4999", rsd: "0.02%" })
    standardisationStack.injectSummaryModel()
    found = found.concat(measure(test, window, entryOf(window, "", standardisationStack.standardizationSummary), "[" + titrantUnit + "]"))

    // The logs with every entry stored above.
    var titrationLog = PageTest.find(window, "Titration Log", function (o) { return o.logModel !== undefined })
    var titrantLog = PageTest.find(window, "Titrant Log", function (o) { return o.logModel !== undefined })
    sideBar.switchToHome(true)
    sideBar.switchToLogs(true)
    test.tryVerify(function () {
        return titrationLog.logModel.count === dm.logMethods(1) && titrantLog.logModel.count === dm.logMethods(2)
    }, 5000, "the log lists filled")
    found = found.concat(measure(test, window, entryOf(window, "", titrationLog), "[logs]"))
    found = found.concat(measure(test, window, entryOf(window, "", titrantLog), "[logs]"))
    sideBar.switchToHome(true)
    return found
}
