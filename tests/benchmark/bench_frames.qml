import QtQuick 2.9
import QtTest 1.2
import "../qml/common/AcidMethod.js" as AcidMethod
import "../qml/common/PageTest.js" as PageTest

// How often the main window draws, on the real main window and back end (software renderer):
// idle on the home page (frames and processor time over a while), and during one titration
// cycle against the simulated slave (frames a second, readings a second). It prints the figures
// as "bench_frames ..." lines; nothing here is an assertion on time. The idle figures are taken
// once the window is at rest: the first seconds after the set-up draw many frames a second.
TestCase {
    name: "BenchFrames"
    property var window: null
    property int frames: 0
    property int readings: 0
    property var frameTimes: [] // the last frames' times (ms)

    SignalSpy { id: completed; target: tc; signalName: "titrationCompletedSignal" }
    Connections {
        target: window
        ignoreUnknownSignals: true
        function onFrameSwapped() {
            ++frames
            frameTimes.push(Date.now())
            if (frameTimes.length > 8)
                frameTimes.shift()
        }
    }
    Connections {
        target: tc
        function onNewPoint() { ++readings }
    }

    function initTestCase() {
        tryCompare(dm, "mfgSerialNum", "VT2026000417", 20000)
        setup.isDataUpdated = true
        // Lazy, as in the program: idle time makes the pages; the idle figures come after it.
        window = PageTest.createMainWindow(this, true)
        tc.newPoint.connect(window.newPoint)
        tc.titrationCompletedSignal.connect(window.titrationCompleted)
        PageTest.settle(this, window)
        window.pageRegistry.startIdleCreation()
        tryVerify(function () { return window.pageRegistry.idleCreationDone === true }, 60000, "idle creation")
        AcidMethod.prepare({ method: method, electrode: electrode, titration: titration, titrant: titrant })
        verify(titration.setTitrationSetupValues("pH"))
    }

    function cleanupTestCase() {
        window.destroy()
    }

    // Waits until the window has drawn at most one frame (the header clock's) in a whole second;
    // returns the seconds waited.
    function waitForRest() {
        var since = Date.now()
        tryVerify(function () {
            var now = Date.now()
            return now - since >= 1000 && frameTimes.filter(function (t) { return now - t < 1000 }).length <= 1
        }, 60000, "the window at rest")
        return (Date.now() - since) / 1000
    }

    // Frames and processor time while the home page sits there (the header clock ticking), from
    // the moment the window is at rest.
    function test_1_idleHome() {
        PageTest.settle(this, window)
        var rest = waitForRest()
        var seconds = 20
        frames = 0
        var cpu0 = testDriver.cpuMs()
        var t0 = Date.now()
        tryVerify(function () { return Date.now() - t0 >= seconds * 1000 }, seconds * 1000 + 10000)
        var wall = Date.now() - t0
        var cpu = testDriver.cpuMs() - cpu0
        console.log("bench_frames idle-home at-rest-after=" + rest.toFixed(1) + "s seconds=" + (wall / 1000).toFixed(1) + " frames=" + frames
                    + " fps=" + (frames * 1000 / wall).toFixed(2) + " cpu=" + (100 * cpu / wall).toFixed(2) + "%")
    }

    // Frames a second during one titration cycle on the run screen.
    function test_2_run() {
        var precheck = PageTest.find(window, "Titration Pre-Check", function (o) { return o.variant === "screen" })
        verify(precheck !== null)
        window.currentStack.push(precheck)
        precheck.changeHeaderButtonText()
        completed.clear()
        precheck.runTitrationButton.clicked()
        var screen = window.currentFullscreen
        verify(screen !== null)
        tryCompare(screen, "titrationRunning", true, 20000)
        frames = 0
        readings = 0
        var cpu0 = testDriver.cpuMs()
        var t0 = Date.now()
        completed.wait(600000)
        var wall = Date.now() - t0
        var cpu = testDriver.cpuMs() - cpu0
        console.log("bench_frames run seconds=" + (wall / 1000).toFixed(1) + " frames=" + frames
                    + " fps=" + (frames * 1000 / wall).toFixed(2) + " readings=" + readings
                    + " readings/s=" + (readings * 1000 / wall).toFixed(2) + " cpu=" + (100 * cpu / wall).toFixed(2) + "%")
    }
}
