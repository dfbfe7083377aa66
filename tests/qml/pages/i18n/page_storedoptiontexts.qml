import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest
import "../logs/LogFixture.js" as Fixture

// Option texts kept in English (in the records, the setups and the pages' own lists) and shown
// through a translation of the text in hand, in the real main window, in German and Japanese:
// the titration log's names of unnamed runs, the run screen's stirrer speeds, and the setup
// option list opened from the titration setup's "Stir Speed" row; and the back end's update
// status on the software versions page. What is stored stays English.
TestCase {
    name: "StoredOptionTexts"
    when: windowShown
    property var window: null
    property var titrationLog: null
    property var runScreen: null
    property var processStack: null
    property var direct: 0
    property var back: 0
    property var ion: 0

    function initTestCase() {
        window = PageTest.createMainWindow(this)
        titrationLog = PageTest.find(window, "Titration Log", function (o) { return o.logModel !== undefined })
        runScreen = PageTest.find(window, "Cycle screen")
        processStack = PageTest.find(window, "processStack", function (o) { return o.titrationSummary !== undefined })
        verify(titrationLog !== null && runScreen !== null && processStack !== null)
        direct = Fixture.storeTitration(this, { methodName: "" })
        back = Fixture.storeTitration(this, { methodName: "", setupType: "Back Titration" })
        ion = Fixture.storeTitration(this, { methodName: "", electrodeType: "ISE-MKA", iseType: "Sodium (Na+)" })
    }

    function cleanupTestCase() {
        ls.updateLanguage("English")
        window.destroy()
    }

    function init() {
        window.hidePopup()
    }

    function languages_data() {
        return [
            { tag: "Deutsch", language: "Deutsch", direct: "pH | Direkte Titration", back: "pH | Rücktitration",
              ion: "ISE-MKA | Natrium (Na+)", slowest: "Sehr langsam", fastest: "Sehr schnell",
              heading: "Rührgeschwindigkeit", noStirring: "Nicht rühren", update: "Neue Firmware verfügbar!" },
            { tag: "Japanese", language: "Japanese", direct: "pH | 直接滴定", back: "pH | 逆滴定",
              ion: "ISE-MKA | ナトリウム (Na+)", slowest: "非常に低速", fastest: "非常に高速",
              heading: "撹拌速度", noStirring: "撹拌なし", update: "新しいファームウェアがあります！" }
        ]
    }

    function nameOf(id) {
        for (var i = 0; i < titrationLog.logModel.count; ++i) {
            var entry = titrationLog.logModel.get(i).control
            if (entry.id === id)
                return titrationLog.cellsFor(entry, i)[1]
        }
        return "no entry " + id
    }

    // The texts of the list's rows (the page need not be on the screen).
    function rowTexts(list) {
        list.forceLayout()
        return PageTest.findAll(list.contentItem, null, function (o) {
            return typeof o.text === "string" && o.text !== ""
        }).map(function (o) { return o.text })
    }

    function test_logList_data() { return languages_data() }
    function test_logList(data) {
        ls.updateLanguage(data.language)
        var sideBar = PageTest.find(window, "sideBar")
        sideBar.switchToHome(true)
        sideBar.switchToLogs(true)
        tryCompare(titrationLog.logModel, "count", dm.logMethods(1), 5000)
        compare(nameOf(direct), data.direct)
        compare(nameOf(back), data.back)
        compare(nameOf(ion), data.ion)
        // The entries keep the English texts.
        for (var i = 0; i < titrationLog.logModel.count; ++i) {
            var entry = titrationLog.logModel.get(i).control
            if (entry.id === direct || entry.id === back)
                verify(/^(Direct|Back) Titration$/.test(entry.titrationSetupModel.titrationType),
                       entry.titrationSetupModel.titrationType)
        }
    }

    function test_runScreenStirList_data() { return languages_data() }
    function test_runScreenStirList(data) {
        ls.updateLanguage(data.language)
        var stir = PageTest.find(runScreen, "StirComponent")
        verify(stir !== null)
        stir.state = ""
        stir.switchState()
        compare(stir.state, "popup")
        var texts = rowTexts(PageTest.find(stir, "stirListView"))
        compare(texts.length, 5)
        verify(texts.indexOf(data.slowest) !== -1, texts)
        verify(texts.indexOf(data.fastest) !== -1, texts)
        verify(texts.indexOf("Very Slow") === -1, texts)
        stir.switchState()
    }

    function test_setupOptionList_data() { return languages_data() }
    function test_setupOptionList(data) {
        ls.updateLanguage(data.language)
        electrode.electrodeType = "pH"
        titration.stirSpeed = "Very Slow"
        var loader = PageTest.find(window, "dynamicLoader")
        loader.loadTitrationWithSetup()
        var page = processStack.currentItem
        compare(page.objectName, "Setup Titration")
        // A touch of the "Stir Speed" row opens the list of its six choices.
        var menu = PageTest.find(page, null, function (o) { return o.model === page.titrationSetupModel && o.positionViewAtIndex !== undefined })
        verify(menu !== null)
        menu.positionViewAtIndex(page.indexOfElement("Stir Speed"), ListView.Contain)
        menu.forceLayout()
        var rows = PageTest.findAll(menu.contentItem, "menuRow", function (o) { return o.titleLabel === "Stir Speed" })
        compare(rows.length, 1)
        rows[0].touch()
        var options = window.currentStack.currentItem
        compare(options.objectName, "Stir Speed")
        verify(options.optionsListView !== undefined)
        compare(options.header3Text, data.heading)
        var texts = rowTexts(options.optionsListView)
        verify(texts.indexOf(data.slowest) !== -1, texts)
        verify(texts.indexOf("Very Slow") === -1, texts)
        options.optionsListView.positionViewAtEnd()
        texts = rowTexts(options.optionsListView)
        verify(texts.indexOf(data.noStirring) !== -1, texts)
        // A choice is stored in English.
        options.chooseRow(4)
        options.saveButton.clicked()
        compare(titration.stirSpeed, "Very Fast")
        window.hidePopup()
        processStack.resetStack()
    }

    function test_updateStatus_data() { return languages_data() }
    function test_updateStatus(data) {
        ls.updateLanguage(data.language)
        var status = PageTest.find(PageTest.find(window, "Firmware"), "updateStatus")
        var before = rm.versionStatusQml
        rm.versionStatusQml = "New firmware available!"
        compare(status.text, data.update)
        compare(rm.versionStatusQml, "New firmware available!")
        rm.versionStatusQml = before
    }
}
