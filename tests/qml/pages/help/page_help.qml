import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest

// The context help card on the real main window: the help topic table in full, the card opened
// from the info area over real pages, its geometry and colours, the ways it closes, titles
// without a topic, a language switch with the card open, and the home-screen tour.
TestCase {
    id: testCase
    name: "Help"
    when: windowShown
    property var window: null
    property var sideBar: null
    property var tips: null
    property var card: null
    property var header: null
    property var tipText: null
    property var flick: null
    property var scrollbar: null
    property var tipsHome: null

    function initTestCase() {
        setup.isDataUpdated = true
        window = PageTest.createMainWindow(this)
        window.show()
        sideBar = PageTest.find(window, "sideBar")
        tips = PageTest.find(window, "Tips", function (o) { return o.presentTipsFor !== undefined })
        verify(tips !== null && sideBar !== null)
        card = PageTest.find(tips, "tipsCard")
        header = PageTest.find(tips, "tipsHeader")
        tipText = PageTest.find(tips, "tipsText")
        flick = PageTest.find(tips, "tipsFlickable")
        scrollbar = PageTest.find(tips, null, function (o) { return o.flickable === flick && o.span !== undefined })
        tipsHome = PageTest.find(window, "tipsHome", function (o) { return o.showHomeTips !== undefined })
        var all = [card, header, tipText, flick, scrollbar, tipsHome]
        for (var i = 0; i < all.length; ++i)
            verify(all[i] !== null, "item " + i + " found")
        PageTest.settle(testCase, window)
    }

    function cleanupTestCase() {
        testDriver.removeTestCatalog()
        ls.updateLanguage("English")
        window.destroy()
    }

    function init() {
        tips.dismiss()
        sideBar.switchToHome(true)
        tryCompare(window.currentStack, "objectName", "titrationStack")
    }

    function paragraphs(key) {
        return tips.tipsDirectory[key].split("\n\n")
    }

    // A tap on the window at (x, y) as the pointer gives it.
    function tap(x, y) {
        mouseClick(window.contentItem, x, y)
        wait(50)
    }

    function tapInfoArea() {
        tap(595, 432)
    }

    function test_keys_data() {
        return [
        { tag: "Home", key: "Home", paragraphs: 15 },
        { tag: "New Titration Setup Process", key: "New Titration Setup Process", paragraphs: 1 },
        { tag: "Setup Electrode", key: "Setup Electrode", paragraphs: 2 },
        { tag: "Electrode Name", key: "Electrode Name", paragraphs: 1 },
        { tag: "Setup Titrant", key: "Setup Titrant", paragraphs: 1 },
        { tag: "User Defined Titrant Name", key: "User Defined Titrant Name", paragraphs: 1 },
        { tag: "Titrant ID", key: "Titrant ID", paragraphs: 1 },
        { tag: "Conc. Input Mode", key: "Conc. Input Mode", paragraphs: 1 },
        { tag: "Nominal Concentration", key: "Nominal Concentration", paragraphs: 1 },
        { tag: "Standardization Reaction Ratio", key: "Standardization Reaction Ratio", paragraphs: 1 },
        { tag: "User Defined Standard Name", key: "User Defined Standard Name", paragraphs: 1 },
        { tag: "Standard Amount", key: "Standard Amount", paragraphs: 1 },
        { tag: "Standard Molecular Weight", key: "Standard Molecular Weight", paragraphs: 1 },
        { tag: "Standard Purity", key: "Standard Purity", paragraphs: 1 },
        { tag: "Pre-dose Titrant Volume", key: "Pre-dose Titrant Volume", paragraphs: 1 },
        { tag: "Max Total Titrant Volume", key: "Max Total Titrant Volume", paragraphs: 1 },
        { tag: "Pre-stir Duration", key: "Pre-stir Duration", paragraphs: 1 },
        { tag: "Setup Titration", key: "Setup Titration", paragraphs: 9 },
        { tag: "Endpoint Values", key: "Endpoint Values", paragraphs: 1 },
        { tag: "Standard Concentration", key: "Standard Concentration", paragraphs: 1 },
        { tag: "Blank Required", key: "Blank Required", paragraphs: 1 },
        { tag: "Result Units", key: "Result Units", paragraphs: 1 },
        { tag: "Result Units(F*Consumption mmol)", key: "Result Units(F*Consumption mmol)", paragraphs: 1 },
        { tag: "Sample Amount", key: "Sample Amount", paragraphs: 1 },
        { tag: "Reagent Amount", key: "Reagent Amount", paragraphs: 1 },
        { tag: "Reagent Concentration", key: "Reagent Concentration", paragraphs: 1 },
        { tag: "Reagent Volume", key: "Reagent Volume", paragraphs: 1 },
        { tag: "Reagent Molecular Weight", key: "Reagent Molecular Weight", paragraphs: 1 },
        { tag: "Reagent Purity", key: "Reagent Purity", paragraphs: 1 },
        { tag: "Fixed Reagent Weight", key: "Fixed Reagent Weight", paragraphs: 1 },
        { tag: "Calibrate Electrode", key: "Calibrate Electrode", paragraphs: 3 },
        { tag: "Titration Pre-Check", key: "Titration Pre-Check", paragraphs: 2 },
        { tag: "Settings", key: "Settings", paragraphs: 4 },
        { tag: "Diagnostics", key: "Diagnostics", paragraphs: 1 },
        { tag: "Factory Reset", key: "Factory Reset", paragraphs: 2 },
        { tag: "Display", key: "Display", paragraphs: 1 },
        { tag: "Display Brightness", key: "Display Brightness", paragraphs: 1 },
        { tag: "Instrument Name", key: "Instrument Name", paragraphs: 1 },
        { tag: "Date", key: "Date", paragraphs: 1 },
        { tag: "Time", key: "Time", paragraphs: 1 },
        { tag: "Language", key: "Language", paragraphs: 1 },
        { tag: "Temperature Input", key: "Temperature Input", paragraphs: 1 },
        { tag: "Screen Calibration", key: "Screen Calibration", paragraphs: 1 },
        { tag: "Files and Info", key: "Files and Info", paragraphs: 1 },
        { tag: "Firmware", key: "Firmware", paragraphs: 1 },
        { tag: "Notifications", key: "Notifications", paragraphs: 1 },
        { tag: "Maintenance Due", key: "Maintenance Due", paragraphs: 1 },
        { tag: "Data Logs", key: "Data Logs", paragraphs: 2 },
        { tag: "Calibration Log", key: "Calibration Log", paragraphs: 7 },
        { tag: "Direct Measure Log", key: "Direct Measure Log", paragraphs: 6 },
        { tag: "Direct Measure Log Summary", key: "Direct Measure Log Summary", paragraphs: 2 },
        { tag: "Methods", key: "Methods", paragraphs: 10 },
        { tag: "Edit Method", key: "Edit Method", paragraphs: 8 },
        { tag: "Burette", key: "Burette", paragraphs: 7 },
        { tag: "Burette Installation Date", key: "Burette Installation Date", paragraphs: 1 },
        { tag: "Dispense Volume", key: "Dispense Volume", paragraphs: 3 },
        { tag: "Measure ReadMode", key: "Measure ReadMode", paragraphs: 5 },
        { tag: "Measure", key: "Measure", paragraphs: 6 },
        { tag: "Sample ID-Auto-Incremental", key: "Sample ID-Auto-Incremental", paragraphs: 1 },
        { tag: "Sample ID-Manual", key: "Sample ID-Manual", paragraphs: 1 },
        { tag: "Create Method", key: "Create Method", paragraphs: 8 },
        { tag: "ISE Type", key: "ISE Type", paragraphs: 2 },
        { tag: "Direct Measure Units", key: "Direct Measure Units", paragraphs: 1 },
        { tag: "Titrant Name", key: "Titrant Name", paragraphs: 1 },
        { tag: "Standard Name", key: "Standard Name", paragraphs: 1 },
        { tag: "Stir Speed", key: "Stir Speed", paragraphs: 1 },
        { tag: "Calibrate pH(Calibration Solution Standard Value Save screen)", key: "Calibrate pH(Calibration Solution Standard Value Save screen)", paragraphs: 1 },
        { tag: "Calibrate pH(Calibration Point Successful screen)", key: "Calibrate pH(Calibration Point Successful screen)", paragraphs: 1 },
        { tag: "Calibrate pH(Calibration Result screen)", key: "Calibrate pH(Calibration Result screen)", paragraphs: 1 },
        { tag: "Calibration Summary", key: "Calibration Summary", paragraphs: 1 },
        { tag: "Calibrate pH(Override screen)", key: "Calibrate pH(Override screen)", paragraphs: 2 },
        { tag: "Calibrate pH(Edit and Accept)", key: "Calibrate pH(Edit and Accept)", paragraphs: 1 },
        { tag: "Standardize Titrant Pre-Check", key: "Standardize Titrant Pre-Check", paragraphs: 1 },
        { tag: "Cycle screen", key: "Cycle screen", paragraphs: 6 },
        { tag: "Standardization Summary", key: "Standardization Summary", paragraphs: 8 },
        { tag: "Titration Summary", key: "Titration Summary", paragraphs: 9 },
        { tag: "Titration Log", key: "Titration Log", paragraphs: 6 },
        { tag: "Titrant Log", key: "Titrant Log", paragraphs: 8 },
        { tag: "Calibrate ISE", key: "Calibrate ISE", paragraphs: 2 },
        { tag: "Calibrate Redox", key: "Calibrate Redox", paragraphs: 1 },
        { tag: "Target ΔE", key: "Target ΔE", paragraphs: 1 },
        { tag: "Minimum Dose ΔVmin", key: "Minimum Dose ΔVmin", paragraphs: 1 },
        { tag: "Maximum Dose ΔVmax", key: "Maximum Dose ΔVmax", paragraphs: 1 },
        { tag: "Stability Criteria dE/dt", key: "Stability Criteria dE/dt", paragraphs: 1 },
        { tag: "Minimum Response Time tmin", key: "Minimum Response Time tmin", paragraphs: 1 },
        { tag: "Maximum Response Time tmax", key: "Maximum Response Time tmax", paragraphs: 1 },
        { tag: "Threshold", key: "Threshold", paragraphs: 1 },
        { tag: "Reaction Ratio", key: "Reaction Ratio", paragraphs: 2 },
        { tag: "Reagent Reaction Ratio", key: "Reagent Reaction Ratio", paragraphs: 1 },
        { tag: "Calibration Due", key: "Calibration Due", paragraphs: 1 },
        { tag: "Titrant Reaction Ratio", key: "Titrant Reaction Ratio", paragraphs: 2 },
        { tag: "Titrant Concentration", key: "Titrant Concentration", paragraphs: 2 },
        { tag: "MKA-Setup Titration", key: "MKA-Setup Titration", paragraphs: 4 },
        { tag: "Blank Conc. Required", key: "Blank Conc. Required", paragraphs: 1 }
        ]
    }

    function test_keys(data) {
        verify(tips.tipsDirectory.hasOwnProperty(data.key), "key " + data.key)
        var text = tips.tipsDirectory[data.key]
        compare(typeof text, "string")
        compare(paragraphs(data.key).length, data.paragraphs)
        // Nothing before the first paragraph or after the last, and no markup.
        verify(text.charAt(0) !== "\n" && text.charAt(text.length - 1) !== "\n", "no line feed at the ends")
        compare(text.indexOf("\n\n\n"), -1)
        compare(text.indexOf("<"), -1)
        var ps = paragraphs(data.key)
        for (var i = 0; i < ps.length; ++i)
            verify(ps[i].trim().length > 0, "paragraph " + (i + 1) + " written")
    }

    function test_given_data() {
        return [
        { tag: "Home 1", key: "Home", index: 0, text: "The Home screen provides easy access to critical titrator functions and displays key information." },
        { tag: "Home 2", key: "Home", index: 1, text: "The Home screen will display the buttons and information appropriate for the current conditions and settings, so not all buttons may be shown. For example, the first time the titrator is setup, only the \"Start a New Titration\" button will be shown." },
        { tag: "Home 3", key: "Home", index: 2, text: "The \"Start a New Titration\" button will access the step-by-step workflow for setting up a new titration, including setting electrode, titrant and titration parameters." },
        { tag: "Home 4", key: "Home", index: 3, text: "The \"Repeat Last Titration\" button will navigate directly to the Titration Pre-Check screen. The most recently used set of electrode, titrant and titration setup parameters as well as electrode calibration and titrant standardization results (when appropriate) will be used to calculate the results of the sample titration." },
        { tag: "Home 5", key: "Home", index: 4, text: "The \"Use a Saved Method\" button will navigator to the Methods section used to create, edit or run a method." },
        { tag: "Home 6", key: "Home", index: 5, text: "The left-side navigation area contains the icons for Back (navigation), Home, General Settings, Logs, Methods, Burette and Direct Measure." },
        { tag: "Home 7", key: "Home", index: 6, text: "The \"Back\" icon will navigate to the last displayed screen whenever it is active. The \"Back\" icon with be colored blue when it is active and colored grey when it is not active." },
        { tag: "Home 8", key: "Home", index: 7, text: "The \"General Settings\" icon will navigate to the General Settings section." },
        { tag: "Home 9", key: "Home", index: 8, text: "The \"Logs\" icon will navigate to the Logs: Titration, Titrant, Calibration and Direct Measure section." },
        { tag: "Home 10", key: "Home", index: 9, text: "The \"Methods\" icon will navigate to the Methods section." },
        { tag: "Home 11", key: "Home", index: 10, text: "The \"Burette\" icon will navigate to the Burette Setup and Maintenance section." },
        { tag: "Home 12", key: "Home", index: 11, text: "The \"Direct Measure\" icon will navigate to the Direct Measure section." },
        { tag: "Home 13", key: "Home", index: 12, text: "When a method is not active, the \"Electrode\" button will be shown and will navigate to the Electrode Setup section for a unsaved method." },
        { tag: "Home 14", key: "Home", index: 13, text: "When a method is not active, the \"Titrant\" button will navigate to the Titrant Setup section for a unsaved method." },
        { tag: "Home 15", key: "Home", index: 14, text: "When a method is not active, the \"Titration\" button will navigate to the Titration setup section for a unsaved method." },
        { tag: "Stir Speed 1", key: "Stir Speed", index: 0, text: "Stir speed is set to optimize the titration based on the sample and the electrode. The ideal stir speed allows the most efficient mixing of the sample solution while avoids generating big vortex or a large amount of bubbles or causing splashes that may interfere electrode performance and affect sample integrity. A medium speed should work for most samples." },
        { tag: "Calibrate pH(Override screen) 1", key: "Calibrate pH(Override screen)", index: 0, text: "During a pH calibration, the titrator indicates when the pH electrode has stabilized. An option is given to override the stability criteria set in the titrator. By pressing the \"Override\" button, the user accepts the current state of the electrode performance before reaching the stability criteria and proceed to edit or accept the pH buffer value." },
        { tag: "Calibrate pH(Override screen) 2", key: "Calibrate pH(Override screen)", index: 1, text: "The titrator allows the user to press either the \"Accept\" button to accept the displayed pH buffer value or press the \"Edit\" button to enter the correct standard pH value." },
        { tag: "Target ΔE 1", key: "Target ΔE", index: 0, text: "The DE is the desired electrode response change in mV by each dose. Enter a value in the open text field using the numeric keypad. Press the \"Save\" button to return to the User Defined screen. " },
        { tag: "Calibrate pH(Edit and Accept) 1", key: "Calibrate pH(Edit and Accept)", index: 0, text: "The titrator allows the user to press either the \"Accept\" button to accept the displayed pH buffer value or press the \"Edit\" button to enter the correct standard pH value." },
        { tag: "Setup Titration 2", key: "Setup Titration", index: 1, text: "Titration Technique:" },
        { tag: "Setup Titration 5", key: "Setup Titration", index: 4, text: "Number of Endpoints:" },
        { tag: "Setup Titration 6", key: "Setup Titration", index: 5, text: "The titrator allows user to select up to 2 Equivalence Points and up to 3 Preset Endpoints." },
        { tag: "Setup Titration 7", key: "Setup Titration", index: 6, text: "Titration Type:" }
        ]
    }

    function test_given(data) {
        compare(paragraphs(data.key)[data.index], data.text)
    }

    function test_tableAsAWhole() {
        var keys = Object.keys(tips.tipsDirectory)
        compare(keys.length, 94)
        var places = 0
        var distinct = {}
        var count = 0
        var trailing = []
        var doubleBlank = []
        for (var i = 0; i < keys.length; ++i) {
            var ps = paragraphs(keys[i])
            places += ps.length
            for (var p = 0; p < ps.length; ++p) {
                if (!distinct.hasOwnProperty(ps[p])) {
                    distinct[ps[p]] = true
                    ++count
                }
                if (ps[p].charAt(ps[p].length - 1) === " ")
                    trailing.push(keys[i])
                if (ps[p].indexOf(".  ") !== -1 && doubleBlank.indexOf(keys[i]) === -1)
                    doubleBlank.push(keys[i])
            }
        }
        compare(places, 218)
        compare(count, 212)
        compare(trailing.sort(), ["Maximum Dose \u0394Vmax", "Maximum Response Time tmax", "Minimum Dose \u0394Vmin",
                                  "Minimum Response Time tmin", "Stability Criteria dE/dt", "Target \u0394E"])
        compare(doubleBlank.sort(), ["Blank Conc. Required", "Maximum Dose \u0394Vmax", "Maximum Response Time tmax",
                                     "Minimum Dose \u0394Vmin", "Minimum Response Time tmin", "Stability Criteria dE/dt"])
        // The shared paragraphs.
        compare(tips.tipsDirectory["Calibrate pH(Edit and Accept)"], paragraphs("Calibrate pH(Override screen)")[1])
        compare(tips.tipsDirectory["Titrant Reaction Ratio"], tips.tipsDirectory["Reaction Ratio"])
        var ts = paragraphs("Titration Summary")
        var ss = paragraphs("Standardization Summary")
        compare([ts[1], ts[3], ts[6]], [ss[0], ss[2], ss[4]])
        // The maker's name where its electrodes are offered.
        verify(paragraphs("Measure")[3].indexOf("Pyxen Scientific") !== -1)
        verify(paragraphs("ISE Type")[0].indexOf("Pyxen Scientific") !== -1)
        // The titles: every key but the three delta keys, each once.
        var titles = tips.titleTranslations
        compare(titles.length, 91)
        for (var t = 0; t < titles.length; ++t) {
            verify(tips.tipsDirectory.hasOwnProperty(titles[t]), titles[t])
            compare(titles[t].indexOf("\u0394"), -1)
            compare(titles.indexOf(titles[t]), t)
        }
    }

    // The facts the pages fix, as the help states them.
    function test_facts_data() {
        return [
            { tag: "electrode name", key: "Electrode Name", text: "up to 14 alphanumeric characters" },
            { tag: "prefix", key: "Sample ID-Auto-Incremental", text: "up to 10 alphanumeric characters" },
            { tag: "sequence", key: "Sample ID-Auto-Incremental", text: "\"_001\"" },
            { tag: "method name", key: "Create Method", text: "1 to 14 characters" },
            { tag: "burettes", key: "Burette", text: "10, 20 or 50 mL" },
            { tag: "titration log", key: "Titration Log", text: "up to 100 titrations" },
            { tag: "titrant log", key: "Titrant Log", text: "up to 100 standardizations" },
            { tag: "calibration log", key: "Calibration Log", text: "up to 50 calibrations" },
            { tag: "measure log", key: "Direct Measure Log", text: "up to 100 measurement points" },
            { tag: "full warning", key: "Data Logs", text: "within 5% of full" },
            { tag: "buffer groups", key: "Measure", text: "USA (1.68, 4.01, 7.00, 10.01, 12.46) or DIN (1.68, 4.01, 6.86, 9.18)" },
            { tag: "maintenance", key: "Maintenance Due", text: "1, 3, 6 or 12 months, or no alert" },
            { tag: "calibration due", key: "Calibration Due", text: "A value of 0 switches the reminder off" },
            { tag: "start setup", key: "New Titration Setup Process", text: "\"Start Setup\"" }
        ]
    }

    function test_facts(data) {
        verify(tips.tipsDirectory[data.key].indexOf(data.text) !== -1, data.key + ": " + data.text)
    }

    function test_notKeys_data() {
        return [
            { tag: "blanks around the hyphen", title: "Sample ID - Auto-Incremental" },
            { tag: "Latin D", title: "Target DE" },
            { tag: "Serving Size", title: "Serving Size" },
            { tag: "non-MKA concentration", title: "Titrant Concentration_NonMKA" },
            { tag: "process stack", title: "processStack" },
            { tag: "empty", title: "" },
            { tag: "object member", title: "constructor" },
            { tag: "object method", title: "toString" }
        ]
    }

    // A title without a topic leaves the card hidden and hides an open one.
    function test_notKeys(data) {
        compare(tips.tipsDirectory.hasOwnProperty(data.title), false)
        tips.presentTipsFor("Home")
        compare(card.visible, true)
        tips.presentTipsFor(data.title)
        compare(card.visible, false)
        tips.presentTipsFor(data.title)
        compare(card.visible, false)
        verify(tipText.text.indexOf("Tips not found") === -1)
    }

    function test_geometry_data() {
        return [
            { tag: "Settings", title: "Settings", x: 104, width: 522, textY: 116, textWidth: 384, card: "#ffffff", text: "#344550", headerX: 30 },
            { tag: "Cycle screen", title: "Cycle screen", x: 20, width: 606, textY: 116, textWidth: 468, card: "#ffffff", text: "#344550", headerX: 30 },
            { tag: "Date", title: "Date", x: 104, width: 522, textY: 83, textWidth: 384, card: "#ffffff", text: "#344550", headerX: 30 },
            { tag: "Home", title: "Home", x: 104, width: 522, textY: 83, textWidth: 384, card: "#313e47", text: "#ffffff", headerX: 30 },
            { tag: "Standardization Reaction Ratio", title: "Standardization Reaction Ratio", x: 104, width: 522, textY: 116, textWidth: 384, card: "#ffffff", text: "#344550", headerX: 0 }
        ]
    }

    function test_geometry(data) {
        tips.presentTipsFor(data.title)
        compare(card.visible, true)
        var origin = card.mapToItem(window.contentItem, 0, 0)
        compare(origin.x, data.x)
        compare(origin.y, 14)
        compare(card.width, data.width)
        compare(card.height, 378)
        var textAt = flick.mapToItem(card, 0, 0)
        compare(textAt.y, data.textY)
        compare(textAt.x, 30)
        compare(flick.width, data.textWidth)
        compare(tipText.width, data.textWidth)
        compare(header.x, data.headerX)
        compare(String(card.color), data.card)
        compare(String(header.color), data.text)
        compare(String(tipText.color), data.text)
        compare(tipText.text, tips.tipsDirectory[data.title])
    }

    // The heading is the page title in bold; the help text is plain text.
    function test_heading() {
        tips.presentTipsFor("Home")
        compare(header.text, "About this screen: <br><b>Home</b>")
        compare(tipText.textFormat, Text.PlainText)
        tips.presentTipsFor("Result Units(F*Consumption mmol)")
        compare(header.text, "About this screen: <br><b>Result Units(F*Consumption mmol)</b>")
    }

    function test_scrolling() {
        tips.presentTipsFor("Home")
        verify(tipText.height > flick.height)
        compare(scrollbar.visible, true)
        flick.contentY = 200
        // A second presentation starts at the top again.
        tips.presentTipsFor("Home")
        compare(flick.contentY, 0)
        tips.presentTipsFor("Language")
        verify(tipText.height < flick.height)
        compare(scrollbar.visible, false)
    }

    function test_openFromPages_data() {
        return [
            { tag: "Home", go: function () {}, key: "Home", dark: true },
            { tag: "new titration", go: function () { PageTest.find(window, "Home").startNewMethod() }, key: "New Titration Setup Process", dark: false },
            { tag: "Settings", go: function () { sideBar.switchToSettings(true) }, key: "Settings", dark: false },
            { tag: "Data Logs", go: function () { sideBar.switchToLogs(true) }, key: "Data Logs", dark: false },
            { tag: "Burette", go: function () { sideBar.switchToBurette(true) }, key: "Burette", dark: false }
        ]
    }

    // The info area of the real main window opens the card of the page on show.
    function test_openFromPages(data) {
        data.go()
        tryCompare(window.currentStack.currentItem, "objectName", data.key, 20000)
        tryCompare(window.currentStack, "busy", false, 20000)
        compare(card.visible, false)
        tapInfoArea()
        compare(card.visible, true)
        compare(tips.title, data.key)
        compare(tipText.text, tips.tipsDirectory[data.key])
        compare(String(card.color), data.dark ? "#313e47" : "#ffffff")
        // Tapping the info area again keeps it open and back at the top.
        flick.contentY = 10
        tapInfoArea()
        compare(card.visible, true)
        compare(flick.contentY, 0)
    }

    function test_closeButton() {
        tapInfoArea()
        compare(card.visible, true)
        tap(586, 50)
        compare(card.visible, false)
        compare(window.currentStack.objectName, "titrationStack")
    }

    // A tap outside closes the card and does not reach the side bar under it; one on the card
    // only keeps it open.
    function test_tapOutsideAndOnCard() {
        tapInfoArea()
        tap(300, 250)
        compare(card.visible, true)
        compare(window.currentStack.objectName, "titrationStack")
        tap(45, 240)
        compare(card.visible, false)
        compare(window.currentStack.objectName, "titrationStack")
        compare(window.currentStack.depth, 1)
    }

    function test_navigationCloses_data() {
        return [
            { tag: "another stack", go: function () { sideBar.switchToSettings(true) } },
            { tag: "a deeper page", go: function () { PageTest.find(window, "Home").startNewMethod() } }
        ]
    }

    function test_navigationCloses(data) {
        tapInfoArea()
        compare(card.visible, true)
        data.go()
        compare(card.visible, false)
    }

    // A page that offers no help gets no card; "Serving Size" has no topic.
    function test_pageWithoutHelp_data() {
        return [
            { tag: "hasInfo false", find: function () {
                return PageTest.find(window, null, function (o) { return o.titrantMolecularWeightValue !== undefined && o.hasInfo === false }) } },
            { tag: "no topic", find: function () { return PageTest.find(window, "Serving Size") } }
        ]
    }

    function test_pageWithoutHelp(data) {
        var page = data.find()
        verify(page !== null, "page found")
        tapInfoArea()
        compare(card.visible, true)
        window.currentStack.push(page)
        tryCompare(window.currentStack, "currentItem", page, 20000)
        tryCompare(window.currentStack, "busy", false, 20000)
        compare(card.visible, false)
        tapInfoArea()
        compare(card.visible, false)
        window.currentStack.pop()
    }

    // The heading follows a language switch at once; the help text keeps its language until the
    // next presentation, and a paragraph the catalogue lacks stays English. A translated title or
    // paragraph holding markup characters is shown as written.
    function test_languageSwitch() {
        var home = paragraphs("Home")
        var texts = {}
        texts["About this screen"] = "\u00dcber diesen Bildschirm"
        texts["Home"] = "Startseite"
        texts[home[0]] = "Die Startseite <b>zeigt</b> & mehr."
        texts["Settings"] = "Einstellungen <i>&</i>"
        tips.presentTipsFor("Home")
        compare(header.text, "About this screen: <br><b>Home</b>")
        testDriver.installTestCatalog("Tips", texts)
        // A switch that installs a catalog without these texts (English), so that the test
        // catalog answers them and the real German catalog does not.
        ls.updateLanguage("English")
        compare(header.text, "\u00dcber diesen Bildschirm: <br><b>Startseite</b>")
        compare(tipText.text.split("\n\n")[0], home[0])
        tips.presentTipsFor("Home")
        var shown = tipText.text.split("\n\n")
        compare(shown.length, 15)
        compare(shown[0], "Die Startseite <b>zeigt</b> & mehr.")
        compare(shown[1], home[1])
        compare(tipText.textFormat, Text.PlainText)
        tips.presentTipsFor("Settings")
        compare(header.text, "\u00dcber diesen Bildschirm: <br><b>Einstellungen &lt;i&gt;&amp;&lt;/i&gt;</b>")
        testDriver.removeTestCatalog()
        ls.updateLanguage("English")
        compare(header.text, "About this screen: <br><b>Settings</b>")
        compare(tips.tipsDirectory["Home"].split("\n\n")[0], home[0])
    }

    function frameOf(name) {
        return PageTest.find(tipsHome, name)
    }

    // The tour is held transparent and takes no input; stopped early it still fades out.
    function test_tourStoppedEarly() {
        compare(tipsHome.opacity, 0)
        var present = PageTest.find(window, null, function (o) { return o.target === tipsHome && o.to === 1 })
        verify(present !== null)
        present.start()
        tryCompare(tipsHome, "opacity", 1, 20000)
        tryCompare(tipsHome.showHomeTips, "running", true, 20000)
        wait(5000)     // some way into the tour (a loaded machine only goes further)
        tipsHome.showHomeTips.stop()
        tryCompare(tipsHome, "opacity", 0, 20000)
    }

    // Each tour starts with the frame around the instrument name, also after a tour that left it
    // around the page name.
    function test_tourTwice() {
        var frame = frameOf("headerTipFrame")
        verify(frame !== null)
        tipsHome.opacity = 1
        tipsHome.showHomeTips.start()
        tryCompare(tipsHome.showHomeTips, "running", false, 40000)
        compare(frame.y, 70)
        compare(frame.width, 150)
        compare(frameOf("headerNameTipLabel").scale, 0.5)
        compare(frameOf("contentTip3Label").opacity, 0)
        tryCompare(tipsHome, "opacity", 0, 20000)
        tipsHome.opacity = 1
        tipsHome.showHomeTips.start()
        var label = frameOf("headerInstrumentTipLabel")
        tryVerify(function () {
            return frame.y === 20 && frame.width === 159 && frame.opacity > 0.9 && label.opacity === 1 && label.scale === 1
        }, 20000, "the frame shown around the instrument name: " + frame.y + " " + frame.width)
        tipsHome.showHomeTips.stop()
        tryCompare(tipsHome, "opacity", 0, 20000)
    }
}
