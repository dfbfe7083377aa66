import QtQuick 2.9

// One point of the temperature calibration table; the table formats the texts.
Item {
    id: row
    width: 434
    height: 30

    property alias calibrationValue: calibrationValue.text
    property alias tempValue: tempValue.text
    property alias segmentSlope: segmentSlope.text
    property bool singleValue: false

    Text {
        id: calibrationValue
        x: 10
        width: 80
        anchors.verticalCenter: parent.verticalCenter
        font.family: robotoRegular.name
        font.pixelSize: 14
        color: colors.cinderColor
    }
    Text {
        id: tempValue
        x: 179
        width: 79
        anchors.verticalCenter: parent.verticalCenter
        font.family: robotoRegular.name
        font.pixelSize: 14
        color: colors.cinderColor
    }
    Text {
        id: segmentSlope
        anchors.left: tempValue.right
        anchors.leftMargin: 92
        width: 70
        anchors.verticalCenter: parent.verticalCenter
        font.family: robotoRegular.name
        font.pixelSize: 14
        color: colors.cinderColor
    }
}
