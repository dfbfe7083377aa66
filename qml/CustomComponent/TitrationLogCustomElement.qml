import QtQuick 2.9

// One row of a log list: number, name, date and time, average or value, a chevron at the right
// and a divider along the bottom. The list pages bind the cells and lay their own tap area over it.
Rectangle {
    id: row
    width: 450
    height: 67

    property alias numberValueText: numberValue.text
    property alias nameValueText: nameValue.text
    property alias dateTimeValueText: dateTimeValue.text
    property alias avgValueText: avgValue.text
    property alias divider: dividerLine.visible

    Text {
        id: numberValue
        objectName: "logRowNumber"
        x: 0
        width: 32
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.NoWrap
        font.family: robotoRegular.name
        font.pixelSize: 16
        color: colors.arsenicColor
        renderType: Text.NativeRendering
    }

    Text {
        id: nameValue
        objectName: "logRowName"
        x: numberValue.x + numberValue.width + 30
        width: 130
        height: 40
        anchors.verticalCenter: parent.verticalCenter
        verticalAlignment: Text.AlignVCenter
        // A name of one long word (a sample identifier) breaks where it must.
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        fontSizeMode: Text.Fit
        minimumPixelSize: 10
        font.family: robotoRegular.name
        font.pixelSize: 16
        color: colors.arsenicColor
        renderType: Text.NativeRendering
    }

    // A date or value wider than its cell shrinks (never below 10 px) rather than run into
    // the next cell; so does the average below.
    FitText {
        id: dateTimeValue
        objectName: "logRowDateTime"
        x: nameValue.x + nameValue.width + 30
        width: 76
        height: 60
        anchors.verticalCenter: parent.verticalCenter
        verticalAlignment: Text.AlignVCenter
        minimumPixelSize: 10
        font.family: robotoRegular.name
        fullPixelSize: 16
        color: colors.arsenicColor
        renderType: Text.NativeRendering
    }

    FitText {
        id: avgValue
        objectName: "logRowAverage"
        x: dateTimeValue.x + dateTimeValue.width + 42
        width: 60
        height: 60
        anchors.verticalCenter: parent.verticalCenter
        verticalAlignment: Text.AlignVCenter
        minimumPixelSize: 10
        font.family: robotoRegular.name
        fullPixelSize: 16
        color: colors.arsenicColor
        renderType: Text.NativeRendering
    }

    Image {
        id: chevron
        x: 414
        anchors.verticalCenter: parent.verticalCenter
        source: paths.rightIcon
    }

    Rectangle {
        id: dividerLine
        y: row.height - 1
        width: 450
        height: 1
        color: colors.whisperColor
    }
}
