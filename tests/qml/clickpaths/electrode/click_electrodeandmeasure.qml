import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest
import "../../pages/electrode/ElectrodePages.js" as ElectrodePages

// Clicked through on an X server: a new titration's electrode step (type "Redox", a name,
// "Next: Setup Titrant"), then the measure section (setup button, another read mode, "Save",
// back on the reading). Pictures of each step land in the build folder.
TestCase {
    id: testCase
    name: "ClickElectrodeAndMeasure"
    property var window: null
    property var p: null

    function initTestCase() {
        setup.isDataUpdated = true
        window = PageTest.createMainWindow(this)
        p = ElectrodePages.pages(window)
        window.show()
        PageTest.settle(testCase, window)
    }

    function cleanupTestCase() {
        window.destroy()
    }

    // Clicks the centre of `item` (or the point dx, dy inside it).
    function tap(item, dx, dy) {
        var at = item.mapToItem(window.contentItem, dx === undefined ? item.width / 2 : dx,
                                dy === undefined ? item.height / 2 : dy)
        verify(testDriver.click(window, Math.round(at.x), Math.round(at.y)), "click")
        PageTest.settle(testCase, window)
    }

    // Opens the option popup of a row and clicks the option at `index`.
    function choose(rowItem, index) {
        tap(rowItem)
        var list = rowItem.comboBox.popup.contentItem
        tryVerify(function () { return rowItem.comboBox.popup.opened && list.itemAtIndex(index) !== null }, 20000, "popup")
        tap(list.itemAtIndex(index))
        tryVerify(function () { return !rowItem.comboBox.popup.visible }, 20000, "popup closed")
    }

    function test_1_electrodeStep() {
        if (!testDriver.canClick())
            skip("no X server")
        var home = PageTest.find(window, "Home")
        tap(home.setupNewTitrationButton)
        var titration03 = PageTest.find(window, "New Titration Setup Process")
        tryCompare(p.titrationStack, "currentItem", titration03)
        tap(titration03.nextButton)
        tryCompare(p.titrationStack, "currentItem", p.step)
        PageTest.settle(testCase, window)
        testDriver.grab(window, "electrode-step")
        var typeRow = ElectrodePages.row(p.step.electrodeSetupMenu, p.step.electrodeSetupModel, "electrodeRow", "Electrode Type")
        choose(typeRow, 1)
        compare(electrode.electrodeType, "Redox")
        compare(PageTest.titles(p.step.electrodeSetupModel).join(","), "Electrode Type,Electrode Name")
        testDriver.grab(window, "electrode-redox")

        tap(ElectrodePages.row(p.step.electrodeSetupMenu, p.step.electrodeSetupModel, "electrodeRow", "Electrode Name"))
        tryCompare(p.titrationStack, "currentItem", p.namePage)
        tap(p.namePage.textInput1)
        verify(p.namePage.textInput1.activeFocus)
        verify(testDriver.typeText(window, "ORP Probe 1"))
        compare(p.namePage.electrodename, "ORP Probe 1")
        testDriver.grab(window, "electrode-name")
        Qt.inputMethod.hide()
        PageTest.settle(testCase, window)
        tap(p.namePage.saveButton)
        tryCompare(p.titrationStack, "currentItem", p.step)
        compare(electrode.electrodeName, "ORP Probe 1")
        PageTest.settle(testCase, window)
        testDriver.grab(window, "electrode-named")

        tap(p.step.nextStepButton)
        tryCompare(p.titrationStack, "currentItem", p.titration05)
    }

    function test_2_measureSetup() {
        if (!testDriver.canClick())
            skip("no X server")
        measurement.readMode = "pH"
        tap(p.sideBar.measureButton)
        tryCompare(window, "currentStack", p.measureStack)
        tryCompare(window, "measureMode", true, 20000)
        PageTest.settle(testCase, window)
        testDriver.grab(window, "measure-reading")
        tap(p.reading.setupButton)
        tryCompare(p.measureStack, "currentItem", p.directMeasure)
        PageTest.settle(testCase, window)
        testDriver.grab(window, "measure-setup")
        var modeRow = ElectrodePages.row(p.directMeasure.titrationSetupMenu, p.directMeasure.titrationSetupModel,
                                         "measureRow", "Read Mode")
        choose(modeRow, 2)
        compare(measurementTemp.readMode, "ISE")
        PageTest.settle(testCase, window)
        testDriver.grab(window, "measure-setup-ise")
        tap(p.directMeasure.saveButton)
        tryCompare(p.measureStack, "currentItem", p.reading)
        compare(measurement.readMode, "ISE")
        compare(p.reading.header3Text, "Measure ISE Ammonia (NH3)")
        PageTest.settle(testCase, window)
        testDriver.grab(window, "measure-reading-ise")
    }
}
