.pragma library
.import "../../common/PageTest.js" as PageTest
// Opening the titration parameter pages as their setup pages do, and watching what Save does.

// A titration parameter page: the titrant's value pages share some names and aliases with them
// ("Pre-stir Duration", "Endpoint Values", preStirValue) but reload the titrant setup instead.
function isTitrationPage(o) {
    return typeof o.save === "function" && o.reloadRule !== "titrant"
}

// The one titration parameter page under `window` that has the property `alias` (its value alias).
function page(window, alias) {
    return PageTest.find(window, null, function (o) { return o[alias] !== undefined && isTitrationPage(o) })
}

// A process stack that records the calls the pages make; popToSetup pops `stack` to `base`.
function fakeProcess(stack, base) {
    var p = { calls: [] }
    p.loadModel = function () { p.calls.push("loadModel") }
    p.popToSetup = function () {
        p.calls.push("popToSetup")
        if (stack && base)
            stack.pop(base)
    }
    return p
}

// Makes `stack` the current stack with its first page on top, then pushes the pages of `pages`.
function show(test, window, stack, pages) {
    window.currentStack = stack
    stack.visible = true
    while (stack.depth > 1)
        stack.pop()
    for (var i = 0; i < pages.length; ++i)
        stack.push(pages[i])
    test.tryCompare(stack, "currentItem", pages[pages.length - 1])
}

// Opens `p` on `stack` from a setup page: processIndex, the error line hidden, the field and
// its last value written, `state` set when given.
function open(test, window, stack, p, processIndex, alias, value, state) {
    window.processIndex = processIndex
    if (p.errorMessageVisibility !== undefined)
        p.errorMessageVisibility = false
    if (state !== undefined)
        p.state = state
    if (value !== undefined) {
        p.textInputLastValue = value
        p[alias] = value
    }
    show(test, window, stack, [p])
}
