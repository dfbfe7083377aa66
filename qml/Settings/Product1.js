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

// A lookup table: the text keys "3.5" and "5.7" and the index 7, each a function giving the
// variant of that screen size as it is at the call.
function lookupTable(small, medium, large) {
    return { "3.5": small, "5.7": medium, 7: large }
}

var ButtonRow3inch = {}
var ButtonRow5inch = {}
var ButtonRow7inch = {
    "buttonRowspacing": 15,
    "label2fontsize": 30,
    "label2height": 70,
    "label2width": 150
}

var lookupTableButtonRow = lookupTable(function () { return ButtonRow3inch }, function () { return ButtonRow5inch },
                               function () { return ButtonRow7inch })

var lookupTableCheckBox = lookupTable(function () { return CheckBox3inch }, function () { return CheckBox5inch },
                               function () { return CheckBox7inch })

var lookupTableDropDown = lookupTable(function () { return DropDown3inch }, function () { return DropDown5inch },
                               function () { return DropDown7inch })

// The record of a table for a screen size, or undefined for a size the table has no entry for.
function variant(table, screenSize) {
    var entry = table[screenSize]
    return typeof entry === "function" ? entry() : undefined
}

function scaleFactor() {
    parentRegion.scaleFactor = parentRegion.screenSize === 3.5 ? 0.615 : 1
}
