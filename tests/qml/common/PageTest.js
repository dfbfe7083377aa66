.pragma library
// Helpers of the page tests: the real main window, pages found by objectName.

// Creates the main window from the compiled-in pages; `test` is the TestCase (for its checks).
// Every page is made at once (the wizard's too), so that the pages are found by objectName as
// they come; `lazy` true leaves them to be made on demand and in idle time, as in the program.
function createMainWindow(test, lazy) {
    var component = Qt.createComponent("qrc:/main.qml")
    test.compare(component.status, 1 /* Component.Ready */, component.errorString())
    var window = component.createObject(null)
    test.verify(window !== null, "main window created")
    if (lazy !== true)
        window.pageRegistry.makeAll()
    return window
}

// Whether `o` is one of the main window's page slots (its page is an item of the slot's parent).
function isPageSlot(o) {
    return String(o).indexOf("PageSlot") === 0
}

// The items and objects under `item`, without page slots.
function childrenOf(item) {
    var list = []
    var seen = {}
    var parts = [item.children, item.data, item.contentChildren]
    for (var p = 0; p < parts.length; ++p) {
        var part = parts[p]
        if (!part)
            continue
        for (var i = 0; i < part.length; ++i) {
            var c = part[i]
            if (c && list.indexOf(c) === -1 && !isPageSlot(c))
                list.push(c)
        }
    }
    if (item.contentItem && list.indexOf(item.contentItem) === -1)
        list.push(item.contentItem)
    return list
}

// Every object under `root` (depth first) whose objectName is `name` (any name for null);
// `filter(obj)` may narrow.
function findAll(root, name, filter) {
    var found = []
    var stack = [root]
    var visited = []
    while (stack.length > 0) {
        var item = stack.pop()
        if (!item || visited.indexOf(item) !== -1)
            continue
        visited.push(item)
        if ((name === null || item.objectName === name) && (!filter || filter(item)))
            found.push(item)
        var kids = childrenOf(item)
        for (var i = kids.length - 1; i >= 0; --i)
            stack.push(kids[i])
    }
    return found
}

// The one object under `root` named `name` (and passing `filter`), or null.
function find(root, name, filter) {
    var all = findAll(root, name, filter)
    return all.length > 0 ? all[0] : null
}

// The rows of a ListModel as plain objects with the given roles.
function rows(model, roles) {
    var list = []
    for (var i = 0; i < model.count; ++i) {
        var r = model.get(i)
        var o = {}
        for (var k = 0; k < roles.length; ++k)
            o[roles[k]] = r[roles[k]]
        list.push(o)
    }
    return list
}

// The titles of a menu's rows.
function titles(model) {
    var list = []
    for (var i = 0; i < model.count; ++i)
        list.push(model.get(i).title)
    return list
}
