import QtQuick 2.9

// One point of the pH and ion-selective calibration table. The segment slope stands between
// this row and the next (the two points of the segment), level with the row for a single point.
Item {
    id: row
    width: 434
    height: 30

    property alias calPoint: calPoint.text
    property alias calibrationValue: calibrationValue.text
    property alias mVValue: mVValue.text
    property alias tempValue: tempValue.text
    property alias segmentSlope: segmentSlope.text
    property bool singleValue: false

    Text {
        id: calPoint
        x: 0
        width: 56
        height: 30
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.family: robotoRegular.name
        font.pixelSize: 14
        color: colors.cinderColor
    }
    Text {
        id: calibrationValue
        x: 66
        width: 94
        height: 30
        verticalAlignment: Text.AlignVCenter
        font.family: robotoRegular.name
        font.pixelSize: 14
        color: colors.cinderColor
    }
    Text {
        id: mVValue
        x: 170
        width: 76
        height: 30
        verticalAlignment: Text.AlignVCenter
        font.family: robotoRegular.name
        font.pixelSize: 14
        color: colors.cinderColor
    }
    Text {
        id: tempValue
        x: 256
        width: 58
        height: 30
        verticalAlignment: Text.AlignVCenter
        font.family: robotoRegular.name
        font.pixelSize: 14
        color: colors.cinderColor
    }
    Text {
        id: segmentSlope
        objectName: "segmentSlope"
        anchors.left: tempValue.right
        anchors.leftMargin: dm.calibrationModel && dm.calibrationModel.electrodeType === "pH" ? 26 : 0
        y: row.singleValue ? 0 : 15
        width: 100
        height: 30
        verticalAlignment: Text.AlignVCenter
        font.family: robotoRegular.name
        font.pixelSize: 14
        color: colors.cinderColor
    }
}
