import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest

// A stick carrying method files, plugged in while the home screen shows: about a second later
// the detection popup offers them; the files are read into the method list only, no method is
// stored before the user installs one.
TestCase {
    id: testCase
    name: "StickWithMethods"
    property var window: null

    SignalSpy { id: detached; target: usbHandler; signalName: "usbDiskDetached" }

    function initTestCase() {
        setup.isDataUpdated = true
        window = PageTest.createMainWindow(this)
        testDriver.connectMainWindow(window)
        window.show()
        PageTest.settle(testCase, window)
    }

    function cleanupTestCase() {
        window.destroy()
    }

    function test_methodsOnTheStickAreOffered() {
        verify(method.saveMethodValues("Chloride in water", ""))
        // Export them to a stick, then take the stick out and forget the stored copy.
        verify(testDriver.writeFile("sticks/lab/readme.txt", "stick"))
        PageTest.plugStick(testCase, window, testDriver)
        tryCompare(rm, "usbIsReady", true, 20000)
        compare(PageTest.withStick(testCase, rm, function () { return rm.methodExport() }), 1)
        verify(testDriver.readFile("sticks/lab/PyxenLine/methods_backup/Chloride_in_water.json").indexOf("Chloride in water") > 0)
        verify(testDriver.removeFile("dev/sda1"))
        detached.wait(20000)
        compare(rm.usbIsReady, false)
        window.hidePopup()
        dm.getMethodsFromDB()
        var stored = dm.methodCount

        var detection = PageTest.find(window, "USBDetectionPopUp")
        verify(detection !== null)
        compare(window.currentStack.objectName, "titrationStack")
        verify(testDriver.makeFifo("dev/sda1"))
        tryCompare(detection, "visible", true, 20000)
        compare(window.currentPopup, detection)
        compare(method.methods.length, 1)
        compare(method.methods[0].methodName, "Chloride in water")
        dm.getMethodsFromDB()
        compare(dm.methodCount, stored)
        testDriver.grab(window, "usb-detection")
    }
}
