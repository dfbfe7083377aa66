import QtQuick 2.9
import QtGraphicalEffects 1.0
import "../Background"
import "../CustomComponent"

// The frame of the four log lists: column headings, the list of rows filled one entry per
// change signal of the data manager, the scroll bar, and Export, Print and Delete for the whole
// log. Each log page gives its headings, its cells, its log numbers and what a row opens.
MainContentBackground {
    id: page
    visible: false
    color: colors.azureColor

    // Column headings: {text, x, width}, x relative to the row's left edge.
    property var headings: []
    property int rowWidth: 434
    property bool rowDivider: true
    // The log's entry in the export and print screens' choice, and its number for the deletion.
    property int exportIndex: 0
    property int deleteIndex: 1
    // The four cell texts of an entry: [number, name, date and time, average or value].
    property var cellsFor: function (control, index) { return ["", "", "", ""] }

    property alias logModel: rowModel
    property alias titrationLogListView: listView
    property alias exportButton1: actions.exportButton
    property alias button2: actions.printButton
    property alias recyclebinButton: recyclebinButton

    signal entryOpened(var control, int index)

    // Adds the newest entry the data manager delivered (the last of `list`) as the last row.
    function appendLast(list) {
        if (!list || list.length === 0)
            return
        rowModel.insert(rowModel.count, { control: list[list.length - 1] })
    }

    function dateTimeText(date) {
        return displayValues.formatDate(date) + " " + displayValues.formatTime(date)
    }

    function exportLog() {
        exportLogScreen.loadModelData(exportIndex)
        currentStack.push(exportLogScreen)
    }

    function printLog() {
        printLogScreen.loadModelData(exportIndex)
        currentStack.push(printLogScreen)
    }

    function confirmDelete() {
        deleteConfirmPopUp.logIndex = deleteIndex
        showPopup(deleteConfirmPopUp)
    }

    ListModel {
        id: rowModel
    }

    Repeater {
        model: page.headings
        Text {
            x: listView.x + modelData.x
            y: 134
            width: modelData.width
            text: qsTr(modelData.text) + ls.translatedText
            font.family: robotoBold.name
            font.bold: true
            font.pixelSize: 16
            color: colors.arsenicColor
            horizontalAlignment: index === 0 ? Text.AlignHCenter : Text.AlignLeft
            renderType: Text.NativeRendering
        }
    }

    Rectangle {
        x: listView.x
        y: listView.y - 4
        width: page.rowWidth
        height: 1
        color: colors.spindleColor
    }

    ListView {
        id: listView
        objectName: "titrationLogListView"
        x: 32
        y: 160
        width: page.rowWidth
        height: 222
        clip: true
        spacing: 0
        cacheBuffer: 0
        model: rowModel
        boundsBehavior: Flickable.StopAtBounds
        delegate: TitrationLogCustomElement {
            objectName: "logRow"
            width: page.rowWidth
            height: 67
            color: colors.azureColor
            property var entry: model.control
            property var cells: (ls.translatedText, page.cellsFor(entry, index))
            numberValueText: cells[0]
            nameValueText: cells[1]
            dateTimeValueText: cells[2]
            avgValueText: cells[3]
            divider: page.rowDivider

            MouseArea {
                anchors.fill: parent
                onClicked: page.entryOpened(entry, index)
            }
        }
    }

    Rectangle {
        x: listView.x
        y: listView.y + listView.height + 2
        width: page.rowWidth
        height: 1
        color: colors.spindleColor
    }

    CustomScrollBar {
        x: 494
        y: listView.y
        width: 31
        height: listView.height
        flickable: listView
    }

    SummaryActions {
        id: actions
        x: 32
        y: 400
        nextShown: false
        onExportPressed: page.exportLog()
        onPrintPressed: page.printLog()
    }

    SummaryButton {
        id: recyclebinButton
        objectName: "logDeleteButton"
        x: actions.x + 244
        y: 400
        width: 60
        height: 60
        label: ""
        onClicked: page.confirmDelete()
        // The sky-blue icon drawn white on the button; without shaders (software rendering)
        // the tint is not drawn, and the icon stands on a white disc as the print icon does.
        Image {
            id: trashIcon
            anchors.centerIn: parent
            width: 40
            height: 40
            fillMode: Image.PreserveAspectFit
            source: paths.deleteTrash
            visible: false
        }
        ColorOverlay { id: trashTint; anchors.fill: trashIcon; source: trashIcon; color: colors.whiteColor }
        Rectangle {
            visible: trashTint.GraphicsInfo.api === GraphicsInfo.Software
            anchors.centerIn: parent
            width: 46; height: 46; radius: 23
            color: colors.whiteColor
            Image { anchors.centerIn: parent; width: 36; height: 36; fillMode: Image.PreserveAspectFit; source: paths.deleteTrash }
        }
    }
}
