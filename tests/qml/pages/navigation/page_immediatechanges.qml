import QtQuick 2.9
import QtQuick.Controls 2.2
import QtTest 1.2
import "../../common/PageTest.js" as PageTest

// Every page change of the main window is immediate: right after a section switch, a push, a
// pop or the start of a process, no stack of the window is in a transition (a stack in one
// takes no press, so a tap then would be lost).
TestCase {
    id: testCase
    name: "ImmediateChanges"
    property var window: null
    property var stacks: []
    property var sideBar: null
    property var loader: null

    readonly property var stackNames: ["titrationStack", "settingsStack", "logStack", "methodStack",
        "buretteStack", "measureStack", "setupStack", "processStack"]

    function initTestCase() {
        setup.isDataUpdated = true
        window = PageTest.createMainWindow(this)
        window.show()
        for (var i = 0; i < stackNames.length; ++i) {
            var found = PageTest.findAll(window, stackNames[i])
            verify(found.length > 0, stackNames[i])
            stacks = stacks.concat(found)
        }
        // The three process stacks share their name.
        compare(stacks.length, stackNames.length - 1 + 3)
        sideBar = PageTest.find(window, "sideBar")
        loader = PageTest.find(window, "dynamicLoader")
        PageTest.settle(testCase, window)
    }

    function cleanupTestCase() {
        window.destroy()
    }

    // Back on the home page at rest, no process running.
    function cleanup() {
        PageTest.settle(testCase, window)
        sideBar.switchToHome(true)
        window.currentStack.pop(null, StackView.Immediate)
        window.resetProcessIndex()
        PageTest.settle(testCase, window)
    }

    // The stacks in a transition now, by name and depth.
    function busyStacks() {
        var busy = []
        for (var i = 0; i < stacks.length; ++i)
            if (stacks[i].busy)
                busy.push(stacks[i].objectName + " (depth " + stacks[i].depth + ")")
        return busy
    }

    // Runs `change` and checks every stack at once after it, before any event is handled.
    function checkImmediate(what, change) {
        change()
        compare(busyStacks(), [], what)
    }

    function test_sectionSwitches_data() {
        return [
            { tag: "settings", to: "switchToSettings" },
            { tag: "logs", to: "switchToLogs" },
            { tag: "methods", to: "switchToMethods" },
            { tag: "burette", to: "switchToBurette" },
            { tag: "measure", to: "switchToMeasure" }
        ]
    }

    function test_sectionSwitches(data) {
        checkImmediate("into the section", function () { sideBar[data.to]() })
        PageTest.settle(testCase, window)
        checkImmediate("back home", function () { sideBar.switchToHome() })
    }

    function test_pushAndPop_data() {
        return [
            { tag: "settings", to: "switchToSettings", page: "display01" },
            { tag: "logs", to: "switchToLogs", page: "titrationLog" },
            { tag: "methods", to: "switchToMethods", page: "titration24" },
            { tag: "burette", to: "switchToBurette", page: "buretteDispenseVolume" },
            { tag: "home", to: "switchToHome", page: "titration05" }
        ]
    }

    function test_pushAndPop(data) {
        sideBar[data.to](true)
        PageTest.settle(testCase, window)
        var page = window.pageRegistry.pageNamed(data.page)
        checkImmediate("push", function () { window.currentStack.push(page) })
        compare(window.currentStack.currentItem, page)
        PageTest.settle(testCase, window)
        checkImmediate("back", function () { sideBar.backButtonAction() })
        compare(window.currentStack.depth, 1)
    }

    function test_firstRunSteps() {
        var setupStack = stacks[stackNames.indexOf("setupStack")]
        var step = window.pageRegistry.pageNamed("setup02")
        checkImmediate("next step", function () { setupStack.push(step) })
        PageTest.settle(testCase, window)
        checkImmediate("step back", function () { setupStack.pop() })
        compare(setupStack.depth, 1)
    }

    function test_processStarts_data() {
        return [
            { tag: "titration with setup", start: "loadTitrationWithSetup" },
            { tag: "titration setup", start: "loadTitrationSetup" },
            { tag: "titrant with setup", start: "loadTitrantStandardizationWithSetup" },
            { tag: "titrant setup", start: "loadTitrantSetup" },
            { tag: "standardisation", start: "loadTitrantStandardization" },
            { tag: "calibration", start: "loadElectrodeCalibration" },
            { tag: "electrode with setup", start: "loadElectrodeCalibrationWithSetup" },
            { tag: "electrode setup", start: "loadElectrodeSetup" }
        ]
    }

    // Each start twice: the first makes the stack's first page, the second finds it made and
    // replaces the page the stack holds from the first.
    function test_processStarts(data) {
        for (var round = 0; round < 2; ++round) {
            checkImmediate("start " + round, function () { loader[data.start]() })
            var stack = window.currentDynamicContent
            compare(window.currentStack.currentItem, stack)
            compare(stack.depth, 1)
            PageTest.settle(testCase, window)
            checkImmediate("back to the section " + round, function () {
                window.currentStack.pop()
                window.resetProcessIndex()
            })
            verify(window.currentStack.currentItem !== stack)
            cleanup()
        }
    }
}
