import QtQuick 2.9
import QtTest 1.2

// Chinese, Japanese and Korean drawn in the pages' Roboto: every character comes out as a
// glyph of the fallback font, not as Roboto's empty box, and the Han forms follow the language.
TestCase {
    name: "CjkFallback"
    when: windowShown

    FontLoader { id: roboto; source: "qrc:/assets/Fonts/roboto.regular.ttf" }

    Component {
        id: glyph
        Text { font.family: roboto.name; font.pixelSize: 40; color: "black" }
    }

    function picture(text) {
        var item = createTemporaryObject(glyph, this, { text: text })
        waitForRendering(item)
        return grabImage(item)
    }

    function cleanup() { ls.updateLanguage("English") }

    function test_glyphsNotBoxes_data() {
        return [
            { tag: "中文", language: "中文", text: "中文数据" },
            { tag: "日本語", language: "日本語", text: "日本語のテスト" },
            { tag: "한국어", language: "한국어", text: "한국어 적정" },
            { tag: "English page, language names", language: "English", text: "中文日本語한국어" },
        ]
    }

    function test_glyphsNotBoxes(data) {
        tryCompare(roboto, "status", FontLoader.Ready)
        ls.updateLanguage(data.language)
        var box = picture("\u{10FFFD}")
        for (var i = 0; i < data.text.length; ++i) {
            var c = data.text.charAt(i)
            if (c === " ")
                continue
            verify(!picture(c).equals(box), "'" + c + "' is drawn as a box in " + data.language)
        }
    }

    // 直 has different Chinese and Japanese forms: the first fallback follows the language.
    function test_hanFormsFollowLanguage() {
        tryCompare(roboto, "status", FontLoader.Ready)
        ls.updateLanguage("中文")
        var chinese = picture("直")
        ls.updateLanguage("日本語")
        var japanese = picture("直")
        verify(!chinese.equals(japanese), "直 looks the same in Chinese and Japanese")
        ls.updateLanguage("中文")
        verify(picture("直").equals(chinese), "switching back does not bring the Chinese form back")
    }
}
