import QtQuick 2.9

// A caption that fits its box in every language: it wraps at word boundaries and shrinks (down
// to minimumPixelSize) until every line fits the width and all lines fit the height. Qt's own
// Fit mode does not shrink a wrapped text for a single word wider than the box (long German
// compounds), so the size is also capped by the widest word at the full size.
Text {
    id: fitText
    property int fullPixelSize: 21
    // The width the words must fit; a text sized by a layout sets it to its preferred width
    // (the layout reads the implicit width, which follows the size).
    property real fitWidth: width

    // The kit's regular face unless the caption names another.
    font.family: robotoRegular.name

    // A word that does not fit even at the minimum size is broken where it must.
    wrapMode: Math.floor(fullPixelSize * (fitWidth - leftPadding - rightPadding) / Math.max(1, widestWord.advanceWidth + 1)) < minimumPixelSize
              ? Text.WrapAtWordBoundaryOrAnywhere : Text.WordWrap
    fontSizeMode: Text.Fit
    minimumPixelSize: 12
    font.pixelSize: Math.max(minimumPixelSize, Math.min(fullPixelSize,
                    Math.floor(fullPixelSize * (fitWidth - leftPadding - rightPadding) / Math.max(1, widestWord.advanceWidth + 1))))
    // (an empty widest word leaves the full size to Qt's Fit)

    TextMetrics {
        id: widestWord
        font.family: fitText.font.family
        font.bold: fitText.font.bold
        font.weight: fitText.font.weight
        font.pixelSize: fitText.fullPixelSize
        text: {
            var words = fitText.text.split(/[\s\-\/]+/)
            var widest = ""
            // Chinese, Japanese and Korean break between characters: no word to cap for.
            for (var i = 0; i < words.length; ++i)
                if (words[i].length > widest.length && !/[\u3000-\u9fff\uac00-\ud7af\uff00-\uffef]/.test(words[i]))
                    widest = words[i]
            return widest
        }
    }
}
