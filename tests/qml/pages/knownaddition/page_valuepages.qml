import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest

// The known-addition value pages (serving size, precision level, total solution volume) opened
// from their rows of the setup menu in the real main window: what each stores, what it refuses
// with its message under the field, and the menu row it leaves behind.
TestCase {
    name: "KnownAdditionValuePages"
    property var window: null
    property var menu: null
    property var titrationStack: null

    readonly property string servingError1: "Invalid value.  Please enter a value between 0.0001 - 100.0, maximum 5 decimals."
    readonly property string servingError2: "Invalid value.  Please enter a value between 0.1 - 100000.0, maximum 5 decimals."
    readonly property string precisionError: "Invalid value.  Please enter a value between 0.1 - 20 with maximum 1 decimal."
    readonly property string volumeError: "Invalid value. Please enter a value between 1 - 10000 with maximum 3 decimals."

    function initTestCase() {
        setup.isDataUpdated = true
        window = PageTest.createMainWindow(this)
        menu = PageTest.find(window, "MKA-Setup Titration", function (o) { return o.dynamic === false })
        titrationStack = PageTest.find(window, "titrationStack")
        verify(menu !== null && titrationStack !== null)
    }

    function cleanupTestCase() {
        window.destroy()
    }

    function init() {
        electrode.electrodeType = "ISE-MKA"
        titration.resultUnits = "mg/serving"
        titration.sampleAmount = "Fixed Weight"
        titration.servingUnit = "g"
        titration.servingSize = 5
        titration.mkaProcessControlPrecision = 2
        titration.totalSolutionVolume = 25
        titration.isTitrationChanged = false
        window.processIndex = -1
        titrationStack.pop(null)
        window.currentStack = titrationStack
        titrationStack.push(menu)
        menu.loadModelData()
    }

    // The value page of a menu row, opened as a tap on the row opens it.
    function open(title) {
        var i = menu.indexOfElement(title)
        verify(i >= 0, title)
        menu.titrationSetupMenu.positionViewAtIndex(i, ListView.Beginning)
        menu.titrationSetupMenu.itemAtIndex(i).button.touch()
        var page = window.currentStack.currentItem
        verify(page !== menu, "the row opened its page")
        compare(page.errorMessageVisibility, false)
        return page
    }

    function menuRow(title) {
        return menu.titrationSetupModel.get(menu.indexOfElement(title))
    }

    function test_save_data() {
        return [
            { tag: "serving 150", row: "Serving Size", text: "150", error: servingError1 },
            { tag: "serving 1234", row: "Serving Size", text: "1234", error: servingError1 },
            { tag: "serving 0.05", row: "Serving Size", text: "0.05", error: servingError2 },
            { tag: "serving six decimals", row: "Serving Size", text: "12.123456", error: servingError2 },
            { tag: "serving point alone", row: "Serving Size", text: ".", error: servingError1 },
            { tag: "serving 0.1", row: "Serving Size", text: "0.1", property: "servingSize", stored: 0.1, shown: "0.1 g" },
            { tag: "serving 100", row: "Serving Size", text: "100", property: "servingSize", stored: 100, shown: "100 g" },
            { tag: "serving rounded", row: "Serving Size", text: "12.34567", property: "servingSize", stored: 12.346, field: "12.346" },
            { tag: "serving empty", row: "Serving Size", text: "", property: "servingSize", stored: 1 },
            { tag: "precision 0.1", row: "Precision Level", text: "0.1", property: "mkaProcessControlPrecision", stored: 0.1, shown: "0.1 %", changed: true },
            { tag: "precision 20", row: "Precision Level", text: "20", property: "mkaProcessControlPrecision", stored: 20, shown: "20 %", changed: true },
            { tag: "precision 20.5", row: "Precision Level", text: "20.5", error: precisionError },
            { tag: "precision 0.05", row: "Precision Level", text: "0.05", error: precisionError },
            { tag: "precision 1.25", row: "Precision Level", text: "1.25", error: precisionError },
            { tag: "precision minus", row: "Precision Level", text: "-", error: precisionError },
            { tag: "precision empty", row: "Precision Level", text: "", property: "mkaProcessControlPrecision", stored: 2, shown: "2 %", changed: false },
            { tag: "volume 1", row: "Total Solution Volume", text: "1", property: "totalSolutionVolume", stored: 1, shown: "1 mL" },
            { tag: "volume 10000", row: "Total Solution Volume", text: "10000", property: "totalSolutionVolume", stored: 10000, shown: "10000 mL" },
            { tag: "volume 0.5", row: "Total Solution Volume", text: "0.5", error: volumeError },
            { tag: "volume 10000.5", row: "Total Solution Volume", text: "10000.5", error: volumeError },
            { tag: "volume 12.3456", row: "Total Solution Volume", text: "12.3456", property: "totalSolutionVolume", stored: 12.346, shown: "12.346 mL" },
            { tag: "volume 1234.5678", row: "Total Solution Volume", text: "1234.5678", property: "totalSolutionVolume", stored: 1234.6 },
            // An empty field keeps the default volume instead of storing 0, which is outside 1 - 10000.
            { tag: "volume empty", row: "Total Solution Volume", text: "", property: "totalSolutionVolume", stored: 1, shown: "1 mL" }
        ]
    }

    function test_save(data) {
        var page = open(data.row)
        var before = { servingSize: titration.servingSize, mkaProcessControlPrecision: titration.mkaProcessControlPrecision,
                       totalSolutionVolume: titration.totalSolutionVolume }
        page.fieldText = data.text
        page.saveButton.clicked()
        if (data.error !== undefined) {
            compare(window.currentStack.currentItem, page, "the page stays")
            compare(page.errorMessageVisibility, true)
            compare(page.errorLabel.text, data.error)
            verify(Qt.colorEqual(page.errorLabel.color, window.colors.orangepeelColor))
            for (var key in before)
                compare(titration[key], before[key], key + " unchanged")
            compare(titration.isTitrationChanged, false)
            return
        }
        compare(window.currentStack.currentItem, menu, "back on the menu")
        fuzzyCompare(titration[data.property], data.stored, 0.0001)
        if (data.shown !== undefined)
            compare(menuRow(data.row).selector, data.shown)
        if (data.field !== undefined)
            compare(page.fieldText, data.field)
        if (data.changed !== undefined)
            compare(titration.isTitrationChanged, data.changed)
    }

    // The menu opens the page with the stored value in the page's form.
    function test_opensWithTheStoredValue() {
        titration.mkaProcessControlPrecision = 2.26
        compare(open("Precision Level").precisionLevelValue, "2.3")
        titrationStack.pop()
        titration.servingSize = 12.5
        compare(open("Serving Size").servingSize, "12.5")
        titrationStack.pop()
        titration.totalSolutionVolume = 1234.5
        compare(open("Total Solution Volume").totalSolutionVolumeValue, "1234.5")
    }

    function test_lettersAreDropped() {
        var page = open("Total Solution Volume")
        page.fieldText = "12a"
        compare(page.fieldText, "12")
        page.fieldText = "b3c4"
        compare(page.fieldText, "34")
    }

    // The serving unit is taken the moment it is chosen, saved or not.
    function test_servingUnitTakenAtOnce() {
        var page = open("Serving Size")
        compare(page.unitDropDown.currentIndex, 0)
        page.unitDropDown.activated(1)
        compare(titration.servingUnit, "mL")
        titrationStack.pop()
        menu.loadModelData()
        compare(menuRow("Serving Size").selector, "5 mL")
        compare(page.maximumLength, 10)
    }
}
