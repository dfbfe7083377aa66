import QtQuick 2.9
import QtQuick.Controls 2.2
import "../CustomComponent"

// The frame of a section's page stack beside the side bar: its place, hidden until the side
// bar shows it, pages changed without a transition (the common stack's). The section's first
// page is made when the stack is shown or selected, and goes to the bottom of the stack when it
// is made.
CustomStackView {
    id: sectionStack

    // The registry name of the section's first page ("" for none).
    property string firstPage: ""

    x: 90
    y: 0
    width: 550
    height: 480
    visible: false
    onVisibleChanged: if (visible) makeFirstPage()

    function makeFirstPage() {
        if (firstPage !== "")
            pages.pageNamed(firstPage)
    }

    // The first page, made in idle time or when the side bar or a page first asks for it, goes
    // under what was pushed meanwhile.
    function placeInitialPage(page) {
        var above = []
        for (var i = 0; i < sectionStack.depth; ++i)
            above.push(sectionStack.get(i))
        if (above.length > 0)
            sectionStack.clear()
        sectionStack.push([page].concat(above), StackView.Immediate)
    }
}
