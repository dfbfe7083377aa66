import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest
import "SettingsTest.js" as SettingsTest

// Files and Info and the software versions page in the real main window: the identity values,
// the refreshes before the push, and the update button without a stick, with a waiting
// firmware, and with an unsigned firmware on the stick (refused, its status shown).
TestCase {
    id: testCase
    name: "SoftwareVersions"
    when: windowShown
    property var window: null
    property var stack: null
    property var sideBar: null
    property var info: null
    property var firmware: null

    function openInfo() {
        sideBar.switchToSettings(false)
        if (stack.depth > 1)
            sideBar.switchToSettings(false)
        SettingsTest.page(this, window, "Settings").filesInfoButton.clicked()
        compare(stack.currentItem, info)
    }

    function initTestCase() {
        window = SettingsTest.open(this)
        window.show()
        verify(testDriver.connectMainWindow(window))
        stack = window.settingsStack
        sideBar = PageTest.find(window, "sideBar")
        info = SettingsTest.page(this, window, "Files and Info")
        firmware = SettingsTest.page(this, window, "Firmware")
    }

    function cleanupTestCase() {
        window.destroy()
    }

    function test_01_identity() {
        setup.installationDate = String(new Date(2026, 2, 15).getTime())
        setup.dateFormat_Index = 1
        setup.setSetupValues()
        openInfo()
        compare(info.serialNoValueText.text, setup.mfgSerialNo)
        compare(info.modelNoValueText.text, "Q5d")
        compare(info.buretteInstDateValueText.text, "15/03/2026")
        setup.installationDate = "not a date"
        setup.setSetupValues()
        compare(info.buretteInstDateValueText.text, "")
        setup.dateFormat_Index = 0
        setup.setSetupValues()
    }

    function test_02_versionsPage() {
        openInfo()
        rm.ipAddress = ""
        info.viewSoftwareVersions.clicked()
        compare(stack.currentItem, firmware)
        compare(firmware.appVersionValueText.text, "V3.4.0")
        compare(firmware.fwVersionValueText.text, dm.mspQmlVersion)
        verify(rm.ipAddress.indexOf("127.0.0.1") === -1)
        compare(firmware.ipAddress.text, rm.ipAddress)
        compare(firmware.uploadButton.text, "Check for Updates")
        compare(firmware.statusText.visible, false)
    }

    function test_03_noStickShowsWhereUpdatesComeFrom() {
        compare(rm.usbIsReady, false)
        firmware.uploadButton.clicked()
        verify(window.currentPopup.visible)
        compare(window.currentPopup.swUpdateCloseButton, undefined)
        window.hidePopup()
    }

    function test_04_unsignedFirmwareOnTheStickIsRefused() {
        verify(testDriver.writeFile("sticks/lab/VantrelSlave_v99.1.hex", ":10000000"))
        PageTest.plugStick(testCase, window, testDriver)
        tryCompare(rm, "usbIsReady", true, 20000)
        window.hidePopup()
        firmware.uploadButton.clicked()
        tryCompare(rm, "versionStatusQml", "Update refused: signature not valid.", 20000)
        tryCompare(firmware.uploadButton, "text", "Check for Updates", 20000)
        compare(rm.mspUpdateAvail, false)
        compare(firmware.statusText.visible, true)
        compare(firmware.statusText.text, "Update refused: signature not valid.")
        compare(firmware.statusText.color, window.colors.orangepeelColor)
        verify(testDriver.removeFile("dev/sda1"))
    }

    function test_05_waitingFirmwareIsInstalledWithTheProgressPopup() {
        rm.mspUpdateAvail = true
        compare(firmware.uploadButton.text, "Update Firmware")
        compare(firmware.statusText.visible, false)
        firmware.uploadButton.clicked()
        verify(window.currentPopup.visible)
        verify(window.currentPopup.swUpdateCloseButton !== undefined)
        rm.mspUpdateAvail = false
        window.hidePopup()
    }
}
