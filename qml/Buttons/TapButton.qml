import QtQuick 2.9
import QtQuick.Controls 2.2

// A button on which every tap acts: a second tap soon after the first comes as a double click,
// which a button does not take for a click, so it is one here too (a key typed twice, a picker
// stepped twice). A button that acts once, such as Save, sets everyTap false.
Button {
    property bool everyTap: true
    onDoubleClicked: if (everyTap) clicked()
}
