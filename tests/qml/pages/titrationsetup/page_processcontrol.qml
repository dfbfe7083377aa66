import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest

// The user-defined process control list and its value page in the real main window: the seven
// rows for both owners (titration and titrant), and what the value page takes and refuses.
TestCase {
    name: "UserDefinedProcessControl"
    property var window: null
    property var list: null
    property var detail: null
    property var titrationStack: null

    readonly property var properties: ["deltaE", "deltaVmin", "deltaVmax", "stablityCriteria", "tMin", "tMax", "threshold"]

    function initTestCase() {
        // The home screen shown (not the first-run setup), so that the error line's visibility
        // is its own.
        setup.isDataUpdated = true
        window = PageTest.createMainWindow(this)
        window.show()
        list = PageTest.find(window, "User Defined Process Control")
        titrationStack = PageTest.find(window, "titrationStack")
        detail = findWith(window, function (o) { return o.saveAndPop !== undefined && o.isFromTitration !== undefined })
        verify(list !== null && detail !== null && titrationStack !== null)
    }

    function cleanupTestCase() {
        window.destroy()
    }

    function findWith(root, filter) {
        var todo = [root]
        var seen = []
        while (todo.length > 0) {
            var item = todo.pop()
            if (!item || seen.indexOf(item) !== -1)
                continue
            seen.push(item)
            if (item !== root && filter(item))
                return item
            var kids = PageTest.childrenOf(item)
            for (var i = kids.length - 1; i >= 0; --i)
                todo.push(kids[i])
        }
        return null
    }

    function selectors() {
        var texts = []
        for (var i = 0; i < list.electrodeSetupModel.count; ++i)
            texts.push(list.electrodeSetupModel.get(i).selector)
        return texts
    }

    function setValues(model, values) {
        for (var i = 0; i < properties.length; ++i)
            model[properties[i]] = values[i]
    }

    function init() {
        window.currentStack = titrationStack
        while (titrationStack.depth > 1)
            titrationStack.pop(null)
        setValues(titration, [2, 0.05, 2.5, 2.5, 3, 40, 500])
        setValues(titrant, [12.5, 0.01, 0.2, 7, 4, 60, 800])
    }

    function test_rowsOfBothOwners_data() {
        return [
            { tag: "titration", owner: 1, texts: ["2.0", "0.050", "2.500", "2.500", "3", "40", "500"] },
            { tag: "titrant", owner: 0, texts: ["12.5", "0.010", "0.200", "7.000", "4", "60", "800"] }
        ]
    }

    function test_rowsOfBothOwners(data) {
        list.refreshList(data.owner)
        compare(selectors(), data.texts)
        compare(list.electrodeSetupModel.get(6).title, "Threshold")
        compare(list.hasInfo, false)
    }

    // Opens row `index` as a tap does: the list readies the value page, the row pushes it.
    function openRow(owner, index) {
        list.refreshList(owner)
        list.isComingFromTitration = owner
        titrationStack.push(list)
        detail.errorMessageVisibility = true
        list.electrodeSetupMenu.positionViewAtIndex(index, ListView.Beginning)
        var item = list.electrodeSetupMenu.itemAtIndex(index)
        verify(item !== null)
        item.button.touch()
        compare(titrationStack.currentItem, detail)
        compare(detail.errorMessageVisibility, false)
    }

    function test_valuePageOpensWithTheOwnersValue_data() {
        return [
            { tag: "titration dE", owner: 1, index: 0, text: "2.0", title: "Target ΔE", key: "Target ΔE", unit: "mV" },
            { tag: "titrant dE/dt", owner: 0, index: 3, text: "7.0", title: "Stability Criteria dE/dt",
              key: "Stability Criteria dE/dt", unit: "mV/min" },
            { tag: "titration dVmin", owner: 1, index: 1, text: "0.050", title: "Minimum Dose ΔVmin",
              key: "Minimum Dose ΔVmin", unit: "mL" },
            { tag: "titrant tmax", owner: 0, index: 5, text: "60", title: "Maximum Response Time tmax",
              key: "Maximum Response Time tmax", unit: "sec" }
        ]
    }

    function test_valuePageOpensWithTheOwnersValue(data) {
        openRow(data.owner, data.index)
        compare(detail.contentIndex, data.index)
        compare(detail.textInput.text, data.text)
        compare(detail.titleLabel.text, data.title)
        compare(detail.objectName, data.key)
        compare(detail.unitLabel.text, data.unit)
        compare(detail.header3Text, data.title)
    }

    function test_entries_data() {
        var dE = "Invalid value. Please enter a value between 0.1 - 100.0 with maximum 1 decimal."
        var dose = "Invalid value.  Please enter a value between 0.001 - 10.000 with maximum 3 decimals."
        var tmin = "Invalid value. Please enter a value between 1 - 150 without decimal."
        var threshold = "Invalid value. Please enter a value between 1 - 20000 without decimal."
        return [
            { tag: "dE 100.0", index: 0, text: "100.0", stored: 100 },
            { tag: "dE 0.1", index: 0, text: "0.1", stored: 0.1 },
            { tag: "dE .5", index: 0, text: ".5", stored: 0.5 },
            { tag: "dE 5.", index: 0, text: "5.", stored: 5 },
            { tag: "dE 100.1", index: 0, text: "100.1", message: dE, errorX: 155 },
            { tag: "dE 12.34 off the pattern", index: 0, text: "12.34", message: dE, errorX: 155 },
            { tag: "dE empty", index: 0, text: "", message: dE, errorX: 155 },
            { tag: "dVmin many decimals", index: 1, text: "0.00125", stored: 0.00125 },
            { tag: "dVmax many decimals", index: 2, text: "0.0015", message: dose, errorX: 205 },
            { tag: "dE/dt 200.0", index: 3, text: "200.0", stored: 200 },
            { tag: "dE/dt 200.5", index: 3, text: "200.5",
              message: "Invalid value. Please enter a value between 0.1 - 200.0 with maximum 1 decimal.", errorX: 205 },
            { tag: "tmin 150", index: 4, text: "150", stored: 150 },
            { tag: "tmin 151", index: 4, text: "151", message: tmin, errorX: 205 },
            { tag: "tmin 0", index: 4, text: "0", message: tmin, errorX: 205 },
            { tag: "tmin 1.5", index: 4, text: "1.5", message: tmin, errorX: 205 },
            { tag: "tmin 007", index: 4, text: "007", stored: 7 },
            { tag: "tmax 15000", index: 5, text: "15000", stored: 15000 },
            { tag: "threshold 20000", index: 6, text: "20000", stored: 20000 },
            { tag: "threshold 20001", index: 6, text: "20001", message: threshold, errorX: 205 }
        ]
    }

    function test_entries(data) {
        openRow(1, data.index)
        var before = titration[properties[data.index]]
        var rowBefore = list.electrodeSetupModel.get(data.index).selector
        var titrantBefore = titrant[properties[data.index]]
        detail.textInput.text = data.text
        detail.saveButton.clicked()
        if (data.message !== undefined) {
            compare(detail.errorMessage.visible, true)
            compare(detail.errorMessage.text, data.message)
            compare(detail.errorMessage.x, data.errorX)
            compare(titration[properties[data.index]], before)
            compare(list.electrodeSetupModel.get(data.index).selector, rowBefore)
            compare(titrationStack.currentItem, detail)
            return
        }
        fuzzyCompare(titration[properties[data.index]], data.stored, 1e-6)
        compare(titrant[properties[data.index]], titrantBefore)
        compare(titrationStack.currentItem, list)
        compare(list.electrodeSetupModel.get(data.index).selector, data.text)
    }

    // The list's Save only leaves: it writes nothing.
    function test_listSaveLeaves() {
        openRow(0, 6)
        titrationStack.pop()
        var before = titrant.threshold
        list.saveButton.clicked()
        compare(titrationStack.currentItem === list, false)
        compare(titrant.threshold, before)
    }

    function test_lettersAreDropped() {
        openRow(1, 6)
        detail.textInput.text = "1a2b"
        compare(detail.textInput.text, "12")
    }
}
