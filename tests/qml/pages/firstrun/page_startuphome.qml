import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest

// A set-up instrument starts on the home screen: the wizard is hidden before it is seen.
TestCase {
    name: "FirstRunDone"

    function test_setUpInstrumentStartsAtHome() {
        setup.isDataUpdated = true
        var window = PageTest.createMainWindow(this)
        compare(PageTest.find(window, "setupStack").visible, false)
        compare(PageTest.find(window, "titrationStack").visible, true)
        compare(PageTest.find(window, "sideBar").visible, true)
        window.destroy()
    }
}
