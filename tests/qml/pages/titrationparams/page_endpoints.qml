import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest
import "ParamTest.js" as ParamTest

// The end-point values page in the real main window: every field checked by the unit rule and
// as a whole number, the error line placed by state, the three values stored, the reload.
TestCase {
    name: "EndpointValues"
    property var window: null
    property var page: null
    property var titrationStack: null
    readonly property string phError: "Enter a pH value between 0.00 - 14.00"
    readonly property string mvError: "Enter a mV value between -2000.0 - +2000.0 mV."

    SignalSpy { id: reloads; signalName: "setupReloaded" }

    function initTestCase() {
        window = PageTest.createMainWindow(this)
        page = PageTest.find(window, "Endpoint Values", ParamTest.isTitrationPage)
        verify(page)
        titrationStack = PageTest.find(window, "titrationStack")
        reloads.target = page
    }

    function cleanupTestCase() {
        window.destroy()
    }

    // Opens the page as the setup page's row does and types the three texts.
    function openWith(type, units, state, texts, processIndex) {
        electrode.electrodeType = type
        titration.displayUnits = units
        titration.endPointValues = 1
        titration.endPointValues_Second = 2
        titration.endPointValues_Third = 3
        reloads.clear()
        window.processIndex = processIndex === undefined ? -2 : processIndex
        page.errorMessageVisibility = false
        page.textInputLastValue1 = "1"
        page.endPointValues1 = "1"
        page.textInputLastValue2 = "2"
        page.endPointValues2 = "2"
        page.textInputLastValue3 = "3"
        page.endPointValues3 = "3"
        page.state = state
        ParamTest.show(this, window, processIndex === 0 ? titrationStack : window.methodStack, [page])
        page.endPointValues1 = texts[0]
        page.endPointValues2 = texts[1]
        page.endPointValues3 = texts[2]
    }

    function test_refused_data() {
        return [
            { tag: "pH below 0 in field 2, two", type: "pH", units: "pH", state: "two", texts: ["7", "-0.5", "7"], message: phError, y: 297 },
            { tag: "pH above 14, one", type: "pH", units: "pH", state: "one", texts: ["14.001", "7", "7"], message: phError, y: 263 },
            { tag: "pH above 14 in field 3, three", type: "pH", units: "pH", state: "three", texts: ["7", "7", "14.001"], message: phError, y: 330 },
            { tag: "hidden field out of range", type: "pH", units: "pH", state: "one", texts: ["7", "7", "15"], message: phError, y: 263 },
            { tag: "mV above 2000, one", type: "pH", units: "mV", state: "one", texts: ["2000.1", "0", "0"], message: mvError, y: 267 },
            { tag: "mV below -2000, two", type: "pH", units: "mV", state: "two", texts: ["0", "-2000.1", "0"], message: mvError, y: 310 },
            { tag: "mV in field 3, three", type: "pH", units: "mV", state: "three", texts: ["0", "0", "2000.1"], message: mvError, y: 338 },
            // Another electrode shown in "pH" gives mV values: the first field too is held to them.
            { tag: "redox first field in mV", type: "Redox", units: "pH", state: "one", texts: ["2500", "0", "0"], message: mvError, y: 267 },
            { tag: "empty field", type: "pH", units: "pH", state: "one", texts: ["", "7", "7"], message: phError, y: 263 },
            { tag: "lone sign", type: "pH", units: "mV", state: "two", texts: ["-", "0", "0"], message: mvError, y: 310 },
            { tag: "lone point", type: "pH", units: "pH", state: "two", texts: ["7", ".", "7"], message: phError, y: 297 },
            { tag: "two points", type: "ISE-Titration", units: "mV", state: "three", texts: ["1.2.3", "0", "0"], message: mvError, y: 338 }
        ]
    }

    function test_refused(data) {
        openWith(data.type, data.units, data.state, data.texts)
        verify(!page.save())
        compare(page.errorLabel.text, data.message)
        compare(page.errorLabel.y, data.y)
        verify(page.errorMessageVisibility)
        compare(window.currentStack.currentItem, page)
        compare(titration.endPointValues, 1)
        compare(titration.endPointValues_Second, 2)
        compare(titration.endPointValues_Third, 3)
        compare(reloads.count, 0)
    }

    function test_stored_data() {
        return [
            { tag: "pH ends", type: "pH", units: "pH", texts: ["0", "14", "7.25"], values: [0, 14, 7.25], unit: "pH" },
            { tag: "mV ends", type: "pH", units: "mV", texts: ["-2000", "2000", "+5"], values: [-2000, 2000, 5], unit: "mV" },
            { tag: "redox", type: "Redox", units: "pH", texts: ["1500", "-1500", "0"], values: [1500, -1500, 0], unit: "mv" }
        ]
    }

    function test_stored(data) {
        titration.isTitrationChanged = false
        var process = ParamTest.fakeProcess()
        window.currentDynamicContent = process
        openWith(data.type, data.units, "three", data.texts, 0)
        compare(page.unitText, data.unit)
        verify(page.save())
        verify(window.currentStack.currentItem !== page)
        fuzzyCompare(titration.endPointValues, data.values[0], 1e-4)
        fuzzyCompare(titration.endPointValues_Second, data.values[1], 1e-4)
        fuzzyCompare(titration.endPointValues_Third, data.values[2], 1e-4)
        compare(process.calls, ["loadModel"])
        compare(reloads.signalArguments[0][0], "currentDynamicContent")
        compare(titration.isTitrationChanged, true)
    }

    function test_reloadsTheMethodPage() {
        openWith("pH", "pH", "one", ["7", "7", "7"], -2)
        verify(page.save())
        compare(reloads.signalArguments[0][0], "titration06")
    }

    function test_fieldRules() {
        openWith("pH", "pH", "two", ["7", "7", "7"])
        var first = PageTest.find(page, "", function (o) { return o.text !== undefined && o.maximumLength === 20 && o.cursorPosition !== undefined })
        verify(first)
        first.text = "7.5a"
        compare(first.text, "7.5")
        first.text = "7.123"
        first.cursorPosition = 5
        first.insert(5, "4")
        compare(first.text, "7.123")
        page.endPointValues2 = "123456789012345678901234"
        compare(page.endPointValues2.length, 20)
    }
}
