import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest
import "Overflow.js" as Overflow

// Every text of every page is drawn in one of the kit's Roboto faces (the face the text
// engine really took, not the family asked for), in English and in Japanese, and the texts
// whose size the pages fix are drawn at that size.
TestCase {
    name: "Fonts"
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

    // The on-screen keyboard is Qt's own, drawn in its style's face.
    function onKeyboard(o) {
        for (var p = o; p; p = p.parent)
            if (p.toString().indexOf("InputPanel") === 0 || p.toString().indexOf("KeyboardPanel") === 0)
                return true
        return false
    }

    // The shown texts of a page whose face is not Roboto, as 'page: "text" in FACE'.
    function otherFaces(page, name) {
        return PageTest.findAll(page, null, function (o) {
            return Overflow.isText(o) && Overflow.shown(o) && o.text.trim() !== "" && !onKeyboard(o)
                    && o.fontInfo !== undefined && o.fontInfo.family.indexOf("Roboto") !== 0
        }).map(function (t) { return name + ": \"" + t.text.replace(/\n/g, "\\n") + "\" in " + t.fontInfo.family })
    }

    function test_everyTextInRoboto_data() {
        return [{ tag: "English", language: "English" }, { tag: "Japanese", language: "日本語" }]
    }

    function test_everyTextInRoboto(data) {
        ls.updateLanguage(data.language)
        var pages = Overflow.registryPages(window)
        verify(pages.length > 100, "the registry's pages: " + pages.length)
        var found = []
        for (var i = 0; i < pages.length; ++i) {
            var restore = Overflow.show(window, pages[i])
            wait(0)
            found = found.concat(otherFaces(pages[i].page, Overflow.pageName(pages[i].page)))
            restore()
        }
        for (var f = 0; f < found.length; ++f)
            console.log("face: " + found[f])
        compare(found.length, 0, found.length + " text(s) in another face, listed above")
    }

    function textOn(page, text) {
        return PageTest.find(page, null, function (o) { return Overflow.isText(o) && o.text === text })
    }

    function shownPage(name) {
        var entry = null
        var pages = Overflow.registryPages(window)
        for (var i = 0; i < pages.length; ++i)
            if (pages[i].page.objectName === name)
                entry = pages[i]
        verify(entry !== null, name)
        return { page: entry.page, restore: Overflow.show(window, entry) }
    }

    // The sizes the pages give their texts, as drawn.
    function test_sizes_data() {
        return [
            { tag: "completion title", page: "Setup10", text: "Setup Complete!", size: 35 },
            { tag: "completion line", page: "Setup10", text: "You may now start your first titration.", size: 28 },
            { tag: "new titration: electrode step", page: "New Titration Setup Process", text: "Setup Electrode", size: 21 },
            { tag: "new titration: titrant step", page: "New Titration Setup Process", text: "Setup Titrant", size: 21 },
            { tag: "new titration: titration step", page: "New Titration Setup Process", text: "Setup Titration", size: 21 },
            { tag: "create method: name label", page: "Create Method", text: "Method Name", size: 21 },
            { tag: "create method: hint", page: "Create Method", text: "Tap to enter text", size: 21 }
        ]
    }

    function test_sizes(data) {
        ls.updateLanguage("English")
        var shown = shownPage(data.page)
        var t = textOn(shown.page, data.text)
        verify(t !== null, data.text)
        tryVerify(function () { return Overflow.shown(t) }, 5000, data.text + " shown")
        compare(t.fontInfo.pixelSize, data.size, data.text)
        verify(t.fontInfo.family.indexOf("Roboto") === 0, t.fontInfo.family)
        shown.restore()
    }

    // The hint of an empty field on "Create Method" is as large as what is typed, and lies
    // inside its field with room above and below.
    function test_createMethodHintInItsField() {
        ls.updateLanguage("English")
        var shown = shownPage("Create Method")
        var field = PageTest.find(shown.page, "methodNameField")
        field.text = ""
        field.focus = false
        var hint = textOn(field, "Tap to enter text")
        verify(hint !== null)
        tryVerify(function () { return hint.visible })
        compare(hint.fontInfo.pixelSize, field.editor.font.pixelSize)
        var top = hint.mapToItem(field, 0, 0).y + (hint.height - hint.contentHeight) / 2
        verify(top >= 4, "room above the hint: " + top)
        verify(top + hint.contentHeight <= field.height - 4, "room below the hint: " + (field.height - top - hint.contentHeight))
        shown.restore()
    }
}
