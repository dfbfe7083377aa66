import QtQuick 2.9

// One point of the redox calibration table: four texts side by side.
Item {
    id: row
    width: 434
    height: 30

    property alias calibrationValue: calibrationValue.text
    property alias mVValue: mVValue.text
    property alias tempValue: tempValue.text
    property alias segmentSlope: segmentSlope.text
    property bool singleValue: false

    Text {
        id: calibrationValue
        x: 8
        width: 44
        height: 22
        anchors.verticalCenter: parent.verticalCenter
        text: "4.01"
        wrapMode: Text.NoWrap
        verticalAlignment: Text.AlignVCenter
        font.family: robotoRegular.name
        font.pixelSize: 14
        color: colors.cinderColor
    }
    Text {
        id: mVValue
        anchors.left: calibrationValue.right
        anchors.leftMargin: 93
        width: 76
        height: 22
        anchors.verticalCenter: parent.verticalCenter
        text: "177"
        wrapMode: Text.NoWrap
        verticalAlignment: Text.AlignVCenter
        font.family: robotoRegular.name
        font.pixelSize: 14
        color: colors.cinderColor
    }
    Text {
        id: tempValue
        anchors.left: mVValue.right
        anchors.leftMargin: 20
        width: 76
        height: 22
        anchors.verticalCenter: parent.verticalCenter
        text: "25.0°C "
        wrapMode: Text.NoWrap
        verticalAlignment: Text.AlignVCenter
        font.family: robotoRegular.name
        font.pixelSize: 14
        color: colors.cinderColor
    }
    Text {
        id: segmentSlope
        anchors.left: tempValue.right
        anchors.leftMargin: 25
        y: 0
        width: 50
        height: 30
        text: "97.5"
        wrapMode: Text.NoWrap
        verticalAlignment: Text.AlignVCenter
        font.family: robotoRegular.name
        font.pixelSize: 14
        color: colors.cinderColor
    }
}
