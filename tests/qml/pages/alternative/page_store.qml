import QtQuick 2.9
import QtTest 1.2
import QtQuick.LocalStorage 2.0 as Sql
import "qrc:/Settings/DataStore.js" as DataStore

// The template's settings store and preferences: rows as stored, a failed save stores nothing,
// no password is stored, and both stores lie in the sandbox.
TestCase {
    name: "TemplateSettingsStore"
    when: windowShown

    function rows(name) {
        var found = {}
        DataStore.getDatabase().readTransaction(function (tx) {
            var result = tx.executeSql("SELECT keyName, value FROM settings WHERE settingsName=?;", [name])
            for (var i = 0; i < result.rows.length; ++i)
                found[result.rows.item(i).keyName] = result.rows.item(i).value
        })
        return found
    }

    function initTestCase() {
        DataStore.initialize()
    }

    function test_rows() {
        var obj = { objectName: "Chart", count: 3, label: "a \"b\"", list: [1, 2], nested: { on: true },
                    nothing: undefined, action: function () {} }
        DataStore.save(obj, "")
        compare(rows("Chart"), { "count": "3", "label": "\"a \\\"b\\\"\"", "list": "[1,2]", "nested.on": "true" })
        var back = { objectName: "Chart", count: 0, label: "", list: [], nested: { on: false }, nothing: 7 }
        DataStore.load(back, "")
        compare(back.count, 3)
        compare(back.label, "a \"b\"")
        compare(back.list, [1, 2])
        compare(back.nested.on, true)
        compare(back.nothing, 7, "no row, left as it was")
        DataStore.clearDB(obj)
        compare(rows("Chart"), {})
    }

    // The second save fails at the key already stored and keeps none of its own rows.
    function test_failedSaveStoresNothing() {
        DataStore.save({ objectName: "Twice", x: 1 }, "")
        var thrown = false
        try {
            DataStore.save({ objectName: "Twice", y: 2, x: 3, z: 4 }, "")
        } catch (error) {
            thrown = true
        }
        verify(thrown, "the failing save throws")
        compare(rows("Twice"), { "x": "1" })
        DataStore.clearDB({ objectName: "Twice" })
    }

    function test_noPassword() {
        DataStore.save({ objectName: "Login", user: "anna", password: "secret", userPassword: "x",
                         account: { adminPassword: "y", level: 2 } }, "")
        compare(rows("Login"), { "user": "\"anna\"", "account.level": "2" })
        DataStore.clearDB({ objectName: "Login" })
    }

    function test_loadUnknown() {
        var obj = { objectName: "Never", a: 1 }
        DataStore.load(obj, "")
        compare(obj.a, 1)
    }

    // Both stores under the sandbox root, none in the home folder of the process.
    function test_inSandbox() {
        var databases = "var/home/root/.local/share/Vantrel/QML/OfflineStorage/Databases/"
        verify(testDriver.readFile(databases + Qt.md5("TemplateSettingsDB") + ".ini").indexOf("TemplateSettingsDB") >= 0)
        var component = Qt.createComponent("qrc:/Settings/AppSettings.qml")
        compare(component.status, Component.Ready, component.errorString())
        var prefs = component.createObject(null)
        compare(prefs.acsLevelCode, 5)
        compare(prefs.xAxisVal, 8)
        compare(prefs.primYaxisAttr, [])
        compare(prefs.primaryYAxisType, true)
        compare(prefs.secondaryYAxisOnOff, true)
        compare(prefs.eventoverlay, false)
        prefs.xAxisVal = 12
        prefs.destroy()
        wait(0)
        tryVerify(function () {
            return testDriver.readFile("var/home/root/.config/Vantrel/Vantrel.conf").indexOf("xAxisVal=12") >= 0
        }, 20000, "preferences in the sandbox")
    }
}
