.pragma library
// Field rules shared by the value pages.

// Removes the first ASCII letter of `input`'s text and puts the cursor one place before where
// it stood; the text change this makes runs the filter again, so every letter goes.
function filterLetters(input) {
    var t = input.text
    for (var i = 0; i < t.length; ++i) {
        var c = t.charAt(i)
        if ((c >= "A" && c <= "Z") || (c >= "a" && c <= "z")) {
            var k = input.cursorPosition
            input.text = t.replace(c, "")
            input.cursorPosition = Math.max(0, k - 1)
            return true
        }
    }
    return false
}

// A whole decimal number: optional sign, digits with an optional point, or a point and digits.
function isCompleteNumber(text) {
    return /^[+-]?(\d+\.?\d*|\.\d+)$/.test(text)
}
