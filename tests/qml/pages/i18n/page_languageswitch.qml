import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest
import "Overflow.js" as Overflow

// The language switch of the settings' language page in the real main window: the texts in
// view change at once, and pages built in English and hidden at the switch (the settings menu,
// the electrode setup step with its drop-down rows) show German when they are next shown.
TestCase {
    id: testCase
    name: "LanguageSwitch"
    when: windowShown
    property var window: null
    property var sideBar: null

    function initTestCase() {
        setup.isDataUpdated = true
        window = PageTest.createMainWindow(this)
        window.show()
        sideBar = PageTest.find(window, "sideBar")
        PageTest.settle(testCase, window)
    }

    function cleanupTestCase() {
        ls.updateLanguage("English")
        window.destroy()
    }

    // The visible texts under `root`.
    function texts(root) {
        return PageTest.findAll(root, null, function (o) { return Overflow.isText(o) && Overflow.shown(o) })
                .map(function (t) { return t.text })
    }

    function shownTexts(type) {
        var entry = Overflow.pageOfType(window, type)
        verify(entry !== null, type)
        var restore = Overflow.show(window, entry)
        wait(0)
        var list = texts(entry.page)
        restore()
        return list
    }

    function test_switchOnTheLanguagePage() {
        // Built and shown in English first, then hidden.
        verify(shownTexts("ElectrodeSetupDynamic").indexOf("Electrode Type") !== -1)
        sideBar.switchToSettings(false)
        verify(texts(window.settingsStack.currentItem).indexOf("Diagnostics") !== -1)
        sideBar.switchToHome(false)
        var home = PageTest.find(window, "Home")
        verify(texts(home).indexOf("Start a New Titration") !== -1)

        // Home stays in view beneath while the language page is opened and saved.
        sideBar.switchToSettings(false)
        var page = PageTest.find(window, "Language")
        window.settingsStack.push(page)
        page.setCurrentLanguage("Deutsch")
        compare(page.langPage.selectedLanguage, "Deutsch")
        page.popupButton1.clicked()
        compare(setup.language, "Deutsch")
        compare(window.settingsStack.currentItem, PageTest.find(window, "Settings"))
        var settings = texts(window.settingsStack.currentItem)
        verify(settings.indexOf("Diagnose") !== -1, settings)
        verify(settings.indexOf("Diagnostics") === -1, settings)

        sideBar.switchToHome(false)
        var homeTexts = texts(home)
        verify(homeTexts.indexOf("Neue Titration starten") !== -1, homeTexts)

        // Hidden at the switch: German when next shown, drop-down rows included.
        var electrode = shownTexts("ElectrodeSetupDynamic")
        verify(electrode.indexOf("Elektrodentyp") !== -1, electrode)
        verify(electrode.indexOf("Auflösung") !== -1, electrode)
        verify(electrode.indexOf("Electrode Type") === -1, electrode)
        verify(electrode.indexOf("Elektrode kalibrieren") !== -1, electrode)
    }

    // The home page's slope line, a text the back end composes, follows a language switch made
    // while the page is in view.
    function test_slopeLineFollowsTheLanguage() {
        ls.updateLanguage("English")
        measurement.readMode = "pH"
        dm.initiateCalibrationModelFromMeasure()
        dm.calibrationModel.avgSlope = 98.46
        verify(dm.insertCalibrationValue())
        setup.getLastCalibrationTime()
        electrode.electrodeType = "pH"
        // The calibration lines belong to the frame of saved methods.
        verify(method.saveMethodValues("Slope Check", ""))
        dm.getMethodLogListFromDB()
        sideBar.switchToHome(false)
        var home = PageTest.find(window, "Home")
        home.updateUI()
        var line = PageTest.find(home, "calibrateAvgSlopeLabel")
        verify(line.visible)
        var cases = [["English", "98.5% Avg Slope"], ["Deutsch", "98.5% mittl. Steilheit"], ["日本語", "平均スロープ 98.5%"],
                     ["English", "98.5% Avg Slope"]]
        for (var i = 0; i < cases.length; ++i) {
            ls.updateLanguage(cases[i][0])
            compare(line.text, cases[i][1], cases[i][0])
        }
    }
}
