.pragma library
// Script functions of the main window that need no context object.

// Names: Latin letters, digits, blanks, "-", "_", "." and Latin-1 letters, or CJK ideographs
// alone; the empty text matches too.
function regexExp() {
    return /^(?:[A-Za-z0-9 \-_.\u00C0-\u00D6\u00D8-\u00F6\u00F8-\u00FF]+|[\u4E00-\u9FA0]+)?$/
}

// Identifiers and number texts, by display language. The whole text must match in every
// language: other languages add the Latin-1 letters, or CJK ideographs alone.
function regexExpNum(language) {
    if (language !== "English")
        return /^(?:[\w.\- ?  \-_.\u00C0-\u00D6\u00D8-\u00F6\u00F8-\u00FF]+|[一-龠]+)$/
    return /^[\w.\- ?  \-_]+$/
}

// A display resolution as a number of decimals.
function convertFloatResToInt(resolutionAsFloat) {
    if (resolutionAsFloat > 0.09 && resolutionAsFloat < 0.11)
        return 1
    if (resolutionAsFloat > 0.009 && resolutionAsFloat < 0.011)
        return 2
    return 3
}

function leftPad(number, targetLength) {
    var output = String(number)
    while (output.length < targetLength)
        output = "0" + output
    return output
}

function celciousTfahrenhite(celcious) {
    return celcious * 1.8 + 32
}

function fahrenhiteTcelcious(fahrenhite) {
    return (fahrenhite - 32) * 0.5555555555555556
}

// Stirrer speed step of a speed name; undefined for any other text.
function stirSpeedStep(name) {
    var steps = { "No Stirring": 0, "Very Slow": 1, "Slow": 2, "Medium": 3, "Fast": 4, "Very Fast": 5 }
    return steps.hasOwnProperty(name) ? steps[name] : undefined
}

// Virtual-keyboard locale of a display language; "" (the keyboard's default) for any other.
function keyboardLocaleFor(language) {
    var locales = {
        "Français": "fr_FR", "English": "en_GB", "Deutsch": "de_DE", "Italiano": "it_IT",
        "Español": "es_ES", "中文": "zh_CN", "Português": "pt_PT", "日本語": "ja_JP",
        "한국어": "ko_KR", "русский": "ru_RU"
    }
    return locales.hasOwnProperty(language) ? locales[language] : ""
}
