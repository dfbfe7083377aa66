import QtQuick 2.9
import QtTest 1.2
import "../../qml/common/PageTest.js" as PageTest
import "../../qml/pages/library/LibraryTest.js" as Lib

// Release 3.1.0 on the real main window and back end: the setup pages place their own header
// icon, the page backgrounds have no header image and keep their own clock, the main window has
// no screenshot capture and no shared clock text, and a copied method starts unstandardised.
TestCase {
    id: testCase
    name: "Pages310"
    when: windowShown

    property var window: null

    function initTestCase() {
        setup.isDataUpdated = true
        window = PageTest.createMainWindow(testCase)
        window.show()
    }

    function cleanupTestCase() {
        if (window)
            window.destroy()
    }

    // The large setup icons under the window: [{ page, icon }] with the page the icon's parent.
    function setupIcons() {
        var icons = PageTest.findAll(window, null, function(o) {
            return o.source !== undefined && String(o.source).indexOf("SetupIconsLarge_") >= 0
        })
        return icons.map(function(icon) { return { page: icon.parent, icon: icon } })
    }

    function test_1_setupIcons_data() {
        return [
            { tag: "electrode", page: "Setup Electrode", file: "SetupIconsLarge_Electrode", width: 25, pages: 3 },
            { tag: "titrant", page: "Setup Titrant", file: "SetupIconsLarge_Titrant", width: 35, pages: 6 },
            { tag: "titration", page: "Setup Titration", file: "SetupIconsLarge_Titration", width: 53, pages: 3 },
            { tag: "known-addition titration", page: "MKA-Setup Titration", file: "SetupIconsLarge_Titration", width: 53, pages: 3 }
        ]
    }

    // Every instance of the ten setup pages (in the method, process and calibration stacks)
    // holds its icon as a direct child at a fixed place, whatever the header text.
    function test_1_setupIcons(data) {
        // The process stacks make their set-up variants when a process first asks for one:
        // every variant is asked for here, so that each instance is looked at.
        var processes = ["titrationProcessStack", "titrantStandardizationProcessStack"]
        for (var s = 0; s < processes.length; ++s) {
            for (var v = 0; v < 4; ++v)
                PageTest.setupVariant(window.pageRegistry.pageNamed(processes[s]), v >= 2, v % 2 === 1)
        }
        var found = setupIcons().filter(function(e) { return e.page && e.page.objectName === data.page })
        compare(found.length, data.pages, "instances of " + data.page)
        for (var i = 0; i < found.length; ++i) {
            var page = found[i].page, icon = found[i].icon
            verify(page.header3Text !== undefined, "the icon is a direct child of the page")
            verify(String(icon.source).indexOf(data.file) >= 0, String(icon.source))
            var old = page.header3Text
            var headers = [old, "A header text far longer than its label | 3 of 3"]
            for (var h = 0; h < headers.length; ++h) {
                page.header3Text = headers[h]
                compare([icon.x, icon.y, icon.width, icon.height], [278, 44, data.width, 52], headers[h])
            }
            page.header3Text = old
            compare(icon.clip, true)
            compare(icon.fillMode, Image.PreserveAspectCrop)
        }
    }

    // The page background: no header image of its own, and its own clock (fixed application
    // clock 2016-04-15 15:04:05), current right after the page was made.
    function test_2_backgrounds() {
        var all = PageTest.findAll(window, null, function(o) {
            return typeof o.clockText === "string" && typeof o.header3Text === "string"
        })
        verify(all.length > 20, "page backgrounds: " + all.length)
        wait(0)
        for (var i = 0; i < all.length; ++i) {
            compare(all[i].imageSource, undefined, all[i].objectName)
            compare(all[i].imageAvilable, undefined, all[i].objectName)
            verify(/^\d\d:\d\d:\d\d (AM|PM) \| 04\/15\/2016$/.test(all[i].clockText), all[i].objectName + ": " + all[i].clockText)
        }
    }

    function test_3_noScreenshotNoSharedClock_data() {
        return [
            { tag: "applicationTime", member: "applicationTime" },
            { tag: "dateTimeStr", member: "dateTimeStr" },
            { tag: "screenshotTapped", member: "screenshotTapped" },
            { tag: "screenshotConfirmed", member: "screenshotConfirmed" },
            { tag: "screenshotSaved", member: "screenshotSaved" }
        ]
    }

    function test_3_noScreenshotNoSharedClock(data) {
        compare(window[data.member], undefined)
    }

    // The invisible screenshot button of the top right corner is gone: a tap there reaches the
    // page below it (the service corner of the background).
    function test_3_noScreenshotButton() {
        var buttons = PageTest.findAll(window.contentItem, null, function(o) {
            return o.parent === window.contentItem && o.width === 40 && o.height === 70 && o.clicked !== undefined
        })
        compare(buttons.length, 0)
    }

    // Save under a new name (copy): the copy has no standardisation of its own.
    function test_4_copyStartsUnstandardised() {
        Lib.clearMethods(dm, method)
        var id = Lib.makeMethod(testCase, dm, method, "Source", "")
        verify(testDriver.sqlExec("INSERT INTO titrationTable (titrationType, methodId, mcreatedAt, mupdatedAt)"
                                  + " VALUES ('Standardization', " + id + ", '2016-04-15 10:00:00', '2016-04-15 10:00:00')"))
        var library = PageTest.find(window, "Methods", function(o) { return o.populateModel !== undefined })
        var editMenu = PageTest.find(window, "Edit Method", function(o) { return o.flag !== undefined })
        var namePage = PageTest.find(window, "Create Method", function(o) { return o.prepareForEdit !== undefined })
        verify(library && editMenu && namePage)
        library.populateModel()
        library.methodListView.currentIndex = Lib.position(dm, "Source")
        dm.reInitializeMethodModel(id)
        editMenu.flag = 1
        namePage.prepareForEdit("Copy Method", "Copy")
        namePage.save()
        var copyId = dm.methods[Lib.position(dm, "Copy")].id
        verify(copyId !== id)
        compare(Lib.count(testDriver, "SELECT count(*) FROM titrationTable WHERE methodId=" + copyId), 0)
        compare(Lib.count(testDriver, "SELECT count(*) FROM titrationTable WHERE methodId=" + id), 1)
        window.hidePopup()
    }
}
