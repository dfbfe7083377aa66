.import QtQuick.LocalStorage 2.0 as Sql
// The template's settings store: the properties of an object as rows of a local-storage
// table, keyed by the object's objectName, values as JSON text; nested objects become dotted
// key names. Each call runs in one transaction; a save that fails stores nothing (its savepoint
// is rolled back, since the local-storage layer commits a transaction whose callback throws)
// and throws. Properties whose name contains "password" are never stored.

function getDatabase() {
    return Sql.LocalStorage.openDatabaseSync("TemplateSettingsDB", "1.0", "Template Settings", 5000)
}

function initialize() {
    getDatabase().transaction(function (tx) {
        tx.executeSql("CREATE TABLE IF NOT EXISTS settings(settingsName TEXT, keyName TEXT, value TEXT)")
        tx.executeSql("CREATE INDEX IF NOT EXISTS settingsName ON settings (settingsName);")
        tx.executeSql("CREATE UNIQUE INDEX IF NOT EXISTS fullKeyName ON settings (settingsName, keyName);")
    })
}

function clearDB(obj) {
    getDatabase().transaction(function (tx) {
        tx.executeSql("DELETE FROM settings WHERE settingsName=?;", [obj.objectName])
    })
}

function storedName(name) {
    return name !== "objectName" && String(name).toLowerCase().indexOf("password") === -1
}

// The rows of an object: [key name, JSON text], nested objects flattened.
function rowsOf(obj, prefix, rows) {
    for (var name in obj) {
        if (!storedName(name))
            continue
        var text = JSON.stringify(obj[name])
        if (text === undefined)
            continue
        if (text.charAt(0) === "{") {
            rowsOf(JSON.parse(text), prefix + name + ".", rows)
            continue
        }
        rows.push([prefix + name, text])
    }
    return rows
}

function save(obj, fieldNamePrefix) {
    var rows = rowsOf(obj, fieldNamePrefix, [])
    var failure = null
    getDatabase().transaction(function (tx) {
        tx.executeSql("SAVEPOINT datastore_save;")
        try {
            for (var i = 0; i < rows.length; ++i) {
                tx.executeSql("INSERT INTO settings (settingsName, keyName, value) VALUES (?, ?, ?);",
                              [obj.objectName, rows[i][0], rows[i][1]])
            }
            tx.executeSql("RELEASE datastore_save;")
        } catch (error) {
            tx.executeSql("ROLLBACK TO datastore_save;")
            tx.executeSql("RELEASE datastore_save;")
            failure = error
        }
    })
    if (failure !== null)
        throw failure
}

// Assigns what is stored; nested objects are the live objects the properties hold.
function loadInto(tx, name, obj, prefix) {
    for (var key in obj) {
        var text = JSON.stringify(obj[key])
        if (text !== undefined && text.charAt(0) === "{") {
            loadInto(tx, name, obj[key], prefix + key + ".")
            continue
        }
        var result = tx.executeSql("SELECT value FROM settings WHERE settingsName=? AND keyName=?;",
                                   [name, prefix + key])
        if (result.rows.length > 0)
            obj[key] = JSON.parse(result.rows.item(0).value)
    }
}

function load(obj, prefix) {
    getDatabase().readTransaction(function (tx) {
        loadInto(tx, obj.objectName, obj, prefix)
    })
}
