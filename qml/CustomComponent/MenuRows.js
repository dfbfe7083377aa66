.pragma library
// Rows of the setup menus. A menu is a ListModel of row records (each found by its untranslated
// `title`) and, on the page, the array `dropdownDatasource` that runs beside it: entry i is the
// option model or the page that row i opens. Every change here keeps the two in step, one entry
// per row, the array first and the rows second; asking again for a row that already stands in
// its place changes nothing.

// A row record with the roles every menu's rows read, then a menu's own `extra` roles, then
// `roles` (an undefined value stands as an empty text).
function row(title, roles, extra) {
    var r = { title: title, selector: "", isDropdown: false, loadIndex: 0, isCustom: false, infoField: false }
    var k
    for (k in extra)
        r[k] = extra[k]
    for (k in roles)
        r[k] = roles[k] === undefined ? "" : roles[k]
    return r
}

// Position of the first row titled `title`, or -1.
function indexOf(model, title) {
    for (var i = 0; i < model.count; ++i) {
        if (model.get(i).title === title)
            return i
    }
    return -1
}

function has(model, title) {
    return indexOf(model, title) !== -1
}

function sources(page) {
    return page.dropdownDatasource ? page.dropdownDatasource.slice() : []
}

// Inserts `row` with its `source` at `index` (clamped to the rows).
function insertAt(page, model, index, row, source) {
    if (index < 0 || index > model.count)
        index = model.count
    var list = sources(page)
    list.splice(index, 0, source)
    page.dropdownDatasource = list
    model.insert(index, row)
    return index
}

// Puts `row` right after the row titled `anchor`; when a row of that title already stands there
// only its source is set again. Returns the row's position, or -1 when the anchor is missing
// (nothing changes then).
function insertAfter(page, model, anchor, row, source) {
    var at = indexOf(model, anchor)
    if (at === -1)
        return -1
    var index = at + 1
    if (index < model.count && model.get(index).title === row.title) {
        setSource(page, index, source)
        return index
    }
    return insertAt(page, model, index, row, source)
}

// Puts `row` right before the row titled `anchor`, likewise.
function insertBefore(page, model, anchor, row, source) {
    var at = indexOf(model, anchor)
    if (at === -1)
        return -1
    if (at > 0 && model.get(at - 1).title === row.title) {
        setSource(page, at - 1, source)
        return at - 1
    }
    return insertAt(page, model, at, row, source)
}

// Removes the row at `index` and its entry.
function removeAt(page, model, index) {
    if (index < 0 || index >= model.count)
        return false
    var list = sources(page)
    list.splice(index, 1)
    page.dropdownDatasource = list
    model.remove(index)
    return true
}

// Removes every row titled `title`; true when one was there.
function remove(page, model, title) {
    var removed = false
    for (var i = model.count - 1; i >= 0; --i) {
        if (model.get(i).title === title) {
            removeAt(page, model, i)
            removed = true
        }
    }
    return removed
}

// Sets the entry of row `index` (the array is handed back as a new list, so bindings see it).
function setSource(page, index, source) {
    var list = sources(page)
    if (list[index] === source)
        return
    list[index] = source
    page.dropdownDatasource = list
}

// Sets a role of the row titled `title`; false when there is no such row.
function setRole(model, title, role, value) {
    var i = indexOf(model, title)
    if (i === -1)
        return false
    model.setProperty(i, role, value)
    return true
}

// Shows option `index` of its list on the row titled `title` (no longer a value of its own).
function choose(model, title, index) {
    setRole(model, title, "isCustom", false)
    setRole(model, title, "loadIndex", index)
}

// Replaces the rows and their entries: `rows` and `entries` are arrays of the same length.
function reset(page, model, rows, entries) {
    page.dropdownDatasource = entries.slice()
    model.clear()
    for (var i = 0; i < rows.length; ++i)
        model.append(rows[i])
}
