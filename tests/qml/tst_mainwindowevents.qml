import QtQuick 2.9
import QtTest 1.2

// The main window on the real back end: its event functions, as the start-up code connects
// them, run against the real objects without a script error.
TestCase {
    name: "MainWindowEvents"

    property var window: null

    function initTestCase() {
        var component = Qt.createComponent("qrc:/main.qml")
        compare(component.status, Component.Ready, component.errorString())
        window = component.createObject(null)
        verify(window !== null)
    }

    function cleanupTestCase() {
        window.destroy()
    }

    function test_notifications_data() {
        return [
            { tag: "titrant log full, with beep", code: 5, title: "Titrant Log Full" },
            { tag: "pH calibration due", code: 1, title: "pH Calibration Due" },
            { tag: "maintenance due", code: 9, title: "Maintenance due" }
        ]
    }

    function test_notifications(data) {
        window.calibrationNotificationQmlSlot(data.code)
        compare(window.currentPopup.title, data.title)
        verify(window.currentPopup.visible)
        window.hidePopup()
    }

    function test_runEventsWithoutRunScreen() {
        window.newPoint(Qt.point(1.5, 7.0))
        window.titrationCompleted()
        window.stableCalibration()
        window.unStableCalibration()
        verify(window.runScreenInCharge() === null)
    }

    function test_measurementSaved() {
        window.logSaved()
        verify(window.currentPopup.visible)
        window.hidePopup()
    }

    function test_slopeError() {
        window.showSlopeError()
        verify(window.currentPopup.visible)
        window.hidePopup()
    }
}
