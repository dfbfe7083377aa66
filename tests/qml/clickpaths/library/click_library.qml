import QtQuick 2.12
import QtTest 1.2
import "../../common/PageTest.js" as PageTest
import "../../pages/library/LibraryTest.js" as Lib

// The method library clicked through on an X server: Methods, New Method, the setups, the name
// page with a password, Save, the library with the lock badge; the quick view; a protected
// method's edit with its password, the edit menu, a new name; and a deletion.
TestCase {
    id: testCase
    name: "ClickLibrary"
    property var window: null
    property var stack: null
    property var library: null
    property var namePage: null
    property var editMenu: null
    property var passwordPopup: null

    function initTestCase() {
        setup.isDataUpdated = true
        window = PageTest.createMainWindow(this)
        window.show()
        PageTest.settle(testCase, window)
        stack = PageTest.find(window, "methodStack")
        library = PageTest.find(window, "Methods", function (o) { return o.populateModel !== undefined })
        namePage = PageTest.find(window, "Create Method", function (o) { return o.prepareForSave !== undefined })
        editMenu = PageTest.find(window, "Edit Method", function (o) { return o.flag !== undefined })
        passwordPopup = PageTest.find(window, "Enter Password", function (o) { return o.failedAttempts !== undefined })
        verify(stack && library && namePage && editMenu && passwordPopup)
        Lib.clearMethods(dm, method)
    }

    function cleanupTestCase() {
        if (window)
            window.destroy()
    }

    function clickOn(item, x, y) {
        var p = item.mapToItem(window.contentItem, x === undefined ? item.width / 2 : x,
                               y === undefined ? item.height / 2 : y)
        verify(testDriver.click(window, Math.round(p.x), Math.round(p.y)), "click")
        PageTest.settle(testCase, window)
    }

    function typeIn(field, text) {
        clickOn(field)
        tryCompare(field, "activeFocus", true)
        verify(testDriver.typeText(window, text))
        PageTest.settle(testCase, window)
    }

    function closeKeyboard() {
        window.currentEdit.focus = false
        PageTest.settle(testCase, window)
    }

    function rowOf(name) {
        var i = Lib.position(dm, name)
        verify(i >= 0, name + " listed")
        return library.methodListView.itemAtIndex(i)
    }

    function test_1_newMethod() {
        if (!testDriver.canClick())
            skip("no X server")
        verify(testDriver.click(window, 45, 276 + 30))
        tryCompare(window, "currentStack", stack)
        compare(stack.currentItem, library)
        verify(testDriver.grab(window, "library-empty") !== "")
        clickOn(library.methodButton1)
        tryCompare(stack, "depth", 2)
        PageTest.settle(testCase, window)
        // The electrode and titrant steps lead on to the titration step.
        stack.push(PageTest.find(window, "Setup Titrant", function (o) { return o.multipleOptionsOrigin === "phTitrant" }) || PageTest.find(window, "Titration05"))
        var menu = PageTest.find(window, "Setup Titration", function (o) { return o.saveMenu !== undefined && o.inProcess === false })
        stack.push(menu)
        PageTest.settle(testCase, window)
        clickOn(menu.nextButton)
        tryCompare(stack, "currentItem", namePage)
        verify(testDriver.grab(window, "name-page") !== "")
        typeIn(namePage.textEdit1, "Acid 1")
        typeIn(namePage.textEdit2, "abc12")
        typeIn(namePage.textEdit3, "abc12")
        verify(testDriver.grab(window, "name-page-typed") !== "")
        closeKeyboard()
        clickOn(namePage.popupButton1)
        tryCompare(window.currentPopup, "title", "Method Saved")
        verify(testDriver.grab(window, "method-saved") !== "")
        tryCompare(stack, "depth", 1, 20000)
        compare(Lib.count(testDriver, "SELECT count(*) FROM methodSetupTable WHERE methodName='Acid 1'"), 1)
        PageTest.settle(testCase, window)
        var item = rowOf("Acid 1")
        verify(PageTest.find(item, "editLockBadge").visible)
        verify(testDriver.grab(window, "library-one") !== "")
    }

    function test_2_quickViewAndEdit() {
        if (!testDriver.canClick())
            skip("no X server")
        var item = rowOf("Acid 1")
        clickOn(PageTest.find(item, "methodViewButton"))
        var quickView = PageTest.find(window, "Method Quick View")
        tryCompare(quickView, "visible", true)
        compare(quickView.methodMayoLabel.text, "Acid 1")
        PageTest.settle(testCase, window)
        verify(testDriver.grab(window, "quick-view") !== "")
        clickOn(quickView.button1)
        tryCompare(passwordPopup, "visible", true)
        typeIn(passwordPopup.textEdit1, "wrong")
        closeKeyboard()
        clickOn(passwordPopup.popupSubmit)
        compare(passwordPopup.errorMessage.visible, true)
        verify(testDriver.grab(window, "password-refused") !== "")
        typeIn(passwordPopup.textEdit1, "abc12")
        closeKeyboard()
        clickOn(passwordPopup.popupSubmit)
        tryCompare(stack, "currentItem", editMenu)
        verify(testDriver.grab(window, "edit-menu") !== "")
        // Edit Name and Password: a new name, the password kept.
        clickOn(editMenu.listView1.itemAtIndex(0))
        tryCompare(stack, "currentItem", namePage)
        compare(namePage.textEdit1.text, "Acid 1")
        clickOn(namePage.textEdit1)
        verify(testDriver.key(window, "End"))
        verify(testDriver.typeText(window, "b"))
        PageTest.settle(testCase, window)
        closeKeyboard()
        verify(testDriver.grab(window, "rename") !== "")
        clickOn(namePage.popupButton1)
        tryCompare(stack, "depth", 1, 20000)
        var id = dm.methods[Lib.position(dm, "Acid 1b")].id
        verify(method.isMethodProtected(id))
        verify(method.checkPassword(id, "abc12"))
    }

    function test_3_delete() {
        if (!testDriver.canClick())
            skip("no X server")
        Lib.makeMethod(this, dm, method, "Base 2", "")
        library.populateModel()
        PageTest.settle(testCase, window)
        var item = rowOf("Base 2")
        var strip = item.methodCol.flickable
        var from = strip.mapToItem(window.contentItem, 250, 30)
        // Swiped to the left: the strip slides open and uncovers the delete button.
        strip.contentX = 40
        strip.movementEnded()
        tryCompare(item.methodCol, "onSwipe", 62, 20000)
        verify(testDriver.grab(window, "row-open") !== "")
        clickOn(item.methodCol.quickdelete)
        verify(item.fading())
        PageTest.settle(testCase, window)
        verify(testDriver.grab(window, "row-fading") !== "")
        // The fade ends; the deletion waits for the list to be left.
        tryVerify(function () { return library.methodListView.deletedMethods.length === 1 }, 20000, "faded out")
        PageTest.settle(testCase, window)
        verify(testDriver.click(window, 45, 276 + 30))
        PageTest.settle(testCase, window)
        tryVerify(function () {
            return Lib.count(testDriver, "SELECT count(*) FROM methodSetupTable WHERE methodName='Base 2'") === 0
        }, 20000, "deleted when the list is left")
        compare(Lib.count(testDriver, "SELECT count(*) FROM methodSetupTable WHERE methodName='Acid 1b'"), 1)
        verify(testDriver.grab(window, "library-after-delete") !== "")

        // The protected one through its edit menu's Delete Method.
        var locked = rowOf("Acid 1b")
        var editButton = PageTest.find(locked, "methodEditButton")
        clickOn(editButton)
        verify(testDriver.grab(window, "protected-edit") !== "")
        tryCompare(passwordPopup, "visible", true)
        typeIn(passwordPopup.textEdit1, "abc12")
        closeKeyboard()
        clickOn(passwordPopup.popupSubmit)
        tryCompare(stack, "currentItem", editMenu)
        PageTest.settle(testCase, window)
        editMenu.listView1.positionViewAtEnd()
        PageTest.settle(testCase, window)
        verify(testDriver.grab(window, "edit-menu-end") !== "")
        var deleteEntry = editMenu.listView1.itemAtIndex(5)
        verify(deleteEntry !== null)
        clickOn(deleteEntry)
        var confirm = PageTest.find(window, "Delete Method", function (o) { return o.deleteMethod !== undefined })
        tryCompare(confirm, "visible", true)
        verify(testDriver.grab(window, "delete-confirm") !== "")
        clickOn(confirm.popupButton1)
        tryCompare(window.currentPopup, "title", "Method Deleted")
        tryCompare(stack, "depth", 1, 20000)
        compare(Lib.count(testDriver, "SELECT count(*) FROM methodSetupTable WHERE id <> 99999"), 0)
        verify(testDriver.grab(window, "library-empty-again") !== "")
    }
}
