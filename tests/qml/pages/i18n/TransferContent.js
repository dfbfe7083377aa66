// The overflow check of the transfer pages a chemist exports and prints from: the log export
// and print pages in each of their states, scrolled from top to bottom, and the export of one
// entry for each kind, in one language: no text runs out of its box, is cut, is drawn over
// another text or an icon, or runs up to the option beside it, and no two row labels read alike.

.import "../../common/PageTest.js" as PageTest
.import "Overflow.js" as Overflow

// Shows `page` on the current stack at each scroll position of `view` and measures it.
function measure(test, window, page, view, label) {
    var restore = Overflow.show(window, { page: page, stack: window.currentStack, frame: null })
    var found = []
    var name = label + " " + Overflow.pageName(page)
    var bottom = Math.max(0, view.contentHeight - view.height)
    var positions = bottom > 0 ? [0, bottom] : [0]
    for (var i = 0; i < positions.length; ++i) {
        view.contentY = positions[i]
        PageTest.frameDrawn(test, window)
        // (a label and the option or drop-down of its row at least 10 px apart)
        found = found.concat(Overflow.overflows(window, page, name), Overflow.overlaps(page, name),
                             Overflow.covered(page, name, 5), Overflow.twinLabels(page, name))
    }
    view.contentY = 0
    restore()
    return found
}

// The log pages' states: "Export by" (or "Print by") All, Data Set, Date Range, and a custom range.
function checkLogPage(test, window, page, label) {
    var found = []
    var modes = ["All", "Data Set", "Date Range", "Custom"]
    for (var m = 0; m < modes.length; ++m) {
        page.loadModelData(0)
        if (modes[m] !== "All") {
            var mode = modes[m] === "Custom" ? "Date Range" : modes[m]
            if (!page.printMode)
                page.exportByDropdown.currentIndex = page.exportByDropdown.find(mode)
            page.chooseMode(mode)
            if (modes[m] === "Custom") {
                page.customRadioButton.toggle()
                page.dayTapped(page.customRadioButton)
            }
        }
        found = found.concat(measure(test, window, page, page.scrollView, label + "[" + modes[m] + "]"))
    }
    page.loadModelData(0)
    return found
}

// Every state of the three pages in `language`; the overflows.
function checkAll(test, window, language) {
    ls.updateLanguage(language)
    var exportPage = PageTest.find(window, "ExportLogScreen")
    var printPage = PageTest.find(window, "PrintLogScreen")
    var summary = PageTest.find(window, "ExportSummaryScreen")
    test.verify(exportPage && printPage && summary)
    var found = checkLogPage(test, window, exportPage, "").concat(checkLogPage(test, window, printPage, ""))
    var kinds = ["Titration Log", "Titrant Log", "Calibration Log", "Direct Measure Log"]
    var scroll = PageTest.find(summary, null, function (o) { return o.contentY !== undefined && o.flickableDirection !== undefined })
    for (var k = 0; k < kinds.length; ++k) {
        summary.loadModelData(kinds[k])
        found = found.concat(measure(test, window, summary, scroll, "[" + kinds[k] + "]"))
    }
    return found
}
