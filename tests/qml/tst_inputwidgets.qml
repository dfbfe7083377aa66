import QtQuick 2.9
import QtQuick.Controls 2.0
import QtTest 1.2
import "../../qml/Constants/Colors.js" as ColorConstants
import "../../qml/Constants/Paths.js" as PathConstants
import "../../qml/Buttons"
import "../../qml/CustomComponent"
import "../../qml/TimeDateLang"

// The shared input widgets: scroll bar, text field, drop-down rows, option-list page and the
// language and time pickers, with the main window's names they read.
Item {
    id: window
    width: 640
    height: 480

    property var colors: ColorConstants
    property var paths: PathConstants
    property alias currentStack: stack
    property string dateTimeStr: ""
    QtObject { id: robotoRegular; property string name: "Roboto" }
    QtObject { id: robotoMedium; property string name: "Roboto" }

    StackView { id: stack; width: 550; height: 480; initialItem: Item {} }
    Item { id: pushedPage }

    // --- scroll bar -----------------------------------------------------------------------
    Flickable { id: flick; x: 300; width: 100; height: 200; contentHeight: 800; clip: true }
    CustomScrollBar { id: bar; x: 420; y: 40; width: 34; height: 229; flickable: flick }

    TestCase {
        name: "CustomScrollBar"
        when: windowShown

        function init() {
            flick.contentY = 0
        }

        function test_visibility_data() {
            return [
                { tag: "shorter than the view", content: 150, visible: false, handle: 190 },
                { tag: "exactly as tall", content: 200, visible: true, handle: 190 },
                { tag: "twice as tall", content: 400, visible: true, handle: 95 },
                { tag: "four times", content: 800, visible: true, handle: 47.5 }
            ]
        }

        function test_visibility(data) {
            flick.contentHeight = data.content
            compare(bar.visible, data.visible)
            compare(bar.handle.height, data.handle)
            verify(!isNaN(bar.handle.y))
            flick.contentHeight = 800
        }

        // At equal heights there is nothing to scroll: every step keeps the view and the handle
        // at the top instead of dividing by a span of zero.
        function test_equalHeightsNoDivision() {
            flick.contentHeight = 200
            bar.scrollDown()
            compare(flick.contentY, 0)
            compare(bar.handle.y, 0)
            compare(bar.contentYFor(50), 0)
            compare(bar.handleYFor(0), 0)
            flick.contentHeight = 800
        }

        function test_arrows() {
            for (var i = 0; i < 20; ++i)
                bar.scrollDown()
            compare(flick.contentY, 600)
            compare(bar.handle.y, 190 - 47.5)
            bar.scrollUp()
            compare(flick.contentY, 550)
            for (i = 0; i < 20; ++i)
                bar.scrollUp()
            compare(flick.contentY, 0)
            compare(bar.handle.y, 0)
        }

        function test_handleFollowsView() {
            flick.contentY = 300
            compare(bar.handle.y, 300 * (190 - 47.5) / 600)
        }

        function test_trackTap() {
            bar.z = 100
            mouseClick(bar, 12, 95)
            bar.z = 0
            compare(flick.contentY, 300)
        }
    }

    // --- text field ------------------------------------------------------------------------
    TextField { id: field; x: 0; y: 300; width: 200; height: 50; previewText: "Name" }

    TestCase {
        name: "TextField"
        when: windowShown

        function test_hint_data() {
            return [
                { tag: "empty, unfocused", text: "", focus: false, hint: true },
                { tag: "text, unfocused", text: "ab", focus: false, hint: false },
                { tag: "empty, focused", text: "", focus: true, hint: false }
            ]
        }

        function test_hint(data) {
            field.text = data.text
            if (data.focus)
                field.editor.forceActiveFocus()
            else
                field.editor.focus = false
            compare(field.previewTextActive, data.hint)
            field.editor.focus = false
            field.text = ""
        }

        function test_glow_data() {
            return [
                { tag: "focused, no error", warning: false, focus: true, visible: true, color: "#00000000" },
                { tag: "focused, error", warning: true, focus: true, visible: true, color: "#f79905" },
                { tag: "unfocused, error", warning: true, focus: false, visible: false, color: "#f79905" }
            ]
        }

        function test_glow(data) {
            field.warningImage = data.warning
            if (data.focus)
                field.editor.forceActiveFocus()
            else
                field.editor.focus = false
            compare(field.glow.visible, data.visible)
            compare(String(field.glow.color), data.color)
            field.editor.focus = false
            field.warningImage = false
        }

        function test_deselectOnFocusLoss() {
            field.text = "abcdef"
            field.editor.forceActiveFocus()
            field.editor.selectAll()
            compare(field.editor.selectedText, "abcdef")
            field.editor.focus = false
            compare(field.editor.selectedText, "")
            field.text = ""
        }
    }

    // --- drop-down rows ----------------------------------------------------------------------
    ListModel {
        id: fourModel
        ListElement { element: "Routine" }
        ListElement { element: "Quick" }
        ListElement { element: "Careful" }
        ListElement { element: "User Defined" }
    }
    ListModel {
        id: sixModel
        ListElement { element: "Very Slow" }
        ListElement { element: "Slow" }
        ListElement { element: "Medium" }
        ListElement { element: "Fast" }
        ListElement { element: "Very Fast" }
        ListElement { element: "No Stirring" }
    }

    DropdownComboButton { id: row; y: 0; titleLabel: "Stir Speed"; pushTo: pushedPage }
    SignalSpy { id: multiSpy; target: row; signalName: "multipleOptionsSelected" }
    SignalSpy { id: pressSpy; target: row; signalName: "buttonPressed" }
    SignalSpy { id: selectSpy; target: row; signalName: "itemSelected" }

    UnitDropdownButton { id: unitBox; y: 100; model: ["M", "mM"] }
    ExportDropdownComboButton { id: exportBox; y: 180; model: ["All", "Data Set", "Date Range"] }

    TestCase {
        name: "DropdownComboButton"
        when: windowShown

        function init() {
            multiSpy.clear()
            pressSpy.clear()
            selectSpy.clear()
            if (row.comboBox.popup.visible)
                row.comboBox.popup.close()
            tryCompare(row.comboBox.popup, "visible", false)
            while (stack.depth > 1)
                stack.pop(null)
        }

        function test_touch_data() {
            return [
                { tag: "four choices drop down", model: fourModel, dropdown: true, isInfo: false,
                  multi: 0, pressed: 0, open: true, depth: 1 },
                { tag: "six choices go to the option page", model: sixModel, dropdown: true, isInfo: false,
                  multi: 1, pressed: 0, open: false, depth: 1 },
                { tag: "navigation row pushes", model: null, dropdown: false, isInfo: false,
                  multi: 0, pressed: 1, open: false, depth: 2 },
                { tag: "info row only reports", model: null, dropdown: false, isInfo: true,
                  multi: 0, pressed: 1, open: false, depth: 1 }
            ]
        }

        function test_touch(data) {
            row.comboModel = data.model ? data.model : emptyList
            row.dropdown = data.dropdown
            row.isInfo = data.isInfo
            row.touch()
            compare(multiSpy.count, data.multi)
            compare(pressSpy.count, data.pressed)
            compare(row.comboBox.popup.opened || row.comboBox.popup.visible, data.open)
            compare(stack.depth, data.depth)
            compare(row.comboBox.visible, !data.isInfo)
            row.dropdown = true
            row.isInfo = false
        }

        ListModel { id: emptyList }

        function test_openListIsCapped() {
            row.comboModel = fourModel
            row.touch()
            tryCompare(row.comboBox.popup, "opened", true)
            verify(row.comboBox.popup.implicitHeight <= 232)
            verify(row.comboBox.popup.contentItem.count === 4)
            row.touch()
            tryCompare(row.comboBox.popup, "visible", false)
            compare(row.comboBox.popup.contentItem.model, null)
        }

        function test_itemSelectedCarriesElement() {
            row.comboModel = fourModel
            row.comboBox.currentIndex = 2
            row.comboBox.activated(2)
            compare(selectSpy.count, 1)
            compare(selectSpy.signalArguments[0][0], 2)
            compare(selectSpy.signalArguments[0][1], "Careful")
            compare(row.selectedIndex, 2)
        }

        function test_longListLooksLikeNavigation() {
            var fresh = Qt.createQmlObject('import "../../qml/Buttons"; DropdownComboButton {}', window)
            fresh.comboModel = fourModel
            compare(fresh.showsDropdown, true)
            fresh.comboModel = sixModel
            compare(fresh.showsDropdown, false)
            fresh.comboModel = fourModel
            compare(fresh.showsDropdown, false)
            fresh.destroy()
        }

        function test_customShowsDetail() {
            row.comboModel = fourModel
            row.custom = true
            row.detailText = "42 sec"
            compare(row.comboBox.contentItem.text, "42 sec")
            row.custom = false
            row.comboBox.currentIndex = 1
            compare(row.comboBox.contentItem.text, "Quick")
        }

        function test_listBoxes() {
            unitBox.currentIndex = 1
            compare(unitBox.contentItem.text, "mM")
            exportBox.currentIndex = 2
            compare(exportBox.contentItem.text, "Date Range")
            compare(exportBox.translationArray[0].length, 5)
            compare(exportBox.translationArray[1].length, 3)
        }
    }

    // --- option-list page -------------------------------------------------------------------
    MultipleOptions { id: options; x: 90; visible: true }
    SignalSpy { id: optionSpy; target: options; signalName: "optionSelected" }
    SignalSpy { id: saveSpy; target: options; signalName: "saveButtonPressed" }

    TestCase {
        name: "MultipleOptions"
        when: windowShown

        function init() {
            optionSpy.clear()
            saveSpy.clear()
        }

        function test_opening_data() {
            return [
                { tag: "stir speed, third row", index: 2, model: sixModel, name: "Stir Speed" },
                { tag: "process control, first row", index: 0, model: fourModel, name: "Result Units" },
                { tag: "last row", index: 5, model: sixModel, name: "Titrant Name" }
            ]
        }

        // Opening checks the stored row and reports nothing: only a tap is a choice.
        function test_opening(data) {
            options.setMultipleOptions(data.index, data.model, data.name, "TitrantSetupMenu")
            tryCompare(options, "selectedIndex", data.index)
            compare(options.header3Text, data.name)
            compare(options.englishHeader3, data.name)
            compare(options.objectName, data.name)
            compare(options.originPage, "TitrantSetupMenu")
            var item = options.optionsListView.itemAtIndex(data.index)
            verify(item !== null)
            verify(item.checked)
            options.optionsListView.positionViewAtEnd()
            options.optionsListView.positionViewAtBeginning()
            wait(0)
            compare(optionSpy.count, 0)
        }

        function test_tapThenSave() {
            options.setMultipleOptions(2, sixModel, "Stir Speed", "TitrantSetupMenu")
            tryCompare(options, "selectedIndex", 2)
            options.optionsListView.forceLayout()
            options.optionsListView.positionViewAtBeginning()
            var item = options.optionsListView.itemAtIndex(1)
            options.z = 100
            mouseClick(item)
            options.z = 0
            compare(optionSpy.count, 1)
            compare(optionSpy.signalArguments[0][0], 1)
            compare(optionSpy.signalArguments[0][1], "Stir Speed")
            compare(options.selectedIndex, 1)
            verify(item.checked)
            verify(!options.optionsListView.itemAtIndex(2).checked)
            options.saveButton.clicked()
            compare(saveSpy.count, 1)
            compare(saveSpy.signalArguments[0][0], 1)
            compare(saveSpy.signalArguments[0][1], "Stir Speed")
        }

        function test_saveWithoutTap() {
            options.setMultipleOptions(4, sixModel, "Stir Speed", "directMeasurement")
            options.saveButton.clicked()
            compare(saveSpy.signalArguments[0][0], 4)
            compare(optionSpy.count, 0)
        }

        function test_scrollBarForLongLists() {
            options.setMultipleOptions(0, sixModel, "Stir Speed", "x")
            tryCompare(options.scrollBar, "visible", true)
            options.setMultipleOptions(0, fourModel, "Stir Speed", "x")
            tryCompare(options.scrollBar, "visible", false)
        }
    }

    // --- language picker ----------------------------------------------------------------------
    LanguagePage { id: languagePage; x: 0; y: 240 }

    TestCase {
        name: "LanguagePage"
        when: windowShown

        function test_setCurrentLanguage_data() {
            return [
                { tag: "German", name: "Deutsch", index: 2, selected: "Deutsch" },
                { tag: "Russian", name: "русский", index: 9, selected: "русский" },
                { tag: "lower-case english unknown", name: "english", index: 9, selected: "русский" },
                { tag: "empty unknown", name: "", index: 9, selected: "русский" },
                { tag: "English", name: "English", index: 0, selected: "English" }
            ]
        }

        function test_setCurrentLanguage(data) {
            if (data.tag === "lower-case english unknown")
                languagePage.setCurrentLanguage("русский")
            languagePage.setCurrentLanguage(data.name)
            compare(languagePage.languageTumbler.currentIndex, data.index)
            compare(languagePage.selectedLanguage, data.selected)
        }

        function test_rowsShowNativeNames() {
            languagePage.setCurrentLanguage("日本語")
            compare(languagePage.languageTumbler.currentItem.text, "日本語")
        }

        function test_wrap() {
            languagePage.setCurrentLanguage("русский")
            languagePage.languageTumbler.stepUp()
            compare(languagePage.selectedLanguage, "English")
            languagePage.languageTumbler.stepDown()
            compare(languagePage.selectedLanguage, "русский")
        }
    }

    // --- time picker ------------------------------------------------------------------------------
    TimePage1 { id: timePage1; x: 100; y: 200 }
    Component { id: timePageComponent; TimePage {} }

    TestCase {
        name: "TimePicker"
        when: windowShown

        function use12() {
            timePage1.timeFormatIndex = 0
            timePage1.button12HourChecked = true
            timePage1.button24HourChecked = false
        }

        function use24() {
            timePage1.timeFormatIndex = 1
            timePage1.button24HourChecked = true
            timePage1.button12HourChecked = false
        }

        function test_clock_data() {
            return [
                { tag: "12h 00:15", h: 0, m: 15, fmt: 12, hour: "12", min: "15", ap: "AM" },
                { tag: "12h 12:15", h: 12, m: 15, fmt: 12, hour: "12", min: "15", ap: "PM" },
                { tag: "12h 09:05", h: 9, m: 5, fmt: 12, hour: "09", min: "05", ap: "AM" },
                { tag: "12h 23:59", h: 23, m: 59, fmt: 12, hour: "11", min: "59", ap: "PM" },
                { tag: "24h 00:15", h: 0, m: 15, fmt: 24, hour: "00", min: "15" },
                { tag: "24h 12:15", h: 12, m: 15, fmt: 24, hour: "12", min: "15" },
                { tag: "24h 23:59", h: 23, m: 59, fmt: 24, hour: "23", min: "59" }
            ]
        }

        function test_clock(data) {
            if (data.fmt === 12)
                use12()
            else
                use24()
            timePage1.setCurrentTime(new Date(2024, 5, 1, data.h, data.m, 0))
            compare(timePage1.selectedHour, data.hour)
            compare(timePage1.selectedMin, data.min)
            compare(timePage1.state, data.fmt === 12 ? "state12" : "state24")
            compare(timePage1.timeFormatIndex, data.fmt === 12 ? 0 : 1)
            if (data.ap !== undefined)
                compare(timePage1.selectedAp, data.ap)
        }

        // The hour text follows each switch, also where the new model keeps the wheel's index.
        function test_switch_data() {
            return [
                { tag: "00 -> 12 AM", from: 24, h: 0, hour: "12", ap: "AM" },
                { tag: "12 -> 12 PM", from: 24, h: 12, hour: "12", ap: "PM" },
                { tag: "13 -> 01 PM", from: 24, h: 13, hour: "01", ap: "PM" },
                { tag: "12 AM -> 00", from: 12, h: 0, hour: "00" },
                { tag: "12 PM -> 12", from: 12, h: 12, hour: "12" },
                { tag: "11 PM -> 23", from: 12, h: 23, hour: "23" },
                { tag: "07 AM -> 07", from: 12, h: 7, hour: "07" }
            ]
        }

        function test_switch(data) {
            if (data.from === 12)
                use12()
            else
                use24()
            timePage1.setCurrentTime(new Date(2024, 5, 1, data.h, 30, 0))
            if (data.from === 12)
                mouseClick(timePage1.hour24Checked !== undefined ? findRadio("24hr") : null)
            else
                mouseClick(findRadio("12hr"))
            compare(timePage1.selectedHour, data.hour)
            compare(timePage1.hourTumbler.model.get(timePage1.hourTumbler.currentIndex).hour, data.hour)
            compare(timePage1.timeFormatIndex, data.from === 12 ? 1 : 0)
            if (data.ap !== undefined)
                compare(timePage1.selectedAp, data.ap)
        }

        function findRadio(label) {
            for (var i = 0; i < timePage1.children.length; ++i) {
                var c = timePage1.children[i]
                if (c.text === label && c.checkable !== undefined)
                    return c
            }
            return null
        }

        function test_steps() {
            use12()
            timePage1.setCurrentTime(new Date(2024, 5, 1, 11, 0, 0))
            timePage1.hourTumbler.stepUp()
            compare(timePage1.selectedHour, "12")
            compare(timePage1.selectedAp, "AM")
            timePage1.minTumbler.stepDown()
            compare(timePage1.selectedMin, "59")
            timePage1.apTumbler.stepUp()
            compare(timePage1.selectedAp, "PM")
            timePage1.apTumbler.stepUp()
            compare(timePage1.selectedAp, "AM")
            use24()
            timePage1.setCurrentTime(new Date(2024, 5, 1, 23, 0, 0))
            timePage1.hourTumbler.stepUp()
            compare(timePage1.selectedHour, "00")
        }

        function test_checkedButtonAgain() {
            use12()
            timePage1.setCurrentTime(new Date(2024, 5, 1, 15, 20, 0))
            mouseClick(findRadio("12hr"))
            compare(timePage1.selectedHour, "03")
            compare(timePage1.timeFormatIndex, 0)
        }

        function test_firstRunPickerReadsClock() {
            var page = createTemporaryObject(timePageComponent, window)
            var now = new Date()
            compare(page.state, "state12")
            compare(page.timeFormatIndex, 0)
            compare(page.selectedMin.length, 2)
            compare(page.selectedAp, now.getHours() > 11 ? "PM" : "AM")
        }
    }
}
