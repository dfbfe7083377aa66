import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest
import "../../pages/titrationparams/ParamTest.js" as ParamTest

// The pre-stir duration page opened from the titration process step, clicked through on an X
// server: tap the field, type, Save; a refused value first shows its message.
TestCase {
    id: testCase
    name: "ClickPreStir"
    property var window: null
    property var page: null
    property var processStack: null
    property var titrationStack: null

    function initTestCase() {
        setup.isDataUpdated = true
        window = PageTest.createMainWindow(this)
        window.show()
        PageTest.settle(testCase, window)
        page = ParamTest.page(window, "preStirValue")
        processStack = PageTest.find(window, "processStack", function (o) { return o.titrationSummary !== undefined })
        titrationStack = PageTest.find(window, "titrationStack")
        verify(page && processStack && titrationStack)
    }

    function cleanupTestCase() {
        window.destroy()
    }

    // A tap on the field (page x 161 + 20, y 180) and on Save (centred, y 400), in window pixels.
    function tapField() {
        for (var i = 0; i < 3 && !page.field.activeFocus; ++i) {
            verify(testDriver.click(window, 90 + 161 + 60, 210))
            PageTest.settle(testCase, window)
        }
        verify(page.field.activeFocus)
    }
    function tapSave() { verify(testDriver.click(window, 90 + 275, 430)) }

    // Keys of the on-screen digit keyboard that slides in under a focused field, in window pixels.
    readonly property var keys: ({
        "7": [255, 305], "8": [298, 305], "9": [342, 305], "4": [255, 349], "5": [298, 349],
        "6": [342, 349], "1": [255, 392], "2": [298, 392], "3": [342, 392], "0": [298, 436],
        ".": [342, 436], "enter": [386, 436]
    })

    function typeOnKeypad(text) {
        for (var i = 0; i < text.length; ++i) {
            var k = keys[text.charAt(i)]
            verify(testDriver.click(window, k[0], k[1]))
            PageTest.settle(testCase, window)
        }
        tryCompare(page.field, "text", text)
    }

    function confirmOnKeypad() {
        verify(testDriver.click(window, keys["enter"][0], keys["enter"][1]))
        tryCompare(page.field, "activeFocus", false)
        PageTest.settle(testCase, window)
    }

    function test_typeAndSave() {
        if (!testDriver.canClick())
            skip("no X server")
        electrode.electrodeType = "pH"
        titration.preStirDuration = 10
        processStack.skipSetup = false
        processStack.onlySetup = false
        processStack.mkaType = false
        processStack.initStack()
        window.currentDynamicContent = processStack
        // What the process step's "Pre-stir Duration" row does before it pushes the page.
        window.processIndex = 0
        page.errorMessageVisibility = false
        page.textInputLastValue = "10"
        page.preStirValue = "10"
        ParamTest.show(this, window, titrationStack, [processStack, page])
        PageTest.settle(testCase, window)
        verify(testDriver.grab(window, "prestir-opened") !== "")

        tapField()
        tryCompare(page.field, "text", "")
        typeOnKeypad("20000")
        verify(testDriver.grab(window, "prestir-keypad") !== "")
        confirmOnKeypad()
        tapSave()
        tryCompare(page.errorLabel, "text", "Invalid value. Please enter a value between 0 - 10,000.")
        verify(page.errorMessageVisibility)
        verify(testDriver.grab(window, "prestir-refused") !== "")
        compare(titration.preStirDuration, 10)

        tapField()
        tryCompare(page, "errorMessageVisibility", false)
        typeOnKeypad("45")
        confirmOnKeypad()
        verify(testDriver.grab(window, "prestir-typed") !== "")
        tapSave()
        tryCompare(titrationStack, "currentItem", processStack)
        compare(titration.preStirDuration, 45)
        compare(titration.isTitrationChanged, true)
    }
}
