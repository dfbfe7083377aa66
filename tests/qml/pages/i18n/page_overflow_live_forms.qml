import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest
import "TransferContent.js" as TransferContent
import "CalibrationContent.js" as CalibrationContent
import "SetupContent.js" as SetupContent

// The log export and print pages, the export of one entry and the calibration pages with icons on
// their buttons, in each of the ten languages: no text runs out of its box, is cut, or is drawn
// over another text or an icon. The rows of the set-up pages likewise, each row in view in turn:
// no label runs up to its value.
TestCase {
    name: "OverflowLive_forms"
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

    function test_pagesFit_data() {
        return ["English", "Deutsch", "Français", "Italiano", "Español", "Português", "русский", "中文", "日本語", "한국어"]
                .map(function (l) { return { tag: l, language: l } })
    }

    function test_pagesFit(data) {
        var found = TransferContent.checkAll(this, window, data.language)
                .concat(CalibrationContent.checkAll(this, window, data.language))
        for (var i = 0; i < found.length; ++i)
            console.log("overflow: " + found[i])
        compare(found.length, 0, found.length + " overflow(s) in " + data.language + ", listed above")
    }

    function test_setupRowsFit_data() { return test_pagesFit_data() }
    function test_setupRowsFit(data) {
        var found = SetupContent.checkAll(this, window, data.language)
        for (var i = 0; i < found.length; ++i)
            console.log("overflow: " + found[i])
        compare(found.length, 0, found.length + " overflow(s) in " + data.language + ", listed above")
    }
}
