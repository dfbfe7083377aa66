import QtQuick 2.9
import QtTest 1.2
import "../../qml/common/PageTest.js" as PageTest

// The per-page header clock of release 3.3.0 on the real main window and back end (the
// application's clock stands still at 2016-04-15 15:04:05, so that no text depends on how long
// the window takes to come up).
TestCase {
    id: testCase
    name: "HeaderClock330"
    when: windowShown

    property var window: null

    function initTestCase() {
        verify(testDriver.setClock("2016-04-15T15:04:05", true))
        setup.timeFormat_Index = 0
        setup.dateFormat_Index = 2
        window = PageTest.createMainWindow(testCase)
    }

    function cleanupTestCase() {
        setup.timeFormat_Index = 0
        setup.dateFormat_Index = 0
        if (window)
            window.destroy()
    }

    // Every page background of the main window.
    function backgrounds() {
        return PageTest.findAll(window, null, function(o) {
            return typeof o.clockText === "string" && typeof o.header3Text === "string" && o.imageSource !== undefined
        })
    }

    function nameLabel(background) {
        return PageTest.find(background, null, function(o) {
            return o.parent === background && o.x === 30 && o.y === 26 && o.text !== undefined
        })
    }

    function test_1_firstText() {
        var all = backgrounds()
        verify(all.length > 20, "page backgrounds: " + all.length)
        wait(0) // the clock's first tick comes as the event loop runs
        var hidden = 0
        for (var i = 0; i < all.length; ++i) {
            // Current right after creation, never the placeholder.
            compare(all[i].clockText, "03:04:05 PM | Apr-15-2016", all[i].objectName)
            if (!all[i].visible)
                ++hidden
        }
        verify(hidden > 10, "pages never shown: " + hidden)
    }

    function test_2_formatsAtNextTick_data() {
        return [
            { tag: "24-hour, dd/MM/yyyy", time: 1, date: 1, pattern: /^15:04:05 \| 15\/04\/2016$/ },
            { tag: "12-hour, dd-MMM-yyyy", time: 0, date: 3, pattern: /^03:04:05 PM \| 15-Apr-2016$/ },
            { tag: "12-hour, MM/dd/yyyy", time: 0, date: 0, pattern: /^03:04:05 PM \| 04\/15\/2016$/ }
        ]
    }

    function test_2_formatsAtNextTick(data) {
        setup.timeFormat_Index = data.time
        setup.dateFormat_Index = data.date
        var all = backgrounds()
        var wrong = []
        tryVerify(function() {
            wrong = []
            for (var i = 0; i < all.length; ++i)
                if (!data.pattern.test(all[i].clockText))
                    wrong.push(all[i].objectName + ": " + all[i].clockText)
            return wrong.length === 0
        }, 20000, "every header in the new formats")
        compare(wrong, [])
    }

    function test_3_renameReachesEveryPage() {
        var all = backgrounds()
        var old = setup.instrumentName
        setup.instrumentName = "Bench 7 renamed"
        tryVerify(function() {
            for (var i = 0; i < all.length; ++i)
                if (nameLabel(all[i]).text !== "Bench 7 renamed")
                    return false
            return true
        }, 20000, "every name line within a second")
        setup.instrumentName = old
    }

    // Both texts of a tick come from one moment (the application's clock).
    Component {
        id: recordingFormatter
        QtObject {
            property var seen: []
            function formatTimeWithSeconds(d) { seen.push(d); return "T" }
            function formatDate(d) { seen.push(d); return "D" }
        }
    }
    Item { id: label; property string text: "" }
    Item { id: name; property string text: "" }

    function test_4_oneMomentPerTick() {
        var formatter = recordingFormatter.createObject(testCase)
        var component = Qt.createComponent("qrc:/Background/HeaderClock.qml")
        compare(component.status, Component.Ready, component.errorString())
        var clock = component.createObject(testCase, { formatter: formatter, timeLabel: label, nameLabel: name })
        tryCompare(label, "text", "T | D", 20000)
        tryVerify(function() { return formatter.seen.length >= 4 }, 20000)
        clock.destroy()
        for (var i = 0; i + 1 < formatter.seen.length; i += 2) {
            verify(formatter.seen[i] === formatter.seen[i + 1], "tick " + i / 2 + ": one Date for both texts")
            compare(formatter.seen[i].getFullYear(), 2016)
        }
        compare(name.text, setup.instrumentName)
        formatter.destroy()
    }
}
