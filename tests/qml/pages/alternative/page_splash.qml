import QtQuick 2.9
import QtTest 1.2
import "HostTest.js" as HostTest

// The splash screen and the font style item of the template set, in the template host.
TestCase {
    name: "TemplateSplash"
    when: windowShown
    property var host: null
    readonly property string statusLine: "Stataaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa: "

    FontLoader { id: missingFace; source: "qrc:/assets/Fonts/no-such-face.ttf" }

    function initTestCase() {
        host = HostTest.open(this)
    }

    function cleanup() {
        host.splashScreen = null
        host.clear()
    }

    function linesWith(text) {
        return testDriver.debugLines().filter(function (l) { return l.indexOf(text) !== -1 })
    }

    function test_fontStyleFamilies() {
        testDriver.clearDebugLines()
        var style = host.create("qrc:/appstyle.qml")
        tryVerify(function () { return style.font.familyLight !== "" && style.font.familyBold !== "" })
        compare(style.font.familyRegular, "Roboto")
        verify(style.font.familyMedium.indexOf("Roboto") === 0, style.font.familyMedium)
        verify(style.font.familyLight.indexOf("Roboto") === 0, style.font.familyLight)
        verify(style.font.familyBold.indexOf("Roboto") === 0, style.font.familyBold)
        // No face failed.
        compare(linesWith(statusLine + "3").length, 0)
        compare(linesWith("FAILED TO LOAD").length, 0)
    }

    // A face that loads reports its status and nothing more.
    FontLoader {
        id: laterFace
        property var style: null
        onStatusChanged: if (style) style.reportStatus(laterFace, " FAILED TO LOAD")
    }

    function test_fontStatusOfALoadedFace() {
        laterFace.style = host.create("qrc:/appstyle.qml")
        testDriver.clearDebugLines()
        laterFace.source = "qrc:/assets/Fonts/roboto.medium.ttf"
        tryCompare(laterFace, "status", FontLoader.Ready)
        compare(testDriver.debugLines().filter(function (l) { return l.indexOf("Stata") !== -1 || l.indexOf("roboto") !== -1 }),
                [statusLine + "1"])
        laterFace.style = null
    }

    function test_fontStatusOfAFailedFace() {
        var style = host.create("qrc:/appstyle.qml")
        tryCompare(missingFace, "status", FontLoader.Error)
        testDriver.clearDebugLines()
        style.reportStatus(missingFace, " FAILED TO LOAD")
        compare(testDriver.debugLines().filter(function (l) { return l.indexOf("Stata") !== -1 || l.indexOf("no-such-face") !== -1 }),
                [statusLine + "3", "qrc:/assets/Fonts/no-such-face.ttf FAILED TO LOAD"])
        // The regular face's line is the file alone.
        testDriver.clearDebugLines()
        style.reportStatus(missingFace, "")
        compare(linesWith("no-such-face"), ["qrc:/assets/Fonts/no-such-face.ttf"])
    }

    function test_splashTimeline() {
        var starts = host.welcome01.showSetupButton.runs
        var splash = host.create("qrc:/SplashScreen.qml")
        host.splashScreen = splash
        compare(splash.width, 640)
        compare(splash.height, 480)
        compare(splash.color, "#273740")
        var image = splash.children[0]
        compare(image.objectName, "splashImage")
        compare(image.source.toString(), "qrc:/assets/Icons_Misc/StartUpScreen.png")
        tryCompare(image, "status", Image.Ready)
        compare(image.fillMode, Image.PreserveAspectCrop)
        var largest = image.scale
        image.scaleChanged.connect(function () { largest = Math.max(largest, image.scale) })
        // Grown and faded in together, then held still before the screen hides.
        tryCompare(image, "scale", 0.85, 3000)
        compare(image.opacity, 1)
        verify(splash.visible, "still shown after the animation")
        compare(host.welcome01.showSetupButton.runs, starts)
        tryCompare(splash, "visible", false, 5000)
        compare(host.welcome01.showSetupButton.runs, starts + 1)
        compare(image.scale, 0.85)
        verify(largest <= 0.85, "largest scale " + largest)
    }
}
