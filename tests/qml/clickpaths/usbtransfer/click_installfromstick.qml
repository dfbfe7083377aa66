import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest

// On an X server: the home screen, a stick with two method files, "Yes", one method ticked,
// "Install Selected", then "View Methods" shows the library with the new method.
TestCase {
    id: testCase
    name: "ClickInstallFromStick"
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

    function names() {
        dm.getMethodsFromDB()
        var list = []
        for (var i = 0; i < dm.methods.length; ++i)
            list.push(dm.methods[i].methodName)
        return list
    }

    function clickOn(item, x, y) {
        var p = item.mapToItem(window.contentItem, x, y)
        verify(testDriver.click(window, Math.round(p.x), Math.round(p.y)))
    }

    function test_installOneOfTwo() {
        if (!testDriver.canClick())
            skip("no X server")
        // A stick carrying "Nitrate" and "Sulfate", neither of them stored here any more.
        verify(method.saveMethodValues("Nitrate", ""))
        verify(method.saveMethodValues("Sulfate", ""))
        verify(testDriver.writeFile("sticks/lab/readme.txt", "stick"))
        PageTest.plugStick(testCase, window, testDriver)
        tryCompare(rm, "usbIsReady", true, 20000)
        window.hidePopup()
        verify(PageTest.withStick(testCase, rm, function () { return rm.methodExport() }) >= 1)
        verify(testDriver.sqlExec("DELETE FROM methodSetupTable WHERE methodName IN ('Nitrate', 'Sulfate')"))
        verify(testDriver.removeFile("dev/sda1"))
        detached.wait(20000)
        window.hidePopup()
        compare(names().indexOf("Nitrate"), -1)

        var detection = PageTest.find(window, "USBDetectionPopUp")
        var install = PageTest.find(window, "InstallMethodsPopUp")
        var complete = PageTest.find(window, "InstallationCompletePopUp")
        compare(window.currentStack.objectName, "titrationStack")
        verify(testDriver.makeFifo("dev/sda1"))
        tryCompare(detection, "visible", true, 20000)
        testDriver.grab(window, "question")
        clickOn(detection.yesButton, 100, 25)
        tryCompare(install, "visible", true, 20000)
        PageTest.settle(testCase, window)
        var rows = PageTest.findAll(install, "installMethodRow")
        compare(rows.length, 2)
        var nitrate = rows[0].methodName === "Nitrate" ? rows[0] : rows[1]
        compare(nitrate.methodName, "Nitrate")
        clickOn(nitrate, 13, 15)
        tryCompare(nitrate, "checked", true, 20000)
        testDriver.grab(window, "choice")
        compare(names().indexOf("Nitrate"), -1)
        clickOn(install.installSelectedButton, 100, 25)
        tryCompare(complete, "visible", true, 20000)
        testDriver.grab(window, "installed")
        clickOn(complete.yesButton, 100, 25)
        tryCompare(window.currentStack, "objectName", "methodStack")
        compare(complete.visible, false)
        var listed = names()
        verify(listed.indexOf("Nitrate") >= 0, listed.join(","))
        compare(listed.indexOf("Sulfate"), -1)
        testDriver.grab(window, "library")
    }
}
