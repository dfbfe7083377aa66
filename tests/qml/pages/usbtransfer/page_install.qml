import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest

// Methods offered by a stick plugged in on the home screen: the question decided from the
// files read into memory, nothing stored before "Install Selected", names made unique, the
// library's limit read afresh, a success text only after every chosen method was stored, and
// the files a stick brings that break the rules named with why, under the question or alone.
TestCase {
    id: testCase
    name: "InstallMethods"
    when: windowShown
    property var window: null
    property var detection: null
    property var install: null
    property var progress: null
    property var complete: null
    property var sideBar: null

    SignalSpy { id: detached; target: usbHandler; signalName: "usbDiskDetached" }

    function tableCounts() {
        var tables = testDriver.sqlRows("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")
        var counts = []
        for (var i = 0; i < tables.length; ++i) {
            var name = tables[i].name !== undefined ? tables[i].name : tables[i][0]
            var rows = testDriver.sqlRows("SELECT COUNT(*) AS n FROM \"" + name + "\"")
            counts.push(name + "=" + JSON.stringify(rows[0]))
        }
        return counts.join(";")
    }

    function storedNames() {
        var rows = testDriver.sqlRows("SELECT methodName FROM methodSetupTable WHERE id != 99999 ORDER BY methodName")
        var names = []
        for (var i = 0; i < rows.length; ++i)
            names.push(rows[i].methodName !== undefined ? rows[i].methodName : rows[i][0])
        return names
    }

    function plugOut() {
        if (!rm.usbIsReady)
            return
        verify(testDriver.removeFile("dev/sda1"))
        detached.wait(20000)
        compare(rm.usbIsReady, false)
    }

    function plugIn() {
        verify(testDriver.makeFifo("dev/sda1"))
        tryCompare(rm, "usbIsReady", true, 20000)
    }

    function rows() {
        return PageTest.findAll(install, "installMethodRow")
    }

    function row(name) {
        var all = rows()
        for (var i = 0; i < all.length; ++i)
            if (all[i].methodName === name)
                return all[i]
        return null
    }

    function deleteStored(name) {
        verify(testDriver.sqlExec("DELETE FROM methodSetupTable WHERE methodName = '" + name + "'"))
    }

    // Home screen, stick in: the question about a second later; the tables as before.
    function askOnHomeScreen() {
        window.hidePopup()
        plugOut()
        compare(window.currentStack.objectName, "titrationStack")
        var before = tableCounts()
        plugIn()
        tryCompare(detection, "visible", true, 20000)
        compare(window.currentPopup, detection)
        compare(tableCounts(), before)
        return before
    }

    function initTestCase() {
        setup.isDataUpdated = true
        window = PageTest.createMainWindow(this)
        testDriver.connectMainWindow(window)
        window.show()
        detection = PageTest.find(window, "USBDetectionPopUp")
        install = PageTest.find(window, "InstallMethodsPopUp")
        progress = PageTest.find(window, "InstallProgressPopUp")
        complete = PageTest.find(window, "InstallationCompletePopUp")
        sideBar = PageTest.find(window, "sideBar")
        verify(detection && install && progress && complete && sideBar)
        // Two methods written to a stick; "Base" then forgotten here, "Acid" kept.
        verify(method.saveMethodValues("Acid", ""))
        verify(method.saveMethodValues("Base", ""))
        verify(testDriver.writeFile("sticks/lab/readme.txt", "stick"))
        PageTest.plugStick(testCase, window, testDriver)
        tryCompare(rm, "usbIsReady", true, 20000)
        window.hidePopup()
        verify(PageTest.withStick(testCase, rm, function () { return rm.methodExport() }) >= 1)
        verify(testDriver.readFile("sticks/lab/PyxenLine/methods_backup/Base.json").indexOf("Base") > 0)
        deleteStored("Base")
        compare(storedNames(), ["Acid"])
    }

    function cleanupTestCase() {
        window.destroy()
    }

    function cleanup() {
        ls.updateLanguage("English")
    }

    function test_1_questionTimingAndNo() {
        window.hidePopup()
        plugOut()
        var before = tableCounts()
        var shown = -1
        var onShown = function () { if (detection.visible && shown < 0) shown = Date.now() }
        detection.visibleChanged.connect(onShown)
        var plugged = Date.now()
        plugIn()
        tryCompare(detection, "visible", true, 20000)
        detection.visibleChanged.disconnect(onShown)
        // Not before the second has passed (a timer may end a little early).
        verify(shown - plugged >= 900, "asked " + (shown - plugged) + " ms after the stick")
        compare(method.importedMethodCount, 2)
        compare(tableCounts(), before)
        detection.noButton.clicked()
        compare(detection.visible, false)
        wait(700)      // nothing may follow: a longer pause only looks longer for it
        compare(install.visible, false)
        compare(tableCounts(), before)
    }

    function test_2_yesThenCancelStoresNothing() {
        var before = askOnHomeScreen()
        var yes = Date.now(), shown = -1
        var onShown = function () { if (install.visible && shown < 0) shown = Date.now() }
        install.visibleChanged.connect(onShown)
        detection.yesButton.clicked()
        compare(install.visible, false)
        tryCompare(install, "visible", true, 20000)
        install.visibleChanged.disconnect(onShown)
        verify(shown - yes >= 450, "the half-second pause: " + (shown - yes) + " ms")
        compare(rows().length, 2)
        compare(install.error.visible, false)
        for (var i = 0; i < rows().length; ++i)
            compare(rows()[i].checked, false)
        // Install Selected with nothing ticked: the error line, the popup stays.
        install.installSelectedButton.clicked()
        compare(install.error.visible, true)
        compare(install.visible, true)
        row("Base").toggle()
        install.cancelButton.clicked()
        compare(install.visible, false)
        wait(800)      // nothing may follow: a longer pause only looks longer for it
        compare(progress.visible, false)
        compare(tableCounts(), before)
        // Cancel during the bar's climb stores nothing either.
        window.hidePopup()
        install.open()
        row("Base").toggle()
        install.installSelectedButton.clicked()
        tryCompare(progress, "visible", true, 20000)
        progress.cancelButton.clicked()
        compare(progress.visible, false)
        wait(2500)     // past the bar's end: a longer pause only looks longer for an install
        compare(tableCounts(), before)
        compare(complete.visible, false)
    }

    function test_3_installUnderAUniqueName() {
        askOnHomeScreen()
        detection.yesButton.clicked()
        tryCompare(install, "visible", true, 20000)
        dm.getMethodsFromDB()
        compare(install.room, 10 - dm.methodCount)
        row("Acid").toggle()
        compare(install.a[0] > 0, true)
        install.installSelectedButton.clicked()
        compare(install.error.visible, false)
        tryCompare(progress, "visible", true, 20000)
        compare(storedNames(), ["Acid"])      // nothing stored while the bar climbs
        tryCompare(complete, "visible", true, 20000)
        compare(storedNames(), ["Acid", "Acid~1"])
        compare(progress.installedAll, true)
        compare(complete.title, "Installation Complete")
        compare(PageTest.find(complete, "installedCount").text, "1 method installed")
        var renamed = PageTest.find(complete, "installedRenamed")
        verify(renamed.visible)
        compare(renamed.text, "Acid stored as Acid~1")
        compare(PageTest.find(complete, "notInstalled").visible, false)
        complete.returnHomeButton.clicked()
        compare(complete.visible, false)
        deleteStored("Acid~1")
    }

    // The limit line and the box limit come from the count as stored now, not as last loaded.
    function test_4_limitReadAfresh() {
        dm.getMethodsFromDB()
        var loaded = dm.methodCount
        for (var i = 0; i < 8; ++i)
            verify(method.saveMethodValues("Extra " + i, ""))
        var stored = storedNames().length
        compare(stored, loaded + 8)
        window.hidePopup()
        install.open()
        compare(install.room, 10 - stored)
        compare(install.room, 1)
        compare(PageTest.find(install, "installMethodsLimit").text, "Select up to 1 method to install:")
        var all = rows()
        compare(all.length, 2)
        all[0].toggle()
        all[1].toggle()
        compare(all[0].checked, true)
        compare(all[1].checked, false)           // beyond the room left: unticked at once
        compare(install.chosenCount(), 1)
        install.cancelButton.clicked()
    }

    // A library that fills up before the bar is full: nothing is stored and the outcome says why.
    function test_5_failedInstallationIsReported() {
        window.hidePopup()
        install.open()
        compare(install.room, 1)
        row("Base").toggle()
        install.installSelectedButton.clicked()
        tryCompare(progress, "visible", true, 20000)
        verify(method.saveMethodValues("Late", ""))
        tryCompare(complete, "visible", true, 20000)
        compare(window.currentPopup, complete)
        compare(complete.title, "Installation Failed")
        compare(PageTest.find(complete, "installedCount").text, "No method installed")
        var why = PageTest.find(complete, "notInstalled")
        verify(why.visible)
        compare(why.text, "Not installed, the method library is full: Base")
        compare(storedNames().indexOf("Base"), -1)
        window.hidePopup()
        for (var i = 0; i < 8; ++i)
            deleteStored("Extra " + i)
        deleteStored("Late")
    }

    // Begun in the method library: its list reloaded, and the result says how many methods were
    // stored and the new name of one whose name was taken.
    function test_6_fromTheLibrary_data() {
        return [
            { tag: "a name kept", language: "English", choose: ["Base"], stored: "Base", message: "1 method installed" },
            { tag: "a name taken, Deutsch", language: "Deutsch", choose: ["Acid"], stored: "Acid~1",
              message: "1 Methode installiert\nAcid gespeichert als Acid~1" }
        ]
    }

    function test_6_fromTheLibrary(data) {
        window.hidePopup()
        sideBar.switchToMethods(true)
        verify(window.currentStack.objectName !== "titrationStack")
        ls.updateLanguage(data.language)
        install.open()
        for (var i = 0; i < data.choose.length; ++i)
            row(data.choose[i]).toggle()
        install.installSelectedButton.clicked()
        tryVerify(function () { return window.currentPopup && window.currentPopup.objectName === "ExportImportErrorPopUp"
                                        && window.currentPopup.visible }, 20000)
        compare(window.currentPopup.message, data.message)
        compare(window.currentPopup.title, qsTranslate("InstallProgressPopUp", "Import"))
        verify(storedNames().indexOf(data.stored) >= 0)
        ls.updateLanguage("English")
        window.hidePopup()
        if (data.stored === "Acid~1")
            deleteStored("Acid~1")
    }

    // A full library: the choice says so, in place of a limit of 0 and of "No method is selected".
    function test_6a_fullLibrary() {
        window.hidePopup()
        var extra = 10 - storedNames().length
        for (var i = 0; i < extra; ++i)
            verify(method.saveMethodValues("Full " + i, ""))
        install.open()
        compare(install.room, 0)
        var limit = PageTest.find(install, "installMethodsLimit")
        compare(limit.text, "The method library is full: delete a method to make room for one from the USB drive.")
        compare(install.title, "Install Methods")
        row("Base").toggle()
        compare(row("Base").checked, false)
        install.installSelectedButton.clicked()
        compare(install.error.visible, true)
        compare(install.error.text, "The method library is full")
        compare(install.visible, true)
        // In the display language; the title is the same in every language.
        ls.updateLanguage("Deutsch")
        compare(install.title, "Install Methods")
        compare(limit.text, "Die Methodenliste ist voll: Löschen Sie eine Methode, um Platz für eine vom USB-Stick zu schaffen.")
        compare(install.error.text, "Die Methodenliste ist voll")
        ls.updateLanguage("English")
        install.cancelButton.clicked()
        for (i = 0; i < extra; ++i)
            deleteStored("Full " + i)
    }

    function test_7_emptyStagedListAfterYes() {
        window.hidePopup()
        sideBar.switchToSection(0, true)
        askOnHomeScreen()
        // The list emptied between the question and the answer.
        verify(testDriver.removeFile("sticks/lab/PyxenLine/methods_backup/Acid.json"))
        verify(testDriver.removeFile("sticks/lab/PyxenLine/methods_backup/Base.json"))
        verify(!PageTest.withStick(testCase, rm, function () { return rm.methodImport() }))
        compare(method.importedMethodCount, 0)
        detection.yesButton.clicked()
        tryVerify(function () { return window.currentPopup && window.currentPopup.objectName === "ExportImportErrorPopUp"
                                        && window.currentPopup.visible }, 20000)
        compare(window.currentPopup.message, "There are no available Methods for Import")
        compare(install.visible, false)
        window.hidePopup()
    }

    function test_8_refusedFilesAreNamed() {
        window.hidePopup()
        sideBar.switchToSection(0, true)
        verify(rm.usbIsReady)
        verify(PageTest.withStick(testCase, rm, function () { return rm.methodExport() }) >= 1)
        var document = JSON.parse(testDriver.readFile("sticks/lab/PyxenLine/methods_backup/Acid.json"))
        var methods = document.methodSetupTable
        for (var key in methods)
            methods[key].methodName = "A name far beyond twenty"
        verify(testDriver.writeFile("sticks/lab/PyxenLine/methods_backup/Long.json", JSON.stringify(document)))
        askOnHomeScreen()
        var refusals = PageTest.find(detection, "usbDetectionRefusals")
        verify(refusals.visible)
        verify(refusals.text.indexOf("Long.json: method ") > 0, refusals.text)
        verify(refusals.text.indexOf("methodName: longer than 20 characters") > 0, refusals.text)
        verify(method.importedMethodCount >= 1)
        detection.noButton.clicked()

        // Nothing but the refused file: the refusal alone, no question.
        var files = testDriver.listFiles("sticks/lab/PyxenLine/methods_backup")
        for (var i = 0; i < files.length; ++i)
            if (files[i] !== "Long.json")
                verify(testDriver.removeFile("sticks/lab/PyxenLine/methods_backup/" + files[i]))
        window.hidePopup()
        plugOut()
        plugIn()
        tryVerify(function () { return window.currentPopup && window.currentPopup.objectName === "TitrationValidationPopUp"
                                        && window.currentPopup.visible }, 4000)
        compare(window.currentPopup.shownTitle, "Methods refused")
        verify(window.currentPopup.shownMessage.indexOf("Long.json: method ") === 0, window.currentPopup.shownMessage)
        compare(detection.visible, false)
        compare(method.importedMethodCount, 0)
        window.hidePopup()
    }

    // Links are not followed, wherever they lead, and are counted under the question in the
    // display language.
    function test_9_linksAreCounted() {
        window.hidePopup()
        sideBar.switchToSection(0, true)
        verify(rm.usbIsReady)
        verify(PageTest.withStick(testCase, rm, function () { return rm.methodExport() }) >= 1)
        var folder = "sticks/lab/PyxenLine/methods_backup/"
        var document = JSON.parse(testDriver.readFile(folder + "Acid.json"))
        for (var key in document.methodSetupTable)
            document.methodSetupTable[key].methodName = "Elsewhere"
        verify(testDriver.writeFile("var/Vantrel/elsewhere/method.json", JSON.stringify(document)))
        verify(testDriver.makeLink(folder + "passwd.json", "var/Vantrel/elsewhere/method.json"))
        verify(testDriver.makeLink(folder + "folder.json", "var/Vantrel/elsewhere"))
        askOnHomeScreen()
        var refusals = PageTest.find(detection, "usbDetectionRefusals")
        verify(refusals.visible)
        verify(refusals.text.indexOf("2 entries not read: links or unreadable names") > 0, refusals.text)
        for (var i = 0; i < method.methods.length; ++i)
            verify(method.methods[i].methodName !== "Elsewhere")
        ls.updateLanguage("Deutsch")
        verify(refusals.text.indexOf("Nicht angeboten:") === 0, refusals.text)
        verify(refusals.text.indexOf("2 Einträge nicht gelesen: Verknüpfungen oder unlesbare Namen") > 0, refusals.text)
        ls.updateLanguage("English")
        detection.noButton.clicked()
        // One link: the count sentence in its singular form.
        verify(testDriver.removeFile(folder + "folder.json"))
        askOnHomeScreen()
        verify(refusals.text.indexOf("1 entry not read: links or unreadable names") > 0, refusals.text)
        ls.updateLanguage("Deutsch")
        verify(refusals.text.indexOf("1 Eintrag nicht gelesen: Verknüpfungen oder unlesbare Namen") > 0, refusals.text)
        ls.updateLanguage("English")
        detection.noButton.clicked()
        verify(testDriver.removeFile(folder + "passwd.json"))
    }

    // A stick of more files than one reading takes, one of them refused: the refusal line under
    // the question names both in the language of the moment, each part through the catalog.
    function test_9a_refusalLineInEachLanguage() {
        window.hidePopup()
        sideBar.switchToSection(0, true)
        var folder = "sticks/lab/PyxenLine/methods_backup/"
        var files = testDriver.listFiles(folder)
        for (var i = 0; i < files.length; ++i)
            verify(testDriver.removeFile(folder + files[i]))
        verify(PageTest.withStick(testCase, rm, function () { return rm.methodExport() }) >= 1)
        var acid = testDriver.readFile(folder + "Acid.json")
        var document = JSON.parse(acid)
        for (var key in document.methodSetupTable)
            document.methodSetupTable[key].methodName = "A name far beyond twenty"
        verify(testDriver.writeFile(folder + "Long.json", JSON.stringify(document)))
        for (i = 0; i < 160; ++i)
            verify(testDriver.writeFile(folder + "z" + ("00" + i).slice(-3) + ".json", acid))
        var notRead = testDriver.listFiles(folder).length - 150
        verify(notRead > 0)
        askOnHomeScreen()
        var refusals = PageTest.find(detection, "usbDetectionRefusals")
        verify(refusals.visible)
        var id = /Long\.json: method (\d+):/.exec(refusals.text)
        verify(id, refusals.text)
        var lines = [
            ["English", "Not offered: Long.json: method " + id[1] + ": methodName: longer than 20 characters; "
                        + notRead + " files not read (150 at most)"],
            ["Deutsch", "Nicht angeboten: Long.json: Methode " + id[1] + ": methodName: länger als 20 Zeichen; "
                        + notRead + " Dateien nicht gelesen (höchstens 150)"],
            ["日本語", "提供されません： Long.json: メソッド " + id[1] + ": methodName: 20 文字超; "
                       + notRead + " ファイル未読込（最大 150）"]]
        for (i = 0; i < lines.length; ++i) {
            ls.updateLanguage(lines[i][0])
            compare(refusals.text, lines[i][1], lines[i][0])
        }
        ls.updateLanguage("English")
        detection.noButton.clicked()
        for (i = 0; i < 160; ++i)
            verify(testDriver.removeFile(folder + "z" + ("00" + i).slice(-3) + ".json"))
    }

    // Copies of one exported method under other names share its id: exactly the entries checked
    // are stored, and the outcome names what was and what was not.
    function test_9b_copiesSharingAnId_data() {
        return [
            { tag: "one checked", stored: 0, late: false, check: [0], want: ["Stick M0001"], left: "" },
            { tag: "three checked", stored: 0, late: false, check: [2, 3, 5], want: ["Stick M0003", "Stick M0004", "Stick M0006"], left: "" },
            // room for three when checked, for two when stored
            { tag: "room for two of three", stored: 7, late: true, check: [2, 3, 5], want: ["Stick M0003", "Stick M0004"],
              left: "Not installed, the method library is full: Stick M0006" }
        ]
    }

    function test_9b_copiesSharingAnId(data) {
        window.hidePopup()
        sideBar.switchToSection(0, true)
        var folder = "sticks/lab/PyxenLine/methods_backup/"
        var files = testDriver.listFiles(folder)
        for (var f = 0; f < files.length; ++f)
            verify(testDriver.removeFile(folder + files[f]))
        verify(testDriver.sqlExec("DELETE FROM methodSetupTable WHERE id != 99999"))
        verify(method.saveMethodValues("Stick", ""))
        verify(PageTest.withStick(testCase, rm, function () { return rm.methodExport() }) >= 1)
        var exported = testDriver.readFile(folder + "Stick.json")
        verify(testDriver.removeFile(folder + "Stick.json"))
        var names = ["Stick M0001", "Stick M0002", "Stick M0003", "Stick M0004", "Stick M0005", "Stick M0006"]
        for (var n = 0; n < names.length; ++n) {
            var document = JSON.parse(exported)
            for (var key in document.methodSetupTable)
                document.methodSetupTable[key].methodName = names[n]
            verify(testDriver.writeFile(folder + "M" + n + ".json", JSON.stringify(document)))
        }
        deleteStored("Stick")
        for (var k = 0; k < data.stored; ++k)
            verify(method.saveMethodValues("Kept " + k, ""))

        askOnHomeScreen()
        compare(method.importedMethodCount, names.length)
        detection.yesButton.clicked()
        tryCompare(install, "visible", true, 20000)
        for (var c = 0; c < data.check.length; ++c) {
            var name = names[data.check[c]]
            install.listView.positionViewAtIndex(data.check[c], ListView.Contain)
            tryVerify(function () { return row(name) !== null }, 5000, name + " in view")
            row(name).toggle()
        }
        compare(install.chosenCount(), data.check.length)
        install.installSelectedButton.clicked()
        if (data.late) {
            tryCompare(progress, "visible", true, 20000)
            verify(method.saveMethodValues("Late", ""))
        }
        tryCompare(complete, "visible", true, 20000)
        var stored = storedNames().filter(function (s) { return s.indexOf("Stick") === 0 })
        compare(stored, data.want)
        compare(PageTest.find(complete, "installedCount").text,
                data.want.length === 1 ? "1 method installed" : data.want.length + " methods installed")
        var left = PageTest.find(complete, "notInstalled")
        compare(left.visible, data.left !== "")
        if (data.left !== "")
            compare(left.text, data.left)
        compare(complete.title, data.left === "" ? "Installation Complete" : "Installation Incomplete")
        complete.returnHomeButton.clicked()
        verify(testDriver.sqlExec("DELETE FROM methodSetupTable WHERE id != 99999"))
    }
}
