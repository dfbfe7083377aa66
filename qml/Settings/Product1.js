// Layout constants of the touch-screen template widgets, one variant per screen size
// (3.5, 5.7 and 7 inches) and a lookup table per widget that picks the variant for the host's
// screen size. The host provides parentRegion (screenSize, scaleFactor).

var CheckBox3inch = {}
var CheckBox5inch = {}
var CheckBox7inch = {
    "chkBoxheight": 30,
    "chkBoxwidth": 30,
    "imgButtonsource1": "qrc:/assets/Images/Events_Checkbox_Selected.png",
    "imgButtonsource2": "qrc:/assets/Images/Events_Checkbox_Unselected.png"
}

var DropDown3inch = {}
var DropDown5inch = {}
var DropDown7inch = {
    "chosenItemTextrightmargin": 5,
    "chosenItemy": 23,
    "cmbBoxImgheight": 20,
    "cmbBoxImgrightmargin": 5,
    "cmbBoxImgwidth": 30,
    "dropDownheight": -30,
    "itemXleftMargin": 12,
    "listViewheight": 600
}

var ButtonRow3inch = {}
var ButtonRow5inch = {}
var ButtonRow7inch = {
    "buttonRowspacing": 15,
    "label2fontsize": 30,
    "label2height": 70,
    "label2width": 150
}

var lookupTableButtonRow = {
    "3.5": function () { return ButtonRow3inch },
    "5.7": function () { return ButtonRow5inch },
    7: function () { return ButtonRow7inch }
}

var lookupTableCheckBox = {
    "3.5": function () { return CheckBox3inch },
    "5.7": function () { return CheckBox5inch },
    7: function () { return CheckBox7inch }
}

var lookupTableDropDown = {
    "3.5": function () { return DropDown3inch },
    "5.7": function () { return DropDown5inch },
    7: function () { return DropDown7inch }
}

// The record of a table for a screen size, or undefined for a size the table has no entry for.
function variant(table, screenSize) {
    var entry = table[screenSize]
    return typeof entry === "function" ? entry() : undefined
}

function scaleFactor() {
    parentRegion.scaleFactor = parentRegion.screenSize === 3.5 ? 0.615 : 1
}
