import QtQuick 2.9
import QtQuick.Window 2.2
import QtQuick.Controls 2.2
import QtTest 1.2
import Vantrel.Input 1.0
import "qrc:/Buttons"
import "qrc:/Constants/Colors.js" as ColorConstants

// A control that acts on its press (as the burette's continuous dispense starts on `pressed`)
// lying under the later taps of a burst whose first tap put it there: the guard judges a tap at
// its press, so the control is never pressed, by a finger or by the mouse, whether its opener is
// a MouseArea or a Quick Controls 2 button, and however long the opener's work holds the window
// (the taps' own time stamps tell the burst). Keys tapped quickly take every tap. A first tap
// that slides a little and is still the button's is a tap all the same.
TestCase {
    id: testCase
    name: "DoubleTapPressActors"
    when: windowShown

    // What the pages' buttons read from the main window's scope.
    property var colors: ColorConstants
    QtObject { id: robotoRegular; property string name: "" }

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

        // A key (every tap types) and a button that acts once, as Save.
        TapButton {
            id: key
            width: 40
            height: 40
            visible: false
            property int taps: 0
            onClicked: ++taps
        }
        TapButton {
            id: onceKey
            x: 100
            width: 40
            height: 40
            visible: false
            everyTap: false
            property int taps: 0
            onClicked: ++taps
        }
        Button {
            id: plain
            x: 200
            width: 80
            height: 40
            visible: false
            property int taps: 0
            onClicked: ++taps
        }
        // The pages' buttons of the other bases, each acting in place (as a print, an export that
        // keeps its page, a reboot): a Quick Controls 1 Button (the popups' and the software
        // page's) and two built on a MouseArea.
        PopupButton {
            id: controls1
            y: 100
            width: 80
            height: 40
            visible: false
            text: "Reboot and Update"
            property int taps: 0
            onClicked: ++taps
        }
        PushButton {
            id: pushButton
            x: 100
            y: 100
            width: 80
            height: 40
            visible: false
            buttonText: "Print"
            property int taps: 0
            onClicked: ++taps
        }
        // Two pairs of neighbours 4 px apart: Quick Controls 2 buttons and PushButtons.
        Button {
            id: leftQuick
            y: 150
            width: 60
            height: 40
            visible: false
            property int taps: 0
            onClicked: ++taps
        }
        Button {
            id: rightQuick
            x: 64
            y: 150
            width: 60
            height: 40
            visible: false
            property int taps: 0
            onClicked: ++taps
        }
        PushButton {
            id: leftPush
            x: 150
            y: 150
            width: 60
            height: 40
            visible: false
            buttonText: "Print"
            property int taps: 0
            onClicked: ++taps
        }
        PushButton {
            id: rightPush
            x: 214
            y: 150
            width: 60
            height: 40
            visible: false
            buttonText: "Export"
            property int taps: 0
            onClicked: ++taps
        }
        TouchButton {
            id: touchButton
            x: 200
            y: 100
            width: 80
            height: 40
            visible: false
            text: "Export"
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

    // The same control tapped quickly on the same page: a key takes every tap, any other
    // button acts once whatever it is built on, by a finger as by the mouse.
    function test_sameControlTappedQuickly_data() {
        return [
            { tag: "key, by finger", control: key, touch: true, acts: 3 },
            { tag: "key, by mouse", control: key, touch: false, acts: 3 },
            { tag: "a button that acts once, by finger", control: onceKey, touch: true, acts: 1 },
            { tag: "a button that acts once, by mouse", control: onceKey, touch: false, acts: 1 },
            { tag: "a plain Controls 2 button, by finger", control: plain, touch: true, acts: 1 },
            { tag: "a plain Controls 2 button, by mouse", control: plain, touch: false, acts: 1 },
            { tag: "a Controls 1 button (PopupButton), by finger", control: controls1, touch: true, acts: 1 },
            { tag: "a Controls 1 button (PopupButton), by mouse", control: controls1, touch: false, acts: 1 },
            { tag: "a MouseArea button (PushButton), by finger", control: pushButton, touch: true, acts: 1 },
            { tag: "a MouseArea button (PushButton), by mouse", control: pushButton, touch: false, acts: 1 },
            { tag: "a MouseArea button (TouchButton), by finger", control: touchButton, touch: true, acts: 1 },
            { tag: "a MouseArea button (TouchButton), by mouse", control: touchButton, touch: false, acts: 1 }
        ]
    }

    function test_sameControlTappedQuickly(data) {
        opener.visible = false
        actor.visible = false
        data.control.visible = true
        data.control.taps = 0
        var at = spot(data.control)
        verify(testDriver.taps(window, [at, at, at], 60, data.touch))
        compare(data.control.taps, data.acts)
        data.control.visible = false
    }

    // A double tap whose first press slides a little sideways before it lifts: nothing takes the
    // slide for a drag and the button keeps the press inside it, so the first tap acts on its
    // release and the second one is dropped, however far past the drag threshold (10 px) it slid.
    // A dropped tap that slides is no drag either: the third tap of the burst is dropped too.
    function test_slidPressActsOnce_data() {
        var kinds = [{ name: "a Controls 1 button (PopupButton)", control: controls1 },
                     { name: "a MouseArea button (PushButton)", control: pushButton },
                     { name: "a Controls 2 button", control: plain }]
        var slides = [8, 12, 24]
        var rows = []
        for (var k = 0; k < kinds.length; ++k)
            for (var s = 0; s < slides.length; ++s)
                for (var touch = 0; touch < 2; ++touch)
                    rows.push({ tag: kinds[k].name + ", slid " + slides[s] + " px, by " + (touch ? "finger" : "mouse"),
                                control: kinds[k].control, slide: slides[s], touch: touch === 1, taps: 2, slid: 0 })
        rows.push({ tag: "a Controls 2 button, the second of three taps slid 24 px, by finger", control: plain,
                    slide: 24, touch: true, taps: 3, slid: 1 })
        rows.push({ tag: "a MouseArea button (PushButton), the second of three taps slid 24 px, by mouse",
                    control: pushButton, slide: 24, touch: false, taps: 3, slid: 1 })
        return rows
    }

    function test_slidPressActsOnce(data) {
        opener.visible = false
        actor.visible = false
        data.control.visible = true
        data.control.taps = 0
        var at = spot(data.control)
        var points = []
        for (var i = 0; i < data.taps; ++i)
            points.push(i === data.slid ? { x: at.x, y: at.y, toX: at.x + data.slide, toY: at.y } : at)
        var before = guard.droppedTaps
        verify(testDriver.taps(window, points, 60, data.touch))
        compare(data.control.taps, 1, "acted once")
        compare(guard.droppedTaps, before + data.taps - 1, "the later taps dropped")
        data.control.visible = false
    }

    // A press near a button's edge that slides 8 px (under the drag threshold) onto its neighbour,
    // 4 px away, and lifts there clicks nothing: the quick retry, where the press began or where it
    // was lifted, is a first tap and acts, by finger and by mouse. A press slid as far the other
    // way, lifted on its own button, clicked: the retry is a later tap of its burst and dropped.
    function test_slidOffThenRetried_data() {
        var pairs = [{ name: "Controls 2 buttons", left: leftQuick, right: rightQuick },
                     { name: "PushButtons", left: leftPush, right: rightPush }]
        var rows = []
        for (var p = 0; p < pairs.length; ++p)
            for (var touch = 0; touch < 2; ++touch) {
                var by = ", by " + (touch ? "finger" : "mouse")
                rows.push({ tag: pairs[p].name + ", retried where pressed" + by, pair: pairs[p], touch: touch === 1,
                            retryLeft: true, back: false })
                rows.push({ tag: pairs[p].name + ", retried where lifted" + by, pair: pairs[p], touch: touch === 1,
                            retryLeft: false, back: false })
                rows.push({ tag: pairs[p].name + ", slid along it" + by, pair: pairs[p], touch: touch === 1,
                            retryLeft: true, back: true })
            }
        return rows
    }

    function test_slidOffThenRetried(data) {
        opener.visible = false
        actor.visible = false
        var left = data.pair.left
        var right = data.pair.right
        left.visible = right.visible = true
        left.taps = right.taps = 0
        var edge = left.mapToItem(window.contentItem, left.width, left.height / 2)
        var y = Math.round(edge.y)
        var pressed = { x: Math.round(edge.x) - 2, y: y }
        var lifted = { x: pressed.x + 8, y: y }
        verify(right.contains(right.mapFromItem(window.contentItem, lifted.x, lifted.y)), "lifted on the neighbour")
        var slide = data.back ? { x: pressed.x, y: y, toX: pressed.x - 8, toY: y }
                              : { x: pressed.x, y: y, toX: lifted.x, toY: y }
        var before = guard.droppedTaps
        verify(testDriver.taps(window, [slide, data.retryLeft ? pressed : lifted], 60, data.touch))
        if (data.back) {
            compare(left.taps, 1, "the first press clicked")
            compare(guard.droppedTaps, before + 1, "the retry dropped")
        } else {
            compare(left.taps, data.retryLeft ? 1 : 0, "the retried button")
            compare(right.taps, data.retryLeft ? 0 : 1, "the neighbour")
            compare(guard.droppedTaps, before, "nothing dropped")
        }
        left.visible = right.visible = false
    }
}
