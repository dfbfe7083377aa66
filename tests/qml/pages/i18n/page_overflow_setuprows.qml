import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest
import "SetupContent.js" as SetupContent

// The rows of the set-up pages (the electrode, titrant, titration and known-addition steps and
// the direct measurement's setup) in setups that bring up their rows, every row in view in
// turn, in each of the ten languages: no label runs up to its value, no text runs out of its
// box or over another.
TestCase {
    name: "OverflowSetupRows"
    when: windowShown
    property var window: null

    function initTestCase() {
        window = PageTest.createMainWindow(this)
        testDriver.connectMainWindow(window)
        window.show()
    }

    function cleanupTestCase() {
        ls.updateLanguage("English")
        window.destroy()
    }

    function test_rowsFit_data() {
        return ["English", "Deutsch", "Français", "Italiano", "Español", "Português", "русский", "中文", "日本語", "한국어"]
                .map(function (l) { return { tag: l, language: l } })
    }

    function test_rowsFit(data) {
        var found = SetupContent.checkAll(this, window, data.language)
        for (var i = 0; i < found.length; ++i)
            console.log("overflow: " + found[i])
        compare(found.length, 0, found.length + " overflow(s) in " + data.language + ", listed above")
    }
}
