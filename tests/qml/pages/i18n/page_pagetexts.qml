import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest

// Texts of the main window's pages in German and Japanese, in the real main window: the busy
// popup's export and print outcomes, the method export and print titles (the install title
// stays English), and the result-unit list scrolled to its end with its arrow. Texts a page sets
// when a state changes follow a later change of language as bound texts do (in French and
// Korean): the software page's update button, the burette page's buttons and its failure line,
// the summary's technique and the measure page's last calibration.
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

    // What the pages say in French and in Korean, by state.
    readonly property var words: ({
        "Français": { check: "Rechercher des mises à jour", reboot: "Redémarrer et mettre à jour",
                      rinse: "Rincer", dispense: "Distribuer", wait: "Attente",
                      rinseStopped: "Le rinçage a été arrêté : le contrôleur de la burette et des sondes a redémarré.",
                      continuous: "Continu", lastCalibration: "Dernier étalonnage:" },
        "한국어": { check: "업데이트 확인", reboot: "재부팅 및 업데이트",
                    rinse: "세척", dispense: "분주", wait: "대기",
                    rinseStopped: "세척이 중지되었습니다: 뷰렛 및 프로브 컨트롤러가 다시 시작되었습니다.",
                    continuous: "연속", lastCalibration: "최근 교정:" }
    })

    // Each state is set in one language and read again in the other, then back.
    function stateThenLanguage_data() {
        return [
            { tag: "French, then Korean", first: "Français", then: "한국어" },
            { tag: "Korean, then French", first: "한국어", then: "Français" }
        ]
    }

    function test_updateButtonAfterAStateAndALanguage_data() { return stateThenLanguage_data() }
    function test_updateButtonAfterAStateAndALanguage(data) {
        var button = PageTest.find(window, "Firmware").uploadButton
        ls.updateLanguage(data.first)
        compare(button.text, words[data.first].check)
        rm.promptReboot = true
        compare(button.text, words[data.first].reboot)
        ls.updateLanguage(data.then)
        compare(button.text, words[data.then].reboot)
        rm.promptReboot = false
        compare(button.text, words[data.then].check)
        ls.updateLanguage(data.first)
        compare(button.text, words[data.first].check)
        compare(rm.updateButtonStatus, "Check for Updates")
    }

    // A dose stopped by a restart of the controller while the button waits: the buttons back to
    // rest and the reason, then a change of language.
    function test_buretteAfterAFailureAndALanguage_data() { return stateThenLanguage_data() }
    function test_buretteAfterAFailureAndALanguage(data) {
        var burette = PageTest.find(window, "Burette")
        ls.updateLanguage(data.first)
        burette.rinseWord = burette.lockedText
        burette.dispenseWait()
        compare(burette.dispenseButton.text, words[data.first].wait)
        ls.updateLanguage(data.then)
        compare(burette.dispenseButton.text, words[data.then].wait)
        compare(burette.rinseButton.text, burette.lockedText)
        tc.dispenseStoppedByRestart("rinse")
        compare(burette.dispenseState, 0)
        var texts = [burette.rinseButton.text, burette.dispenseButton.text, burette.refusalMessage.text,
                     PageTest.find(burette, null, function (o) { return o.text === words[data.then].continuous }) !== null]
        compare(texts, [words[data.then].rinse, words[data.then].dispense, words[data.then].rinseStopped, true])
        ls.updateLanguage(data.first)
        texts = [burette.rinseButton.text, burette.dispenseButton.text, burette.refusalMessage.text,
                 PageTest.find(burette, null, function (o) { return o.text === words[data.first].continuous }) !== null]
        compare(texts, [words[data.first].rinse, words[data.first].dispense, words[data.first].rinseStopped, true])
        burette.refusalMessage.visible = false
    }

    // The technique of the summary's header, stored in English, shown in the language of the
    // moment.
    function test_summaryTechnique_data() {
        return [
            { tag: "Français", language: "Français", direct: "Titrage direct", back: "Titrage en retour" },
            { tag: "Deutsch", language: "Deutsch", direct: "Direkte Titration", back: "Rücktitration" },
            { tag: "日本語", language: "日本語", direct: "直接滴定", back: "逆滴定" }
        ]
    }
    function test_summaryTechnique(data) {
        var table = processStack.summaryPage().summaryFlickable
        var name = method.methodName + " | "
        titration.titrationType = "Direct Titration"
        table.populatesummary()
        compare(table.methodValue, name + "Direct Titration")
        ls.updateLanguage(data.language)
        compare(table.methodValue, name + data.direct)
        titration.titrationType = "Back Titration"
        table.populatesummary()
        compare(table.methodValue, name + data.back)
        ls.updateLanguage("English")
        compare(table.methodValue, name + "Back Titration")
        titration.titrationType = "Direct Titration"
    }

    function test_measureLastCalibration_data() { return stateThenLanguage_data() }
    function test_measureLastCalibration(data) {
        var label = PageTest.find(window, "measureLastCalibration")
        ls.updateLanguage(data.first)
        // As a stored calibration tells it.
        method.lastCalibration = "09:05 AM | 03/14/2026"
        method.valueChanged()
        verify(label.text.indexOf(words[data.first].lastCalibration) === 0, label.text)
        ls.updateLanguage(data.then)
        verify(label.text.indexOf(words[data.then].lastCalibration) === 0, label.text)
        method.lastCalibration = ""
        method.valueChanged()
    }
}
