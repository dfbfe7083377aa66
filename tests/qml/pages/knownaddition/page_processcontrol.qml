import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest

// The user-defined process control of a known-addition method in the real main window: the list
// opened by "User Defined", its rows preparing the value page, and what the value page stores,
// refuses and shows in the list.
TestCase {
    name: "KnownAdditionProcessControl"
    property var window: null
    property var menu: null
    property var list: null
    property var valuePage: null
    property var titrationStack: null

    readonly property string timeMinError: "Invalid value. Please enter a value between 1 - 150 without decimal."
    readonly property string timeMaxError: "Invalid value. Please enter a value between 1 - 15000 without decimal."
    readonly property string doseError: "Invalid value.  Please enter a value between 0.001 - 10.000 with maximum 3 decimals."
    readonly property string incrementError: "Invalid value. Please enter a value between 0.1 - 999.9 with maximum 1 decimal."
    readonly property string stabilityError: "Invalid value. Please enter a value between 0.1 - 99.9 with maximum 1 decimal."
    readonly property var parameters: ["mkaProcessControlConstant", "mkaProcessControlMeasurement", "tMin", "tMax", "deltaVmin", "deltaVmax"]

    function initTestCase() {
        setup.isDataUpdated = true
        window = PageTest.createMainWindow(this)
        menu = PageTest.find(window, "MKA-Setup Titration", function (o) { return o.dynamic === false })
        list = PageTest.find(window, "MKA User Defined Process Control")
        titrationStack = PageTest.find(window, "titrationStack")
        verify(menu !== null && list !== null && titrationStack !== null)
    }

    function cleanupTestCase() {
        window.destroy()
    }

    // The list opened from the menu's "MKA Process Control" row, the model at its defaults.
    function init() {
        electrode.electrodeType = "ISE-MKA"
        var defaults = [18, 3, 2, 10, 0.02, 0.5]
        for (var i = 0; i < parameters.length; ++i)
            titration[parameters[i]] = defaults[i]
        titration.mkaProcessControl = "Routine"
        window.processIndex = -1
        titrationStack.pop(null)
        window.currentStack = titrationStack
        titrationStack.push(menu)
        menu.loadModelData()
        var r = menu.indexOfElement("MKA Process Control")
        menu.titrationSetupMenu.positionViewAtIndex(r, ListView.Beginning)
        menu.titrationSetupMenu.itemAtIndex(r).button.itemSelected(3, "User Defined")
        compare(titration.mkaProcessControl, "User Defined")
        compare(window.currentStack.currentItem, list)
    }

    function rowButton(index) {
        list.electrodeSetupMenu.positionViewAtIndex(index, ListView.Beginning)
        var b = list.electrodeSetupMenu.itemAtIndex(index)
        verify(b !== null, "row " + index)
        return b
    }

    // A row opens the value page prepared for its parameter; the help key stays untranslated.
    function test_rowsPrepareTheValuePage_data() {
        return [
            { tag: "constant increment", index: 0, state: "Constant Increment", header: "Constant Increment", key: "Constant Increment", field: "18.0" },
            { tag: "stability", index: 1, state: "Measurement Stability", header: "Measurement Stability", key: "Measurement Stability", field: "3.0" },
            { tag: "tmin", index: 2, state: "Tmin", header: "Minimum Response Time tmin", key: "Minimum Response Time tmin", field: "2" },
            { tag: "tmax", index: 3, state: "Tmax", header: "Maximum Response Time tmax", key: "Maximum Response Time tmax", field: "10" },
            { tag: "dose min", index: 4, state: "dVmin", header: "Minimum Dose ΔVmin", key: "Minimum Dose ΔVmin", field: "0.020" },
            { tag: "dose max", index: 5, state: "dVmax", header: "Maximum Dose ΔVmax", key: "Maximum Dose ΔVmax", field: "0.500" }
        ]
    }

    function test_rowsPrepareTheValuePage(data) {
        var b = rowButton(data.index)
        compare(b.detailText, data.field)
        b.touch()
        var page = window.currentStack.currentItem
        compare(page.state, data.state)
        compare(page.contentIndex, data.index)
        compare(page.header3Text, data.header)
        compare(page.objectName, data.key)
        compare(page.processControlValue, data.field)
        compare(page.errorMessageVisibility, false)
        // The help of the page is found under the same key in another language.
        ls.updateLanguage("Deutsch")
        titrationStack.pop()
        rowButton(data.index).touch()
        compare(window.currentStack.currentItem.objectName, data.key)
        ls.updateLanguage("English")
    }

    function test_save_data() {
        return [
            { tag: "tmin 150", index: 2, text: "150", stored: 150 },
            { tag: "tmin 151", index: 2, text: "151", error: timeMinError },
            { tag: "tmin 0", index: 2, text: "0", error: timeMinError },
            { tag: "tmin 1.5", index: 2, text: "1.5", error: timeMinError },
            { tag: "tmin letters dropped", index: 2, text: "12a", stored: 12 },
            { tag: "tmin empty", index: 2, text: "", stored: 2 },
            { tag: "tmax 15000", index: 3, text: "15000", stored: 15000, shown: "15000" },
            { tag: "tmax 15001", index: 3, text: "15001", error: timeMaxError },
            { tag: "tmax empty", index: 3, text: "", stored: 10 },
            { tag: "dose 0.001", index: 4, text: "0.001", stored: 0.001 },
            { tag: "dose .5", index: 4, text: ".5", stored: 0.5 },
            { tag: "dose 10.000", index: 4, text: "10.000", stored: 10 },
            { tag: "dose 0.0005", index: 4, text: "0.0005", error: doseError },
            { tag: "dose 10.5", index: 4, text: "10.5", error: doseError },
            { tag: "dose 100", index: 4, text: "100", error: doseError },
            { tag: "dose 0.1234", index: 4, text: "0.1234", error: doseError },
            { tag: "dose point alone", index: 4, text: ".", error: doseError },
            // An empty field keeps the defaults of the doses (0.02 and 0.5 mL), not 10 mL.
            { tag: "dose min empty", index: 4, text: "", stored: 0.02, shown: "0.020" },
            { tag: "dose max empty", index: 5, text: "", stored: 0.5, shown: "0.500" },
            { tag: "dose max 0.75", index: 5, text: "0.75", stored: 0.75, shown: "0.750" },
            // The increment and the stability are checked like the others: no sign, point alone or 0.
            { tag: "increment 25", index: 0, text: "25", stored: 25, shown: "25.0" },
            { tag: "increment minus", index: 0, text: "-", error: incrementError },
            { tag: "increment point", index: 0, text: ".", error: incrementError },
            { tag: "increment negative", index: 0, text: "-5", error: incrementError },
            { tag: "increment 0", index: 0, text: "0", error: incrementError },
            { tag: "increment two decimals", index: 0, text: "2.55", error: incrementError },
            { tag: "increment empty", index: 0, text: "", stored: 18 },
            { tag: "stability 5.5", index: 1, text: "5.5", stored: 5.5, shown: "5.5" },
            { tag: "stability point", index: 1, text: ".", error: stabilityError },
            { tag: "stability empty", index: 1, text: "", stored: 3 }
        ]
    }

    function test_save(data) {
        rowButton(data.index).touch()
        var page = window.currentStack.currentItem
        var before = titration[parameters[data.index]]
        page.processControlValue = data.text
        page.saveButton.clicked()
        var value = titration[parameters[data.index]]
        if (data.error !== undefined) {
            compare(window.currentStack.currentItem, page, "the page stays")
            compare(page.errorMessageVisibility, true)
            compare(page.errorLabel.text, data.error)
            verify(Qt.colorEqual(page.errorLabel.color, window.colors.orangepeelColor))
            compare(value, before, "nothing stored")
            verify(!isNaN(value))
        } else {
            compare(window.currentStack.currentItem, list, "back on the list")
            fuzzyCompare(value, data.stored, 0.00001)
        }
        // The row shows the model's value, also after a refusal.
        if (data.shown !== undefined)
            compare(rowButton(data.index).detailText, data.shown)
        else
            compare(rowButton(data.index).detailText, list.getMKAUserDefinedValues(data.index).toString())
    }

    function test_valuesOfTheRows() {
        titration.tMin = 5
        titration.mkaProcessControlConstant = 18
        list.updateList(2, 5)
        list.updateList(0, 18.5)
        compare(rowButton(2).detailText, "5")
        compare(rowButton(0).detailText, "18.0")
        compare(list.getMKAUserDefinedValues(6), undefined)
        compare(list.getMKAUserDefinedValues(-1), undefined)
    }

    // "Save" of the list goes back to the menu and stores nothing.
    function test_listSaveGoesBack() {
        list.saveButton.clicked()
        compare(window.currentStack.currentItem, menu)
        compare(titration.deltaVmin, 0.02)
        compare(titration.mkaProcessControlConstant, 18)
    }
}
