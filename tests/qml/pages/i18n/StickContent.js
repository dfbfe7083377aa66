// The overflow check of the popups of a method stick: the question with its refusal line, the
// choice list with room for nine and with a full library, and outcomes that name the methods
// stored under new names and what was not installed, filled with the longest names, in one
// language.

.import "../../common/PageTest.js" as PageTest
.import "Overflow.js" as Overflow
.import "LiveContent.js" as LiveContent

var folder = "sticks/lab/PyxenLine/methods_backup/"
// 20 characters, the longest name the name page takes.
var longNames = ["Nachtitration HCl 26", "Chlorid Abwasser 042", "Gesamthärte Probe 17"]

// Texts of `popup` that reach into its buttons, as 'name: "text" over a button'.
function overButtons(popup, name, buttonNames) {
    var found = []
    var buttons = buttonNames.map(function (n) { return PageTest.find(popup, n) })
    var texts = PageTest.findAll(popup, null, function (o) {
        return Overflow.isText(o) && Overflow.shown(o) && o.text.trim() !== "" && buttons.every(function (b) {
            for (var p = o; p; p = p.parent)
                if (p === b)
                    return false
            return true
        })
    })
    for (var i = 0; i < texts.length; ++i) {
        var t = texts[i]
        var rows = Overflow.paintedRows(t), span = Overflow.paintedSpan(t)
        // (what a clipping list or view shows of it: a row scrolled out of its list is not shown)
        var r = Overflow.shownRect(t.parent, span.left, rows.top, span.right - span.left, rows.bottom - rows.top)
        if (!r)
            continue
        for (var b = 0; b < buttons.length; ++b) {
            var button = buttons[b]
            if (!button.visible)
                continue
            var at = button.mapToItem(null, 0, 0)
            var across = Math.min(r.right, at.x + button.width) - Math.max(r.left, at.x)
            var down = Math.min(r.bottom, at.y + button.height) - Math.max(r.top, at.y)
            if (across > 1.5 && down > 1.5)
                found.push(name + ": \"" + t.text.replace(/\n/g, "\\n") + "\" over " + button.objectName)
        }
    }
    return found
}

function measure(test, window, popup, label, buttonNames) {
    // (a popup of the popup frame: shown with the frame, its container's parent)
    var entry = LiveContent.entryOf(window, "", popup) || { page: popup, stack: null, frame: popup.parent.parent }
    var restore = Overflow.show(window, entry)
    PageTest.frameDrawn(test, window)
    var name = label + " " + Overflow.pageName(popup)
    var found = Overflow.overflows(window, popup, name).concat(Overflow.overlaps(popup, name))
                .concat(overButtons(popup, name, buttonNames))
    restore()
    return found
}

// A stick with three methods and three files it does not offer, the question, the choice with
// one method stored, and an outcome of two stored and three kept out; the overflows.
function checkAll(test, window, driver, language) {
    ls.updateLanguage("English")
    window.hidePopup()
    test.verify(driver.sqlExec("DELETE FROM methodSetupTable WHERE id != 99999"))
    for (var n = 0; n < longNames.length; ++n)
        test.verify(method.saveMethodValues(longNames[n], ""))
    test.verify(driver.writeFile("sticks/lab/readme.txt", "stick"))
    PageTest.plugStick(test, window, driver)
    test.tryVerify(function () { return rm.usbIsReady }, 20000, "the stick ready")
    window.hidePopup()
    test.verify(PageTest.withStick(test, rm, function () { return rm.methodExport() }) >= 1)
    for (var j = 0; j < 3; ++j)
        test.verify(driver.writeFile(folder + "Laborprotokoll Wasserhärte Charge " + j + ".json", "{}"))
    test.verify(driver.sqlExec("DELETE FROM methodSetupTable WHERE id != 99999"))
    test.verify(method.saveMethodValues("Kept", ""))
    test.verify(PageTest.withStick(test, rm, function () { return rm.methodImport() }))
    test.compare(method.importedMethodCount, longNames.length)
    test.verify(method.importRefusals !== "", "refusals listed")

    ls.updateLanguage(language)
    var detection = PageTest.find(window, "USBDetectionPopUp")
    var install = PageTest.find(window, "InstallMethodsPopUp")
    var complete = PageTest.find(window, "InstallationCompletePopUp")
    test.verify(detection && install && complete)
    test.verify(PageTest.find(detection, "usbDetectionRefusals").text !== "")
    var found = measure(test, window, detection, "[stick]", ["usbDetectionNoButton", "usbDetectionYesButton"])

    install.open()
    test.compare(install.room, 9)
    found = found.concat(measure(test, window, install, "[stick]", ["installMethodsCancelButton", "installSelectedButton"]))
    // The heading above the list, the list above the buttons.
    var heading = PageTest.find(install, "installMethodsLimit")
    var list = PageTest.find(install, "installMethodsList")
    if (heading.y + heading.contentHeight > list.y + 1)
        found.push("[stick] InstallMethodsPopUp: \"" + heading.text + "\" over the list")
    var firstRow = PageTest.find(install, "installMethodRow")
    test.verify(firstRow !== null, "a row of the list")
    if (list.height < firstRow.height * 3)
        found.push("[stick] InstallMethodsPopUp: the list shows fewer than three rows (" + Math.round(list.height) + " px)")
    window.hidePopup()

    complete.showOutcome({ stored: [longNames[0] + "~1", longNames[1] + "~12"],
                           renamed: [{ name: longNames[0], as: longNames[0] + "~1" }, { name: longNames[1], as: longNames[1] + "~12" }],
                           notStored: [{ name: longNames[2], why: "full" }, { name: longNames[0], why: "full" },
                                       { name: longNames[1], why: "failed" }] })
    found = found.concat(measure(test, window, complete, "[outcome]", ["returnHomeButton", "viewMethodsButton"]))
    complete.showOutcome({ stored: [], notStored: [{ name: "", why: "gone" }] })
    found = found.concat(measure(test, window, complete, "[outcome]", ["returnHomeButton", "viewMethodsButton"]))
    window.hidePopup()

    // Begun in the method library: the result popup with the count and three new names.
    var progress = PageTest.find(window, "InstallProgressPopUp")
    var result = PageTest.find(window, "ExportImportErrorPopUp", function (o) { return o.parent !== window.contentItem })
    PageTest.find(window, "sideBar").switchToMethods(true)
    progress.outcome = { stored: longNames.map(function (n) { return n + "~1" }), notStored: [],
                         renamed: longNames.map(function (n) { return { name: n, as: n + "~1" } }) }
    progress.installedAll = true
    progress.report()
    test.compare(window.currentPopup, result)
    found = found.concat(measure(test, window, result, "[library]", ["resultCloseButton"]))
    window.hidePopup()

    // A full library: the choice says so, and so does Install Selected.
    dm.getMethodsFromDB()
    for (var f = dm.methodCount; f < 10; ++f)
        test.verify(method.saveMethodValues("Voll " + f, ""))
    install.open()
    test.compare(install.room, 0)
    install.installSelectedButton.clicked()
    test.verify(install.error.visible)
    found = found.concat(measure(test, window, install, "[full]", ["installMethodsCancelButton", "installSelectedButton"]))
    var errorLine = PageTest.find(install, "installMethodsError")
    if (errorLine.y + errorLine.contentHeight > heading.y + 1)
        found.push("[full] InstallMethodsPopUp: \"" + errorLine.text + "\" over the limit line")
    window.hidePopup()
    PageTest.find(window, "sideBar").switchToSection(0, true)
    return found
}
