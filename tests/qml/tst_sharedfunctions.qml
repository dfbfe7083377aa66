import QtQuick 2.9
import QtTest 1.2
import "../../qml/CustomComponent/SharedFunctions.js" as Shared
import "../../qml/CustomComponent/NumberFormat.js" as NumberFormat

// The main window's shared script functions that need no context object.
TestCase {
    name: "SharedFunctions"

    function test_sigFigsOfTheMainWindow_data() {
        return [
            { tag: "long enough: the number", n: 1234.5678, sig: 3, result: 1230 },
            { tag: "small: the number", n: 0.012345, sig: 2, result: 0.012 },
            { tag: "short: a padded text", n: 5, sig: 3, result: "5.00" },
            { tag: "zero", n: 0, sig: 3, result: 0 },
            { tag: "negative", n: -2, sig: 3, result: 0 }
        ]
    }

    function test_sigFigsOfTheMainWindow(data) {
        var r = NumberFormat.sigFigs(data.n, data.sig, false)
        compare(typeof r, typeof data.result)
        compare(r, data.result)
    }

    function test_sigFigsDecOfTheMainWindow() {
        compare(NumberFormat.sigFigsDec(1.23456, 4, 2), "1.23")
        compare(NumberFormat.sigFigsDec(12.345, 3, 2), "12.3")
        compare(NumberFormat.sigFigsDec(1234.5, 3, 2), 1230)
    }

    // A value that rounds to zero is written without a sign, in every form.
    function test_negativeZero_data() {
        return [
            { tag: "fixed, one decimal", text: NumberFormat.fixedForm(-0.04, 1), result: "0.0" },
            { tag: "fixed, none", text: NumberFormat.fixedForm(-0.4, 0), result: "0" },
            { tag: "fixed, minus zero itself", text: NumberFormat.fixedForm(-0, 2), result: "0.00" },
            { tag: "fixed, a real negative", text: NumberFormat.fixedForm(-0.05, 1), result: "-0.1" },
            { tag: "fixed, three decimals", text: NumberFormat.fixedForm(-0.0004, 3), result: "0.000" },
            { tag: "fixed, two decimals, just short of a hundredth", text: NumberFormat.fixedForm(-0.0049, 2), result: "0.00" },
            { tag: "fixed, two decimals, past half a hundredth", text: NumberFormat.fixedForm(-0.006, 2), result: "-0.01" },
            { tag: "fixed, a stored text", text: NumberFormat.fixedForm("-0.04", 1), result: "0.0" },
            { tag: "fixed, a large negative keeps its sign", text: NumberFormat.fixedForm(-10.04, 1), result: "-10.0" },
            { tag: "fixed, a tiny float", text: NumberFormat.fixedForm(-1e-12, 0), result: "0" },
            { tag: "short", text: NumberFormat.shortForm(-0.0004, 3), result: "0" },
            { tag: "significant figures", text: NumberFormat.sigFigsDec(-0.000001, 4, 5), result: "0.00000" },
            { tag: "significant figures, negative", text: NumberFormat.sigFigsDec(-0.05, 4, 5), result: "-0.05000" }
        ]
    }

    function test_negativeZero(data) {
        compare(data.text, data.result)
    }

    // A result that does not exist (no end point) in words and without its unit, in a cycle's
    // value and in a stored average; a number as before.
    function test_noResult_data() {
        return [
            { tag: "result", text: NumberFormat.result(0.0123456), result: "0.01235" },
            { tag: "result of a stored text", text: NumberFormat.result("1.1"), result: "1.100" },
            { tag: "no result", text: NumberFormat.result(NaN), result: "No end point" },
            { tag: "no result stored empty", text: NumberFormat.result(""), result: "No end point" },
            { tag: "unit of a result", text: NumberFormat.resultUnit(0.5, "M"), result: "M" },
            { tag: "unit of none", text: NumberFormat.resultUnit(NaN, "M"), result: "" },
            { tag: "stored average", text: NumberFormat.storedResultText("0.01000", "M"), result: "0.01000 M" },
            { tag: "stored two", text: NumberFormat.storedResultText("1.100 | 2.100", "M"), result: "1.100 | 2.100 M" },
            { tag: "stored none", text: NumberFormat.storedResultText("No end point", "M"), result: "No end point" },
            { tag: "stored second none", text: NumberFormat.storedResultText("1.100 | No end point", "M"),
              result: "1.100 M | No end point" },
            { tag: "stored empty", text: NumberFormat.storedResultText("", "M"), result: "" },
            { tag: "stored pieces", text: NumberFormat.storedResult("1.100 | No end point"), result: "1.100 | No end point" },
            { tag: "stored unit", text: NumberFormat.storedResultUnit(" No end point", "M"), result: "" }
        ]
    }

    function test_noResult(data) {
        compare(data.text, data.result)
    }

    function test_names_data() {
        return [
            { tag: "letters, digits, blanks", text: "Method 12_b-c.d", ok: true },
            { tag: "Latin-1 letters", text: "Mélange Ä", ok: true },
            { tag: "empty", text: "", ok: true },
            { tag: "dollar sign", text: "Acid$", ok: false },
            { tag: "CJK alone", text: "滴定", ok: true },
            { tag: "Latin and CJK mixed", text: "Acid滴定", ok: false },
            { tag: "multiplication sign", text: "a×b", ok: false }
        ]
    }

    function test_names(data) {
        compare(Shared.regexExp().test(data.text), data.ok)
    }

    function test_identifiers_data() {
        return [
            { tag: "English: plain", language: "English", text: "Sample-1 a", ok: true },
            { tag: "English: accented", language: "English", text: "Échantillon", ok: false },
            { tag: "German: accented", language: "Deutsch", text: "Lösung", ok: true },
            { tag: "German: one letter among others", language: "Deutsch", text: "$a$", ok: false },
            { tag: "German: trailing sign", language: "Deutsch", text: "Lösung;", ok: false },
            { tag: "Chinese: ideographs", language: "中文", text: "滴定", ok: true },
            { tag: "Chinese: ideographs and sign", language: "中文", text: "滴定#", ok: false },
            { tag: "French: empty", language: "Français", text: "", ok: false },
            { tag: "English: empty", language: "English", text: "", ok: false }
        ]
    }

    function test_identifiers(data) {
        compare(Shared.regexExpNum(data.language).test(data.text), data.ok)
    }

    function test_resolution() {
        compare(Shared.convertFloatResToInt(0.1), 1)
        compare(Shared.convertFloatResToInt(0.01), 2)
        compare(Shared.convertFloatResToInt(0.001), 3)
        compare(Shared.convertFloatResToInt(1), 3)
    }

    function test_leftPad() {
        compare(Shared.leftPad(7, 2), "07")
        compare(Shared.leftPad(123, 2), "123")
        compare(Shared.leftPad(5, 0), "5")
        compare(Shared.leftPad("", 3), "000")
    }

    function test_temperatures() {
        compare(Shared.celciousTfahrenhite(25), 77)
        compare(Shared.celciousTfahrenhite(-40), -40)
        fuzzyCompare(Shared.fahrenhiteTcelcious(77), 25, 1e-12)
    }

    function test_stirSpeeds() {
        var names = ["No Stirring", "Very Slow", "Slow", "Medium", "Fast", "Very Fast"]
        for (var i = 0; i < names.length; ++i)
            compare(Shared.stirSpeedStep(names[i]), i)
        compare(Shared.stirSpeedStep("medium"), undefined)
    }

    function test_keyboardLocales() {
        compare(Shared.keyboardLocaleFor("English"), "en_GB")
        compare(Shared.keyboardLocaleFor("Français"), "fr_FR")
        compare(Shared.keyboardLocaleFor("中文"), "zh_CN")
        compare(Shared.keyboardLocaleFor("русский"), "ru_RU")
        compare(Shared.keyboardLocaleFor("Klingon"), "")
    }
}
