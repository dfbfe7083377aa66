import QtQuick 2.9
import "../Buttons"

// One row of a titrant setup menu, drawn from its row record; the row's option list or entry
// page is the menu's `dropdownDatasource` entry of the same position. Taps go to the menu.
Item {
    id: row
    width: 440
    height: 70
    clip: true

    property var menu

    DropdownComboButton {
        id: rowButton
        objectName: "row:" + title
        titleLabel: title
        setIndex: typeof loadIndex === "number" ? loadIndex : -1
        detailText: selector ? selector : ""
        dropdown: isDropdown === true
        custom: isCustom === true
        customWidth: setCustomWidth > 0 ? setCustomWidth : 240
        comboModel: row.menu.dropdownDatasource[index]
        pushTo: row.menu.dropdownDatasource[index]
        onItemSelected: row.menu.rowItemSelected(index, itemIndex, itemString)
        onMultipleOptionsSelected: row.menu.rowMultipleOptions(index, rowButton)
        onButtonPressed: row.menu.rowButtonPressed(index)
    }
}
