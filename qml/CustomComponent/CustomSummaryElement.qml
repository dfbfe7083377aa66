import QtQuick 2.9
import QtQuick.Controls 2.2

// One row of the titration results table: the include check box, the cycle number, the initial
// reading and up to three result lines (result number, result, end-point volume). A tap anywhere
// on the row toggles the check box and reports it with the row's position; a row of a stored
// titration opened from the log ignores taps.
Rectangle {
    id: row
    objectName: "CustomSummaryElement"
    width: 434
    height: 74
    color: colors.azureColor

    property bool isChecked: true
    property alias cycleNumber: cycleText.text
    property alias initialPhValue: initialpHText.text
    property alias calConValue: concResultText.text
    property alias veqpValue: endPointText.text
    property alias calConValue2: concResultText1.text
    property alias veqpValue2: endPointText1.text
    property alias calConValue3: concResultText2.text
    property alias veqpValue3: endPointText2.text
    property int cycleId: 0

    signal checkboxSelection(bool selection, int index)

    function tapped() {
        if (titrationSummaryPage.fromTitrationLog === true)
            return
        isChecked = !isChecked
        checkboxSelection(isChecked, parseInt(cycleNumber) - 1)
    }

    CheckBox {
        id: checkBox1
        x: 0; y: 4; width: 42; height: 20
        padding: 0
        text: ""
        checked: row.isChecked
    }

    Text { id: cycleText; anchors.left: checkBox1.right; anchors.leftMargin: 17; y: 4; width: 32; height: 20; font.family: robotoRegular.name; font.pixelSize: 13; verticalAlignment: Text.AlignVCenter; wrapMode: Text.NoWrap }
    Text { id: initialpHText; anchors.left: cycleText.right; anchors.leftMargin: 13; y: 4; width: 44; height: 20; font.family: robotoRegular.name; font.pixelSize: 13; verticalAlignment: Text.AlignVCenter; wrapMode: Text.NoWrap }
    Text { id: resultText; anchors.left: initialpHText.right; anchors.leftMargin: 34; y: 4; width: 40; height: 20; font.family: robotoRegular.name; font.pixelSize: 13; verticalAlignment: Text.AlignVCenter; text: "1" }
    Text { id: concResultText; anchors.left: resultText.right; anchors.leftMargin: 36; y: 4; width: 76; height: 20; font.family: robotoRegular.name; font.pixelSize: 13; verticalAlignment: Text.AlignVCenter; wrapMode: Text.NoWrap }
    // An end point not found is said in words, made smaller where the words are longer than a volume.
    Text { id: endPointText; anchors.left: concResultText.right; anchors.leftMargin: 38; y: 4; width: 60; height: 20; font.family: robotoRegular.name; font.pixelSize: 13; verticalAlignment: Text.AlignVCenter; wrapMode: Text.NoWrap ; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 9 }

    Text { id: resultText1; x: 182; y: 26; width: 40; height: 22; font.family: robotoRegular.name; font.pixelSize: 13; verticalAlignment: Text.AlignVCenter; text: "2" }
    Text { id: concResultText1; x: 258; y: 26; width: 76; height: 22; font.family: robotoRegular.name; font.pixelSize: 13; verticalAlignment: Text.AlignVCenter; wrapMode: Text.NoWrap }
    Text { id: endPointText1; x: 372; y: 26; width: 60; height: 22; font.family: robotoRegular.name; font.pixelSize: 13; verticalAlignment: Text.AlignVCenter; wrapMode: Text.NoWrap ; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 9 }

    Text { id: resultText2; x: 182; y: 50; width: 40; height: 22; font.family: robotoRegular.name; font.pixelSize: 13; verticalAlignment: Text.AlignVCenter; text: "3" }
    Text { id: concResultText2; x: 258; y: 50; width: 76; height: 22; font.family: robotoRegular.name; font.pixelSize: 13; verticalAlignment: Text.AlignVCenter; wrapMode: Text.NoWrap }
    Text { id: endPointText2; x: 372; y: 50; width: 60; height: 22; font.family: robotoRegular.name; font.pixelSize: 13; verticalAlignment: Text.AlignVCenter; wrapMode: Text.NoWrap ; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 9 }

    Rectangle {
        id: divider
        width: row.width
        height: 2
        anchors.bottom: row.bottom
        color: colors.whisperColor
    }

    MouseArea {
        id: tapArea
        objectName: "summaryRowTap"
        anchors.fill: parent
        z: 10
        onClicked: row.tapped()
    }
}
