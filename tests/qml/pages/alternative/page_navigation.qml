import QtQuick 2.9
import QtTest 1.2
import "HostTest.js" as HostTest

// The template's page manager and the chart badge that opens the events log.
TestCase {
    name: "TemplateNavigation"
    when: windowShown
    property var host: null

    function initTestCase() {
        host = HostTest.open(this)
    }

    function cleanup() {
        host.clear()
    }

    function test_pageManager() {
        var manager = host.create("qrc:/CustomComponent/PageManager.qml")
        compare(manager.pageDeep, [1])
        manager.setAction("A")
        manager.setAction("B")
        compare(manager.item.objectName, "pageB")
        manager.removePage()
        compare(manager.pageStack, ["A"])
        compare(manager.item.objectName, "pageA")
        manager.pageClear()
        compare(manager.pageStack, [])
        compare(manager.item.objectName, "pageA", "clearing the stack keeps the page")
        manager.setAction("A")
        manager.setAction("A")
        compare(manager.pageStack, ["A", "A"])
        manager.pageClear()
        manager.setAction("A")
        manager.removePage()
        compare(manager.pageStack, [])
        compare(manager.item, null, "no page for an undefined action")
    }

    function test_badgeLabel_data() {
        return [
            { tag: "one character", text: "7", x: 10 },
            { tag: "two characters", text: "12", x: 4 },
            { tag: "empty", text: "", x: 4 }
        ]
    }

    function test_badgeLabel(data) {
        var badge = host.create("qrc:/CustomComponent/IconOverlayText.qml", { overLayText: data.text })
        compare(badge.label.x, data.x)
    }

    function test_badgePixels_data() {
        return [
            { tag: "axis time", offset: 0, factor: 1, x: 655 },
            { tag: "half an hour", offset: 1800, factor: 1, x: 327 },
            { tag: "an hour", offset: 3600, factor: 1, x: 0 },
            { tag: "no span", offset: 1800, factor: 0, x: NaN }
        ]
    }

    function test_badgePixels(data) {
        host.xAxisStartTime = 1000000
        host.timeFactor = data.factor
        var badge = host.create("qrc:/CustomComponent/IconOverlayText.qml")
        var x = badge.touchArea.convertToPixel(1000000 - data.offset)
        if (isNaN(data.x))
            verify(isNaN(x) || !isFinite(x) || x === 0 || x !== x, "no number: " + x)
        else
            compare(x, data.x)
        host.timeFactor = 1
    }

    // A badge on the third group: the first two groups' counts and the single events later than
    // the group; each touch counts afresh.
    function test_badgeTouch() {
        var t = 1000000
        host.xAxisStartTime = t
        host.timeFactor = 1
        host.rectOverlayList = [t - 600, t - 1200, t - 1800]
        host.rectOverlayCount = ["2", "3", "4"]
        host.imageOverlayList = [t - 60, t - 900, t - 2400]
        host.menuBar.buttonClicked = 0
        var badge = host.create("qrc:/CustomComponent/IconOverlayText.qml", { overLayText: "4" })
        badge.x = badge.touchArea.convertToPixel(t - 1800)
        badge.y = 100
        for (var touch = 0; touch < 2; ++touch) {
            mouseClick(badge)
            compare(badge.locateCount, 2 + 3 + 2, "touch " + touch)
        }
        compare(host.parentRegion.iconOverlayEventScrollCount, 7)
        compare(host.parentRegion.iconOvrlayEvntLog, true)
        compare(host.menuBar.ypos, 282)
        compare(host.menuBar.buttonClicked, 2)
        compare(host.menuBar.listModel.get(0).value, false)
        compare(host.menuBar.listModel.get(2).value, true)
        compare(host.menuBar.pageName[host.menuBar.pageName.length - 1], "EventsLog")
        compare(host.region1.screenName, "Events")
        compare(host.region1.chartEditOn, true)
        var manager = host.parentRegion.pageManager
        compare(manager.pageStack[manager.pageStack.length - 1], "EventsLog")
        compare(manager.pageDeep[manager.pageDeep.length - 1], 2)
        compare(manager.item.objectName, "pageB")
    }
}
