import QtQuick 2.9
import "../Buttons"

// The rows of a set-up menu with the menu's separator line and scroll bar, in the menu page's
// own coordinates. The model holds one row record per shown row (MenuRows keeps the rows and the
// menu's `dropdownDatasource` in step): `title` (untranslated label), `selector` (the value
// shown), `isDropdown`, `loadIndex` (the choice shown), `isCustom`, `infoField`,
// `setCustomWidth` and `arrowimage`; a role a menu's rows do not carry leaves the row's default.
// Row i opens entry i of the menu's `dropdownDatasource` (an option model or a page). Every row
// is drawn by the one delegate below; its taps reach the menu through the signals, with the
// row's position and title.
Item {
    id: rows
    anchors.fill: parent

    // The page whose `dropdownDatasource` the rows open.
    property var menu
    property alias model: view.model
    property alias view: view
    property alias scrollBar: scrollBar
    property alias listY: view.y
    property alias scrollBarY: scrollBar.y
    // The objectName of every row's button; empty, each is named "row:" and its title.
    property string rowName: ""
    property bool clipRows: true
    // The width of a row's value part when its record sets none.
    property int rowCustomWidth: 240
    property bool separatorShown: scrollBar.visible

    signal rowItemSelected(int index, string title, int itemIndex, string itemString)
    signal rowPressed(int index, string title)
    signal rowOptionsRequested(int index, string title, int selectedIndex, var rowButton)

    function source(index) {
        return menu && menu.dropdownDatasource ? menu.dropdownDatasource[index] : undefined
    }

    ListView {
        id: view
        x: 32
        y: 126
        width: 440
        height: 253
        spacing: 8
        clip: true
        cacheBuffer: 0

        delegate: Item {
            width: 440
            height: 70
            clip: rows.clipRows
            property alias button: rowButton

            DropdownComboButton {
                id: rowButton
                objectName: rows.rowName !== "" ? rows.rowName : "row:" + model.title
                width: 440
                height: 70
                titleLabel: model.title
                setIndex: typeof model.loadIndex === "number" ? model.loadIndex : -1
                detailText: model.selector ? model.selector : ""
                dropdown: model.isDropdown === true
                isInfo: model.infoField === true
                custom: model.isCustom === true
                indicatorImage: model.arrowimage !== true
                customWidth: model.setCustomWidth > 0 ? model.setCustomWidth : rows.rowCustomWidth
                comboModel: rows.source(index)
                pushTo: rows.source(index)
                onItemSelected: rows.rowItemSelected(index, model.title, itemIndex, itemString)
                onButtonPressed: rows.rowPressed(index, model.title)
                onMultipleOptionsSelected: rows.rowOptionsRequested(index, model.title, selectedIndex, rowButton)
            }
        }
    }

    Rectangle {
        x: 32
        y: 379
        width: 440
        height: 2
        color: colors.spindleColor
        visible: rows.separatorShown
    }

    CustomScrollBar {
        id: scrollBar
        x: view.x + view.width + 20
        y: 156
        width: 34
        height: 229
        flickable: view
    }
}
