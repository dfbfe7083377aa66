.pragma library
.import "../../common/PageTest.js" as PageTest
// The main window's objects that the electrode and measurement tests drive, found by objectName
// and the members that tell them apart.

function pages(window) {
    var find = PageTest.find
    var hasFn = function (name) { return function (o) { return typeof o[name] === "function" } }
    return {
        titrationStack: find(window, "titrationStack"),
        methodStack: window.methodStack,
        measureStack: window.measureStack,
        sideBar: find(window, "sideBar"),
        dynamicLoader: find(window, "dynamicLoader"),
        step: find(window, "Setup Electrode", function (o) { return o.titrationStep === true }),
        process: find(window, "Setup Electrode", function (o) { return o.titrationStep === false && !o.onlySetup }),
        only: find(window, "Setup Electrode", function (o) { return o.titrationStep === false && o.onlySetup === true }),
        calibrationStack: find(window, "processStack", function (o) { return o.electrodeSetupOnly !== undefined }),
        namePage: find(window, "Electrode Name", function (o) { return o.electrodename !== undefined }),
        optionPage: find(window, "", function (o) { return o.originPage !== undefined && o.englishHeader3 !== undefined }),
        titration05: find(window, "Setup Titrant", function (o) { return o.processVariant === false && typeof o.setCycleModelValue === "function" }),
        titrantSetupMka: find(window, "Setup Titrant", function (o) { return o.processVariant === false && o.titrantConcentrationModel !== undefined }),
        titrationSetup08: find(window, "Result Units(F*Consumption mmol)"),
        titrationSetup25: find(window, "Sample ID-Auto-Incremental", hasFn("setManual")) || find(window, "Sample ID-Manual", hasFn("setManual")),
        successPopup: find(window, "CalibrationSuccessPopup"),
        manualSampleIdPopup: find(window, "ManualSampleIdPopup"),
        reading: find(window, "Measure ReadMode"),
        directMeasure: find(window, "Measure", hasFn("setSampleId"))
    }
}

// The delegate (objectName `rowName`) of the row titled `title` in `menu`, scrolled into view;
// null when the menu has no such row.
function row(menu, model, rowName, title) {
    var i = PageTest.titles(model).indexOf(title)
    if (i === -1)
        return null
    menu.positionViewAtIndex(i, 0 /* ListView.Beginning */)
    menu.forceLayout()
    return PageTest.find(menu, rowName, function (o) { return o.titleLabel === title })
}

// Position of the first of `lines` that begins with `start` and holds `word`, or -1.
function lineIndex(lines, start, word) {
    for (var i = 0; i < lines.length; ++i) {
        if (lines[i].indexOf(start) === 0 && lines[i].indexOf(word) > 0)
            return i
    }
    return -1
}
