import QtQuick 2.9
import QtQuick.Controls 2.2

// A button on which every tap acts: a second tap soon after the first comes as a double click,
// which a button does not take for a click, so it is one here too (a key typed twice, a picker
// stepped twice). Like a click, it acts when the finger is lifted on the button: a second tap
// slid off the button to take it back does nothing. A button that acts once, such as Save, sets
// everyTap false.
Button {
    id: tapButton
    property bool everyTap: true
    // The press of a second tap is on the button; its release decides.
    property bool _secondTapDown: false

    onDoubleClicked: _secondTapDown = everyTap
    onCanceled: _secondTapDown = false
    // Released comes only for a release on the button (slid off, the press is canceled).
    onReleased: {
        if (!_secondTapDown)
            return
        _secondTapDown = false
        clicked()
    }
}
