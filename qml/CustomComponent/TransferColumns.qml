import QtQuick 2.9

// The columns of a transfer page's rows, laid out from their texts in the display language:
// the labels' column as wide as its widest label, then two columns of options, the first as
// wide as its widest option. Where the two do not fit the width left, the second moves in to
// the right edge, and where that is not enough they share the room in the measure of their
// texts, which give way in size.
QtObject {
    // The row labels; the options of the first and of the second column.
    property var labels: []
    property var firstOptions: []
    property var secondOptions: []
    // The width the rows may take, the room after a label and between two options, and the
    // part of an option that is no text (its ring).
    property real width: 434
    property real gap: 12
    property real indicator: 28

    // Where the options (and drop-downs) begin.
    readonly property real optionX: Math.max(110, widest(labels) + gap)
    readonly property real room: width - optionX
    readonly property real _first: widest(firstOptions)
    readonly property real _second: widest(secondOptions)
    readonly property real _pitch: Math.max(150, _first + gap)
    // 0: the columns 150 apart at least; 1: the second one closer, at the right edge; 2: both
    // narrowed, their texts in the same measure.
    readonly property int _fit: _pitch + _second <= room ? 0 : _first + gap + _second <= room ? 1 : 2
    readonly property real _scale: Math.max(0, room - gap - 2 * indicator) / Math.max(1, _first + _second - 2 * indicator)
    // The width the options of the first column may take, where the second column begins and
    // the width its options may take.
    readonly property real firstWidth: _fit === 0 ? _pitch - gap : _fit === 1 ? room - _second - gap
                                                                   : indicator + (_first - indicator) * _scale
    readonly property real secondX: optionX + firstWidth + gap
    readonly property real secondWidth: width - secondX

    // The places and widths of `items` one after the other from optionX, `spacing` apart, or
    // `gap` apart and their texts narrowed in one measure where they do not fit the room:
    // { x: [...], width: [...] }.
    function row(items, spacing) {
        var natural = items.map(function (item) { return Math.ceil(item.implicitWidth) })
        var sum = natural.reduce(function (total, w) { return total + w }, 0)
        var apart = sum + spacing * (items.length - 1) <= room ? spacing : gap
        var left = room - apart * (items.length - 1) - indicator * items.length
        var texts = sum - indicator * items.length
        var scale = texts > left && texts > 0 ? Math.max(0, left) / texts : 1
        var places = { x: [], width: [] }
        var x = optionX
        for (var i = 0; i < items.length; ++i) {
            var w = indicator + (natural[i] - indicator) * scale
            places.x.push(x)
            places.width.push(w)
            x += w + apart
        }
        return places
    }

    function widest(items) {
        var w = 0
        for (var i = 0; i < items.length; ++i)
            if (items[i])
                w = Math.max(w, items[i].implicitWidth)
        return Math.ceil(w)
    }
}
