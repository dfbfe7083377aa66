import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest

// The titrant pages as they look on the screen: the known-addition menu, a refused name, the
// concentration page with its unit list, the standard amount page, a refused end point.
TestCase {
    id: testCase
    name: "ClickTitrantPages"
    property var window: null
    property var titrationStack: null

    function initTestCase() {
        setup.isDataUpdated = true
        window = PageTest.createMainWindow(this)
        window.show()
        PageTest.settle(testCase, window)
        titrationStack = PageTest.find(window, "titrationStack")
        verify(titrationStack)
    }

    function cleanupTestCase() {
        window.destroy()
    }

    function clickOn(item) {
        var p = item.mapToItem(window.contentItem, item.width / 2, item.height / 2)
        verify(testDriver.click(window, Math.round(p.x), Math.round(p.y)), "click")
        PageTest.settle(testCase, window)
    }

    function show(page) {
        titrationStack.push(page)
        tryCompare(titrationStack, "currentItem", page)
        PageTest.settle(testCase, window)
    }

    function test_pages() {
        if (!testDriver.canClick())
            skip("no X server")
        var mka = PageTest.find(window, "Setup Titrant", function (o) { return o.multipleOptionsOrigin === "mkaTitrant" })
        titrant.titrantName = "Fluoride (F-)"
        titrant.titrantID = "F-0042"
        titrant.titrantConcentration = "mg/L"
        titrant.titrantConcentrationValue = 100
        titrant.titrantMolecularWeight = 18.998
        mka.loadModelData()
        show(mka)
        // The first click on a new window only brings it to the front.
        clickOn(mka.headerLabel)
        verify(testDriver.grab(window, "pages_knownaddition") !== "")

        var name = PageTest.find(window, "User Defined Titrant Name")
        show(name)
        clickOn(name.textInput1)
        tryCompare(name.textInput1, "activeFocus", true)
        verify(testDriver.typeText(window, "Na#OH"))
        verify(testDriver.key(window, "Return"))
        PageTest.settle(testCase, window)
        clickOn(name.saveButton)
        compare(name.errorMessage.text, "Special characters are not allowed")
        verify(testDriver.grab(window, "pages_name_refused") !== "")

        var conc = PageTest.find(window, "Titrant Concentration_NonMKA")
        titrant.concInputMode_Unit = "mM"
        titrant.concInputMode_manualEntry = 250
        conc.concInput = "250"
        show(conc)
        compare(conc.unitDropDown.currentIndex, 1)
        verify(testDriver.grab(window, "pages_concentration") !== "")

        var amount = PageTest.find(window, "Standard Amount", function (o) { return o.fixedStandardWeight !== undefined })
        amount.state = "weight"
        amount.fixedStandardWeight = "0.20420"
        show(amount)
        verify(testDriver.grab(window, "pages_standard_amount") !== "")

        var endPoint = PageTest.find(window, "Endpoint Values", function (o) { return o.endPointValue !== undefined })
        show(endPoint)
        clickOn(endPoint.field)
        verify(testDriver.typeText(window, "15"))
        verify(testDriver.key(window, "Return"))
        PageTest.settle(testCase, window)
        clickOn(endPoint.saveButton)
        compare(endPoint.errorLabel.text, "Enter a pH value between 0.00 - 14.00")
        verify(testDriver.grab(window, "pages_endpoint_refused") !== "")
    }
}
