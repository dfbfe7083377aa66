import QtQuick 2.12
import QtTest 1.2
import "../../common/PageTest.js" as PageTest

// The message popups of the method pages: the success popup and the validation popup the
// dynamic loader creates, the method updated popup with its static pre-check page, and the
// hidden password popup that shows only its frame.
TestCase {
    name: "MethodMessages"
    property var window: null
    property var stack: null

    function initTestCase() {
        setup.isDataUpdated = true
        window = PageTest.createMainWindow(this)
        window.show()
        stack = PageTest.find(window, "methodStack")
        verify(stack)
    }

    function cleanupTestCase() {
        if (window)
            window.destroy()
    }

    function init() {
        window.hidePopup()
        window.currentStack = stack
        stack.visible = true
        stack.pop(null)
    }

    function test_success_data() {
        return [
            { tag: "with name", title: "Method Saved", message: "Your method has\nbeen saved as", name: "Acid 1" },
            { tag: "empty name", title: "Method Deleted", message: "Your method has been deleted", name: "" }
        ]
    }

    function test_success(data) {
        var loader = PageTest.find(window, "dynamicLoader")
        loader.loadSuccessPopUp(data.title, data.message, data.name)
        var popup = window.currentPopup
        compare(popup.objectName, "Titration09")
        compare(popup.visible, true)
        compare(popup.title, data.title)
        compare(popup.text1.text, data.message)
        compare(popup.text2.text, data.name)
        compare(popup.x, 0)
        tryCompare(popup, "visible", false, 20000)
    }

    function test_validation_data() {
        return [
            { tag: "setup message", title: "Error", message: " Reaction Ratio value can't be blank!", name: "" },
            { tag: "with name", title: "Title", message: "Line", name: "Name" }
        ]
    }

    function test_validation(data) {
        var loader = PageTest.find(window, "dynamicLoader")
        loader.loadTitrationValidationPopUp(data.title, data.message, data.name)
        var popup = window.currentPopup
        compare(popup.objectName, "TitrationValidationPopUp")
        compare(popup.title, data.title)
        compare(popup.text1.text, data.message)
        compare(popup.text2.visible, data.name !== "")
        popup.okButton.clicked()
        compare(popup.visible, false)
        compare(PageTest.find(window, "popupFrame") === null || !PageTest.find(window, "popupFrame").visible, true)
    }

    function test_methodUpdated() {
        var popup = PageTest.find(window, "Titration25")
        window.showPopup(popup)
        popup.button1.clicked()
        compare(popup.visible, false)
        compare(stack.currentItem.objectName, "Titration27")
        var page = stack.currentItem
        // None of the static pre-check's buttons does anything.
        page.interiorSettingsBlueButton1.clicked()
        compare(stack.currentItem, page)
        compare(stack.depth, 2)
    }

    function test_hiddenPasswordPopup() {
        var popup = PageTest.find(window, "Titration23")
        window.showPopup(popup)
        compare(popup.title, "Enter Password")
        compare(popup.popupButton1.visible, false)
        window.hidePopup()
    }
}
