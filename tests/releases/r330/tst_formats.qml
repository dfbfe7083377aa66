import QtQuick 2.9
import QtTest 1.2

// Date and time texts, known-addition defaults and the titrant unit of release 3.3.0.
TestCase {
    id: testCase
    name: "Formats330"

    property var values: null
    readonly property var moment: new Date(2016, 3, 15, 15, 4, 5)

    function initTestCase() {
        var component = Qt.createComponent("qrc:/TitrationPages/DisplayValues.qml")
        compare(component.status, Component.Ready, component.errorString())
        values = component.createObject(testCase)
    }

    function cleanupTestCase() {
        setup.timeFormat_Index = 0
        setup.dateFormat_Index = 0
    }

    function test_noFormatProperties() {
        var gone = ["dateFormatIndex", "timeFormatIndex", "dateFormat", "timeFormat", "timeFormatWithSec",
                    "formatDateTime", "_setupDateFormat", "_setupTimeFormat", "_setupTimeFormatWithSec"]
        for (var i = 0; i < gone.length; ++i)
            compare(values[gone[i]], undefined, gone[i])
    }

    function test_date_data() {
        return [
            { tag: "MM/dd/yyyy", index: 0, text: "04/15/2016" },
            { tag: "dd/MM/yyyy", index: 1, text: "15/04/2016" },
            { tag: "MMM-dd-yyyy", index: 2, text: "Apr-15-2016" },
            { tag: "dd-MMM-yyyy", index: 3, text: "15-Apr-2016" }
        ]
    }

    function test_date(data) {
        setup.dateFormat_Index = data.index
        compare(values.formatDate(moment), data.text)
        compare(values.switchDateFormat(moment), data.text)
        compare(values.formatDate("NILL"), "NILL")
    }

    function test_time_data() {
        return [
            { tag: "12-hour", index: 0, time: "03:04 PM", seconds: "03:04:05 PM" },
            { tag: "24-hour", index: 1, time: "15:04", seconds: "15:04:05" },
            { tag: "not offered", index: 2, time: "", seconds: "" },
            { tag: "negative", index: -1, time: "", seconds: "" }
        ]
    }

    function test_time(data) {
        setup.timeFormat_Index = data.index
        compare(values.formatTime(moment), data.time)
        compare(values.formatTimeWithSeconds(moment), data.seconds)
        setup.dateFormat_Index = 2
        compare(values.formattedDateTime(moment), "Apr-15-2016 | " + data.time)
    }

    // The six rows of the known-addition process control show their default texts as they stand.
    function test_knownAdditionDefaults() {
        var component = Qt.createComponent("qrc:/TitrationPages/MKAUserDefinedProcessControl.qml")
        compare(component.status, Component.Ready, component.errorString())
        var page = component.createObject(testCase, { mkaProcessControl: null })
        verify(page !== null)
        compare(page.getMKAUserDefinedValues, undefined)
        var expected = [["Constant Increment", "18"], ["Measurement Stability", "3"], ["Tmin", "2"],
                        ["Tmax", "10"], ["ΔVmin", "0.020"], ["ΔVmax", "0.5"]]
        var model = page.electrodeSetupModel
        compare(model.count, expected.length)
        for (var i = 0; i < expected.length; ++i) {
            compare(model.get(i).title, expected[i][0])
            compare(model.get(i).selector, expected[i][1])
        }
        page.destroy()
    }

    // The molecular-weight unit takes any text, the empty one included.
    function test_titrantUnitStoresEmptyText() {
        var old = titrant.titrantMolecularWeight_Unit
        titrant.titrantMolecularWeight_Unit = ""
        compare(titrant.titrantMolecularWeight_Unit, "")
        titrant.titrantMolecularWeight_Unit = old
    }
}
