import QtQuick 2.9
import QtTest 1.2
import "qrc:/Settings/Linguist.js" as Linguist

// The template's phrase lookup against the compiled catalogs.
TestCase {
    name: "TemplatePhrases"

    function cleanupTestCase() {
        ls.updateLanguage("English")
    }

    function test_phrases_data() {
        return [
            { tag: "English OK", language: "English", key: "OK", text: "Ok" },
            { tag: "German Cancel", language: "Deutsch", key: "Cancel", text: "ABBRECHEN" },
            { tag: "French Username", language: "Français", key: "Username", text: "Nom d’utilisateur" },
            { tag: "Setpoint untranslated", language: "Deutsch", key: "Setpoint", text: "SetPoint" },
            { tag: "Logout untranslated", language: "日本語", key: "Logout", text: "Logout" },
            { tag: "Korean Save", language: "한국어", key: "Save", text: "저장" },
            { tag: "exact key SetPoint", language: "English", key: "SetPoint", text: undefined },
            { tag: "lower case ok", language: "English", key: "ok", text: undefined },
            { tag: "not a text", language: "English", key: 7, text: undefined }
        ]
    }

    function test_phrases(data) {
        ls.updateLanguage(data.language)
        compare(Linguist.func(data.key), data.text)
    }
}
