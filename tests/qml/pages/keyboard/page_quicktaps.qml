import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest

// The window's keyboard (Qt's virtual keyboard, in its panel) takes every tap: a key tapped three
// times quickly types three letters, by a finger as by the mouse, while a burst on a button acts
// once (the window's double-tap guard).
TestCase {
    id: testCase
    name: "KeyboardQuickTaps"
    when: windowShown
    property var window: null
    property var field: null

    function initTestCase() {
        window = PageTest.createMainWindow(this)
        window.show()
        field = Qt.createQmlObject('import QtQuick 2.9; TextInput { x: 20; y: 20; width: 300; height: 30; inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText }',
                                   window.contentItem, "quickTapsField")
        PageTest.settle(testCase, window)
    }

    function cleanupTestCase() {
        window.destroy()
    }

    // The key of the keyboard that types `letter`.
    function keyOf(letter) {
        var keys = PageTest.findAll(window.pageRegistry.pageNamed("inputPanel"), "", function (o) {
            return o.key !== undefined && o.text === letter && o.visible && o.width > 0
        })
        return keys.length > 0 ? keys[0] : null
    }

    function test_keyTappedQuickly_data() {
        return [{ tag: "by finger", touch: true }, { tag: "by mouse", touch: false }]
    }

    function test_keyTappedQuickly(data) {
        field.text = ""
        field.forceActiveFocus()
        Qt.inputMethod.show()
        tryCompare(Qt.inputMethod, "visible", true, 10000)
        var panel = window.pageRegistry.pageNamed("inputPanel")
        tryVerify(function () { return panel.y + panel.height <= window.height + 1 && keyOf("l") !== null }, 10000,
                  "the keyboard up")
        PageTest.settle(testCase, window)
        var key = keyOf("l")
        var at = key.mapToItem(window.contentItem, key.width / 2, key.height / 2)
        var p = { x: Math.round(at.x), y: Math.round(at.y) }
        verify(testDriver.taps(window, [p, p, p], 80, data.touch))
        tryCompare(field, "text", "lll", 5000)
    }
}
