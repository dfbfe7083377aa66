import QtQuick 2.12
import QtTest 1.2
import "../../common/PageTest.js" as PageTest
import "LibraryTest.js" as Lib

// A titration set up from the home screen stored as a method: the save-as-method prompt, the
// save method popup with its checks, and where the flow goes on after the success message, also
// with a catalog that translates the stored option text "Standardization".
TestCase {
    name: "SaveMethodPopup"
    property var window: null
    property var titrationStack: null
    property var prompt: null
    property var popup: null
    property var busy: null

    function initTestCase() {
        setup.isDataUpdated = true
        window = PageTest.createMainWindow(this)
        window.show()
        titrationStack = PageTest.find(window, "titrationStack")
        prompt = PageTest.find(window, "Titration07")
        popup = PageTest.find(window, "Save Method", function (o) { return o.errorToggle !== undefined })
        busy = PageTest.find(window, "", function (o) { return o.present !== undefined && o.showHidePopup !== undefined })
        verify(titrationStack, "stack"); verify(prompt, "prompt"); verify(popup, "popup"); verify(busy, "busy")
    }

    function cleanupTestCase() {
        if (window)
            window.destroy()
    }

    function init() {
        if (setup.language !== "English") {
            setup.language = "English"
            ls.updateLanguage("English")
        }
        busy.dismiss()
        Lib.clearMethods(dm, method)
        window.hidePopup()
        window.currentStack = titrationStack
        titrationStack.pop(null)
        electrode.electrodeType = "Redox"
        titrant.concInputMode = "Manual"
        titration.displayUnits = "mV"
        popup.textEdit1.text = ""
        popup.textEdit2.text = ""
    }

    function openSave() {
        window.showPopup(prompt)
        prompt.popupButton1.clicked()
        compare(window.currentPopup, popup)
        compare(popup.visible, true)
        compare(popup.errorMessage.visible, false)
    }

    function stored(name) {
        return testDriver.sqlRows("SELECT id, methodPassword FROM methodSetupTable WHERE methodName='" + name + "'")
    }

    function test_saveWithPassword() {
        openSave()
        Lib.typeInto(popup.textEdit1, " Acid 1 ")
        Lib.typeInto(popup.textEdit2, "abc12")
        popup.popupButton1.clicked()
        var rows = stored("Acid 1")
        compare(rows.length, 1)
        var id = Number(rows[0].id)
        verify(rows[0].methodPassword !== "abc12")
        verify(method.checkPassword(id, "abc12"))
        verify(method.isMethodProtected(id))
        compare(setup.currentMethodId, id)
        compare(electrode.methodId, id)
        var shown = window.currentPopup
        compare(shown.title, "Method Saved")
        compare(shown.text1.text, "Your method has\nbeen saved as")
        compare(shown.text2.text, "Acid 1")
        compare(popup.textEdit1.text, "")
        compare(popup.textEdit2.text, "")
        tryCompare(titrationStack, "depth", 2, 20000)
        compare(titrationStack.currentItem.objectName, "Titration Pre-Check")
    }

    // Texts within the hint are typed texts; an empty password field, focused or not, is none.
    function test_entries_data() {
        return [
            { tag: "name Tap", name: "Tap", password: "", protectedMethod: false },
            { tag: "password text", name: "Acid", password: "text", protectedMethod: true },
            { tag: "empty focused password", name: "Acid", password: "", focusPassword: true, protectedMethod: false }
        ]
    }

    function test_entries(data) {
        openSave()
        Lib.typeInto(popup.textEdit1, data.name)
        if (data.password !== "")
            Lib.typeInto(popup.textEdit2, data.password)
        if (data.focusPassword)
            popup.textEdit2.forceActiveFocus()
        popup.popupButton1.clicked()
        var rows = stored(data.name)
        compare(rows.length, 1)
        compare(method.isMethodProtected(Number(rows[0].id)), data.protectedMethod)
        if (data.protectedMethod)
            verify(method.checkPassword(Number(rows[0].id), data.password))
        compare(window.currentPopup.title, "Method Saved")
        tryCompare(titrationStack, "depth", 2, 20000)
    }

    function test_refused_data() {
        return [
            { tag: "no name", name: "", message: "Method Name can't be empty", atName: true },
            { tag: "fifteen", name: "ABCDEFGHIJKLMNO", message: "Invalid name. Please enter up to 14 alphanumeric characters.", atName: true },
            { tag: "special", name: "Na#1", message: "Special characters are not allowed", atName: true },
            { tag: "taken", name: "Taken", message: "Method Name is already taken", atName: true },
            { tag: "password special", name: "Acid", password: "ab#", message: "Special characters are not allowed", atName: false },
            { tag: "password long", name: "Acid", password: "abcdefghijklmno", message: "Invalid Password. Please enter up to 14 alphanumeric characters.", atName: false }
        ]
    }

    function test_refused(data) {
        Lib.makeMethod(this, dm, method, "Taken", "")
        openSave()
        if (data.name !== "")
            Lib.typeInto(popup.textEdit1, data.name)
        if (data.password)
            Lib.typeInto(popup.textEdit2, data.password)
        popup.forceActiveFocus()
        popup.popupButton1.clicked()
        compare(popup.errorMessage.visible, true)
        compare(popup.errorMessage.text, data.message)
        compare(popup.warningImage.visible, data.atName)
        compare(Qt.colorEqual(popup.methodNameRectangle.border.color, window.colors.orangepeelColor), data.atName)
        compare(window.currentPopup, popup)
        compare(Lib.count(testDriver, "SELECT count(*) FROM methodSetupTable WHERE id <> 99999"), 1)
    }

    function test_fieldLimits() {
        openSave()
        Lib.typeInto(popup.textEdit1, "ABCDEFGHIJKLMNOPQRSTUV")
        compare(popup.textEdit1.text, "ABCDEFGHIJKLMNOPQRST")
        Lib.typeInto(popup.textEdit2, "abcdefghijklmnopqrs")
        compare(popup.textEdit2.text, "abcdefghijklmnopq")
        popup.textEdit2.text = ""
        Lib.typeInto(popup.textEdit2, "a\nb")
        compare(popup.textEdit2.text, "ab")
    }

    function test_fullLibrary_data() {
        return [ { tag: "nine", n: 9, opens: true }, { tag: "ten", n: 10, opens: false } ]
    }

    function test_fullLibrary(data) {
        for (var i = 0; i < data.n; ++i)
            Lib.makeMethod(this, dm, method, "M" + i, "")
        dm.getMethodsFromDB()
        window.showPopup(prompt)
        prompt.popupButton1.clicked()
        compare(popup.visible, data.opens)
        compare(busy.visible, !data.opens)
        if (!data.opens) {
            compare(busy.state, "methodFull")
            compare(busy.messageMSG, "Method log is full, new method cannot be saved.")
        }
    }

    function test_no_data() {
        return [
            { tag: "pH uncalibrated", type: "pH", units: "pH", mode: "Manual", next: "Titration10" },
            { tag: "pH uncalibrated in mV", type: "pH", units: "mV", mode: "Standardization", next: "Titration13" },
            { tag: "standardise", type: "Redox", units: "mV", mode: "Standardization", next: "Titration13" },
            { tag: "run", type: "Redox", units: "mV", mode: "Manual", next: "Titration Pre-Check" }
        ]
    }

    function test_no(data) {
        electrode.electrodeType = data.type
        titration.displayUnits = data.units
        titrant.concInputMode = data.mode
        method.lastCalibration = ""
        method.lastStandardization = ""
        window.showPopup(prompt)
        prompt.popupAlternateButton1.clicked()
        if (data.next === "Titration Pre-Check") {
            compare(titrationStack.currentItem.objectName, data.next)
            compare(prompt.visible, false)
        } else {
            compare(window.currentPopup.objectName, data.next)
        }
    }

    // After a save, a titrant to be standardised leads to the standardisation question in every
    // language: the stored option text is compared untranslated.
    function test_standardisationAfterSave_data() {
        return [ { tag: "English", language: "English" }, { tag: "Deutsch", language: "Deutsch" } ]
    }

    function test_standardisationAfterSave(data) {
        setup.language = data.language
        ls.updateLanguage(data.language)
        if (data.language === "Deutsch")
            compare(qsTranslate("DropdownComboButton", "Standardization"), "Standardisierung")
        titrant.concInputMode = "Standardization"
        openSave()
        Lib.typeInto(popup.textEdit1, "Std " + data.language.substring(0, 3))
        popup.popupButton1.clicked()
        compare(method.lastStandardization, "")
        compare(titrant.concInputMode, "Standardization")
        tryCompare(window, "currentPopup", PageTest.find(window, "Titration13"), 20000)
        compare(PageTest.find(window, "Titration13").visible, true)
    }
}
