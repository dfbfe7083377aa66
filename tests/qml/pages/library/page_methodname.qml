import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest
import "LibraryTest.js" as Lib

// The name and password page in its three modes (create, rename, copy) through the edit menu and
// the setup menu's save step: the checks with their messages, untouched password fields, the
// explicit removal, the one-off copy.
TestCase {
    name: "MethodNamePage"
    property var window: null
    property var stack: null
    property var page: null
    property var library: null
    property var editMenu: null

    function initTestCase() {
        setup.isDataUpdated = true
        window = PageTest.createMainWindow(this)
        window.show()
        window.requestActivate()
        stack = PageTest.find(window, "methodStack")
        page = PageTest.find(window, "Create Method", function (o) { return o.prepareForSave !== undefined })
        library = PageTest.find(window, "Methods", function (o) { return o.populateModel !== undefined })
        editMenu = PageTest.find(window, "Edit Method", function (o) { return o.flag !== undefined })
        verify(stack && page && library && editMenu)
        window.currentStack = stack
        stack.visible = true
    }

    function cleanupTestCase() {
        window.destroy()
    }

    function init() {
        // What the last case's "Method Saved" still has to do (it leaves the page three seconds
        // later) is done before this case begins.
        tryCompare(PageTest.find(window, "dynamicLoader"), "pendingFollowUps", 0, 20000)
        setup.language = "English"
        Lib.clearMethods(dm, method)
        window.hidePopup()
        stack.pop(null)
        editMenu.flag = 0
        library.populateModel()
        idle()
    }

    // The library's own timers (loading a method) have run.
    function idle() {
        tryVerify(function () { return !library.rowLoadTimer.running && !library.dbTimer.running }, 20000, "library at rest")
        library.methodListView.forceLayout()
    }

    // A stored method opened from the library: its row designates it, the method is loaded.
    function pick(name) {
        library.populateModel()
        var i = Lib.position(dm, name)
        verify(i >= 0, name + " listed")
        library.methodListView.currentIndex = i
        dm.reInitializeMethodModel(dm.methods[i].id)
        stack.push(editMenu)
    }

    function methodRow(name) {
        return testDriver.sqlRows("SELECT id, methodName, methodPassword FROM methodSetupTable WHERE methodName='" + name + "'")
    }

    function openCreate() {
        stack.push(PageTest.find(window, "Setup Titration", function (o) { return o.saveMenu !== undefined && o.inProcess === false }))
        page.prepareForSave("Create Method")
        stack.push(page)
    }

    function test_prepareForSave() {
        page.textEdit1.text = "old"
        page.textEdit2.text = "x"
        page.errorMsg = true
        page.prepareForSave("Create Method")
        compare(page.header3Text, "Create Method")
        compare(page.textEdit1.text, "")
        compare(page.textEdit2.text, "")
        compare(page.textEdit3.text, "")
        compare(page.textEdit1.previewText, "Tap to enter text")
        compare(page.textEdit2.echoMode, TextInput.Password)
        compare(page.textEdit3.echoMode, TextInput.Password)
        compare(page.errorMsg, false)
    }

    function test_create() {
        openCreate()
        Lib.typeInto(page.textEdit1, "  Acid 1 ")
        Lib.typeInto(page.textEdit2, "abc12")
        Lib.typeInto(page.textEdit3, "abc12")
        page.popupButton1.clicked()
        compare(page.textEdit1.text, "Acid 1")
        var rows = methodRow("Acid 1")
        compare(rows.length, 1)
        var id = Number(rows[0].id)
        verify(rows[0].methodPassword !== "" && rows[0].methodPassword !== "abc12", "a digest is stored")
        verify(method.checkPassword(id, "abc12"))
        compare(Lib.count(testDriver, "SELECT count(*) FROM electrodeSetupTable WHERE methodId=" + id), 1)
        compare(Lib.count(testDriver, "SELECT count(*) FROM titrantSetupTable WHERE methodId=" + id), 1)
        compare(Lib.count(testDriver, "SELECT count(*) FROM titrationSetupTable WHERE methodId=" + id), 1)
        compare(setup.currentMethodId, id)
        var popup = window.currentPopup
        compare(popup.title, "Method Saved")
        compare(popup.text1.text, "Your method has\nbeen saved as - Acid 1")
        tryCompare(stack, "depth", 1, 20000)
        compare(stack.currentItem, library)
        compare(dm.methods[0].methodName, "Acid 1")
        compare(dm.methods[0].isPasswordProtected, true)
    }

    // Texts that lie within the hint are entries like any other.
    function test_wordsOfTheHintAreEntries_data() {
        return [
            { tag: "password Tap", name: "Base 1", password: "Tap", protectedMethod: true },
            { tag: "password text", name: "Base 2", password: "text", protectedMethod: true },
            { tag: "name Tap", name: "Tap", password: "", protectedMethod: false },
            { tag: "untouched", name: "Base 3", password: "", protectedMethod: false }
        ]
    }

    function test_wordsOfTheHintAreEntries(data) {
        openCreate()
        Lib.typeInto(page.textEdit1, data.name)
        if (data.password !== "") {
            Lib.typeInto(page.textEdit2, data.password)
            Lib.typeInto(page.textEdit3, data.password)
        }
        page.popupButton1.clicked()
        var rows = methodRow(data.name)
        compare(rows.length, 1)
        compare(method.isMethodProtected(Number(rows[0].id)), data.protectedMethod)
        if (data.protectedMethod)
            verify(method.checkPassword(Number(rows[0].id), data.password))
        tryCompare(stack, "depth", 1, 20000)
    }

    function test_refused_data() {
        return [
            { tag: "empty", name: "", message: "Method name cannot be empty" },
            { tag: "blanks", name: "   ", message: "Method name cannot be empty" },
            { tag: "fifteen", name: "ABCDEFGHIJKLMNO", message: "Invalid name. Please enter up to 14 alphanumeric  characters." },
            { tag: "special", name: "Na#1", message: "Special characters are not allowed" },
            { tag: "special and long", name: "Na#1Na#1Na#1Na#1", message: "Special characters are not allowed" },
            { tag: "cyrillic", name: "Кислота", message: "Special characters are not allowed" },
            { tag: "passwords differ", name: "Acid", password: "abc12", confirm: "abc13", message: "Password & confirm password should be same" },
            { tag: "confirm untouched", name: "Acid", password: "abc12", confirm: "", message: "Password & confirm password should be same" },
            { tag: "password long", name: "Acid", password: "abcdefghijklmno", confirm: "abcdefghijklmno", message: "Invalid Password. Please enter up to 14 alphanumeric characters." },
            { tag: "password special", name: "Acid", password: "ab#1", confirm: "ab#1", message: "Special characters are not allowed" },
            // The whole text must pass in every language: one permitted character no longer does.
            { tag: "other language special", language: "Deutsch", name: "Na#1", message: "Special characters are not allowed" }
        ]
    }

    function test_refused(data) {
        if (data.language)
            setup.language = data.language
        openCreate()
        if (data.name !== "")
            Lib.typeInto(page.textEdit1, data.name)
        if (data.password)
            Lib.typeInto(page.textEdit2, data.password)
        if (data.confirm)
            Lib.typeInto(page.textEdit3, data.confirm)
        page.forceActiveFocus()
        page.popupButton1.clicked()
        compare(page.errorText, data.message)
        compare(page.errorMsg, true)
        compare(Lib.count(testDriver, "SELECT count(*) FROM methodSetupTable WHERE id <> 99999"), 0)
        compare(stack.currentItem, page)
    }

    // A name refused as too long is selected on the next tap: what is typed then replaces it.
    function test_refusedNameReplacedByTyping() {
        openCreate()
        Lib.typeInto(page.textEdit1, "ABCDEFGHIJKLMNOPQRST")
        page.forceActiveFocus()
        page.popupButton1.clicked()
        compare(page.errorText, "Invalid name. Please enter up to 14 alphanumeric  characters.")
        tryVerify(function () { return page.textEdit1.visible && page.textEdit1.width > 0 }, 20000, "the field shown")
        mouseClick(page.textEdit1)
        tryVerify(function () { return page.textEdit1.editor.activeFocus }, 20000, "the field focused")
        compare(page.textEdit1.editor.selectedText, "ABCDEFGHIJKLMNOPQRST")
        keyClick(Qt.Key_B)
        keyClick(Qt.Key_A)
        compare(page.textEdit1.text, "ba")
        // Only the next tap: a later one places the cursor as usual.
        mouseClick(page.textEdit1)
        compare(page.textEdit1.editor.selectedText, "")
    }

    function test_fieldLimits() {
        openCreate()
        Lib.typeInto(page.textEdit1, "ABCDEFGHIJKLMNOPQRSTUV")
        compare(page.textEdit1.text, "ABCDEFGHIJKLMNOPQRST")
        page.textEdit2.text = ""
        Lib.typeInto(page.textEdit2, "ab\ncd")
        compare(page.textEdit2.text, "abcd")
    }

    function test_nameTaken() {
        Lib.makeMethod(this, dm, method, "Acid 1", "")
        openCreate()
        Lib.typeInto(page.textEdit1, "Acid 1")
        page.popupButton1.clicked()
        compare(page.errorText, "Name is already taken")
        compare(Lib.count(testDriver, "SELECT count(*) FROM methodSetupTable WHERE methodName='Acid 1'"), 1)
    }

    function openRename(name) {
        pick(name)
        editMenu.choose(0)
        compare(stack.currentItem, page)
        compare(page.textEdit1.text, name)
        compare(page.textEdit2.text, "")
    }

    function test_renameToATakenName() {
        Lib.makeMethod(this, dm, method, "Acid 1", "")
        Lib.makeMethod(this, dm, method, "Base 1", "")
        openRename("Base 1")
        page.textEdit1.text = ""
        Lib.typeInto(page.textEdit1, "Acid 1")
        page.popupButton1.clicked()
        compare(page.errorText, "Name is already taken")
        compare(methodRow("Base 1").length, 1)
        compare(methodRow("Acid 1").length, 1)
    }

    // Untouched password fields keep the password; a typed pair replaces it; removal is a choice.
    function test_renamePassword_data() {
        return [
            { tag: "untouched keeps", typed: "", remove: false, old: true, neu: false, none: false },
            { tag: "typed replaces", typed: "new12", remove: false, old: false, neu: true, none: false },
            { tag: "remove", typed: "", remove: true, old: false, neu: false, none: true }
        ]
    }

    function test_renamePassword(data) {
        var id = Lib.makeMethod(this, dm, method, "Acid 1", "old12")
        openRename("Acid 1")
        verify(page.removePasswordButton.visible)
        page.textEdit1.text = ""
        Lib.typeInto(page.textEdit1, "Acid 2")
        if (data.typed !== "") {
            Lib.typeInto(page.textEdit2, data.typed)
            Lib.typeInto(page.textEdit3, data.typed)
        }
        if (data.remove) {
            page.removePasswordButton.clicked()
            compare(page.removePassword, true)
        }
        page.popupButton1.clicked()
        compare(method.success, 1)
        compare(methodRow("Acid 2").length, 1)
        compare(method.isMethodProtected(id), !data.none)
        if (!data.none) {
            compare(method.checkPassword(id, "old12"), data.old)
            compare(method.checkPassword(id, "new12"), data.neu)
        }
        compare(window.currentPopup.title, "Method Saved")
        compare(window.currentPopup.text1.text, "Your method has\nbeen saved as - Acid 2")
        tryCompare(stack, "depth", 1, 20000)
    }

    function test_copyThenCreate() {
        var source = Lib.makeMethod(this, dm, method, "Acid 1", "abc12")
        testDriver.sqlExec("INSERT INTO titrationTable (titrationType, methodId, methodName, mcreatedAt) VALUES ('Standardization', "
                           + source + ", 'Acid 1', '2026-01-01 10:00:00')")
        pick("Acid 1")
        editMenu.choose(4)
        compare(editMenu.flag, 1)
        compare(stack.currentItem, page)
        compare(stack.depth, 2, "the edit menu made way for the page")
        page.textEdit1.text = ""
        Lib.typeInto(page.textEdit1, "Acid 1 copy")
        page.popupButton1.clicked()
        var copy = methodRow("Acid 1 copy")
        compare(copy.length, 1)
        var copyId = Number(copy[0].id)
        compare(method.isMethodProtected(copyId), false)
        compare(method.checkPassword(source, "abc12"), true)
        compare(Lib.count(testDriver, "SELECT count(*) FROM titrationTable WHERE titrationType='Standardization' AND methodId=" + copyId), 1)
        compare(editMenu.flag, 0, "a copy is a one-off")
        tryCompare(stack, "depth", 1, 20000)

        // A new method afterwards is stored as new: the copy steps would hand the unsaved
        // method's standardisation record on to it.
        window.hidePopup()
        library.newMethod()
        idle()
        testDriver.sqlExec("INSERT INTO titrationTable (titrationType, methodId, methodName, mcreatedAt) VALUES ('Standardization', 99999, '', '2026-01-02 10:00:00')")
        openCreate()
        Lib.typeInto(page.textEdit1, "Fresh")
        page.popupButton1.clicked()
        var fresh = methodRow("Fresh")
        compare(fresh.length, 1)
        compare(Lib.count(testDriver, "SELECT count(*) FROM titrationTable WHERE methodId=" + Number(fresh[0].id)), 0)
        compare(Lib.count(testDriver, "SELECT count(*) FROM methodSetupTable WHERE id <> 99999"), 3)
        tryCompare(stack, "depth", 1, 20000)
    }

    function test_copyKeepingTheName() {
        Lib.makeMethod(this, dm, method, "Acid 1", "abc12")
        pick("Acid 1")
        editMenu.choose(4)
        page.popupButton1.clicked()
        compare(page.errorText, "Name is already taken")
        compare(Lib.count(testDriver, "SELECT count(*) FROM methodSetupTable WHERE id <> 99999"), 1)
        compare(editMenu.flag, 1)
    }

    function test_copyWithAFullLibrary_data() {
        return [ { tag: "nine", stored: 9, opens: true }, { tag: "ten", stored: 10, opens: false } ]
    }

    function test_copyWithAFullLibrary(data) {
        for (var i = 0; i < data.stored; ++i)
            Lib.makeMethod(this, dm, method, "M" + i, "")
        pick("M0")
        editMenu.choose(4)
        var busy = PageTest.find(window, "", function (o) { return o.present !== undefined && o.showHidePopup !== undefined })
        if (data.opens) {
            compare(stack.currentItem, page)
            return
        }
        compare(stack.currentItem, editMenu)
        compare(busy.visible, true)
        compare(busy.state, "copyMethodError")
        compare(busy.messageMSG, "Method log is full, new method cannot be saved.")
        busy.dismiss()
    }

    function test_editMenuHidesAnOldMessage() {
        Lib.makeMethod(this, dm, method, "Acid 1", "")
        pick("Acid 1")
        page.errorMessageVisibility = true
        editMenu.choose(5)
        compare(page.errorMessageVisibility, false)
        window.hidePopup()
    }
}
