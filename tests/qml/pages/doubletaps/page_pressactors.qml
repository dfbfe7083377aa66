import QtQuick 2.9
import QtQuick.Window 2.2
import QtQuick.Controls 2.2
import QtTest 1.2
import Vantrel.Input 1.0

// A control that acts on its press (as the burette's continuous dispense starts on `pressed`)
// lying under the later taps of a burst whose first tap put it there: the guard judges a tap at
// its press, so the control is never pressed, by a finger or by the mouse, whether its opener is
// a MouseArea or a Quick Controls 2 button, and however long the opener's work holds the window
// (the taps' own time stamps tell the burst). Keys tapped quickly take every tap.
TestCase {
    id: testCase
    name: "DoubleTapPressActors"
    when: windowShown

    Window {
        id: window
        width: 300
        height: 200
        visible: true

        DoubleTapGuard {
            id: guard
            window: window
            view: opener.visible
        }

        // Opens the press actor in its place, as a page's button opens the next page.
        Item {
            id: opener
            anchors.fill: parent
            property bool quick: false
            property int opened: 0
            // How long opening takes, as on a slow board: the later taps come after it by the
            // clock, yet as quickly as ever by their stamps.
            property int work: 0
            function open() {
                ++opened
                var since = Date.now()
                while (Date.now() - since < work) {}
                visible = false
            }
            MouseArea {
                anchors.fill: parent
                enabled: !opener.quick
                onClicked: opener.open()
            }
            Button {
                anchors.fill: parent
                visible: opener.quick
                onClicked: opener.open()
            }
        }

        Button {
            id: actor
            anchors.fill: parent
            visible: !opener.visible
            property int presses: 0
            onPressedChanged: if (pressed) ++presses
        }

        Button {
            id: key
            width: 40
            height: 40
            visible: false
            property int taps: 0
            onClicked: ++taps
        }
    }

    function spot(item) {
        var at = item.mapToItem(window.contentItem, item.width / 2, item.height / 2)
        return { x: Math.round(at.x), y: Math.round(at.y) }
    }

    function test_pressActorUnderTheLaterTaps_data() {
        return [
            { tag: "MouseArea opener, by mouse", quick: false, touch: false },
            { tag: "MouseArea opener, by finger", quick: false, touch: true },
            { tag: "Controls 2 opener, by mouse", quick: true, touch: false },
            { tag: "Controls 2 opener, by finger", quick: true, touch: true },
            { tag: "slow opener, by mouse", quick: false, touch: false, work: 600 },
            { tag: "slow opener, by finger", quick: true, touch: true, work: 600 }
        ]
    }

    function test_pressActorUnderTheLaterTaps(data) {
        opener.visible = true
        opener.quick = data.quick
        opener.work = data.work === undefined ? 0 : data.work
        opener.opened = 0
        actor.presses = 0
        var before = guard.droppedTaps
        var at = spot(opener)
        verify(testDriver.taps(window, [at, at, at], 60, data.touch))
        compare(opener.opened, 1)
        compare(actor.presses, 0, "the press actor never pressed")
        compare(guard.droppedTaps, before + 2)
        // A tap of its own presses it.
        verify(testDriver.taps(window, [at], 0, data.touch))
        compare(actor.presses, 1)
    }

    // The same key tapped quickly takes every tap (by finger: a mouse's double click is the
    // button's own to judge).
    function test_sameKeyTakesEveryTap() {
        opener.visible = false
        actor.visible = false
        key.visible = true
        key.taps = 0
        var before = guard.droppedTaps
        var at = spot(key)
        verify(testDriver.taps(window, [at, at, at], 60, true))
        compare(key.taps, 3)
        compare(guard.droppedTaps, before)
        key.visible = false
    }
}
