import QtQuick 2.0

// Badge of an event group on the template's time-axis chart: a touch opens the events log at
// the row of the group's first event.
Rectangle {
    id: iconOverlayRect
    width: 32
    height: 32
    x: 0
    y: 0
    radius: 15
    color: "skyblue"
    border.width: 3
    border.color: "white"
    opacity: mouseAreaaa.pressed ? 0.6 : 1.0

    property string overLayText: ""
    property int locateCount: 0
    property int xPos: 0
    property alias label: overlayLabel
    property alias touchArea: mouseAreaaa

    Text {
        id: overlayLabel
        y: 3
        x: setXPos()
        text: iconOverlayRect.overLayText
        color: "white"
        font.pixelSize: 20
        font.bold: true

        function setXPos() {
            return iconOverlayRect.overLayText.length === 1 ? 10 : 4
        }
    }

    MouseArea {
        id: mouseAreaaa
        anchors.fill: parent

        // Axis position of a time: xAxisStartTime lies at 655, timeFactor hours earlier at 0.
        function convertToPixel(epochTime) {
            var minutes = Math.trunc((xAxisStartTime - epochTime) / 60)
            return Math.trunc(655 - (minutes * 655) / (timeFactor * 60))
        }

        onClicked: {
            // Each touch counts the rows before the group afresh.
            var count = 0
            var groupTime
            for (var i = 0; i < rectOverlayList.length; ++i) {
                if (convertToPixel(rectOverlayList[i]) === iconOverlayRect.x) {
                    groupTime = rectOverlayList[i]
                    break
                }
                count += Number(rectOverlayCount[i])
            }
            for (var j = 0; j < imageOverlayList.length; ++j) {
                if (groupTime >= imageOverlayList[j])
                    break
                count += 1
            }
            iconOverlayRect.locateCount = count
            console.log("locateCount is " + count)
            parentRegion.iconOverlayEventScrollCount = count
            parentRegion.iconOvrlayEvntLog = true
            parentRegion.menuBar.navYPosHist.push(282)
            parentRegion.menuBar.ypos = 282
            pageManager.pageDeep.push(2)
            region1.chartEditOn = true
            var buttons = parentRegion.menuBar.listModel
            buttons.setProperty(parentRegion.menuBar.buttonClicked, "value", false)
            parentRegion.menuBar.buttonClicked = 2
            buttons.setProperty(2, "value", true)
            menuBar.pageName.push("EventsLog")
            region1.screenName = "Events"
            parentRegion.pageManager.setAction("EventsLog")
        }
    }
}
