import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest
import "Overflow.js" as Overflow

// Every page of the main window in 日本語: no text runs out of its box or is cut.
TestCase {
    name: "Overflow_japanese"
    when: windowShown
    property var window: null

    function initTestCase() {
        window = PageTest.createMainWindow(this)
        window.show()
    }

    function cleanupTestCase() {
        ls.updateLanguage("English")
        window.destroy()
    }

    function test_everyPageFits() {
        var found = Overflow.checkAll(this, window, ls, "日本語")
        for (var i = 0; i < found.length; ++i)
            console.log("overflow: " + found[i])
        compare(found.length, 0, found.length + " overflow(s) in 日本語, listed above")
    }
}
