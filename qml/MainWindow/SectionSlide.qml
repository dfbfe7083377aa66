import QtQuick 2.9

// A section stack sliding into view or out of it as the side bar changes sections, at once (no
// duration). A slide out hides its stack when it stops.
NumberAnimation {
    property bool hidesStack: false

    property: "y"
    duration: 0
    easing.type: Easing.InOutQuad
    onStopped: if (hidesStack) target.visible = false
}
