import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest

// The dispense-volume page: the keypad entry checked against two decimals and the burette
// size, the empty entry's red flash, and the two ways back to the burette page.
TestCase {
    name: "DispenseVolume"
    property var window: null
    property var burette: null
    property var page: null

    function initTestCase() {
        window = PageTest.createMainWindow(this)
        burette = PageTest.find(window, "Burette")
        page = PageTest.find(window, "Dispense Volume")
        verify(burette !== null && page !== null)
        setup.buretteSize = 20
        window.skipToHome()
        PageTest.find(window, "sideBar").switchToBurette(false)
    }

    function cleanupTestCase() {
        window.destroy()
    }

    // Opens the page from the burette page's volume box, with the preset choice.
    function openPreset() {
        PageTest.find(burette, "dispenseVolumeMouse").clicked(null)
        compare(window.buretteStack.currentItem, page)
        compare(page.isContinuous ? page.saveButton.scale : 0, page.isContinuous ? 1 : 0)
        page.presetValueRadioButton.checked = true
        compare(page.keypadFrame.state, "keypadPresented")
        compare(page.saveButton.scale, 0)
        compare(page.continousRadioButton.checked, false)
        page.presetLabel.text = ""
    }

    function test_entries_data() {
        var decimals = "Please enter a value with maximum \n2 decimals."
        var tooLarge = "Preset value must be less than \nmaximum burette volume"
        return [
            { tag: "the burette size", entry: "20", shown: "20.00" },
            { tag: "above the size", entry: "20.01", message: tooLarge },
            { tag: "whole number", entry: "5", shown: "5.00" },
            { tag: "leading point", entry: ".5", shown: "0.50" },
            { tag: "zero", entry: "0", shown: "0.00" },
            { tag: "leading zeros", entry: "007", shown: "7.00" },
            { tag: "point without decimals", entry: "5.", message: decimals },
            { tag: "three decimals", entry: "2.125", message: decimals },
            { tag: "a point alone", entry: ".", message: decimals },
            { tag: "minus", entry: "-1", message: decimals },
            { tag: "two points", entry: "1.2.3", message: decimals }
        ]
    }

    function test_entries(data) {
        burette.dispenseVolumeText = "Continuous"
        page.isContinuous = true
        page.errorMessage.visible = false
        openPreset()
        page.presetLabel.text = data.entry
        page.functionKeypadButton.clicked()
        if (data.shown) {
            compare(burette.dispenseVolumeText, data.shown)
            compare(page.isContinuous, false)
            compare(window.buretteStack.currentItem, burette)
        } else {
            compare(page.errorMessage.visible, true)
            compare(page.errorMessage.text, data.message)
            compare(burette.dispenseVolumeText, "Continuous")
            compare(page.presetLabel.text, data.entry)
            compare(window.buretteStack.currentItem, page)
            window.buretteStack.pop()
        }
    }

    function test_keysAndEmptyEntry() {
        page.isContinuous = true
        openPreset()
        var keys = PageTest.findAll(page.keypadFrame, "", function (o) { return o.text !== undefined && o.clicked !== undefined })
        function key(t) {
            for (var i = 0; i < keys.length; ++i)
                if (keys[i].text === t)
                    return keys[i]
            return null
        }
        key("1").clicked(); key(".").clicked(); key("2").clicked(); key("5").clicked()
        compare(page.presetLabel.text, "1.25")
        page.deleteButton.clicked()
        compare(page.presetLabel.text, "1.2")
        page.deleteButton.clicked(); page.deleteButton.clicked(); page.deleteButton.clicked()
        compare(page.presetLabel.text, "")
        // An empty entry flashes the display's border red for 240 ms; nothing is saved.
        page.functionKeypadButton.clicked()
        compare(Qt.colorEqual(page.displayBox.border.color, window.colors.redColor), true)
        compare(page.errorMessage.visible, false)
        compare(window.buretteStack.currentItem, page)
        tryVerify(function () { return Qt.colorEqual(page.displayBox.border.color, window.colors.whiteColor) }, 20000)
        window.buretteStack.pop()
    }

    // Taps as a chemist types: a key tapped twice in quick succession (a double click) types
    // twice, the delete key deletes twice, and Save saves once.
    function test_quickSecondTaps() {
        window.show()
        tryVerify(function () { return window.visible }, 20000)
        page.isContinuous = true
        openPreset()
        PageTest.settle(this, window)
        var keys = PageTest.findAll(page.keypadFrame, "", function (o) { return o.everyTap !== undefined })
        function key(t) {
            for (var i = 0; i < keys.length; ++i)
                if (keys[i].text === t)
                    return keys[i]
            return null
        }
        mouseClick(key("1"))
        mouseDoubleClickSequence(key("0"))
        mouseDoubleClickSequence(key("5"))
        compare(page.presetLabel.text, "10055")
        mouseDoubleClickSequence(page.deleteButton)
        compare(page.presetLabel.text, "100")
        mouseClick(page.deleteButton)
        compare(page.presetLabel.text, "10")
        var saved = 0
        var count = function () { ++saved }
        page.functionKeypadButton.clicked.connect(count)
        mouseDoubleClickSequence(page.functionKeypadButton)
        page.functionKeypadButton.clicked.disconnect(count)
        compare(saved, 1)
        compare(burette.dispenseVolumeText, "10.00")
        compare(window.buretteStack.currentItem, burette)
    }

    // A second tap begun on a key and slid off it to take it back does nothing, on the keys and
    // on the delete key alike; lifted on the key, it types (real taps through the window), and a
    // finger's quick taps type at every tap.
    function test_secondTapSlidOff() {
        window.show()
        tryVerify(function () { return window.visible }, 20000)
        page.isContinuous = true
        openPreset()
        PageTest.settle(this, window)
        var keys = PageTest.findAll(page.keypadFrame, "", function (o) { return o.everyTap !== undefined })
        function key(t) {
            for (var i = 0; i < keys.length; ++i)
                if (keys[i].text === t)
                    return keys[i]
            return null
        }
        function at(item) {
            return item.mapToItem(window.contentItem, item.width / 2, item.height / 2)
        }
        // Off the key: to the left of the keypad's frame, on its row.
        function slidOff(item) {
            var from = at(item)
            var frame = page.keypadFrame.mapToItem(window.contentItem, 0, 0)
            verify(frame.x > 20, "room left of the keypad")
            verify(testDriver.doubleTapSlidingTo(window, Math.round(from.x), Math.round(from.y), Math.round(frame.x / 2),
                                                 Math.round(from.y), 60))
        }
        function twice(item) {
            var from = at(item)
            verify(testDriver.doubleTap(window, Math.round(from.x), Math.round(from.y), 60))
        }
        mouseClick(key("1"))
        slidOff(key("0"))
        compare(page.presetLabel.text, "10")
        twice(key("5"))
        compare(page.presetLabel.text, "1055")
        slidOff(page.deleteButton)
        compare(page.presetLabel.text, "105")
        twice(page.deleteButton)
        compare(page.presetLabel.text, "1")
        // A finger's three quick taps on a key type three times.
        var five = at(key("5"))
        verify(testDriver.taps(window, [five, five, five].map(function (p) { return { x: Math.round(p.x), y: Math.round(p.y) } }),
                               60, true))
        compare(page.presetLabel.text, "1555")
        window.buretteStack.pop()
    }

    function test_reopenShowsThePreset() {
        page.isContinuous = true
        openPreset()
        page.presetLabel.text = "5"
        page.functionKeypadButton.clicked()
        PageTest.find(burette, "dispenseVolumeMouse").clicked(null)
        compare(page.presetValueRadioButton.checked, true)
        compare(page.presetLabel.text, "5.00")
        // The continuous choice and the page's Save take the burette page back to continuous.
        page.continousRadioButton.checked = true
        compare(page.keypadFrame.state, "")
        compare(page.saveButton.scale, 1)
        page.saveButton.clicked()
        compare(burette.dispenseVolumeText, "Continuous")
        compare(page.isContinuous, true)
        compare(window.buretteStack.currentItem, burette)
    }
}
