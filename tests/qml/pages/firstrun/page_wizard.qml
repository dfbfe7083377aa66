import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest

// The first-run wizard in the real main window on a new settings store: the welcome page, each
// step's settings and clock commands, the name checks, the burette step and Finish.
TestCase {
    name: "FirstRunWizard"
    property var window: null
    property var stack: null

    function page(name) {
        var p = PageTest.find(window, name)
        verify(p !== null, name)
        return p
    }

    function commands() {
        return testDriver.readFile("commands.log")
    }

    function initTestCase() {
        compare(setup.isDataUpdated, false)
        window = PageTest.createMainWindow(this)
        // Created hidden; it appears 100 ms after the page was made.
        var welcome = page("Welcome01")
        compare(welcome.setupButton.visible, false)
        stack = PageTest.find(window, "setupStack")
        verify(stack !== null)
    }

    function cleanupTestCase() {
        window.destroy()
    }

    function test_01_welcome() {
        var welcome = page("Welcome01")
        compare(stack.visible, true)
        compare(stack.currentItem, welcome)
        tryCompare(welcome.setupButton, "visible", true, 20000)
        compare(welcome.setupButton.text, "Start Setup")
        welcome.setupButton.clicked()
        compare(stack.currentItem, page("Setup02"))
    }

    function test_02_language() {
        var step = page("Setup02")
        compare(step.stepText, "Setup | Step 1 of 13")
        compare(step.languagePage.selectedLanguage, "English")

        // Next tapped at once after a flick of the wheel, while it still flies: the language
        // stored and switched to is the one the band shows at rest, there again on Back.
        PageTest.settle(this, window)
        var wheel = step.languagePage.languageTumbler
        var from = wheel.mapToItem(window.contentItem, wheel.width / 2, wheel.height / 2 + 40)
        var next = step.popupButton1.mapToItem(window.contentItem, step.popupButton1.width / 2, step.popupButton1.height / 2)
        var flying = false
        verify(testDriver.taps(window, [{ x: Math.round(from.x), y: Math.round(from.y), toX: Math.round(from.x), toY: Math.round(from.y) - 120 },
                                        { x: Math.round(next.x), y: Math.round(next.y) }], 30, false, function () {
            flying = wheel.moving
            return true
        }))
        verify(flying, "the wheel flew on at the tap of Next")
        compare(stack.currentItem, page("Setup03"))
        var stored = setup.language
        verify(stored !== "English", stored)
        page("Setup03").popupAlternateButton1.clicked()
        compare(stack.currentItem, step)
        tryVerify(function () { return !wheel.moving }, 10000, "the wheel at rest")
        compare(step.languagePage.selectedLanguage, stored)
        ls.updateLanguage("English")
        step.languagePage.setCurrentLanguage("English")
        step.languagePage.setCurrentLanguage("Français")
        compare(step.languagePage.selectedLanguage, "Français")
        step.popupButton1.clicked()
        compare(setup.language, "Français")
        compare(page("Setup03").stepText, "Configuration | Étape 2 sur 13")
        compare(stack.currentItem, page("Setup03"))
        // The later steps are checked in their English texts.
        ls.updateLanguage("English")
    }

    function test_03_dateClearsTheInstallationDate() {
        var step = page("Setup03")
        setup.installationDate = "1700000000000"
        step.datePage.yearTumbler.currentIndex = 27  // 2027
        step.datePage.monthTumbler.currentIndex = 2  // Mar
        step.datePage.dayTumbler.currentIndex = 4    // 05
        step.popupButton1.clicked()
        compare(setup.installationDate, "")
        var stored = setup.date
        compare(stored.getFullYear(), 2027)
        compare(stored.getMonth(), 2)
        compare(stored.getDate(), 5)
        compare(stored.getHours(), 0)
        compare(stored.getMinutes(), 0)
        // The system clock gets the picked day with the current time of day; then the hardware clock
        // (both run by the command queue, after the tap).
        tryVerify(function () { return /date\t-s\t05 Mar 2027[^\n]*\n(.*\n)*hwclock\t-w/.test(commands()) }, 20000, commands())
        var log = commands()
        verify(/date\t-s\t05 Mar 2027 \d\d:\d\d:\d\d/.test(log), log)
        verify(log.indexOf("hwclock\t-w") > log.indexOf("date\t-s"), log)
        compare(stack.currentItem, page("Setup04"))
    }

    // Next tapped at once after a flick of a wheel of a step, while it still flies; back on the
    // step (Back of the next one), its wheels at rest, the step's own Next set aside.
    function nextAtOnceAfterAFlick(step, wheel) {
        PageTest.settle(this, window)
        PageTest.wheelInTheBand(this, wheel)
        testDriver.writeFile("commands.log", "")
        verify(PageTest.flickThenTap(this, window, testDriver, wheel, step.popupButton1), "the wheel flew on at the tap of Next")
        verify(stack.currentItem !== step, "Next went on")
        tryVerify(function () { return commands().indexOf("hwclock\t-w") > 0 }, 20000, commands())
        tryVerify(function () { return !wheel.moving }, 10000, "the wheel stopped")
        stack.currentItem.popupAlternateButton1.clicked()
        compare(stack.currentItem, step)
        PageTest.settle(this, window)
    }

    // The clock set to and the date stored are those the bands show at rest.
    function test_03a_dateNextAtOnceAfterAFlick() {
        page("Setup04").popupAlternateButton1.clicked()
        var step = page("Setup03")
        compare(stack.currentItem, step)
        nextAtOnceAfterAFlick(step, step.datePage.dayTumbler)
        var day = PageTest.wheelInTheBand(this, step.datePage.dayTumbler)
        var month = PageTest.wheelInTheBand(this, step.datePage.monthTumbler)
        var year = PageTest.wheelInTheBand(this, step.datePage.yearTumbler)
        var log = commands()
        var stored = setup.date
        // On to step 3 again before the checks, where the next tests begin.
        step.popupButton1.clicked()
        compare(stack.currentItem, page("Setup04"))
        verify(log.indexOf("date\t-s\t" + day + " " + month + " " + year + " ") === 0, log)
        compare([stored.getDate(), stored.getMonth(), stored.getFullYear()],
                [parseInt(day, 10), step.datePage.engMonths.indexOf(month), parseInt(year, 10)])
    }

    function test_04_dateFormat() {
        var step = page("Setup04")
        // The examples show today's date in the four patterns.
        var today = dm.currentDateTime()
        compare(step.date_Button_1.text, Qt.formatDate(today, "M/d/yyyy"))
        compare(step.date_Button_4.text, Qt.formatDate(today, "d-MMM-yyyy"))
        step.date_Button_3.clicked()
        compare(step.position, 2)
        compare(step.date_Button_3.checked, true)
        compare(step.date_Button_1.checked, false)
        // Back sets nothing; Next on the way forward sets the choice.
        step.popupAlternateButton1.clicked()
        compare(setup.dateFormat_Index, 0)
        page("Setup03").popupButton1.clicked()
        compare(stack.currentItem, step)
        compare(step.position, 2)
        step.popupButton1.clicked()
        compare(setup.dateFormat_Index, 2)
        compare(stack.currentItem, page("Setup05"))
    }

    function test_05_timeForms_data() {
        return [
            { tag: "12:30 AM", h24: false, hour: 0, min: 30, ap: 0, time: "12:30AM", clock: "0:30:00", index: 0 },
            { tag: "12:30 PM", h24: false, hour: 0, min: 30, ap: 1, time: "12:30PM", clock: "12:30:00", index: 0 },
            { tag: "09:05 PM", h24: false, hour: 9, min: 5, ap: 1, time: "09:05PM", clock: "21:05:00", index: 0 },
            { tag: "09:05 AM", h24: false, hour: 9, min: 5, ap: 0, time: "09:05AM", clock: "9:05:00", index: 0 },
            { tag: "24-hour 00:00", h24: true, hour: 0, min: 0, ap: 0, time: "00:00", clock: "00:00:00", index: 1 }
        ]
    }

    function test_05_timeForms(data) {
        var step = page("Setup05")
        compare(stack.currentItem, step)
        var picker = step.timePage
        if (data.h24)
            picker.hour24Checked = true
        else
            picker.hour12Checked = true
        picker.hourTumbler.currentIndex = data.hour
        picker.minTumbler.currentIndex = data.min
        picker.apTumbler.currentIndex = data.ap
        step.popupButton1.clicked()
        compare(setup.time, data.time)
        compare(setup.timeFormat_Index, data.index)
        tryVerify(function () { return testDriver.readFile("clock-set.txt").trim().endsWith(" " + data.clock) }, 20000,
                  testDriver.readFile("clock-set.txt"))
        compare(stack.currentItem, page("Setup06"))
        stack.pop()
    }

    // On the 24-hour dial of the last case above: the clock set to and the time stored are those
    // the bands show at rest.
    function test_05a_timeNextAtOnceAfterAFlick() {
        var step = page("Setup05")
        compare(setup.timeFormat_Index, 1)
        nextAtOnceAfterAFlick(step, step.timePage.hourTumbler)
        var time = PageTest.wheelInTheBand(this, step.timePage.hourTumbler) + ":" + PageTest.wheelInTheBand(this, step.timePage.minTumbler)
        compare(setup.time, time)
        tryVerify(function () { return testDriver.readFile("clock-set.txt").trim().endsWith(" " + time + ":00") }, 20000,
                  testDriver.readFile("clock-set.txt"))
    }

    function test_06_temperatureUnit() {
        page("Setup05").popupButton1.clicked()
        var step = page("Setup06")
        compare(step.radioButton1.checked, true)
        step.radioButton2.clicked()
        compare(step.position, 1)
        compare(step.radioButton1.checked, false)
        step.popupAlternateButton1.clicked()
        compare(setup.temperatureFormat_Index, 0)
        page("Setup05").popupButton1.clicked()
        step.popupButton1.clicked()
        compare(setup.temperatureFormat_Index, 1)
        compare(stack.currentItem, page("Setup07"))
    }

    function test_07_nameChecks_data() {
        return [
            { tag: "empty", name: "", message: "Instrument Name is mandatory" },
            { tag: "special character", name: "Bench$3", message: "Special characters are not allowed" },
            { tag: "15 characters", name: "ABCDEFGHIJKLMNO", message: "Invalid name. Please enter up to 14 alphanumeric \ncharacters." },
            { tag: "too long and special", name: "ABCDEFGHIJKLMN$", message: "Invalid name. Please enter up to 14 alphanumeric \ncharacters." }
        ]
    }

    function test_07_nameChecks(data) {
        var step = page("Setup07")
        compare(stack.currentItem, step)
        setup.instrumentName = ""
        step.textInput1.text = data.name
        step.popupButton1.clicked()
        compare(stack.currentItem, step)
        compare(step.errorMessage.visible, true)
        compare(step.errorMessage.text, data.message)
        compare(step.warningImage.visible, true)
        compare(Qt.colorEqual(step.textRectangle.border.color, window.colors.orangepeelColor), true)
        compare(setup.instrumentName, "")
    }

    function test_08_nameTyping() {
        var step = page("Setup07")
        step.textInput1.text = "ABCDEFGHIJKLMNOPQRSTU"
        compare(step.textInput1.text, "ABCDEFGHIJKLMNOPQRST")
        // Focus clears the field and the message; leaving it empty puts the last name back.
        step.textInput1.forceActiveFocus()
        compare(step.textInput1.text, "")
        compare(step.errorMessage.visible, false)
        step.forceActiveFocus()
        // Back puts the name the settings hold into the field and hides the refusal.
        step.textInput1.text = "Draft"
        step.popupButton1.clicked()
        compare(stack.currentItem, page("Setup08"))
        stack.pop()
        setup.instrumentName = "Kept"
        step.textInput1.text = "Bench$"
        step.popupButton1.clicked()
        compare(step.errorMessage.visible, true)
        step.popupAlternateButton1.clicked()
        compare(step.textInput1.text, "Kept")
        compare(step.errorMessage.visible, false)
        compare(stack.currentItem, page("Setup06"))
        page("Setup06").popupButton1.clicked()
        step.textInput1.text = "Bench 14 chars"
        step.popupButton1.clicked()
        compare(setup.instrumentName, "Bench 14 chars")
        compare(stack.currentItem, page("Setup08"))
    }

    function test_09_instructions() {
        var names = ["Setup08", "Setup_TBD01", "Setup_TBD02", "Setup_TBD03", "Setup_TBD04", "Setup_TBD05"]
        for (var i = 0; i < names.length; ++i) {
            var step = page(names[i])
            compare(stack.currentItem, step, names[i])
            compare(step.stepText, "Setup | Step " + (7 + i) + " of 13")
            verify(step.pictures.length >= 1)
            step.nextButton.clicked()
        }
        compare(stack.currentItem, page("Setup_BuretteSize"))
        page("Setup_BuretteSize").backButton.clicked()
        compare(stack.currentItem, page("Setup_TBD05"))
        page("Setup_TBD05").nextButton.clicked()
    }

    function test_10_buretteSize() {
        var step = page("Setup_BuretteSize")
        compare(step.stepText, "Setup | Step 13 of 13")
        // Without a stored date the row shows today.
        compare(step.installationButton.detailText, Qt.formatDate(dm.currentDateTime(), "MMM-dd-yyyy"))
        step.buretteSizeButton.itemSelected(2, "50 mL")
        compare(setup.buretteSize, 50)
        compare(step.buretteSizeButton.detailText, "50 mL")
        compare(step.buretteSizeButton.setIndex, 2)
        step.buretteSizeButton.itemSelected(0, "10 mL")
        compare(setup.buretteSize, 10)
    }

    // Save Date of the installation date tapped at once after a flick of the day wheel, while it
    // still flies: the day stored is the one the bands show at rest, read on the page shown
    // again as it was left.
    function test_10a_installationDateSaveAtOnceAfterAFlick() {
        var step = page("Setup_BuretteSize")
        step.installationButton.buttonPressed()
        var datePage = page("Setup_BuretteSize_DatePage")
        compare(stack.currentItem, datePage)
        PageTest.settle(this, window)
        var picker = datePage.datePage
        PageTest.wheelInTheBand(this, picker.dayTumbler)
        verify(PageTest.flickThenTap(this, window, testDriver, picker.dayTumbler, datePage.saveDateButton),
               "the wheel flew on at the tap of Save Date")
        compare(stack.currentItem, step)
        tryVerify(function () { return !picker.dayTumbler.moving }, 10000, "the wheel stopped")
        stack.push(datePage)
        PageTest.settle(this, window)
        var day = parseInt(PageTest.wheelInTheBand(this, picker.dayTumbler), 10)
        var month = picker.engMonths.indexOf(PageTest.wheelInTheBand(this, picker.monthTumbler))
        var year = parseInt(PageTest.wheelInTheBand(this, picker.yearTumbler), 10)
        stack.pop()
        PageTest.settle(this, window)
        compare(setup.installationDate, "" + new Date(year, month, day).getTime())
        compare(step.installationDate, setup.installationDate)
    }

    // A date saved on the date page, the date step passed again (it empties the setting): Next
    // on the size step makes the moment of the click the installation date, as the step shows.
    function test_11_installationDateAfterTheDateStepAgain() {
        var step = page("Setup_BuretteSize")
        step.installationButton.buttonPressed()
        var datePage = page("Setup_BuretteSize_DatePage")
        compare(stack.currentItem, datePage)
        compare(datePage.stepText, "Setup | Step 12 of 13")
        datePage.datePage.yearTumbler.currentIndex = 24  // 2024
        datePage.datePage.monthTumbler.currentIndex = 3  // Apr
        datePage.datePage.dayTumbler.currentIndex = 4    // 05
        datePage.saveDateButton.clicked()
        var saved = "" + new Date(2024, 3, 5).getTime()
        compare(setup.installationDate, saved)
        compare(step.installationDate, saved)
        compare(stack.currentItem, step)
        // Back to step 2 and forward again.
        while (stack.currentItem !== page("Setup03"))
            stack.pop()
        page("Setup03").popupButton1.clicked()
        compare(setup.installationDate, "")
        var forward = ["Setup04", "Setup05", "Setup06", "Setup07"]
        for (var i = 0; i < forward.length; ++i)
            page(forward[i]).popupButton1.clicked()
        var instructions = ["Setup08", "Setup_TBD01", "Setup_TBD02", "Setup_TBD03", "Setup_TBD04", "Setup_TBD05"]
        for (var j = 0; j < instructions.length; ++j)
            page(instructions[j]).nextButton.clicked()
        compare(stack.currentItem, step)
        compare(step.installationButton.detailText, Qt.formatDate(dm.currentDateTime(), "MMM-dd-yyyy"))
        var before = dm.currentDateTime().getTime()
        step.nextButton.clicked()
        var after = dm.currentDateTime().getTime()
        verify(setup.installationDate !== "", "an installation date is set")
        var ms = parseInt(setup.installationDate)
        verify(ms >= before && ms <= after, setup.installationDate)
        compare(stack.currentItem, page("Setup10"))
    }

    function test_12_finish() {
        var done = page("Setup10")
        compare(done.stepText, "")
        done.popupButton1.clicked()
        compare(setup.isDataUpdated, true)
        tryCompare(stack, "visible", false)
        compare(PageTest.find(window, "titrationStack").visible, true)
        compare(PageTest.find(window, "sideBar").visible, true)
    }
}
