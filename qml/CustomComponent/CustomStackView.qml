import QtQuick 2.9
import QtQuick.Controls 2.2

// Common root of the page stacks (the sections' and the processes'): a stack whose page changes
// are immediate. A stack in a transition takes no press, so every way a page comes in (push,
// pop, replace) is set here; a transition left to the style would slide for 200 ms.
StackView {
    id: customStackView
    width: 550
    height: 480

    function resetStack() {
        if (depth > 1)
            pop(null)
    }

    pushEnter: Transition { PropertyAnimation { property: "opacity"; from: 0; to: 1; duration: 0 } }
    pushExit: Transition { PropertyAnimation { property: "opacity"; from: 1; to: 0; duration: 0 } }
    popEnter: Transition { PropertyAnimation { property: "opacity"; from: 0; to: 1; duration: 0 } }
    popExit: Transition { PropertyAnimation { property: "opacity"; from: 1; to: 0; duration: 0 } }
    replaceEnter: Transition { PropertyAnimation { property: "opacity"; from: 0; to: 1; duration: 0 } }
    replaceExit: Transition { PropertyAnimation { property: "opacity"; from: 1; to: 0; duration: 0 } }
}
