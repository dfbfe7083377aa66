import QtQuick 2.2

// Template navigation: one page at a time in a loader, and the stack of the actions that led
// there; the host's action table (actionsData) turns an action into a page.
Rectangle {
    id: pageManager
    focus: true

    property alias source: loader.source
    property alias item: loader.item
    property var pageStack: []
    property var pageData
    property var pageDeep: [1]

    function runAction(actionID, pageData, pageState) {
        loader.source = actionsData.getValue(actionID, "page")
    }

    function setAction(actionID, pageData) {
        pageStack.push(actionID)
        runAction(actionID, pageData)
    }

    function removePage() {
        pageStack.pop()
        runAction(pageStack[pageStack.length - 1], pageManager.pageData)
    }

    function pageClear() {
        pageStack = []
    }

    Loader {
        id: loader
        anchors.fill: parent
    }
}
