import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest
import "SettingsTest.js" as SettingsTest

// Files and Info and the software versions page in the real main window: the identity values,
// the refreshes before the push, and the update button without a stick, with a waiting
// firmware, with an unsigned firmware on the stick (refused, its status shown, gone with the
// stick and for a later stick that offers nothing), and a signed application whose
// installation fails (said, the button back); the check of a signed newer application with every
// instrument program slow, tapped once and twice.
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

    // A stick in, once the instrument has tested it.
    function plugIn() {
        testDriver.clearDebugLines()
        verify(testDriver.makeFifo("dev/sda1"))
        tryCompare(rm, "usbIsReady", true, 5000)
        tryVerify(function() { return testDriver.logged("Mass storage attached.  Testing...") }, 5000)
        if (window.currentPopup && window.currentPopup.visible)
            window.hidePopup()
    }

    // The stick out, once the instrument has seen it go.
    function pull() {
        testDriver.clearDebugLines()
        verify(testDriver.removeFile("dev/sda1"))
        tryVerify(function() { return testDriver.logged("USB Storage Removed") }, 5000)
    }

    function test_04b_theStatusTellsOfTheStickThatIsIn() {
        verify(testDriver.writeFile("sticks/lab/VantrelSlave_v99.2.hex", ":10000000"))
        plugIn()
        firmware.uploadButton.clicked()
        tryCompare(firmware.statusText, "text", "Update refused: signature not valid.", 5000)
        tryCompare(firmware.uploadButton, "text", "Check for Updates", 5000)
        // Pulled: what it refused goes with it.
        pull()
        tryCompare(firmware.statusText, "visible", false, 5000)
        compare(rm.versionStatusQml, "No new software available.")
        // A refusal again, then a stick that offers nothing, checked while the refusal shows.
        plugIn()
        firmware.uploadButton.clicked()
        tryCompare(firmware.statusText, "visible", true, 5000)
        tryCompare(firmware.uploadButton, "text", "Check for Updates", 5000)
        verify(testDriver.removeFile("sticks/lab/VantrelSlave_v99.2.hex"))
        verify(testDriver.removeFile("sticks/lab/VantrelSlave_v99.1.hex"))
        firmware.uploadButton.clicked()
        tryCompare(rm, "versionStatusQml", "No new software available.", 5000)
        tryCompare(firmware.uploadButton, "text", "Check for Updates", 5000)
        compare(firmware.statusText.visible, false)
        pull()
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

    // A signed application that cannot be written beside the program: the installation is
    // said to have failed (not the signature), the program stays, the button comes back.
    function test_06_failedInstallationIsSaidAndTheButtonComesBack() {
        var program = testDriver.readFile("opt/Vantrel/bin/Vantrel")
        verify(testDriver.writeSignedFile("sticks/lab/Vantrel_V3.9.0", "application 3.9.0"))
        plugIn()
        firmware.uploadButton.clicked()
        tryCompare(firmware.uploadButton, "text", "Update System", 5000)
        compare(rm.versionStatusQml, "New Application Available!")
        verify(testDriver.writeFile("opt/Vantrel/bin/Vantrel.new/blocker", "not a file to replace"))
        firmware.uploadButton.clicked()
        tryCompare(rm, "versionStatusQml", "Installation failed: the current version is kept.", 5000)
        tryCompare(firmware.uploadButton, "text", "Check for Updates", 5000)
        if (window.currentPopup && window.currentPopup.visible)
            window.hidePopup()
        compare(firmware.statusText.visible, true)
        compare(firmware.statusText.text, "Installation failed: the current version is kept.")
        compare(testDriver.readFile("opt/Vantrel/bin/Vantrel"), program)
        compare(testDriver.listFiles("var/Vantrel").indexOf("Vantrel_V3.9.0"), -1)
        verify(testDriver.removeFile("opt/Vantrel/bin/Vantrel.new/blocker"))
        verify(testDriver.removeFile("sticks/lab/Vantrel_V3.9.0"))
        pull()
    }

    // The names of the programs recorded since the first `from` characters of the log.
    function programsSince(from) {
        return testDriver.readFile("commands.log").substring(from).split("\n").filter(function (l) {
            return l !== ""
        }).map(function (l) { return l.split("\t")[0] })
    }

    function count(list, name) {
        return list.filter(function (n) { return n === name }).length
    }

    function test_07_checkTappedOnceAndTwice_data() {
        return [
            { tag: "one tap", second: "" },
            { tag: "a second tap at once", second: "at once" }
        ]
    }

    // A stick in and its attach test over, then every instrument program made slow; the
    // length of the program log from which on the check's programs come.
    function plugInSlow() {
        var plugged = testDriver.readFile("commands.log").length
        plugIn()
        tryVerify(function () {
            var programs = programsSince(plugged)
            return programs.indexOf("mount") >= 0 && programs[programs.length - 1] === "chmod"
        }, 20000)
        rm.systemUpdateAvail = false
        verify(testDriver.writeFile("standin/delay", "0.5"))
        testDriver.clearDebugLines()
        return testDriver.readFile("commands.log").length
    }

    function copying() {
        return testDriver.debugLines().some(function (l) { return l.indexOf("Copying files:") === 0 })
    }

    // With every instrument program taking half a second, one tap offers the signed newer
    // application; a second tap while the check runs takes nothing: one mount, one copy, the
    // stick given back once, and no copy deleted while it runs.
    function test_07_checkTappedOnceAndTwice(data) {
        verify(testDriver.writeSignedFile("sticks/lab/Vantrel_V3.9.1", "application 3.9.1"))
        var from = plugInSlow()
        try {
            firmware.uploadButton.clicked()
            compare(firmware.uploadButton.text, "Checking USB...")
            if (data.second === "at once")
                firmware.uploadButton.clicked()
            tryCompare(firmware.uploadButton, "text", "Update System", 20000)
            compare(rm.versionStatusQml, "New Application Available!")
            // The stick given back: its umount and the read-only mount point after the copy.
            tryVerify(function () { return count(programsSince(from), "chmod") === 1 }, 20000)
            var programs = programsSince(from)
            compare(programs, ["mount", "umount", "chmod"])
            verify(copying())
            verify(testDriver.listFiles("var/Vantrel").indexOf("Vantrel_V3.9.1") >= 0)
            compare(testDriver.warningLines().filter(function (l) { return l.indexOf("QProcess") >= 0 }), [])
            if (data.second !== "")
                verify(testDriver.logged("SW Updater: a check of the stick is running; this request takes nothing"))
        } finally {
            testDriver.removeFile("standin/delay")
        }
        verify(testDriver.removeFile("sticks/lab/Vantrel_V3.9.1"))
        pull()
    }

    // The stick pulled once its update's copy is announced, every program slow: the check ends
    // (offered only for a whole signed copy), and the pulled stick's hold given back unmounts
    // nothing of the next stick: its test follows at once.
    function test_08_stickPulledDuringTheCopy() {
        verify(testDriver.writeSignedFile("sticks/lab/Vantrel_V3.9.2", "application 3.9.2"))
        var from = plugInSlow()
        try {
            firmware.uploadButton.clicked()
            tryVerify(copying, 20000)
            pull()
            tryVerify(function () { return firmware.uploadButton.text !== "Checking USB..." }, 20000)
            if (rm.systemUpdateAvail)
                compare(testDriver.readFile("var/Vantrel/Vantrel_V3.9.2"), "application 3.9.2")
            else
                compare(testDriver.listFiles("var/Vantrel").indexOf("Vantrel_V3.9.2"), -1)
            plugIn()
            tryVerify(function () {
                var programs = programsSince(from)
                return programs.length >= 6 && programs[programs.length - 1] === "chmod"
            }, 20000)
            // One mount of the pulled stick, given back (the pull may come while its unmount
            // runs), and the next stick's test at once.
            var programs = programsSince(from)
            compare(programs[0], "mount")
            compare(programs.slice(-3), ["mount", "umount", "chmod"])
            compare(count(programs, "mount"), 2)
            verify(programs.slice(1, -3).every(function (p) { return p === "umount" || p === "chmod" }), programs)
        } finally {
            testDriver.removeFile("standin/delay")
        }
        verify(testDriver.removeFile("sticks/lab/Vantrel_V3.9.2"))
        pull()
    }
}
