import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest
import "../alternative/HostTest.js" as HostTest

// The earlier pre-check and sensor calibration pages in the template host, its main-window
// names forwarded to the real main window, against the simulated slave.
TestCase {
    name: "EarlierCalibration"
    when: windowShown
    property var window: null
    property var host: null

    function initTestCase() {
        tryCompare(dm, "mfgSerialNum", "VT2026000417", 20000)
        window = PageTest.createMainWindow(this)
        testDriver.connectMainWindow(window)
        host = HostTest.open(this)
        host.mainWindow = window
        host.dynamicLoader = PageTest.find(window, "dynamicLoader")
        host.titration12 = PageTest.find(window, "Titration12")
        host.titrationStack = PageTest.find(window, "titrationStack")
        host.titration01 = PageTest.find(window, "Home")
        verify(host.dynamicLoader && host.titration12 && host.titrationStack && host.titration01)
    }

    function cleanupTestCase() {
        window.destroy()
    }

    function test_preCheck() {
        var page = host.create("qrc:/TitrationPages/Titration16.qml")
        compare(page.objectName, "Titration Pre-Check")
        compare(page.header3Text, "pH Titration | Pre-Check")
        var mode = dm.deviceMode
        mouseClick(page.interiorSettingsBlueButton1)
        mouseClick(page.popupAlternateButton1)
        compare(dm.deviceMode, mode, "neither button acts")
    }

    function test_calibrate() {
        var page = host.create("qrc:/TitrationPages/Titration11.qml")
        compare(page.header3Text, "Calibrate Sensor")
        var before = testDriver.transcript().length
        dm.isCalibrationFromMeasurement = true
        mouseClick(page.interiorSettingsBlueButton1)
        compare(dm.deviceMode, "Calibration")
        compare(dm.isCalibrationFromMeasurement, false)
        // The meter calibrates: it asks the slave for readings.
        tryVerify(function () { return testDriver.transcript().length > before }, 20000, "the calibration reaches the slave")
        mc.qmlStopCalibration()
        window.hidePopup()
    }

    function test_navigate_data() {
        return [
            { tag: "not a success", success: false, index: 0, popup: false, home: false },
            { tag: "popup", success: true, index: 0, popup: true, home: false },
            { tag: "home", success: true, index: 1, popup: false, home: true },
            { tag: "text index", success: true, index: "0", popup: false, home: false },
            { tag: "other index", success: true, index: 2, popup: false, home: false }
        ]
    }

    function test_navigate(data) {
        var page = host.create("qrc:/TitrationPages/Titration11.qml")
        window.hidePopup()
        var stack = host.titrationStack
        stack.push(page)
        var depth = stack.depth
        page.navigateOnSuccessWithIndex(data.success, data.index)
        compare(host.titration12.visible, data.popup)
        if (data.home)
            compare(stack.currentItem, host.titration01)
        else
            compare(stack.depth, depth)
        window.hidePopup()
        stack.pop(host.titration01)
    }
}
