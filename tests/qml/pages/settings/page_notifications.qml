import QtQuick 2.9
import QtTest 1.2
import "../../common/PageTest.js" as PageTest
import "SettingsTest.js" as SettingsTest

// The notification settings in the real main window: the switches stored at once, the
// maintenance row's next due date, the maintenance period (Save stores what is marked) and the
// calibration-due intervals with their checks.
TestCase {
    name: "NotificationSettings"
    when: windowShown
    property var window: null
    property var stack: null
    property var sideBar: null
    property var list: null

    function column(name) {
        return testDriver.sqlRows("SELECT " + name + " AS v FROM setupTable")[0].v
    }

    function openList() {
        sideBar.switchToSettings(false)
        if (stack.depth > 1)
            sideBar.switchToSettings(false)
        SettingsTest.page(this, window, "Settings").notificationsButton.clicked()
        compare(stack.currentItem, list)
    }

    function selector(title) {
        return list.displayModel.get(list.indexOfElement(title)).selector
    }

    function initTestCase() {
        window = SettingsTest.open(this)
        window.show()
        stack = window.settingsStack
        sideBar = PageTest.find(window, "sideBar")
        list = SettingsTest.page(this, window, "Notifications")
        setup.setSetupValues()
    }

    function cleanupTestCase() {
        window.destroy()
    }

    function test_01_switchesStoreAtOnce() {
        openList()
        compare(list.titrationCycleSwith.checked, setup.titrationCycleCompleteNotification)
        compare(list.maximumTitrantSwitch.checked, true)
        list.titrationCycleSwith.toggle()
        compare(setup.titrationCycleCompleteNotification, false)
        compare(Number(column("isTitrationCycleCompleteNotifOn")), 0)
        compare(setup.maxTitrantVolumeNotification, true)
        list.dataLogTextSwitch.toggle()
        compare(setup.isDatalogFullNotifOn, true)
        compare(Number(column("isDatalogFullNotifOn")), 1)
        sideBar.backButtonAction()
        compare(Number(column("isTitrationCycleCompleteNotifOn")), 0)
        list.titrationCycleSwith.toggle()
        compare(Number(column("isTitrationCycleCompleteNotifOn")), 1)
    }

    function test_02_maintenanceRowWithoutSchedule() {
        setup.dateFormat_Index = 0
        setup.date = new Date(2026, 2, 15)
        setup.setSetupValues()
        compare(setup.maintainanceScheduledAt.toString(), "Invalid Date")
        openList()
        compare(selector("Maintenance Due"), "03/15/2027")
        compare(selector("Calibration Due"), "")
        compare(list.indexOfElement("Service"), undefined)
    }

    function test_03_maintenancePeriod_data() {
        return [
            { tag: "never set: 12 months", stored: 0, click: -1, saved: 12 },
            { tag: "6 months stored, Save without a click", stored: 6, click: -1, saved: 6 },
            { tag: "1 month stored, Save without a click", stored: 1, click: -1, saved: 1 },
            { tag: "3 then 6 clicked", stored: 12, click: 2, saved: 6 }
        ]
    }

    function test_03_maintenancePeriod(data) {
        if (data.stored > 0)
            setup.updateMaintainanceDue(data.stored)
        openList()
        list.openRow("Maintenance Due")
        var due = SettingsTest.page(this, window, "Maintenance Due")
        compare(stack.currentItem, due)
        var buttons = [due.firstMonthRadioButton, due.thirdMonthsRadioButton, due.sixMonthsRadioButton,
                       due.twelveMonthsRadioButton]
        if (data.click >= 0) {
            buttons[1].clicked()
            buttons[data.click].clicked()
        }
        var marked = buttons.filter(function (b) { return b.checked })
        compare(marked.length, 1)
        compare(marked[0], buttons[[1, 3, 6, 12].indexOf(data.saved)])
        due.switchDelegate.checked = true
        due.saveButton.clicked()
        compare(setup.maintainanceDue, data.saved)
        compare(Number(column("maintainanceDue")), data.saved)
        compare(Number(column("isMaintainanceDueNotifOn")), 1)
        compare(stack.currentItem, list)
        // The row shows the next due date: from the date setting in steps of the period, not
        // before today.
        var next = setup.maintainanceScheduledAt
        verify(next >= new Date(dm.currentDateTime().getFullYear(), dm.currentDateTime().getMonth(), dm.currentDateTime().getDate()))
        compare(selector("Maintenance Due"), displayValues().formatDate(next))
    }

    function displayValues() {
        return PageTest.find(window, null, function (o) { return o.formatNotificationDate !== undefined })
    }

    function test_04_calibrationDue_data() {
        return [
            { tag: "1 and 9999", ph: "1", redox: "9999", ise: "24", ok: true },
            { tag: "leading zeros", ph: "0024", redox: "48", ise: "72", ok: true },
            { tag: "0", ph: "0", redox: "48", ise: "72", ok: false },
            { tag: "10000", ph: "24", redox: "10000", ise: "72", ok: false },
            { tag: "empty", ph: "24", redox: "48", ise: "", ok: false },
            { tag: "1e3", ph: "1e3", redox: "48", ise: "72", ok: false },
            { tag: "ise 0 after valid pH", ph: "12", redox: "48", ise: "0", ok: false }
        ]
    }

    function test_04_calibrationDue(data) {
        setup.updatePhCalibrationDue(5)
        setup.updateredoxCalibrationDue(6)
        setup.updateiseCalibrationDue(7)
        openList()
        list.openRow("Calibration Due")
        var due = SettingsTest.page(this, window, "Calibration Due")
        compare(stack.currentItem, due)
        due.pHValueText.text = data.ph
        due.redoxValueText.text = data.redox
        due.iseValueText.text = data.ise
        due.pHSwitchDelegate.checked = true
        due.redoxSwitchDelegate.checked = false
        due.iseSwitchDelegate.checked = true
        due.saveButton.clicked()
        // The switches are stored whatever the intervals.
        compare(Number(column("isPhCalibrationNotifOn")), 1)
        compare(Number(column("isRedoxCalibrationNotifOn")), 0)
        compare(Number(column("isIseCalibrationNotifOn")), 1)
        if (data.ok) {
            compare(stack.currentItem, list)
            compare(setup.phCalibrationDue, parseInt(data.ph, 10))
            compare(Number(column("redoxCalibrationDue")), parseInt(data.redox, 10))
            compare(Number(column("iseCalibrationDue")), parseInt(data.ise, 10))
            compare(due.errorMessage.visible, false)
        } else {
            compare(stack.currentItem, due)
            compare(due.errorMessage.visible, true)
            compare(due.errorMessage.text, "Enter Calibration due hours between 1 - 9999 hours")
            compare(Number(column("phCalibrationDue")), 5)
            compare(Number(column("redoxCalibrationDue")), 6)
            compare(Number(column("iseCalibrationDue")), 7)
            sideBar.backButtonAction()
        }
    }
}
