import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest
import "TitrantTest.js" as TitrantTest

// The user-defined titrant and standard names and the titrant identifier: the checks with
// their messages, the warning sign and orange frame, and the way back to the menu that opened
// them (through the option list for the names).
TestCase {
    name: "TitrantNamePages"
    property var window: null
    property var titrationStack: null
    property var menu: null
    property var mkaMenu: null
    property var options: null

    QtObject {
        id: processSpy
        property int loads: 0
        property int setups: 0
        function loadModel() { loads += 1 }
        function popToSetup() { setups += 1 }
    }

    function initTestCase() {
        window = PageTest.createMainWindow(this)
        titrationStack = PageTest.find(window, "titrationStack")
        titrationStack.visible = true
        menu = PageTest.find(window, "Setup Titrant", function (o) { return o.multipleOptionsOrigin === "phTitrant" })
        mkaMenu = PageTest.find(window, "Setup Titrant", function (o) { return o.multipleOptionsOrigin === "mkaTitrant" })
        options = TitrantTest.findWhere(window, function (o) { return o.englishHeader3 !== undefined && o.originPage !== undefined })
        verify(titrationStack && menu && mkaMenu && options)
    }

    function cleanupTestCase() {
        window.destroy()
    }

    function init() {
        titrant.resetTitrantValues("pH")
        titrant.titrantName = "NaOH"
        titrant.titrantID = "OLD-1"
        setup.language = "English"
        electrode.electrodeType = "pH"
        window.currentStack = titrationStack
        window.currentDynamicContent = processSpy
        processSpy.loads = 0
        processSpy.setups = 0
        titrationStack.pop(null)
        titrationStack.push(menu)
        menu.loadModelData()
        window.processIndex = -2
        titrant.isTitrantChanged = false
    }

    function page(name) {
        return PageTest.find(window, name, function (o) { return o.save !== undefined })
    }

    // Opens a name page the way the menu does: the option list, then the name page over it.
    function openName(namePage, origin) {
        options.setMultipleOptions(0, menu.titrantNameModel, "Titrant Name", origin)
        titrationStack.push(options)
        titrationStack.push(namePage)
    }

    function test_titrantName_data() {
        return [
            { tag: "fourteen", text: "ABCDEFGHIJKLMN", ok: true },
            { tag: "accented", text: "Lösung", ok: true },
            { tag: "blanks", text: "   ", ok: true },
            { tag: "cjk", text: "\u4e2d\u6587", ok: true },
            { tag: "mixed cjk", text: "Na\u4e2d", message: "Special characters are not allowed" },
            { tag: "special", text: "Na#OH", message: "Special characters are not allowed" },
            { tag: "long and special", text: "ABCDEFGHIJKLMN#O", message: "Invalid name. Please enter up to 14 alphanumeric characters." },
            { tag: "empty", text: "", message: "Titrant Name is mandatory" }
        ]
    }

    function test_titrantName(data) {
        var p = page("User Defined Titrant Name")
        openName(p, "phTitrant")
        p.titrantNameUserDefined = data.text
        p.saveButton.clicked()
        if (data.ok) {
            compare(titrant.titrantName, "User Defined")
            compare(titrant.titrantName_userDefined, data.text)
            compare(titrationStack.currentItem, menu, "name page and option list gone")
            compare(TitrantTest.row(menu, "Titrant Name").isCustom, true)
            compare(TitrantTest.row(menu, "Titrant Name").selector, data.text)
            return
        }
        compare(titrationStack.currentItem, p)
        compare(p.errorMessage.text, data.message)
        compare(p.errorMessage.visible, true)
        compare(p.warningImage.visible, true)
        compare(p.textRectangle.border.color, window.colors.orangepeelColor)
        compare(titrant.titrantName, "NaOH")
    }

    function test_titrantNameReturns_data() {
        return [
            { tag: "process", origin: "phTitrantDynamic", loads: 1, setups: 1 },
            { tag: "known-addition process", origin: "mkaTitrantDynamic", loads: 1, setups: 1 },
            { tag: "known-addition step", origin: "mkaTitrant", loads: 0, setups: 0 }
        ]
    }

    function test_titrantNameReturns(data) {
        titrationStack.push(mkaMenu)
        mkaMenu.loadModelData()
        var p = page("User Defined Titrant Name")
        openName(p, data.origin)
        p.titrantNameUserDefined = "MyIon"
        p.saveButton.clicked()
        compare(processSpy.loads, data.loads)
        compare(processSpy.setups, data.setups)
        if (data.origin === "mkaTitrant") {
            compare(titrationStack.currentItem, mkaMenu)
            compare(TitrantTest.row(mkaMenu, "Titrant Name").selector, "MyIon")
            compare(TitrantTest.row(mkaMenu, "Titrant Name").isCustom, true)
        }
    }

    function test_standardName_data() {
        return [
            { tag: "ok", text: "Oxalate", ok: true },
            { tag: "special", text: "Na#OH" },
            { tag: "empty", text: "" },
            { tag: "fifteen", text: "ABCDEFGHIJKLMNO" }
        ]
    }

    function test_standardName(data) {
        var p = page("User Defined Standard Name")
        titrant.concInputMode = "Standardization"
        menu.loadModelData()
        openName(p, "phTitrant")
        p.textInput.forceActiveFocus()
        p.userDefinedName = data.text
        p.saveButton.clicked()
        if (data.ok) {
            compare(titrant.standardName, "User Defined")
            compare(titrant.standardName_userDefined, data.text)
            compare(titrationStack.currentItem, menu)
            compare(TitrantTest.row(menu, "Standard Name").selector, data.text)
            compare(titrant.isTitrantChanged, true)
            return
        }
        compare(titrationStack.currentItem, p)
        compare(p.errorMessage.text, "Invalid name. Please enter up to 14 alphanumeric \ncharacters.")
        compare(titrant.standardName, "")
        compare(titrant.isTitrantChanged, false)
    }

    function test_identifier_data() {
        return [
            { tag: "trimmed", text: " AB-12 ", stored: "AB-12", field: "AB-12" },
            { tag: "fourteen", text: "ABCDEFGHIJKLMN", stored: "ABCDEFGHIJKLMN" },
            { tag: "accented in English", text: "Lösung", message: "Special characters are not allowed" },
            { tag: "accented in German", text: "Lösung", language: "Deutsch", stored: "Lösung" },
            { tag: "long with special", text: "ABCDEFGHIJKLMN#O", message: "Invalid name. Please enter up to 14 alphanumeric characters" },
            { tag: "blanks abandon", text: "   ", stored: "OLD-1", abandoned: true },
            { tag: "empty abandons", text: "", stored: "OLD-1", abandoned: true }
        ]
    }

    function test_identifier(data) {
        if (data.language !== undefined)
            setup.language = data.language
        var p = page("Titrant ID")
        menu.rowButtonPressed(menu.indexOfElement("Titrant ID"))
        compare(p.titrantIdValue, "OLD-1")
        titrationStack.push(p)
        p.titrantIdValue = data.text
        p.saveButton.clicked()
        if (data.message !== undefined) {
            compare(titrationStack.currentItem, p)
            compare(p.errorMessage.text, data.message)
            compare(p.warningImage.visible, true)
            compare(p.textRectangle.border.color, window.colors.orangepeelColor)
            compare(titrant.titrantID, "OLD-1")
            compare(titrant.isTitrantChanged, false)
            // opening the page again clears the refusal
            menu.rowButtonPressed(menu.indexOfElement("Titrant ID"))
            compare(p.warningImage.visible, false)
            compare(p.errorMessage.visible, false)
            return
        }
        compare(titrationStack.currentItem, menu)
        compare(titrant.titrantID, data.stored)
        compare(TitrantTest.row(menu, "Titrant ID").selector, data.stored)
        compare(titrant.isTitrantChanged, !data.abandoned)
        if (data.field !== undefined)
            compare(p.titrantIdValue, data.field)
    }

    function test_identifierInProcess() {
        window.processIndex = 1
        var p = page("Titrant ID")
        titrationStack.push(p)
        p.titrantIdValue = "P-2"
        p.saveButton.clicked()
        compare(processSpy.loads, 1)
        compare(titrant.titrantID, "P-2")
    }

    function test_twentyCharacterCap() {
        var p = page("Titrant ID")
        p.titrantIdValue = "ABCDEFGHIJKLMNOPQRSTUVW"
        compare(p.titrantIdValue, "ABCDEFGHIJKLMNOPQRST")
    }
}
