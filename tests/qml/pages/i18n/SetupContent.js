// The overflow check of the set-up steps, whose rows show a chosen value beside their label: the
// electrode step for each electrode kind, the titrant step in each concentration input mode, the
// titration step of a method in three setups that bring up its rows, and the known-addition
// step, in one language, every row shown in turn: no label runs up to its value, no text runs out
// of its box or over another, no value and no option of an open drop-down is cut short.

.import "../../common/PageTest.js" as PageTest
.import "Overflow.js" as Overflow

// The set-up rows of `page` that are shown.
function rowsOf(page) {
    return PageTest.findAll(page, null, function (o) {
        return o.valueLeft !== undefined && o.comboBox !== undefined && o.titleLabel !== undefined && Overflow.shown(o)
    })
}

// The values and drop-down options of the shown rows of `page` that are cut short, as
// 'page: row "caption": value "text" elided' and '...: option "text" elided'. A value shows in
// full on its row, and each option of a row whose tap opens its list (four options or fewer;
// more go to the option-list page) in full on the open list, which is opened for it. `seen`
// holds the rows measured already.
function cutValues(test, window, page, name, seen) {
    var found = []
    var rows = rowsOf(page)
    for (var i = 0; i < rows.length; ++i) {
        var row = rows[i]
        var caption = row.titleLabel
        if (seen[caption])
            continue
        seen[caption] = true
        var where = name + ": row \"" + caption + "\": "
        var face = row.comboBox.contentItem
        if (row.comboBox.visible && face.truncated)
            found.push(where + "value \"" + face.text + "\" elided")
        var count = row.modelCount(row.comboBox.model)
        if (!row.dropdown || !row.comboBox.visible || count === 0 || count > 4)
            continue
        // (opened and closed without the style's fades, so that the list is measured wholly shown)
        var popup = row.comboBox.popup
        var fades = { enter: popup.enter, exit: popup.exit }
        popup.enter = null
        popup.exit = null
        popup.open()
        test.tryCompare(popup, "opened", true)
        PageTest.frameDrawn(test, window)
        var options = PageTest.findAll(popup.contentItem, null, function (o) {
            return Overflow.isText(o) && Overflow.shown(o) && o.text.trim() !== ""
        })
        if (options.length !== count)
            found.push(where + options.length + " of its " + count + " options shown on its open list")
        for (var k = 0; k < options.length; ++k)
            if (options[k].truncated)
                found.push(where + "option \"" + options[k].text + "\" elided")
        popup.close()
        test.tryCompare(popup, "visible", false)
        popup.enter = fades.enter
        popup.exit = fades.exit
    }
    return found
}

// Shows `page` on the current stack and measures it with its rows scrolled a view at a time, so
// that each row is measured once wholly in view.
function measureRows(test, window, page, view, label) {
    var restore = Overflow.show(window, { page: page, stack: window.currentStack, frame: null })
    var found = []
    var seen = {}
    var name = label + " " + Overflow.pageName(page)
    view.forceLayout()
    var bottom = Math.max(0, view.contentHeight - view.height)
    // (a row and the gap below it)
    var step = Math.max(1, view.height - 78)
    for (var y = 0; ; y = Math.min(bottom, y + step)) {
        view.contentY = y
        PageTest.frameDrawn(test, window)
        // (a label and the value, drop-down or arrow of its row at least 10 px apart)
        found = found.concat(Overflow.overflows(window, page, name), Overflow.overlaps(page, name),
                             Overflow.covered(page, name, 5), cutValues(test, window, page, name, seen))
        if (y >= bottom)
            break
    }
    view.contentY = 0
    restore()
    return found
}

function viewOf(page) {
    return PageTest.find(page, null, function (o) { return o.contentY !== undefined && o.flickableDirection !== undefined })
}

// Sets `object`'s properties from `values`; returns what they were.
function assign(object, values) {
    var kept = {}
    for (var k in values) {
        kept[k] = object[k]
        object[k] = values[k]
    }
    return kept
}

// `page` loaded and measured with each of `setups` ({label, set: [[object, values], ...]}: the
// method's or measurement's values for it), the values put back after each.
function checkSetups(test, window, page, setups) {
    var found = []
    for (var i = 0; i < setups.length; ++i) {
        var s = setups[i]
        var kept = s.set.map(function (pair) { return [pair[0], assign(pair[0], pair[1])] })
        page.loadModelData()
        found = found.concat(measureRows(test, window, page, viewOf(page), "[" + s.label + "]"))
        kept.forEach(function (pair) { assign(pair[0], pair[1]) })
    }
    page.loadModelData()
    return found
}

function checkAll(test, window, language) {
    ls.updateLanguage(language)
    var electrodeStep = PageTest.find(window, "Setup Electrode", function (o) { return o.loadModelData !== undefined && o.electrodeSetupModel !== undefined })
    var titrantStep = PageTest.find(window, "Setup Titrant", function (o) { return o.loadModelData !== undefined && o.titrantSetupModel !== undefined })
    var titrationStep = PageTest.find(window, "Setup Titration", function (o) { return o.inProcess === false })
    var mkaStep = PageTest.find(window, "MKA-Setup Titration", function (o) { return o.loadModelData !== undefined })
    var measureSetup = PageTest.find(window, "Measure", function (o) { return o.loadModelData !== undefined && o.readModeModel !== undefined })
    test.verify(electrodeStep && titrantStep && titrationStep && mkaStep && measureSetup, "the set-up pages")
    var name = "ELECTRODE-0001"
    var found = checkSetups(test, window, electrodeStep, [
        { label: "pH", set: [[electrode, { electrodeType: "pH", electrodeName: name }]] },
        { label: "Redox", set: [[electrode, { electrodeType: "Redox", electrodeName: name }]] },
        { label: "ISE", set: [[electrode, { electrodeType: "ISE-Titration", iseType: "Monovalent Cation (X+)", electrodeName: name }]] },
        { label: "ISE-MKA", set: [[electrode, { electrodeType: "ISE-MKA", iseType: "Carbon Dioxide (CO2)", electrodeName: name }]] }
    ])
    found = found.concat(checkSetups(test, window, titrantStep, [
        { label: "Manual Entry", set: [[titrant, { concInputMode: "Manual Entry" }]] },
        { label: "Standardization", set: [[titrant, { concInputMode: "Standardization" }]] }
    ]))
    found = found.concat(checkSetups(test, window, titrationStep, [
        { label: "direct", set: [[titration, { titrationTechnique: "Equivalence Pt.", titrationType: "Direct Titration",
                                               blankRequired: "Fixed", resultUnits: "mg/100mL", sampleAmount: "Fixed Weight",
                                               titrationProcessControl: "User Defined", stirSpeed: "Very Slow",
                                               sampleID: "Auto-Incremental" }]] },
        { label: "back, by volume", set: [[titration, { titrationTechnique: "Preset End Pt.", noOfEndPoints: 3,
                                                        titrationType: "Back Titration", reagentAmount: "Manual Volume",
                                                        resultUnits: "ppm by weight", sampleAmount: "Variable Volume",
                                                        titrationProcessControl: "Routine", stirSpeed: "No Stirring",
                                                        sampleID: "Manual" }]] },
        { label: "back, by weight", set: [[titration, { titrationTechnique: "Equivalence Pt.", titrationType: "Back Titration",
                                                        reagentAmount: "Manual Weight", resultUnits: "% w/w",
                                                        sampleAmount: "Fixed Volume", titrationProcessControl: "Careful",
                                                        stirSpeed: "Medium", sampleID: "None" }]] }
    ]))
    found = found.concat(checkSetups(test, window, mkaStep, [
        { label: "known addition", set: [[electrode, { electrodeType: "ISE-MKA" }], [titration, { resultUnits: "mg/L" }]] }
    ]))
    found = found.concat(checkSetups(test, window, measureSetup, [
        { label: "pH", set: [[measurementTemp, { readMode: "pH", sensorName: name, stirSpeed: "Very Slow", sampleId: "Auto-Incremental" }]] },
        { label: "ISE", set: [[measurementTemp, { readMode: "ISE", iseType: "Monovalent Anion (X-)", sensorName: name, stirSpeed: "No Stirring", sampleId: "Manual" }]] }
    ]))
    return found
}
