import QtQuick 2.9
import QtTest 1.2
import "HostTest.js" as HostTest

// The template's layout tables: lookup by screen size, the variants' keys, scaleFactor().
TestCase {
    name: "TemplateTables"
    when: windowShown
    property var host: null
    property var probe: null

    function initTestCase() {
        host = HostTest.open(this)
        probe = host.create(Qt.resolvedUrl("TableProbe.qml"))
    }

    function keys(o) { return Object.keys(o).length }

    function test_keyCounts_data() {
        return [
            { tag: "settings", table: "lookupTableSettingsScreen", counts: [12, 12, 12] },
            { tag: "alarm list", table: "lookupTableAlarmScreen", counts: [12, 12, 12] },
            { tag: "alarm details", table: "lookupTableAlarmDetailsScreen", counts: [40, 40, 40] },
            { tag: "controls", table: "lookupTableControlsScreen", counts: [13, 13, 13] },
            { tag: "display", table: "lookupTableDisplaySettingsScreen", counts: [13, 13, 17] },
            { tag: "files", table: "lookupTableFilesInfoScreen", counts: [13, 13, 13] },
            { tag: "firmware", table: "lookupTableFirmwarePage", counts: [16, 16, 16] },
            { tag: "users", table: "lookupTableUsersScreen", counts: [37, 37, 37] },
            { tag: "add user", table: "lookupTableAddUserScreen", counts: [0, 0, 84] },
            { tag: "home", table: "lookupTableHomePage", counts: [13, 13, 10] },
            { tag: "menu bar", table: "lookupTablemenuBar", counts: [33, 33, 33] },
            { tag: "region 1", table: "lookupTableRegion1", counts: [21, 21, 21] },
            { tag: "events log", table: "lookupTableEventsLog", counts: [31, 31, 30] },
            { tag: "health", table: "lookupTableHealthStatus", counts: [50, 50, 50] },
            { tag: "status details", table: "lookupTableGoodStatus", counts: [78, 79, 74] },
            { tag: "set point", table: "lookupTableSetPointEditMode", counts: [36, 32, 32] },
            { tag: "check box", table: "lookupTableCheckBox", counts: [0, 0, 4] },
            { tag: "alarm icons", table: "lookupTableAlarmIconsScreen", counts: [0, 0, 14] },
            { tag: "button row", table: "lookupTableButtonRow", counts: [0, 0, 4] },
            { tag: "drop-down", table: "lookupTableDropDown", counts: [0, 0, 8] },
            { tag: "keypad", table: "lookupTableNumericKeyPad", counts: [0, 0, 26] },
            { tag: "radio button", table: "lookupTableRadioButton", counts: [0, 0, 7] }
        ]
    }

    function test_keyCounts(data) {
        compare(keys(probe.lookup(data.table, 3.5)), data.counts[0])
        compare(keys(probe.lookup(data.table, 5.7)), data.counts[1])
        compare(keys(probe.lookup(data.table, 7)), data.counts[2])
        verify(probe.lookup(data.table, "7") === probe.lookup(data.table, 7), "the text 7 finds the 7-inch entry")
        verify(probe.lookup(data.table, 7) === probe.lookup(data.table, 7), "the same object each call")
        compare(probe.has(data.table, 10), false)
        compare(probe.has(data.table, 0), false)
        compare(keys(probe.table(data.table)), 3)
    }

    function test_values() {
        compare(probe.lookup("lookupTableSettingsScreen", 7).screenwidth, 10)
        compare(probe.lookup("lookupTableSettingsScreen", 5.7).screenwidth, 110)
        compare(probe.lookup("lookupTableSettingsScreen", 3.5).screenwidth, 110)
        compare(probe.lookup("lookupTableSettingsScreen", 7).screenitemsColumn1,
                ["Alarms", "Display", "Users", "Files and Info", "Controls", "Service"])
        var details = probe.lookup("lookupTableAlarmDetailsScreen", 7)
        compare(details.screeninnerItemsText, ["", "Buzzer", "5 mins", ""])
        compare(details.alarmSlidervalue, 10)
        compare(details.alarmSlidermaxVal, 6)
        compare(details.screenitemsText[3], "Alarm Temp:")
        compare(probe.lookup("lookupTableAlarmDetailsScreen", 3.5).screenitemsText[3], "Alarm Temperature:")
        compare(probe.lookup("lookupTableRegion1", 5.7).rectRegion1statIcons[0], "qrc:/assets/Images/Status_Warning.png")
        compare(probe.lookup("lookupTableRegion1", 3.5).rectRegion1statIcons[0], "qrc:/assets/Images/Status_Warning_Dark_BG.png")
        compare(probe.lookup("lookupTableRegion1", 7).rectRegion1statIcons[0], "qrc:/assets/Images/Status_Warning_Dark_BG.png")
        compare(probe.lookup("lookupTableRegion1", 7).rectRegion1statIcons.length, 8)
        var home = probe.lookup("lookupTableHomePage", 7)
        compare(home.labelBox1height, undefined)
        compare(probe.lookup("lookupTableHomePage", 3.5).labelBox1height !== undefined, true)
        compare(probe.lookup("lookupTableGoodStatus", 3.5).ipSepwidth, undefined)
        verify(probe.lookup("lookupTableGoodStatus", 5.7).ipSepwidth !== undefined)
        compare(probe.lookup("lookupTablemenuBar", 7).menuBarRegionnavBarIconArray.length, 3)
        compare(probe.lookup("lookupTablemenuBar", 5.7).menuBarRegionnavBarIconArray.length, 2)
        compare(probe.lookup("lookupTableCheckBox", 7).imgButtonsource1, "qrc:/assets/Images/Events_Checkbox_Selected.png")
        compare(probe.lookup("lookupTableButtonRow", 7).buttonRowspacing, 15)
        compare(probe.lookup("lookupTableAlarmIconsScreen", 7).timerRowwidth, 244)
        verify(probe.lookup("lookupTableNumericKeyPad", 3.5) === probe.table("NumericKeyPad3inch"))
        // The scroll bar's record equals the radio button's but is its own object.
        var radio = probe.table("RadioButton7inch")
        var scroll = probe.table("ScrollBar7inch")
        verify(radio !== scroll)
        compare(JSON.stringify(scroll), JSON.stringify(radio))
        compare(probe.table("lookupTableScrollBar"), undefined)
    }

    // Each importing instance holds its own tables: writing into one leaves the other alone.
    function test_copies() {
        var other = host.create(Qt.resolvedUrl("TableProbe.qml"))
        var mine = probe.lookup("lookupTableButtonRow", 7)
        var theirs = other.lookup("lookupTableButtonRow", 7)
        verify(mine !== theirs)
        compare(JSON.stringify(mine), JSON.stringify(theirs))
        mine.label2width = 99
        compare(probe.lookup("lookupTableButtonRow", 7).label2width, 99)
        compare(theirs.label2width, 150)
        mine.label2width = 150
    }

    function test_scaleFactor_data() {
        return [
            { tag: "3.5", size: 3.5, scale: 0.615 },
            { tag: "5.7", size: 5.7, scale: 1 },
            { tag: "7", size: 7, scale: 1 },
            { tag: "12", size: 12, scale: 1 }
        ]
    }

    function test_scaleFactor(data) {
        host.parentRegion.screenSize = data.size
        host.parentRegion.scaleFactor = 5
        probe.scale()
        compare(host.parentRegion.scaleFactor, data.scale)
        host.parentRegion.screenSize = 7
        host.parentRegion.scaleFactor = 1
    }
}
