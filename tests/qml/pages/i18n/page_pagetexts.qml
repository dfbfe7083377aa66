import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest

// Texts of the main window's pages in German and Japanese, in the real main window: the busy
// popup's export and print outcomes, the method export and print titles (the install title
// stays English), and the result-unit list scrolled to its end with its arrow. Texts a page sets
// when a state changes follow a later change of language as bound texts do (in French and
// Korean): the software page's update button, the burette page's buttons and its failure line,
// the summary's technique, the measure page's last calibration and a few more (a drop-down
// setting's choice, a button, headers, refusals).
TestCase {
    id: testCase
    name: "PageTexts"
    when: windowShown
    property var window: null
    // A setting a case changes, kept to be put back.
    property var saved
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
        burette.dispenseWait()
        compare(burette.dispenseButton.text, words[data.first].wait)
        ls.updateLanguage(data.then)
        compare(burette.dispenseButton.text, words[data.then].wait)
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
            { tag: "Français", language: "Français", direct: "Titrage direct", back: "Titrage en retour", no: "Non" },
            { tag: "Deutsch", language: "Deutsch", direct: "Direkte Titration", back: "Rücktitration", no: "Nein" },
            { tag: "日本語", language: "日本語", direct: "直接滴定", back: "逆滴定", no: "いいえ" }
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

    // The blank line of a direct titration without a blank, stored as "No", in the language.
    function test_summaryNoBlank_data() { return test_summaryTechnique_data() }
    function test_summaryNoBlank(data) {
        var table = processStack.summaryPage().summaryFlickable
        var required = titration.blankRequired
        titration.titrationType = "Direct Titration"
        titration.blankRequired = "No"
        ls.updateLanguage(data.language)
        table.setBlankValue()
        compare(table.blankValue, data.no)
        ls.updateLanguage("English")
        titration.blankRequired = required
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

    // Other pages' texts set on a change of state: the state set in French, read again in Korean.
    function test_statesFollowTheLanguage_data() {
        return [
            { tag: "screen sensitivity's choice",
              page: function (o) { return o.sensitivity !== undefined && o.ddBtn1 !== undefined },
              set: function (p) { p.choose(1) }, read: function (p) { return p.ddBtn1.selectorText },
              undo: function (p) { p.choice = "" }, fr: "Moyenne", ko: "중간" },
            { tag: "log date range's button",
              page: function (o) { return o.objectName === "ExportDateRange" },
              set: function (p) { p.buttonName(2) }, read: function (p) { return p.setDateButton.text },
              undo: function (p) { p.buttonName(1) }, fr: "Date de fin", ko: "종료 날짜 설정" },
            { tag: "pre-check of a known addition",
              page: function (o) { return o.changeHeaderButtonText !== undefined && o.variant === "screen" },
              set: function (p) { electrode.electrodeType = "ISE-MKA"; p.changeHeaderButtonText() },
              read: function (p) { return p.header3Text + " / " + p.runTitrationButton.text },
              undo: function (p) { electrode.electrodeType = "pH"; p.changeHeaderButtonText() },
              fr: "Titrage MKA | Vérification / Démarrer MKA", ko: "MKA 적정 | 사전 점검 / MKA 시작" },
            { tag: "instrument name refused",
              page: function (o) { return o.objectName === "Instrument Name" && o.nameError !== undefined },
              set: function (p) { p.textInput1.text = ""; p.interiorSettingsBlueButton1.clicked() },
              read: function (p) { return p.errorMessage.text },
              undo: function (p) { p.refusal = ""; p.errorMessage.visible = false },
              fr: "Le nom de l'instrument est obligatoire", ko: "기기 이름은 필수입니다" },
            { tag: "titrant name refused",
              page: function (o) { return o.objectName === "User Defined Titrant Name" && o.refuse !== undefined },
              set: function (p) { p.textInput1.text = ""; p.save() }, read: function (p) { return p.errorMessage.text },
              undo: function (p) { p.clearRefusal() },
              fr: "Le nom du titrant est obligatoire", ko: "적정액 이름은 필수입니다" },
            { tag: "electrode name refused",
              page: function (o) { return o.objectName === "Electrode Name" && o.maxName !== undefined },
              set: function (p) { p.textInput1.text = "pH#1"; p.save() }, read: function (p) { return p.errorMessage.text },
              undo: function (p) { p.refusal = ""; p.errorMessage.visible = false; p.warningImage.visible = false },
              fr: "Les caractères spéciaux ne sont pas autorisés", ko: "특수 문자는 사용할 수 없습니다" },
            { tag: "value page's refusal",
              page: function (o) { return o.objectName === "Blank Required" && o.fieldText !== undefined },
              set: function (p) { p.fieldText = "5000"; p.save() }, read: function (p) { return p.errorLabel.text },
              undo: function (p) { p.refusedCheck = -1; p.errorLabel.visible = false; p.fieldText = "" },
              fr: "Valeur non valide.  Saisissez une valeur entre 0.00000 - 1000 avec max. 5 décimales.",
              ko: "잘못된 값입니다.  0.00000 - 1000 사이의 값을 소수점 이하 최대 5자리로 입력하십시오." },
            { tag: "temperature refused",
              page: function (o) { return o.objectName === "Temperature Input" && o.errorMessage !== undefined && o.record === undefined },
              set: function (p) { setup.temperatureFormat_Index = 0; p.textEdit1.text = "500"; p.save() },
              read: function (p) { return p.errorMessage.text },
              undo: function (p) { p.refusedUnit = -1; p.errorMessage.visible = false },
              fr: "Valeur non valide. Saisissez une valeur entre 0.0 - 100.0 °C",
              ko: "잘못된 값입니다. 다음 범위의 값을 입력하십시오 0.0 - 100.0 °C" },
            { tag: "dispense volume refused",
              page: function (o) { return o.objectName === "Dispense Volume" && o.savePreset !== undefined },
              set: function (p) { p.presetLabel.text = "99"; p.savePreset() }, read: function (p) { return p.errorMessage.text },
              undo: function (p) { p.refusal = ""; p.errorMessage.visible = false; p.presetLabel.text = "" },
              fr: "La valeur prédéfinie doit être inférieure \nau volume max. de la burette", ko: "설정값은 뷰렛 최대 부피보다\n작아야 합니다" },
            { tag: "calibration's instruction",
              page: function (o) { return o.rinseText !== undefined && o.changeText !== undefined },
              set: function (p) { electrode.electrodeType = "pH"; p.changeText() }, read: function (p) { return p.calibrationText.text },
              undo: function (p) {},
              fr: "Rincez l'électrode, plongez-la\n dans la solution d'étalonnage\n et appuyez sur Démarrer.",
              ko: "전극을 세척하고 교정 용액에\n 담근 후 시작 버튼을\n 누르십시오." },
            { tag: "sample identifier refused",
              page: function (o) { return o.prefixOf !== undefined && o.errorLabel !== undefined },
              set: function (p) { p.field.text = ""; p.save() }, read: function (p) { return p.errorLabel.text },
              undo: function (p) { p.errorMessageVisible() },
              fr: "L'ID échantillon ne peut pas être vide", ko: "시료 ID는 비워 둘 수 없습니다" },
            { tag: "process control value's caption and refusal",
              page: function (o) { return o.members !== undefined && o.setPage !== undefined },
              set: function (p) { p.setPage(6) },
              read: function (p) { return p.titleLabel.text + " / " + p.errorMessage.text },
              undo: function (p) { p.member = null },
              fr: "Seuil / Valeur non valide. Saisissez une valeur entre 1 - 20000 sans décimale.",
              ko: "임계값 / 잘못된 값입니다. 1 - 20000 사이의 정수를 입력하십시오." },
            { tag: "process control value's unit",
              page: function (o) { return o.members !== undefined && o.setPage !== undefined },
              set: function (p) { p.setPage(4) },
              read: function (p) { return p.titleLabel.text + " / " + p.unitLabel.text },
              undo: function (p) { p.member = null },
              fr: "Temps de réponse min. tmin / s", ko: "최소 응답 시간 tmin / 초" },
            { tag: "known addition's blank header",
              page: function (o) { return o.setHeader3Text !== undefined && o.mkaBlank !== undefined },
              set: function (p) { electrode.electrodeType = "ISE-MKA"; p.setHeader3Text() },
              read: function (p) { return p.header3Text },
              undo: function (p) { electrode.electrodeType = "pH"; p.setHeader3Text() },
              fr: "Conc. du blanc requise", ko: "블랭크 농도 필요" },
            { tag: "standardization pre-check's header",
              page: function (o) { return o.objectName === "Standardize Titrant Pre-Check" },
              set: function (p) { p.changeHeaderButtonText() }, read: function (p) { return p.header3Text },
              undo: function (p) {},
              fr: "Standardiser le titrant | Vérification", ko: "적정액 표준화 | 사전 점검" },
            { tag: "option list's heading",
              page: function (o) { return o.setMultipleOptions !== undefined && o.englishHeader3 !== undefined },
              set: function (p) { p.setMultipleOptions(0, p.optionsListView.model, "Result Units", "") },
              read: function (p) { return p.header3Text },
              undo: function (p) { p.englishHeader3 = "" },
              fr: "Unités du résultat", ko: "결과 단위" },
            { tag: "titrant identifier refused",
              page: function (o) { return o.objectName === "Titrant ID" && o.refuse !== undefined },
              set: function (p) { p.textInput1.text = "ID#1"; p.save() }, read: function (p) { return p.errorMessage.text },
              undo: function (p) { p.clearRefusal() },
              fr: "Les caractères spéciaux ne sont pas autorisés", ko: "특수 문자는 사용할 수 없습니다" },
            { tag: "standard name refused",
              page: function (o) { return o.objectName === "User Defined Standard Name" && o.userDefinedName !== undefined },
              set: function (p) { p.textInput.text = "Std#1"; p.save() }, read: function (p) { return p.errorMessage.text },
              undo: function (p) { p.errorMessage.visible = false; p.textInput.text = "" },
              fr: "Nom non valide. Saisissez jusqu'à 14 caractères \nalphanumériques.",
              ko: "잘못된 이름입니다. 영문자와 숫자로 최대 14자까지\n입력하십시오." },
            { tag: "wizard's instrument name refused",
              page: function (o) { return o.objectName === "Setup07" && o.refusal !== undefined },
              set: function (p) { p.textInput1.text = ""; p.popupButton1.clicked() }, read: function (p) { return p.errorMessage.text },
              undo: function (p) { p.refusal = ""; p.errorMessage.visible = false },
              fr: "Le nom de l'instrument est obligatoire", ko: "기기 이름은 필수입니다" },
            { tag: "calibration due hours refused",
              page: function (o) { return o.objectName === "Calibration Due" && o.validHours !== undefined },
              set: function (p) { p.pHValueText.text = "0"; p.save() }, read: function (p) { return p.errorMessage.text },
              undo: function (p) { p.errorMessage.visible = false; p.pHValueText.text = "" + setup.phCalibrationDue },
              fr: "Saisir le délai d'étalonnage entre 1 - 9999 heures", ko: "교정 기한을 1 - 9999시간 사이로 입력하십시오" },
            { tag: "password refused",
              page: function (o) { return o.objectName === "Enter Password" && o.failedAttempts !== undefined },
              set: function (p) { p.textEdit1.text = "wrong"; p.submit() }, read: function (p) { return p.errorMessage.text },
              undo: function (p) { p.failedAttempts = 0; p.reset() },
              fr: "Mot de passe non valide", ko: "잘못된 비밀번호" },
            { tag: "temperature probe page's refusal",
              page: function (o) { return o.objectName === "Temperature Input" && o.record !== undefined },
              set: function (p) { setup.temperatureFormat_Index = 0; p.textEdit1.text = "500"; p.save() },
              read: function (p) { return p.errorMessage.text },
              undo: function (p) { p.refusedUnit = -1; p.errorMessage.visible = false },
              fr: "Valeur non valide. Saisissez une valeur entre 0.0 - 100.0 °C",
              ko: "잘못된 값입니다. 다음 범위의 값을 입력하십시오 0.0 - 100.0 °C" },
            { tag: "date display's choice",
              page: function (o) { return o.loadDateFormat !== undefined },
              set: function (p) { p.choose(3) }, read: function (p) { return p.ddBtn1.selectorText },
              undo: function (p) { setup.dateFormat_Index = 0; p.choice = "" }, fr: "JJ-MMM-AAAA", ko: "DD-MMM-YYYY" },
            { tag: "date display's stored choice",
              page: function (o) { return o.loadDateFormat !== undefined },
              set: function (p) { setup.dateFormat_Index = 2; p.loadDateFormat() }, read: function (p) { return p.ddBtn1.selectorText },
              undo: function (p) { setup.dateFormat_Index = 0; p.choice = "" }, fr: "MMM-JJ-AAAA", ko: "MMM-DD-YYYY" },
            { tag: "screen saver's choice",
              page: function (o) { return o.loadSaver !== undefined },
              set: function (p) { p.choose(0) }, read: function (p) { return p.ddBtn1.selectorText },
              undo: function (p) { p.choice = "" }, fr: "10 min", ko: "10분" },
            { tag: "screen saver's stored choice",
              page: function (o) { return o.loadSaver !== undefined },
              set: function (p) { testCase.saved = setup.screenSaverTime; setup.screenSaverTime = "20min"; p.loadSaver() },
              read: function (p) { return p.ddBtn1.selectorText },
              undo: function (p) { setup.screenSaverTime = testCase.saved; p.choice = "" }, fr: "20 min", ko: "20분" },
            { tag: "screen sensitivity's stored choice",
              page: function (o) { return o.loadSensitivity !== undefined },
              set: function (p) { testCase.saved = setup.screenSensitivity; setup.screenSensitivity = "Low"; p.loadSensitivity() },
              read: function (p) { return p.ddBtn1.selectorText },
              undo: function (p) { setup.screenSensitivity = testCase.saved; p.choice = "" }, fr: "Faible", ko: "낮음" }
        ]
    }
    function test_statesFollowTheLanguage(data) {
        var page = PageTest.find(window, null, data.page)
        verify(page !== null)
        ls.updateLanguage("Français")
        data.set(page)
        compare(data.read(page), data.fr)
        ls.updateLanguage("한국어")
        compare(data.read(page), data.ko)
        data.undo(page)
    }

    // The calibration pages' headers name the electrode calibrated: set up in French for the
    // method's redox or ion-selective electrode, read again in Korean.
    function test_calibrationHeaders_data() {
        return [
            { tag: "redox", type: "Redox", ion: "", fr: "Étalonner RmV", ko: "RmV 교정" },
            { tag: "ion-selective", type: "ISE-Titration", ion: "Sodium (Na+)", fr: "Étalonnage Sodium (Na+)", ko: "교정 Sodium (Na+)" }
        ]
    }
    function test_calibrationHeaders(data) {
        var stack = PageTest.find(window, "processStack", function (o) { return o.measure02 !== undefined })
        var pages = [stack.measure02, stack.measure03, stack.calibrationStandard, stack.calibrationStandardValue,
                     stack.measure04, stack.calibrationSlope, stack.calibrationSlopeValue]
        electrode.electrodeType = data.type
        electrode.iseType = data.ion
        dm.initiateCalibrationModelFromTitration()
        ls.updateLanguage("Français")
        var i
        for (i = 0; i < pages.length; ++i) {
            pages[i].updateHeader()
            compare(pages[i].header3Text, data.fr, pages[i].objectName)
        }
        ls.updateLanguage("한국어")
        for (i = 0; i < pages.length; ++i)
            compare(pages[i].header3Text, data.ko, pages[i].objectName)
        electrode.electrodeType = "pH"
        electrode.iseType = ""
        dm.initiateCalibrationModelFromTitration()
        for (i = 0; i < pages.length; ++i)
            pages[i].updateHeader()
    }
}
