import QtQuick 2.9
import QtQuick.Controls 2.2

// One row of the known-addition results table: include check box, cycle number, concentration,
// electrode slope and precision level. A tap anywhere on the row toggles whether the cycle
// counts and reports it with the row's position, except for a stored titration from the log.
Rectangle {
    id: rectangle
    objectName: "MKACustomSummaryElement"
    width: 434
    height: 28
    color: colors.azureColor

    property bool isChecked: true
    property int cycleId: 0
    property alias cyclenumber: cycleText.text
    property alias concResult: concResultText.text
    property alias slope: slopeText.text
    property alias precisionlevel: precisionLevel.text

    signal checkboxSelection(bool selection, int index)

    function tapped() {
        if (titrationSummaryPage.fromTitrationLog === true)
            return
        isChecked = !isChecked
        checkboxSelection(isChecked, parseInt(cyclenumber) - 1)
    }

    CheckBox {
        id: inclAvgCheckbox
        x: 0; width: 42; height: 20
        anchors.verticalCenter: parent.verticalCenter
        padding: 0
        checked: rectangle.isChecked
    }

    Text { id: cycleText; anchors.left: inclAvgCheckbox.right; anchors.leftMargin: 17; anchors.verticalCenter: parent.verticalCenter; width: 32; height: 20; font.family: robotoRegular.name; font.pixelSize: 13; verticalAlignment: Text.AlignVCenter; text: "1" }
    Text { id: concResultText; anchors.left: cycleText.right; anchors.leftMargin: 40; anchors.verticalCenter: parent.verticalCenter; width: 44; height: 20; font.family: robotoRegular.name; font.pixelSize: 13; verticalAlignment: Text.AlignVCenter }
    Text { id: slopeText; anchors.left: concResultText.right; anchors.leftMargin: 70; anchors.verticalCenter: parent.verticalCenter; width: 76; height: 20; font.family: robotoRegular.name; font.pixelSize: 13; verticalAlignment: Text.AlignVCenter }
    Text { id: precisionLevel; anchors.left: slopeText.right; anchors.leftMargin: 50; anchors.verticalCenter: parent.verticalCenter; width: 60; height: 20; font.family: robotoRegular.name; font.pixelSize: 13; verticalAlignment: Text.AlignVCenter }

    Rectangle { id: divider; width: rectangle.width; height: 2; anchors.bottom: rectangle.bottom; color: colors.whisperColor }

    MouseArea {
        objectName: "summaryRowTap"
        anchors.fill: parent
        z: 10
        onClicked: rectangle.tapped()
    }
}
