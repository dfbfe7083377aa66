.pragma library
// Helpers of the method library tests: stored methods made and removed through the back end,
// texts typed into focused fields.

// Removes every stored method.
function clearMethods(dm, method) {
    dm.getMethodsFromDB()
    var ids = []
    for (var i = 0; i < dm.methods.length; ++i)
        ids.push(dm.methods[i].id)
    for (var k = 0; k < ids.length; ++k)
        method.deleteRow(ids[k])
    dm.reInitializeMethodModel(99999)
}

// Stores the unsaved method under `name` (with `password`, may be empty); its identifier.
function makeMethod(test, dm, method, name, password) {
    dm.reInitializeMethodModel(99999)
    method.saveMethodValues(name, password || "")
    test.compare(method.success, 1, "stored " + name)
    var id = method.id
    dm.reInitializeMethodModel(99999)
    return id
}

// Gives the field the focus and types the text into it, as the keyboard does.
function typeInto(field, text) {
    field.forceActiveFocus()
    field.editor.insert(field.editor.cursorPosition, text)
}

// The position of a method in dm.methods, or -1.
function position(dm, name) {
    for (var i = 0; i < dm.methods.length; ++i) {
        if (dm.methods[i].methodName === name)
            return i
    }
    return -1
}

function count(testDriver, sql) {
    var rows = testDriver.sqlRows(sql)
    if (rows.length === 0)
        return -1
    for (var k in rows[0])
        return Number(rows[0][k])
    return -1
}
