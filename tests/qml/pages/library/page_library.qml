import QtQuick 2.12
import QtTest 1.2
import "../../common/PageTest.js" as PageTest
import "LibraryTest.js" as Lib

// The method library in the real main window: the list and its buttons, the rows (open, quick
// view, edit, swipe and delete with its undo), the password question with its growing wait, the
// quick view and the delete confirmation.
TestCase {
    name: "MethodLibrary"
    property var window: null
    property var stack: null
    property var library: null
    property var list: null
    property var sideBar: null
    property var passwordPopup: null
    property var quickView: null
    property var editMenu: null
    property var deletePopup: null
    property var precheck: null
    property var errorPopup: null

    function initTestCase() {
        setup.isDataUpdated = true
        window = PageTest.createMainWindow(this)
        window.show()
        stack = PageTest.find(window, "methodStack")
        library = PageTest.find(window, "Methods", function (o) { return o.populateModel !== undefined })
        list = library.methodListView
        sideBar = PageTest.find(window, "sideBar")
        passwordPopup = PageTest.find(window, "Enter Password", function (o) { return o.failedAttempts !== undefined })
        quickView = PageTest.find(window, "Method Quick View")
        editMenu = PageTest.find(window, "Edit Method", function (o) { return o.flag !== undefined })
        deletePopup = PageTest.find(window, "Delete Method", function (o) { return o.deleteMethod !== undefined })
        errorPopup = PageTest.find(window, "ExportImportErrorPopUp")
        verify(stack && library && sideBar && passwordPopup && quickView && editMenu && deletePopup && errorPopup)
    }

    function cleanupTestCase() {
        if (window)
            window.destroy()
    }

    function init() {
        library.rowLoadTimer.stop()
        library.dbTimer.stop()
        list.undoDeleteMethod()
        list.deletedMethods = []
        list.deletedIds = []
        Lib.clearMethods(dm, method)
        window.hidePopup()
        window.currentStack = stack
        stack.visible = true
        stack.pop(null)
        passwordPopup.failedAttempts = 0
        passwordPopup.waitTimer.stop()
        library.populateModel()
        idle()
    }

    // Methods stored oldest first, so that dm.methods lists them in the reverse order.
    function store(names, protectedNames) {
        for (var i = 0; i < names.length; ++i)
            Lib.makeMethod(this, dm, method, names[i], (protectedNames || []).indexOf(names[i]) >= 0 ? "pw" + i : "")
        library.populateModel()
        idle()
    }

    // The list's own timers (loading the tapped row's method) have run.
    function idle() {
        tryVerify(function () { return !library.rowLoadTimer.running && !library.dbTimer.running }, 20000, "list at rest")
        list.forceLayout()
    }

    function row(name) {
        var i = Lib.position(dm, name)
        verify(i >= 0, name + " listed")
        var item = list.itemAtIndex(i)
        verify(item !== null, "row of " + name)
        return item
    }

    function openRow(item) {
        item.methodCol.flickable.contentX = 62
        compare(item.isOpen(), true)
    }

    function test_emptyLibrary() {
        compare(list.count, 0)
        compare(library.scrollBar.visible, false)
        compare(library.methodButton1.visible, true)
    }

    function test_countsDecideButtonAndScrollBar_data() {
        return [
            { tag: "four", n: 4, scroll: false, newMethod: true },
            { tag: "five", n: 5, scroll: true, newMethod: true },
            { tag: "ten", n: 10, scroll: true, newMethod: false }
        ]
    }

    function test_countsDecideButtonAndScrollBar(data) {
        var names = []
        for (var i = 0; i < data.n; ++i)
            names.push("M" + i)
        store(names)
        compare(list.count, data.n)
        compare(dm.methods[0].methodName, "M" + (data.n - 1), "newest first")
        compare(library.scrollBar.visible, data.scroll)
        compare(library.methodButton1.visible, data.newMethod)
    }

    // Without a USB stick (or without the system services) install and export say so; print
    // without a printer (or report generation) says so.
    function test_transfersWithoutDevices_data() {
        return [
            { tag: "install", button: "customImportButton1", code: 5 },
            { tag: "export", button: "customExportButton1", code: 5 },
            { tag: "print", button: "printButton", code: 11 }
        ]
    }

    function test_transfersWithoutDevices(data) {
        store(["Acid"])
        errorPopup.code = -1
        library[data.button].clicked()
        compare(errorPopup.code, data.code)
        compare(window.currentPopup, errorPopup)
        compare(errorPopup.visible, true)
        // 200 ms later the current method is a new, unsaved one again.
        dm.reInitializeMethodModel(dm.methods[0].id)
        tryCompare(method, "id", 99999, 20000)
    }

    function test_lockBadges() {
        store(["Open", "Locked"], ["Locked"])
        var locked = row("Locked")
        var open = row("Open")
        compare(PageTest.find(locked, "editLockBadge").visible, true)
        compare(PageTest.find(open, "editLockBadge").visible, false)
    }

    function test_deleteAfterTheFade() {
        store(["Keep", "Gone"])
        var id = dm.methods[Lib.position(dm, "Gone")].id
        var item = row("Gone")
        openRow(item)
        item.deleteTapped()
        verify(item.fading())
        tryVerify(function () { return list.deletedMethods.length === 1 }, 20000, "faded out")
        compare(Lib.count(testDriver, "SELECT count(*) FROM methodSetupTable WHERE id=" + id), 1, "kept until the list is left")
        sideBar.commitMethodDeletions()
        compare(Lib.count(testDriver, "SELECT count(*) FROM methodSetupTable WHERE id=" + id), 0)
        compare(Lib.count(testDriver, "SELECT count(*) FROM electrodeSetupTable WHERE methodId=" + id), 0)
        compare(Lib.count(testDriver, "SELECT count(*) FROM titrantSetupTable WHERE methodId=" + id), 0)
        compare(Lib.count(testDriver, "SELECT count(*) FROM titrationSetupTable WHERE methodId=" + id), 0)
        compare(list.deletedMethods.length, 0)
        compare(Lib.count(testDriver, "SELECT count(*) FROM methodSetupTable WHERE methodName='Keep'"), 1)
    }

    function test_secondTapRestores() {
        store(["Acid"])
        var item = row("Acid")
        openRow(item)
        item.deleteTapped()
        verify(item.fading())
        item.deleteTapped()
        // The deletion comes only at the end of the fade: once the fade has stopped (a stopped
        // fade never ends), none can come any more.
        tryVerify(function () { return !item.fading() }, 20000, "the fade stopped")
        compare(item.methodCol.flickable.methodNameContainer.opacity, 1)
        compare(list.deletedMethods.length, 0)
        tryCompare(item.methodCol, "onSwipe", 0, 20000)
        sideBar.commitMethodDeletions()
        compare(Lib.count(testDriver, "SELECT count(*) FROM methodSetupTable WHERE methodName='Acid'"), 1)
    }

    function test_protectedRowIsNotDeleted() {
        store(["Locked"], ["Locked"])
        var item = row("Locked")
        openRow(item)
        item.deleteTapped()
        verify(!item.fading())
        compare(list.deletedMethods.length, 0)
    }

    // A tap on the quick view or edit button of an open row only closes it.
    function test_openRowOnlyCloses_data() {
        return [ { tag: "quick view", action: "quickView" }, { tag: "edit", action: "edit" } ]
    }

    function test_openRowOnlyCloses(data) {
        store(["Acid"])
        var item = row("Acid")
        openRow(item)
        item[data.action]()
        compare(quickView.visible, false)
        compare(stack.depth, 1)
        tryCompare(item.methodCol, "onSwipe", 0, 20000)
    }

    function test_openLoadsTheMethod() {
        store(["Acid", "Base"])
        var id = dm.methods[Lib.position(dm, "Acid")].id
        row("Acid").open()
        verify(stack.currentItem.changeHeaderButtonText !== undefined && stack.currentItem !== editMenu, "the pre-check")
        tryCompare(method, "id", id, 20000)
        compare(setup.currentMethodId, id)
        compare(list.currentIndex, Lib.position(dm, "Acid"))
    }

    // Rows faded out above the tapped one: they are deleted first, and the position follows.
    function test_positionCorrection() {
        store(["M4", "M3", "M2", "M1", "M0"])
        var tapped = dm.methods[4].id
        var one = list.itemAtIndex(1), three = list.itemAtIndex(3)
        one.deleteTapped()
        three.deleteTapped()
        tryVerify(function () { return list.deletedMethods.length === 2 }, 20000, "both faded out")
        list.itemAtIndex(4).open()
        compare(list.currentIndex, 2)
        compare(dm.methods.length, 3)
        tryCompare(method, "id", tapped, 20000)
    }

    function test_editUnprotectedGoesToTheMenu() {
        store(["Acid"])
        row("Acid").edit()
        compare(stack.currentItem, editMenu)
        compare(passwordPopup.visible, false)
    }

    function openPasswordFor(name) {
        row(name).edit()
        compare(window.currentPopup, passwordPopup)
        compare(passwordPopup.visible, true)
        compare(stack.depth, 1)
    }

    function submit(text) {
        Lib.typeInto(passwordPopup.textEdit1, text)
        passwordPopup.popupSubmit.clicked()
    }

    function test_passwordCheck() {
        store(["Other", "Locked"], ["Other", "Locked"])
        openPasswordFor("Locked")
        compare(passwordPopup.textEdit1.text, "")
        compare(passwordPopup.textEdit1.previewText, "Tap to enter password")
        // Another method's password, a change of case, nothing at all: refused.
        submit("pw0")
        compare(passwordPopup.errorMessage.visible, true)
        compare(passwordPopup.errorMessage.text, "Invalid Password")
        compare(passwordPopup.textEdit1.text, "")
        compare(stack.depth, 1)
        submit("PW1")
        compare(stack.depth, 1)
        passwordPopup.popupCancel.clicked()
        compare(passwordPopup.visible, false)
        compare(passwordPopup.errorMessage.visible, false)
        passwordPopup.failedAttempts = 0
        passwordPopup.waitTimer.stop()
        openPasswordFor("Locked")
        idle()
        submit("pw1")
        compare(passwordPopup.visible, false)
        compare(stack.currentItem, editMenu)
    }

    function test_growingWait() {
        store(["Locked"], ["Locked"])
        openPasswordFor("Locked")
        submit("a")
        submit("b")
        compare(passwordPopup.waiting, false)
        submit("c")
        compare(passwordPopup.waiting, true)
        compare(passwordPopup.waitMs, 2000)
        compare(passwordPopup.popupSubmit.enabled, false)
        // The right password during the wait is not even tried.
        submit("pw0")
        compare(stack.depth, 1)
        tryCompare(passwordPopup, "waiting", false, 20000)
        submit("d")
        compare(passwordPopup.waitMs, 4000)
        tryCompare(passwordPopup, "waiting", false, 20000)
        submit("pw0")
        compare(stack.currentItem, editMenu)
        compare(passwordPopup.failedAttempts, 0)
    }

    function test_quickView() {
        store(["Open", "Locked"], ["Locked"])
        row("Locked").quickView()
        compare(window.currentPopup, quickView)
        compare(quickView.methodMayoLabel.text, "Locked")
        compare(quickView.lockImage.visible, true)
        quickView.button1.clicked()
        compare(quickView.visible, false)
        tryCompare(passwordPopup, "visible", true, 20000)
        compare(stack.depth, 1)
        passwordPopup.popupCancel.clicked()
        idle()
        row("Open").quickView()
        compare(quickView.lockImage.visible, false)
        compare(quickView.methodMayoLabel.text, "Open")
        quickView.button1.clicked()
        compare(stack.currentItem, editMenu)
        stack.pop()
        tryCompare(stack, "busy", false, 20000)
        idle()
        row("Locked").quickView()
        quickView.button2.clicked()
        verify(stack.currentItem.changeHeaderButtonText !== undefined && stack.currentItem !== editMenu, "the pre-check")
        compare(passwordPopup.visible, false)
    }

    function test_deleteConfirmation() {
        store(["Keep", "Gone"])
        var id = dm.methods[Lib.position(dm, "Gone")].id
        row("Gone").edit()
        tryCompare(method, "id", id, 20000)
        editMenu.choose(5)
        compare(window.currentPopup, deletePopup)
        var before = dm.methodCount
        deletePopup.popupButton1.clicked()
        compare(Lib.count(testDriver, "SELECT count(*) FROM methodSetupTable WHERE id=" + id), 0)
        compare(dm.methodCount, before - 1)
        compare(setup.currentMethodId, 99999)
        compare(window.currentPopup.title, "Method Deleted")
        compare(window.currentPopup.text1.text, "Your method has been deleted")
        tryCompare(stack, "depth", 1, 20000)
        compare(list.count, 1)
    }

    // A deletion the back end refuses is reported; nothing else changes.
    function test_failedDeletion() {
        store(["Keep"])
        row("Keep").edit()
        tryCompare(method, "id", dm.methods[Lib.position(dm, "Keep")].id, 20000)
        idle()
        method.id = 99999
        editMenu.choose(5)
        var before = dm.methodCount
        deletePopup.popupButton1.clicked()
        var shown = window.currentPopup
        compare(shown.objectName, "TitrationValidationPopUp")
        compare(shown.title, "Error")
        compare(dm.methodCount, before)
        wait(3300)     // the page stays: a longer pause only looks longer for a change
        compare(stack.currentItem, editMenu)
        compare(Lib.count(testDriver, "SELECT count(*) FROM methodSetupTable WHERE methodName='Keep'"), 1)
        shown.okButton.clicked()
        compare(shown.visible, false)
    }

    function test_deleteCancelled() {
        store(["Keep"])
        row("Keep").edit()
        idle()
        editMenu.choose(5)
        deletePopup.popupAlternateButton1.clicked()
        compare(deletePopup.visible, false)
        compare(Lib.count(testDriver, "SELECT count(*) FROM methodSetupTable WHERE methodName='Keep'"), 1)
    }
}
