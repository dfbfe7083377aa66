import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest
import "ParamTest.js" as ParamTest

// The result-unit factor page in the real main window: opened on top of the options list, its
// Save returns past the list to the setup page of the list's origin.
TestCase {
    name: "ResultUnitFactor"
    property var window: null
    property var page: null
    property var options: null
    property var titrationStack: null
    readonly property string message: "Invalid value. Please enter a value between 0.0001 - 1000 with maximum 4 decimals."

    SignalSpy { id: reloads; signalName: "setupReloaded" }

    function initTestCase() {
        window = PageTest.createMainWindow(this)
        page = ParamTest.page(window, "f_Value")
        verify(page)
        options = PageTest.find(window, null, function (o) { return o.originPage !== undefined && o.selectedIndex !== undefined })
        verify(options)
        titrationStack = PageTest.find(window, "titrationStack")
        reloads.target = page
    }

    function cleanupTestCase() {
        window.destroy()
    }

    // The setup page of `origin` with the options list and this page above it; `text` typed.
    function openFrom(origin, type, text) {
        electrode.electrodeType = type
        titration.resultUnits = "M"
        titration.resultUnitsValue = 7
        titration.isTitrationChanged = false
        reloads.clear()
        options.originPage = origin
        page.titleLable1 = type === "ISE-MKA" ? "User Defined" : "F*Consumption mmol"
        page.f_Value = "7"
        page.textInputLastValue = "7"
        var setupPage = window.optionTarget(origin, false)
        var dynamic = origin.indexOf("Dynamic") > 0
        var stack = dynamic ? titrationStack : window.methodStack
        if (dynamic || !setupPage) {
            ParamTest.show(this, window, stack, [options, page])
        } else {
            ParamTest.show(this, window, stack, [setupPage, options, page])
        }
        page.field.text = text
        return { stack: stack, setupPage: dynamic ? stack.get(0) : setupPage }
    }

    function test_return_data() {
        return [
            { tag: "process step", origin: "phTitrationDynamic", type: "pH", text: "3", units: "F*Consumption mmol", value: 3 },
            { tag: "known-addition process step", origin: "mkaTitrationDynamic", type: "ISE-MKA", text: "2.5", units: "User Defined", value: 2.5 },
            { tag: "method page", origin: "phTitration", type: "pH", text: "1.23456", units: "F*Consumption mmol", value: 1.2346 },
            { tag: "known-addition page", origin: "mkaTitration", type: "ISE-MKA", text: "1000", units: "User Defined", value: 1000 },
            { tag: "empty keeps the unit", origin: "phTitration", type: "pH", text: "", units: "M", value: 1 }
        ]
    }

    function test_return(data) {
        var process = ParamTest.fakeProcess(titrationStack, titrationStack.get(0))
        window.currentDynamicContent = process
        var opened = openFrom(data.origin, data.type, data.text)
        verify(page.save())
        compare(titration.resultUnits, data.units)
        fuzzyCompare(titration.resultUnitsValue, data.value, 1e-4)
        compare(opened.stack.currentItem, opened.setupPage)
        compare(reloads.count, 1)
        if (data.origin.indexOf("Dynamic") > 0)
            compare(process.calls, ["loadModel", "popToSetup"])
        else
            compare(process.calls, [])
        compare(titration.isTitrationChanged, false)
    }

    function test_refused_data() {
        return [
            { tag: "above", text: "1000.5" },
            { tag: "below", text: "0.00009" },
            { tag: "zero", text: "0" },
            { tag: "five digits", text: "12345" }
        ]
    }

    function test_refused(data) {
        openFrom("phTitration", "pH", data.text)
        verify(!page.save())
        compare(page.errorLabel.text, message)
        compare(window.currentStack.currentItem, page)
        compare(titration.resultUnitsValue, 7)
        compare(titration.resultUnits, "M")
    }

    function test_unknownOriginStoresAndStays() {
        openFrom("elsewhere", "pH", "2")
        verify(page.save())
        compare(titration.resultUnits, "F*Consumption mmol")
        compare(titration.resultUnitsValue, 2)
        compare(window.currentStack.currentItem, page)
    }
}
