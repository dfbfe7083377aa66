import QtQuick 2.9
import QtTest 1.2
import "../../qml/common/PageTest.js" as PageTest

// Release 3.1.0 on the real main window: the summary's method block of placed texts, the tips
// title beside or below the heading, and the notification header through a language switch.
TestCase {
    id: testCase
    name: "SummaryTips310"
    when: windowShown

    property var window: null
    property var summary: null
    property var tips: null

    function initTestCase() {
        setup.isDataUpdated = true
        window = PageTest.createMainWindow(testCase)
        window.show()
        summary = PageTest.find(window, "SummaryScrollView")
        tips = PageTest.find(window, "Tips", function(o) { return o.presentTipsFor !== undefined })
        verify(summary && tips)
    }

    function cleanupTestCase() {
        ls.updateLanguage("English")
        if (window)
            window.destroy()
    }

    // The twelve texts of the method block (the 434 x 120 header of the summary).
    function blockTexts() {
        var header = PageTest.find(summary, null, function(o) { return o.width === 434 && o.height === 120 && o.color !== undefined })
        verify(header !== null, "method block")
        return PageTest.findAll(header, null, function(o) { return o.parent === header && o.font !== undefined })
    }

    function at(texts, x, y) {
        for (var i = 0; i < texts.length; ++i)
            if (texts[i].x === x && texts[i].y === y)
                return texts[i]
        return null
    }

    function test_1_methodBlock_data() {
        return [
            { tag: "method", y: 0, label: [0, 60], value: [60, 250], text: "Method:" },
            { tag: "electrode", y: 18, label: [0, 68], value: [73, 250], text: "Electrode:" },
            { tag: "titrant", y: 36, label: [0, 50], value: [54, 250], text: "Titrant:" },
            { tag: "blank", y: 54, label: [0, 44], value: [58, 250], text: "Blank:" },
            { tag: "sample", y: 72, label: [0, 72], value: [78, 250], text: "Sample ID:" },
            { tag: "run", y: 90, label: [0, 34], value: [34, 250], text: "Run:" }
        ]
    }

    function test_1_methodBlock(data) {
        var texts = blockTexts()
        compare(texts.length, 12)
        var label = at(texts, data.label[0], data.y)
        var value = at(texts, data.value[0], data.y)
        verify(label !== null && value !== null, "label and value in place")
        compare(label.text, data.text)
        compare(label.width, data.label[1])
        compare(value.width, data.value[1])
        var both = [label, value]
        for (var i = 0; i < 2; ++i) {
            compare(both[i].height, 16)
            compare(both[i].font.pixelSize, 15)
            compare(both[i].wrapMode, Text.NoWrap)
            compare(both[i].verticalAlignment, Text.AlignVCenter)
        }
        compare(label.font.bold, true)
        compare(value.font.bold, false)
        compare(String(value.color), String(window.colors.arsenicColor).toLowerCase())
    }

    // The blank value stands at x 42 only after a label reading exactly "Blank" (the summary's own
    // labels carry their colon).
    function test_2_blankValuePlace_data() {
        return [
            { tag: "Blank", label: "Blank", x: 42 },
            { tag: "Blank:", label: "Blank:", x: 58 },
            { tag: "Reagent:", label: "Reagent:", x: 58 }
        ]
    }

    function test_2_blankValuePlace(data) {
        var texts = blockTexts()
        var label = at(texts, 0, 54)
        var value = PageTest.find(summary, null, function(o) { return o.y === 54 && o.width === 250 })
        label.text = data.label
        compare(value.x, data.x)
    }

    function test_3_tipsTitle_data() {
        return [
            { tag: "4 characters", title: "Home", beside: true },
            { tag: "7 characters", title: "Methods", beside: true },
            { tag: "8 characters", title: "Settings", beside: true },
            { tag: "13 characters", title: "Setup Titrant", beside: false },
            { tag: "30 characters", title: "Standardization Reaction Ratio", beside: false }
        ]
    }

    function test_3_tipsTitle(data) {
        compare(tips.minimumLength, 8)
        compare(tips.maximumLength, undefined)
        tips.presentTipsFor(data.title)
        var heading = PageTest.find(tips, "tipsHeader")
        var title = PageTest.find(tips, "tipsTitle")
        var below = PageTest.find(tips, null, function(o) { return o.fontSizeMode === Text.HorizontalFit && o.width === 380 })
        var view = PageTest.find(tips, "tipsFlickable")
        compare(heading.text, "About this screen:")
        compare(title.text, data.beside ? data.title : "")
        compare(below.text, data.beside ? "" : data.title)
        compare(below.height, data.beside ? 0 : 33)
        compare(view.y, data.beside ? 83 : 116, "the help text below the title")
        compare([title.y, title.height, title.x], [36, 27, heading.x + heading.width + 8])
        compare(title.width, title.paintedWidth)
        compare(title.font.pixelSize, 27)
        compare(title.font.bold, true)
        compare(String(title.color), data.title === "Home" ? "#ffffff" : "#344550")
        tips.dismiss()
    }

    function test_4_notificationHeaderStaysEmpty_data() {
        return [ { tag: "Deutsch", language: "Deutsch" }, { tag: "Français", language: "Français" }, { tag: "English", language: "English" } ]
    }

    function test_4_notificationHeaderStaysEmpty(data) {
        var popup = PageTest.find(window, null, function(o) { return o.loadModel !== undefined && o.popupAlternateButton2 !== undefined })
        verify(popup !== null)
        ls.updateLanguage(data.language)
        compare(popup.title, "")
    }
}
