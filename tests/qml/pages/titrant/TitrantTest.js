.pragma library
.import "../../common/PageTest.js" as PageTest
// Helpers of the titrant page tests.

// The first object under `root` that passes `filter`.
function findWhere(root, filter) {
    var stack = [root]
    var seen = []
    while (stack.length > 0) {
        var item = stack.pop()
        if (!item || seen.indexOf(item) !== -1)
            continue
        seen.push(item)
        if (filter(item))
            return item
        var kids = PageTest.childrenOf(item)
        for (var i = kids.length - 1; i >= 0; --i)
            stack.push(kids[i])
    }
    return null
}

// The row of a menu titled `title`, or null.
function row(menu, title) {
    var i = menu.indexOfElement(title)
    return i === undefined ? null : menu.titrantSetupModel.get(i)
}
