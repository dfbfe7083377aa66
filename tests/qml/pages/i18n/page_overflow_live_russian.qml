import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest
import "LiveContent.js" as LiveContent
import "StickContent.js" as StickContent

// The pages that show a run's results, filled with the longest values, in Russian: no text runs
// out of its box, is cut or is drawn over another.
TestCase {
    name: "OverflowLive_russian"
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

    function test_livePagesFit() {
        var found = LiveContent.checkAll(this, window, "русский")
        for (var i = 0; i < found.length; ++i)
            console.log("overflow: " + found[i])
        compare(found.length, 0, found.length + " overflow(s) in русский, listed above")
    }

    // The popups of a method stick: the question with its refusal line, the choice, the outcome.
    function test_stickPopupsFit() {
        var found = StickContent.checkAll(this, window, testDriver, "русский")
        for (var i = 0; i < found.length; ++i)
            console.log("overflow: " + found[i])
        compare(found.length, 0, found.length + " overflow(s) in the stick's popups, listed above")
    }
}
