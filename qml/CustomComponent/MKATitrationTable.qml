import QtQuick 2.9

// One line of the known-addition table on the run screen: addition number, volume, potential,
// estimated concentration and precision, shown as given.
Rectangle {
    id: rectangle
    objectName: "MKATitrationTable"
    width: 348
    height: 36
    color: colors.azureColor
    clip: true

    property int cyclevalue: 0
    property var volvalue
    property var mVvalue
    property string concvalue: ""
    property string precisionvalue: ""

    Text {
        id: cycleValue
        x: 20
        y: 0
        width: 30
        height: 30
        text: rectangle.cyclevalue
        color: colors.arsenicColor
        font.family: robotoRegular.name
        font.pixelSize: 13
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    Rectangle {
        id: vbar
        x: 42
        y: 0
        width: 1
        height: 36
        color: colors.spindleColor
    }
    Text {
        id: volValue
        x: 30
        y: 0
        width: 80
        height: 30
        text: rectangle.volvalue === undefined ? "" : String(rectangle.volvalue)
        color: colors.arsenicColor
        font.family: robotoRegular.name
        font.pixelSize: 13
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    Rectangle {
        id: vbar1
        x: 100
        y: 0
        width: 1
        height: 36
        color: colors.spindleColor
    }
    Text {
        id: mVValue
        x: 100
        y: 0
        width: 52
        height: 30
        text: rectangle.mVvalue === undefined ? "" : String(rectangle.mVvalue)
        color: colors.arsenicColor
        font.family: robotoRegular.name
        font.pixelSize: 13
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    Rectangle {
        id: vbar2
        x: 148
        y: 0
        width: 1
        height: 36
        color: colors.spindleColor
    }
    Text {
        id: concValue
        x: 164
        y: 0
        width: 76
        height: 30
        text: rectangle.concvalue
        color: colors.arsenicColor
        font.family: robotoRegular.name
        font.pixelSize: 13
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
    }
    Rectangle {
        id: vbar3
        x: 260
        y: 0
        width: 1
        height: 36
        color: colors.spindleColor
    }
    Text {
        id: linDevValue
        x: 250
        y: 0
        width: 90
        height: 30
        text: rectangle.precisionvalue
        color: colors.arsenicColor
        font.family: robotoRegular.name
        font.pixelSize: 13
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    Rectangle {
        id: divider
        x: 30
        y: 29
        width: 292
        height: 1
        color: colors.spindleColor
    }
}
