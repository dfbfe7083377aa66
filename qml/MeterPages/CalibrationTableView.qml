import QtQuick 2.9

// The table of a calibration summary: two info lines, the column heads, one row per calibration
// point and lines between. It scrolls as a whole (the row list does not scroll by itself): up to
// three rows fit, each further row adds 30 of content. The member table gives the info texts,
// the column heads and the row.
Flickable {
    id: table
    width: 434
    height: 258
    clip: true
    contentWidth: 434
    contentHeight: 258
    boundsBehavior: Flickable.StopAtBounds

    property alias summaryModel: summaryListView.model
    property alias rowDelegate: summaryListView.delegate
    property alias summaryListView: summaryListView
    property int modelItemCount: 0
    // Info lines: left the type and the time, right the electrode name and (when shown) the ion.
    property string typeText: ""
    property alias timestampText: timestamp.text
    property string nameText: ""
    property string iseText: ""
    property bool iseVisible: false
    property bool showName: true
    // Column heads: [{ text, x, width }].
    property var columns: []
    // With three rows or fewer the content height returns to the table's height; when false it
    // keeps the value an earlier, longer summary gave it.
    property bool resetsContentHeight: true
    readonly property int rowHeight: 30

    signal modelInjectedWithCount(int count)

    function setupSummary() {
        var n = summaryListView.model ? summaryListView.model.count : 0
        summaryListView.height = n * rowHeight
        if (n > 3)
            contentHeight = height + (n - 3) * rowHeight
        else if (resetsContentHeight)
            contentHeight = height
        modelInjectedWithCount(n)
        modelItemCount = n
        console.log("Items in model: " + n)
        return n
    }

    function updateTimestamp(text) {
        timestamp.text = text
    }

    Column {
        id: content
        width: table.width
        spacing: 0

        Item {
            width: parent.width
            height: 44
            Column {
                id: valueColumn1
                x: 0
                y: 0
                spacing: 5
                Text {
                    id: typeLine
                    text: qsTr("Type: ") + ls.translatedText + table.typeText
                    font.family: robotoLight.name
                    font.pixelSize: 15
                    color: colors.cinderColor
                }
                Text {
                    id: timestamp
                    objectName: "timestampText"
                    text: ""
                    font.family: robotoLight.name
                    font.pixelSize: 15
                    color: colors.cinderColor
                }
            }
            Column {
                anchors.right: parent.right
                spacing: 5
                Text {
                    anchors.right: parent.right
                    visible: table.showName
                    text: qsTr("Electrode Name: ") + ls.translatedText + table.nameText
                    horizontalAlignment: Text.AlignRight
                    font.family: robotoLight.name
                    font.pixelSize: 15
                    color: colors.cinderColor
                }
                Text {
                    objectName: "iseTypeText"
                    anchors.right: parent.right
                    visible: table.iseVisible
                    text: qsTr("ISE Type: ") + ls.translatedText + table.iseText
                    horizontalAlignment: Text.AlignRight
                    font.family: robotoLight.name
                    font.pixelSize: 15
                    color: colors.cinderColor
                }
            }
        }

        Rectangle { width: parent.width; height: 1; color: colors.greyColor }

        Item {
            width: parent.width
            height: 46
            Repeater {
                model: table.columns
                delegate: Text {
                    x: modelData.x
                    y: 5
                    width: modelData.width
                    height: 36
                    text: modelData.text
                    wrapMode: Text.WordWrap
                    verticalAlignment: Text.AlignVCenter
                    // A head longer than its column (a translation) gives way in size.
                    fontSizeMode: Text.Fit
                    minimumPixelSize: 9
                    font.family: robotoMedium.name
                    font.pixelSize: 13
                    font.bold: true
                    color: colors.cinderColor
                }
            }
        }

        Rectangle { width: parent.width; height: 1; color: colors.greyColor }

        ListView {
            id: summaryListView
            width: parent.width
            height: rowHeight
            spacing: 0
            clip: true
            interactive: false
            cacheBuffer: 0
        }

        Item { width: 1; height: 2 }
        Rectangle { width: parent.width; height: 1; color: colors.greyColor }
    }
}
