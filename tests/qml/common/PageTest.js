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

// Waits until `window` is shown and at rest: no page stack in the middle of a transition, and a
// frame drawn after that, so that a click lands on, and a picture shows, the page that is meant.
function settle(test, window) {
    test.tryVerify(function () { return window.visible }, 20000, "window shown")
    var stacks = findAll(window, null, function (o) {
        return typeof o.busy === "boolean" && typeof o.depth === "number" && o.push !== undefined
    })
    test.tryVerify(function () {
        for (var i = 0; i < stacks.length; ++i)
            if (stacks[i].busy)
                return false
        return true
    }, 20000, "page stacks at rest")
    frameDrawn(test, window)
}

// Waits for a frame of `window` drawn after this call: whatever was changed before it is laid
// out (positioners and layouts place their items as the frame is prepared).
function frameDrawn(test, window) {
    window.update()
    return test.waitForRendering(window.contentItem, 5000)
}

// Hides the full-screen page of the main window and waits until it is gone.
function hideFullscreen(test, window) {
    window.hideFullscreen()
    var timer = find(window, "fullscreenHideTimer")
    test.verify(timer !== null, "the full screen's hide timer")
    test.tryCompare(timer, "running", false, 20000)
}

// Puts a stick in (its partition node under the sandbox root; the files on it written before)
// and waits until the instrument has taken it: the device watcher noticed it, the check of the
// volume after the debounce ran, and the main window's pause before it offers the stick's
// methods is over (that one runs only on the home page).
function plugStick(test, window, driver) {
    driver.clearDebugLines()
    test.verify(driver.makeFifo("dev/sda1"), "the stick's node")
    test.tryVerify(function () {
        return driver.logged("Debouncing USB...") && driver.logged("Debouncing complete.")
    }, 20000, "the stick taken")
    var timer = find(window, "usbDetectionTimer")
    test.verify(timer !== null, "the stick's detection timer")
    test.tryCompare(timer, "running", false, 20000)
}

// Waits until the simulated slave has answered `polls` probe polls after the transcript's first
// `since` characters: whatever the application queued for the slave before them has been sent.
function waitForSlavePolls(test, driver, since, polls) {
    var wanted = polls || 2
    if (driver.transcript() === "")
        return // no simulated slave: nothing is sent
    test.tryVerify(function () {
        var rest = driver.transcript().substring(since)
        return (rest.match(/\tRX\tMG\b/g) || []).length >= wanted
    }, 20000, "probe polls reach the slave")
}

// The items and objects under `item`, without page slots (a slot's page is an item of the
// slot's parent).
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
            if (!c)
                continue
            var key = String(c)
            if (!seen[key] && key.indexOf("PageSlot") !== 0) {
                seen[key] = true
                list.push(c)
            }
        }
    }
    if (item.contentItem && !seen[String(item.contentItem)])
        list.push(item.contentItem)
    return list
}

// Every object under `root` (depth first) whose objectName is `name` (any name for null);
// `filter(obj)` may narrow.
function findAll(root, name, filter) {
    var found = []
    var stack = [root]
    // Objects are known by their text (type and address): the main window holds thousands of
    // items, and a list searched for each one made every walk (every settle) take seconds.
    var visited = {}
    while (stack.length > 0) {
        var item = stack.pop()
        if (!item)
            continue
        var key = String(item)
        if (visited[key])
            continue
        visited[key] = true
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

// The set-up page a process stack shows for `mka` and `onlySetup`, asked of the stack as a
// process asks for it (the stack makes a variant when it is first asked for); the stack's own
// flags stay as they were.
function setupVariant(stack, mka, onlySetup) {
    var flags = [stack.mkaType, stack.onlySetup]
    stack.mkaType = mka
    stack.onlySetup = onlySetup
    var page = stack.activeSetupPage()
    stack.mkaType = flags[0]
    stack.onlySetup = flags[1]
    return page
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

// Runs fn(mounted) with the stick's mount held, as the pages reach the stick (rm.withStick),
// waits until it has run and gives back what it returned.
function withStick(test, rm, fn) {
    var box = { done: false, value: undefined }
    rm.withStick(null, function (mounted) {
        box.value = fn(mounted)
        box.done = true
    })
    test.tryVerify(function () { return box.done }, 20000, "the stick's mount")
    return box.value
}

// The rows of a wheel of the date, time and language pickers whose middle lies within
// `tolerance` of the middle of its band.
function wheelRowsInBand(wheel, tolerance) {
    var rows = findAll(wheel, null, function (o) { return o.text !== undefined && o.font !== undefined && o.height > 0 })
    return rows.filter(function (row) {
        return Math.abs(row.mapToItem(wheel, 0, row.height / 2).y - wheel.height / 2) < tolerance
    })
}

// The text of the row in the band of a wheel, once it is at rest: neither flying nor on its way
// to a row, the row of its current index in the band (a row of a number shows it as a text). A
// hidden wheel lays out its rows no more: it is read on its page shown.
function wheelInTheBand(test, wheel) {
    var atRest = function () {
        var rows = wheelRowsInBand(wheel, 0.01)
        return !wheel.moving && rows.length === 1
                && rows[0].text === String(wheel.textOf(wheel.model.get(wheel.currentIndex)[wheel.role]))
    }
    // (given up after 10 s, to say where the wheel stands)
    var until = Date.now() + 10000
    test.tryVerify(function () { return atRest() || Date.now() > until }, 20000)
    test.verify(atRest(), "the " + wheel.role + " wheel at rest: moving " + wheel.moving + ", row " + wheel.currentIndex
                + ", in the band " + JSON.stringify(wheelRowsInBand(wheel, 5).map(function (r) { return r.text })))
    return wheelRowsInBand(wheel, 0.01)[0].text
}

// The flick of `wheel` by the mouse that the wheel tests make (the wheels, Quick Controls 2
// Tumblers, follow no finger's drag that the test driver makes): upwards through its middle, or
// downwards with `down`; a point of the test driver's taps().
function wheelFlick(window, wheel, down) {
    var from = wheel.mapToItem(window.contentItem, wheel.width / 2, wheel.height / 2)
    var x = Math.round(from.x)
    var y = Math.round(from.y)
    return down ? { x: x, y: y - 40, toX: x, toY: y + 80 } : { x: x, y: y + 40, toX: x, toY: y - 80 }
}

// A flick of `wheel` (downwards with `down`), then the text of the row in its band at rest.
function flickWheel(test, window, driver, wheel, down) {
    test.verify(driver.taps(window, [wheelFlick(window, wheel, down)], 0, false))
    return wheelInTheBand(test, wheel)
}

// A flick of `wheel` upwards (downwards with `down`), then at once a tap on `button`; true when
// the wheel still flew at the tap.
function flickThenTap(test, window, driver, wheel, button, down) {
    var to = button.mapToItem(window.contentItem, button.width / 2, button.height / 2)
    var flying = false
    test.verify(driver.taps(window, [wheelFlick(window, wheel, down === true), { x: Math.round(to.x), y: Math.round(to.y) }],
                            30, false, function () {
        flying = wheel.moving
        return true
    }))
    return flying
}
