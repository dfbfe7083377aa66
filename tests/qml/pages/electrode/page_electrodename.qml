import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest
import "ElectrodePages.js" as ElectrodePages

// The electrode name page opened from the titration step, from the calibration process and from
// the direct measurement setup: the name rules, where an accepted name goes, and the field.
TestCase {
    name: "ElectrodeName"
    property var window: null
    property var p: null

    readonly property string tooLong: "Invalid name. Please enter up to 14 alphanumeric characters."
    readonly property string special: "Special characters are not allowed"

    function initTestCase() {
        setup.isDataUpdated = true
        window = PageTest.createMainWindow(this)
        p = ElectrodePages.pages(window)
        for (var k in p)
            verify(p[k], k)
    }

    function cleanupTestCase() {
        window.destroy()
    }

    function electrodeRow(page, title) {
        var r = ElectrodePages.row(page.electrodeSetupMenu, page.electrodeSetupModel, "electrodeRow", title)
        verify(r !== null, title)
        return r
    }

    // Opens the name page from `from` ("step", "process" or "measure") with `current` as name.
    function open(from, current) {
        p.sideBar.switchToHome(false)
        while (p.titrationStack.depth > 1)
            p.titrationStack.pop()
        if (from === "measure") {
            p.sideBar.switchToMeasure(false)
            measurement.readMode = "Redox"
            measurement.sensorName = current
            electrode.electrodeName = current
            p.reading.setupButton.clicked()
            compare(p.measureStack.currentItem, p.directMeasure)
            var r = ElectrodePages.row(p.directMeasure.titrationSetupMenu, p.directMeasure.titrationSetupModel,
                                       "measureRow", "Electrode Name")
            verify(r !== null)
            r.touch()
        } else {
            electrode.electrodeType = "Redox"
            electrode.electrodeName = current
            if (from === "process") {
                p.dynamicLoader.loadElectrodeCalibrationWithSetup()
                compare(p.calibrationStack.currentItem, p.process)
                electrodeRow(p.process, "Electrode Name").touch()
            } else {
                p.titrationStack.push(p.step)
                p.step.loadModelData()
                electrodeRow(p.step, "Electrode Name").touch()
            }
        }
        compare(window.currentStack.currentItem, p.namePage)
        compare(p.namePage.electrodename, current)
        compare(p.namePage.errorMessage.visible, false)
    }

    function save(name) {
        p.namePage.electrodename = name
        p.namePage.saveButton.clicked()
    }

    function test_rules_data() {
        var rows = [
            { name: "pH Probe-01", ok: true },
            { name: "Mix_ed.name", ok: true },
            { name: "Électrode", ok: true },
            { name: "中文名", ok: true },
            { name: "ABCDEFGHIJKLMNO", ok: false, measure: tooLong, other: tooLong },
            { name: "ABCDEFGHIJKLMN#O", ok: false, measure: tooLong, other: special },
            { name: "pH#1", ok: false, measure: special, other: special },
            { name: "a/b", ok: false, measure: special, other: special },
            { name: "ab中", ok: false, measure: special, other: special }
        ]
        var data = []
        var froms = ["step", "process", "measure"]
        for (var i = 0; i < rows.length; ++i)
            for (var f = 0; f < froms.length; ++f)
                data.push({ tag: froms[f] + " " + rows[i].name, from: froms[f], name: rows[i].name, ok: rows[i].ok,
                            message: froms[f] === "measure" ? rows[i].measure : rows[i].other })
        return data
    }

    function test_rules(data) {
        open(data.from, "Old")
        electrode.isElectrodeChanged = false
        var stack = window.currentStack
        save(data.name)
        if (!data.ok) {
            compare(stack.currentItem, p.namePage, "the page stays")
            compare(p.namePage.errorMessage.text, data.message)
            compare(p.namePage.errorMessage.visible, true)
            compare(p.namePage.warningImage.visible, true)
            verify(Qt.colorEqual(p.namePage.textRectangle.border.color, window.colors.orangepeelColor), "orange border")
            compare(data.from === "measure" ? measurementTemp.sensorName : electrode.electrodeName, "Old")
            return
        }
        verify(stack.currentItem !== p.namePage, "the page pops itself")
        if (data.from === "measure") {
            compare(measurementTemp.sensorName, data.name)
            compare(electrode.electrodeName, "Old")
            var m = p.directMeasure.titrationSetupModel
            compare(m.get(PageTest.titles(m).indexOf("Electrode Name")).selector, data.name)
            compare(electrode.isElectrodeChanged, false, "not on the measure stack")
        } else {
            compare(electrode.electrodeName, data.name)
            var page = data.from === "step" ? p.step : p.process
            compare(stack.currentItem, data.from === "step" ? p.step : p.calibrationStack)
            var rows = page.electrodeSetupModel
            compare(rows.get(PageTest.titles(rows).indexOf("Electrode Name")).selector, data.name)
            compare(electrode.isElectrodeChanged, true)
        }
    }

    function test_emptyName_data() {
        return [{ tag: "measure", from: "measure" }, { tag: "step", from: "step" }]
    }

    function test_emptyName(data) {
        open(data.from, "Old")
        p.namePage.refusal = "earlier text"
        save("")
        compare(window.currentStack.currentItem, p.namePage)
        if (data.from === "measure") {
            compare(p.namePage.errorMessage.text, "")
            compare(p.namePage.warningImage.visible, false)
            verify(Qt.colorEqual(p.namePage.textRectangle.border.color, window.colors.zirconColor), "normal border")
        } else {
            compare(p.namePage.errorMessage.text, "earlier text")
            compare(p.namePage.errorMessage.visible, true)
            compare(p.namePage.warningImage.visible, true)
        }
    }

    function test_field() {
        open("step", "Old")
        var field = p.namePage.textInput1
        field.text = "ABCDEFGHIJKLMNOPQRSTU"
        compare(field.text, "ABCDEFGHIJKLMNOPQRST")
        compare(field.cursorPosition, 20)
        field.forceActiveFocus()
        compare(field.text, "", "tapping in empties the field")
        p.namePage.forceActiveFocus()
        compare(field.text, "Old", "left empty: the name comes back")
        field.forceActiveFocus()
        field.text = "New One"
        p.namePage.forceActiveFocus()
        compare(p.namePage.textInputLastValue, "New One")
    }
}
