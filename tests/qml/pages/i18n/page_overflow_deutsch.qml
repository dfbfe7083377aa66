import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest
import "Overflow.js" as Overflow

// Every page of the main window in Deutsch: no text runs out of its box or is cut.
TestCase {
    name: "Overflow_deutsch"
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
        var found = Overflow.checkAll(this, window, ls, "Deutsch")
        for (var i = 0; i < found.length; ++i)
            console.log("overflow: " + found[i])
        compare(found.length, 0, found.length + " overflow(s) in Deutsch, listed above")
    }
}
