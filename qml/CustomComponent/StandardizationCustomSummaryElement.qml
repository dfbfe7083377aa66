import QtQuick 2.9
import QtQuick.Controls 2.2

// One row of the standardisation results table: include check box, cycle number, titrant
// concentration found and end-point volume. A tap anywhere on the row toggles whether the cycle
// counts and reports it with the row's position, except for a stored standardisation.
Rectangle {
    id: rectangle
    objectName: "StandardizationCustomSummaryElement"
    width: 434
    height: 20
    color: colors.azureColor

    property bool isChecked: true
    property alias cycleNumber: cycleText.text
    property alias calConValue: concResultText.text
    property alias veqpValue: endPointText.text
    property int cycleId: 0

    signal checkboxSelection(bool selection, int index)

    function tapped() {
        if (standardizationSummary.fromStandardizationLog === true)
            return
        isChecked = !isChecked
        checkboxSelection(isChecked, parseInt(cycleNumber) - 1)
    }

    CheckBox { id: checkBox1; x: 0; y: 0; width: 42; height: 20; padding: 0; checked: rectangle.isChecked }
    Text { id: cycleText; anchors.left: checkBox1.right; anchors.leftMargin: 17; y: 0; width: 44; height: 20; font.family: robotoRegular.name; font.pixelSize: 13; verticalAlignment: Text.AlignVCenter; wrapMode: Text.NoWrap }
    Text { id: concResultText; anchors.left: cycleText.right; anchors.leftMargin: 80; y: 0; width: 88; height: 20; font.family: robotoRegular.name; font.pixelSize: 13; verticalAlignment: Text.AlignVCenter; wrapMode: Text.NoWrap }
    Text { id: endPointText; anchors.left: concResultText.right; anchors.leftMargin: 44; y: 0; width: 60; height: 20; font.family: robotoRegular.name; font.pixelSize: 13; verticalAlignment: Text.AlignVCenter; wrapMode: Text.NoWrap }
    Rectangle { id: divider; width: rectangle.width; height: 2; anchors.bottom: rectangle.bottom; color: colors.whisperColor }

    MouseArea {
        objectName: "summaryRowTap"
        anchors.fill: parent
        z: 10
        onClicked: rectangle.tapped()
    }
}
