import QtQuick 2.9

// Template chart legend: a coloured square and a name per series, those of the primary axis in
// a grid at the top left, those of the secondary axis (while it is on) right-aligned. setData()
// reads the host's chart settings (records of five fields: name, axis, colour, legend text, -).
Rectangle {
    id: customLegends

    property var colorGrid1: []
    property var textGrid1: []
    property var colorGrid2: []
    property var textGrid2: []
    property int modelGrid1: 0
    property int modelGrid2: 0
    property alias leftGrid: left_Grid
    property alias rightGrid: right_Grid

    function setData() {
        colorGrid1 = []
        colorGrid2 = []
        textGrid1 = []
        textGrid2 = []
        var colors1 = [], texts1 = [], colors2 = [], texts2 = []
        var primary = 0
        var secondary = 0
        var attributes = parentRegion.appSettings.primYaxisAttr
        for (var i = 0; i < attributes.length; i += 5) {
            if (attributes[i + 1] === "Primary") {
                colors1.push(attributes[i + 2])
                texts1.push(attributes[i + 3])
                primary += 1
            } else if (parentRegion.appSettings.secondaryYAxisOnOff === true) {
                colors2.push(attributes[i + 2])
                texts2.push(attributes[i + 3])
                secondary += 1
            }
            console.log("parentRegion.appSettings.primYaxisAttr[i] issssssssssssssss  " + attributes[i])
        }
        colorGrid1 = colors1
        textGrid1 = texts1
        colorGrid2 = colors2
        textGrid2 = texts2
        modelGrid1 = primary
        modelGrid2 = secondary
        console.log("pri_count issssssssssssssss  " + primary)
        console.log("sec_count isssssssssssssssss  " + secondary)
    }

    Grid {
        id: left_Grid
        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.top: parent.top
        anchors.topMargin: 10
        rows: 2
        rowSpacing: 5
        columnSpacing: 5
        columns: customLegends.modelGrid1 > 4 ? 3 : (customLegends.modelGrid1 > 2 ? 2 : 1)
        flow: Grid.LeftToRight
        Repeater {
            model: customLegends.modelGrid1
            Row {
                spacing: 10
                Rectangle {
                    id: left_rect
                    width: 12
                    height: 12
                    color: customLegends.colorGrid1[index] || "transparent"
                }
                Text {
                    id: left_Text
                    y: -5
                    text: customLegends.textGrid1[index] || ""
                    font.pixelSize: 14
                    font.family: appStyle.font.familyRegular
                    color: "#FFFFFF"
                }
            }
        }
    }

    Grid {
        id: right_Grid
        anchors.fill: parent
        anchors.topMargin: 10
        anchors.rightMargin: -800
        rows: 2
        rowSpacing: 5
        columnSpacing: 5
        columns: customLegends.modelGrid2 > 2 ? 2 : 1
        layoutDirection: Qt.RightToLeft
        Repeater {
            model: customLegends.modelGrid2
            Row {
                spacing: 10
                Text {
                    id: layout_text
                    y: -5
                    text: customLegends.textGrid2[index] || ""
                    font.pixelSize: 14
                    font.family: appStyle.font.familyRegular
                    color: "#FFFFFF"
                }
                Rectangle {
                    id: layout_rect
                    width: 12
                    height: 12
                    color: customLegends.colorGrid2[index] || "transparent"
                }
            }
        }
    }

    Component.onCompleted: setData()
}
