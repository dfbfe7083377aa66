import QtQuick 2.9
import QtTest 1.2
import "HostTest.js" as HostTest

// The template's push button, check box and text field, created in the template host.
TestCase {
    name: "TemplateWidgets"
    when: windowShown
    property var host: null

    SignalSpy { id: clickedSpy; signalName: "clicked" }
    SignalSpy { id: releasedSpy; signalName: "released" }
    SignalSpy { id: holdSpy; signalName: "pressNhold" }
    SignalSpy { id: headerSpy; signalName: "headerC" }
    SignalSpy { id: enterSpy; signalName: "enterKeyClicked" }

    function initTestCase() {
        host = HostTest.open(this)
    }

    function cleanup() {
        host.clear()
        host.parentRegion.screenSize = 7
        clickedSpy.clear(); releasedSpy.clear(); holdSpy.clear(); headerSpy.clear(); enterSpy.clear()
    }

    function child(item, name) {
        for (var i = 0; i < item.children.length; ++i) {
            if (item.children[i].objectName === name)
                return item.children[i]
        }
        return null
    }

    function button(properties) {
        var b = host.create("qrc:/Buttons/PushButton.qml", properties)
        b.width = 200
        b.height = 60
        clickedSpy.target = b; releasedSpy.target = b; holdSpy.target = b
        return b
    }

    function test_pushButton_data() {
        return [
            { tag: "open", level: 0, locked: false },
            { tag: "level 1", level: 1, locked: true },
            { tag: "level 5", level: 5, locked: true },
            { tag: "level -1", level: -1, locked: true }
        ]
    }

    function test_pushButton(data) {
        var b = button({ userAccessLevel: data.level, buttonText: "Go" })
        compare(child(b, "pushButtonLock").visible, data.locked)
        mouseClick(b)
        compare(clickedSpy.count, data.locked ? 0 : 1)
        compare(releasedSpy.count, data.locked ? 0 : 1)
        compare(host.shader.visible, data.locked)
        compare(host.acessPopup.visible, data.locked)
        mousePress(b)
        compare(b.opacity, 0.6)
        wait(1200)     // held at least this long (a loaded machine only holds longer)
        mouseRelease(b)
        compare(holdSpy.count, data.locked ? 0 : 1)
        compare(b.opacity, 1)
        compare(clickedSpy.count, data.locked ? 0 : 1)
    }

    function test_pushButtonPlacement_data() {
        return [
            { tag: "image and text", image: true, text: true, imageX: 20 },
            { tag: "image only", image: true, text: false, imageX: (200 - 36) / 2 },
            { tag: "text only", image: false, text: false, imageX: (200 - 36) / 2 }
        ]
    }

    function test_pushButtonPlacement(data) {
        var b = button({ imageAvailable: data.image, textAvailable: data.text, buttonText: "Go",
                         source: "qrc:/assets/Images/Close_X_Icon_Blue.png" })
        var image = child(b, "pushButtonImage")
        var text = child(b, "pushButtonText")
        tryCompare(image, "width", 36)
        compare(image.x, data.imageX)
        if (data.image)
            compare(text.x, image.x + image.width + 8)
        else
            compare(text.x, (b.width - text.width) / 2)
    }

    function test_buttonRow_data() {
        return [
            { tag: "default", labels: undefined, count: 2, tap: 1, screen: 7 },
            { tag: "three on a small screen", labels: ["A", "B", "C"], count: 3, tap: 2, screen: 3.5 }
        ]
    }

    // Side by side, 15 px apart, 150 x 70 whatever the screen; a touch reports the position.
    function test_buttonRow(data) {
        host.parentRegion.screenSize = data.screen
        var row = host.create("qrc:/Buttons/ButtonRow.qml", data.labels ? { labels: data.labels } : {})
        compare(row.buttons.count, data.count)
        if (!data.labels)
            compare(row.buttons.itemAt(1).buttonText, "CANCEL")
        for (var i = 0; i < data.count; ++i) {
            var b = row.buttons.itemAt(i)
            compare(b.width, 150)
            compare(b.height, 70)
            compare(b.fontSize, 30)
            if (i > 0)
                compare(b.x, row.buttons.itemAt(i - 1).x + 150 + 15)
        }
        var index = -1
        row.selected.connect(function (k) { index = k })
        mouseClick(row.buttons.itemAt(data.tap))
        compare(index, data.tap)
    }

    function test_spinner_data() {
        return [
            { tag: "defaults", props: {}, count: 11, first: 0, value: 0, moved: 1 },
            { tag: "range 5 to 9", props: { minimumValue: 5, maximumValue: 9 }, count: 5, first: 5, value: 5, moved: 6 },
            { tag: "texts", props: { values: ["a", "bb", "c", "d"] }, count: 4, first: "a", value: 0, moved: 1 },
            { tag: "empty range", props: { minimumValue: 5, maximumValue: 3 }, count: 0, first: 5, value: 5, moved: 5 }
        ]
    }

    function test_spinner(data) {
        var spinner = host.create("qrc:/CustomComponent/Spinner.qml", data.props)
        compare(spinner.getValueCount() > 0 ? spinner.pathView.count : 0, data.count)
        compare(spinner.getValue(0), data.first)
        compare(spinner.value, data.value)
        compare(spinner.width, spinner.itemWidth * 4)
        compare(spinner.height, spinner.itemHeight)
        if (data.count > 0)
            spinner.pathView.incrementCurrentIndex()
        compare(spinner.value, data.moved)
    }

    function test_spinnerVertical() {
        var spinner = host.create("qrc:/CustomComponent/Spinner.qml", { horizontal: false })
        compare(spinner.width, spinner.itemWidth)
        compare(spinner.height, spinner.itemHeight * 4)
        var frame = findChild(spinner.pathView, "spinnerFrame")
        verify(frame !== null)
        compare(frame.width, spinner.pathView.width - 5)
        compare(frame.height, spinner.itemHeight + 2)
    }

    // The library folder's button is the kit's one.
    function test_libraryPushButton() {
        var b = host.create("qrc:/QMLLib/PushButton.qml", { userAccessLevel: 1 })
        compare(child(b, "pushButtonLock").visible, true)
    }

    function test_checkBox_data() {
        return [
            { tag: "7 inch", size: 7, off: "qrc:/assets/Images/Events_Checkbox_Unselected.png",
              on: "qrc:/assets/Images/Events_Checkbox_Selected.png" },
            { tag: "3.5 inch", size: 3.5, off: "", on: "" },
            { tag: "unknown size", size: 10, off: "", on: "" }
        ]
    }

    function test_checkBox(data) {
        host.parentRegion.screenSize = data.size
        var box = host.create("qrc:/CustomComponent/CheckBoxCustom.qml", { text: "All" })
        headerSpy.target = box
        var indicator = findChild(box, "checkBoxIndicator")
        verify(indicator !== null)
        compare(String(indicator.source), data.off)
        mouseClick(box, 10, box.height / 2)
        compare(box.checked, true)
        compare(String(indicator.source), data.on)
        mouseClick(box, 10, box.height / 2)
        compare(box.checked, false)
        compare(headerSpy.count, 2)
        compare(headerSpy.signalArguments[0][0], true)
        compare(headerSpy.signalArguments[1][0], false)
        compare(box.lblColor, "#2EA2EC")
    }

    // A hardware key with the on-screen keyboard hidden (while it is shown it takes Return and
    // Enter for its own key navigation).
    function hardKey(key) {
        Qt.inputMethod.hide()
        tryCompare(Qt.inputMethod, "visible", false)
        keyClick(key)
    }

    function test_textInputEnterKey() {
        var field = host.create("qrc:/CustomComponent/TextInputField.qml")
        field.width = 360
        field.height = 60
        enterSpy.target = field
        mouseClick(field, 50, 30)
        verify(field.editor.activeFocus)
        hardKey(Qt.Key_A)
        hardKey(Qt.Key_Enter)
        compare(enterSpy.count, 0, "the keypad's Enter emits nothing")
        hardKey(Qt.Key_Return)
        compare(enterSpy.count, 1)
        compare(field.text, "a")
    }

    function test_textInputField() {
        var field = host.create("qrc:/CustomComponent/TextInputField.qml",
                                { placeHolderText: "Tap to Enter Text" })
        field.width = 360
        field.height = 60
        enterSpy.target = field
        var preview = findChild(field, "previewText")
        compare(field.previewTextActive, true)
        compare(preview.visible, true)
        compare(preview.color, "#2ea2ec")
        mouseClick(field, 50, 30)
        verify(field.editor.activeFocus)
        compare(preview.visible, false)
        compare(field.children[0].border.color, "#2fa3ee")
        field.warningImage = true
        compare(field.children[0].border.color, "#f79905")
        field.warningImage = false
        compare(field.children[0].border.color, "#2fa3ee")
        hardKey(Qt.Key_Y)
        compare(field.text, "y")
        compare(enterSpy.count, 0, "a tap emits nothing")
        field.editor.selectAll()
        field.editor.focus = false
        host.forceActiveFocus()
        compare(field.editor.selectedText, "")
        compare(field.text, "y")
        compare(preview.visible, false, "text hides the placeholder")
        compare(field.children[0].border.color, "#00000000")
    }
}
