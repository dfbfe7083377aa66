import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest

// Texts of the main window's pages in German and Japanese, in the real main window: the busy
// popup's export and print outcomes, the method export and print titles (the install title
// stays English), and the result-unit list scrolled to its end with its arrow.
TestCase {
    name: "PageTexts"
    when: windowShown
    property var window: null
    property var processStack: null

    function initTestCase() {
        window = PageTest.createMainWindow(this)
        window.show()
        processStack = PageTest.find(window, "processStack", function (o) { return o.titrationSummary !== undefined })
        verify(processStack !== null)
    }

    function cleanupTestCase() {
        window.destroy()
    }

    function cleanup() {
        ls.updateLanguage("English")
        window.hidePopup()
    }

    function languages_data() {
        return [
            { tag: "Deutsch", language: "Deutsch", exported: "Berichtexport abgeschlossen", exportHeader: "Export",
              exporting: "Export läuft", printed: "Bericht gedruckt", exportTitle: "Methoden exportieren",
              printTitle: "Methoden drucken", english: /Report|Export In|Printing|Methods/ },
            { tag: "Japanese", language: "Japanese", exported: "レポートのエクスポート完了", exportHeader: "エクスポート",
              exporting: "エクスポート中", printed: "レポートの印刷完了", exportTitle: "メソッドのエクスポート",
              printTitle: "メソッドの印刷", english: /[A-Za-z]/ }
        ]
    }

    function shownTexts(item) {
        return PageTest.findAll(item, null, function (o) {
            return typeof o.text === "string" && o.text !== "" && o.visible
        }).map(function (o) { return o.text })
    }

    function test_busyPopup_data() { return languages_data() }
    function test_busyPopup(data) {
        ls.updateLanguage(data.language)
        var popup = PageTest.find(window, null, function (o) { return o.showPopupMultiInput !== undefined && o.dismiss !== undefined })
        verify(popup !== null)
        popup.showHidePopup("exportStart")
        var texts = shownTexts(popup)
        verify(texts.indexOf(data.exporting) !== -1, texts)
        verify(texts.indexOf(data.exportHeader) !== -1, texts)
        popup.showHidePopup("exportCompleted")
        texts = shownTexts(popup)
        verify(texts.indexOf(data.exported) !== -1, texts)
        verify(texts.indexOf("Report Export Completed") === -1, texts)
        popup.showHidePopup("printCompleted")
        verify(shownTexts(popup).indexOf(data.printed) !== -1, shownTexts(popup))
        popup.dismiss()
    }

    function test_methodSelectionTitles_data() { return languages_data() }
    function test_methodSelectionTitles(data) {
        ls.updateLanguage(data.language)
        var exporter = PageTest.find(window, "SelectExportMethodsPopup")
        verify(exporter !== null)
        exporter.state = "export"
        compare(exporter.title, data.exportTitle)
        exporter.state = "print"
        compare(exporter.title, data.printTitle)
        exporter.state = ""
        compare(exporter.title, data.exportTitle)
        // A fixed title, the same in every language.
        compare(PageTest.find(window, "InstallMethodsPopUp").title, "Install Methods")
    }

    // The list opened from the titration setup's "Result Units" row, scrolled to its end by its
    // down arrow: rows from the top of the view to its bottom, the last unit at the bottom.
    function test_resultUnitListScrolledToItsEnd_data() { return languages_data() }
    function test_resultUnitListScrolledToItsEnd(data) {
        ls.updateLanguage(data.language)
        electrode.electrodeType = "pH"
        titration.resultUnits = "M"
        PageTest.find(window, "dynamicLoader").loadTitrationWithSetup()
        var page = processStack.currentItem
        compare(page.objectName, "Setup Titration")
        var menu = PageTest.find(page, null, function (o) { return o.model === page.titrationSetupModel && o.positionViewAtIndex !== undefined })
        menu.positionViewAtIndex(page.indexOfElement("Result Units"), ListView.Contain)
        menu.forceLayout()
        var rows = PageTest.findAll(menu.contentItem, "menuRow", function (o) { return o.titleLabel === "Result Units" })
        compare(rows.length, 1)
        rows[0].touch()
        var options = window.currentStack.currentItem
        compare(options.objectName, "Result Units")
        var list = options.optionsListView
        waitForRendering(list)
        // What a tap on the down arrow does, until the list is at its end.
        for (var i = 0; i < 40 && !list.atYEnd; ++i) {
            options.scrollBar.scrollDown()
            waitForRendering(list)
        }
        verify(list.atYEnd)
        list.forceLayout()
        // A row at the top of the view and at its bottom, the last one there.
        verify(list.itemAt(20, list.contentY + 2) !== null, "nothing at the top of the view")
        compare(list.indexAt(20, list.contentY + list.height - 2), list.count - 1)
        processStack.resetStack()
    }
}
