import QtQuick 2.9
import QtQuick.VirtualKeyboard 2.1

// The virtual keyboard's panel of the main window: it rises from the bottom edge of its parent
// while the keyboard is shown; the page help's tap area gives way to it, and the field being
// edited loses the focus when it closes.
InputPanel {
    id: inputPanel
    anchors.left: parent.left
    anchors.right: parent.right
    y: Qt.inputMethod.visible ? parent.height - inputPanel.height : parent.height
    // Every tap of a key types, however quickly it follows the one before (the window's
    // double-tap guard reads this of the items inside).
    readonly property bool everyTap: true
    onActiveChanged: {
        if (!active) {
            if (currentEdit)
                currentEdit.focus = false
            tipsClickReceiver.enabled = true
        } else {
            tipsClickReceiver.enabled = false
        }
    }
}
