import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest
import "../../pages/i18n/Overflow.js" as Overflow

// Pictures of the main screens in German, Chinese and Korean on an X server (home, its help
// card, the settings menu, the electrode setup step, the run screen and a summary), to be looked
// at: every script in its own glyphs, nothing cut off; with a value page and the set-up steps,
// whose captions shrink or wrap to fit.
TestCase {
    id: testCase
    name: "ClickLanguages"
    property var window: null

    function initTestCase() {
        setup.isDataUpdated = true
        window = PageTest.createMainWindow(this)
        window.show()
        PageTest.settle(testCase, window)
    }

    function cleanupTestCase() {
        ls.updateLanguage("English")
        window.destroy()
    }

    function picture(name) {
        PageTest.settle(testCase, window)
        verify(testDriver.grab(window, name) !== "", name)
    }

    function pictureOf(type, name) {
        var entry = Overflow.pageOfType(window, type)
        verify(entry !== null, type)
        var restore = Overflow.show(window, entry)
        picture(name)
        restore()
    }

    function test_languages_data() {
        return [{ tag: "de", language: "Deutsch" }, { tag: "zh", language: "中文" }, { tag: "ko", language: "한국어" }]
    }

    function test_languages(data) {
        if (!testDriver.canClick())
            skip("no X server")
        var sideBar = PageTest.find(window, "sideBar")
        ls.updateLanguage(data.language)
        sideBar.switchToHome(false)
        picture(data.tag + "-home")
        verify(testDriver.click(window, 595, 432))
        tryCompare(PageTest.find(window, "tipsCard"), "visible", true)
        picture(data.tag + "-help")
        verify(testDriver.click(window, 45, 240))
        tryCompare(PageTest.find(window, "tipsCard"), "visible", false)
        sideBar.switchToSettings(false)
        picture(data.tag + "-settings")
        sideBar.switchToHome(false)
        pictureOf("ElectrodeSetupDynamic", data.tag + "-electrodesetup")
        pictureOf("StartTitrationScreen", data.tag + "-run")
        pictureOf("TitrationSummary", data.tag + "-summary")
        // Two pages whose captions shrink or wrap to fit.
        pictureOf("TitrantConcentration", data.tag + "-valueentry")
        pictureOf("Titration03", data.tag + "-steps")
    }
}
