import QtQuick 2.9
import "../Background"
import "../Buttons"
import "../CustomComponent/MenuRows.js" as MenuRows

// The notifications: three switches that are stored at once, and the rows that open the
// calibration-due and maintenance-due pages (the maintenance row shows the next due date).
MainContentBackground {
    id: mainContentBackground1
    objectName: "Notifications"
    color: colors.azureColor
    header3Text: qsTr("Notifications") + ls.translatedText

    property bool titrationCycleSwith_titrationCycleCompleteNotification: setup.titrationCycleCompleteNotification
    property bool maximumTitrantSwitch_checked: setup.maxTitrantVolumeNotification
    property bool dataLogTextSwitch_isDatalogFullNotifOn: setup.isDatalogFullNotifOn
    property alias titrationCycleSwith: titrationCycleSwith
    property alias maximumTitrantSwitch: maximumTitrantSwitch
    property alias dataLogTextSwitch: dataLogTextSwitch
    property alias displayModel: displayModel
    property alias listView1: listView1

    // The date's month/day/year read back as a date and shown in the user's format.
    function reformat(year, date) {
        var text = (date.getMonth() + 1) + "/" + date.getDate() + "/" + year
        return displayValues.formatDate(displayValues.formatNotificationDate(text))
    }

    function getDate(date) {
        return reformat(date.getFullYear() + 1, date)
    }

    function getDateNew(date) {
        return reformat(date.getFullYear(), date)
    }

    function indexOfElement(element) {
        var i = MenuRows.indexOf(displayModel, element)
        return i === -1 ? undefined : i
    }

    function loadModelData() {
        var text
        if (setup.maintainanceScheduledAt.toString() === "Invalid Date")
            text = getDate(setup.date)
        else
            text = getDateNew(setup.maintainanceScheduledAt)
        displayModel.setProperty(indexOfElement("Maintenance Due"), "selector", text)
    }

    function openRow(title) {
        if (title === "Maintenance Due") {
            settingsStack.push(diagnosticsNotifMaintenanceDue)
        } else if (title === "Calibration Due") {
            diagnosticsNotifCalibrationDue.initializeSwitch()
            settingsStack.push(diagnosticsNotifCalibrationDue)
        }
    }

    Column {
        id: switches
        x: 40
        y: 122
        width: 440

        SettingsSwitch {
            id: titrationCycleSwith
            objectName: "titrationCycleSwitch"
            width: parent.width
            text: qsTr("Titration Cycle Complete") + ls.translatedText
            checked: mainContentBackground1.titrationCycleSwith_titrationCycleCompleteNotification
            onCheckedChanged: setup.titrationCycleCompleteNotification = checked
        }
        SettingsSwitch {
            id: maximumTitrantSwitch
            objectName: "maximumTitrantSwitch"
            width: parent.width
            text: qsTr("Maximum Titrant Volume") + ls.translatedText
            checked: mainContentBackground1.maximumTitrantSwitch_checked
            onCheckedChanged: setup.maxTitrantVolumeNotification = checked
        }
        SettingsSwitch {
            id: dataLogTextSwitch
            objectName: "dataLogSwitch"
            width: parent.width
            text: qsTr("Data Log Full") + ls.translatedText
            checked: mainContentBackground1.dataLogTextSwitch_isDatalogFullNotifOn
            onCheckedChanged: setup.isDatalogFullNotifOn = checked
        }
    }

    ListModel {
        id: displayModel
        ListElement { title: QT_TR_NOOP("Calibration Due"); selector: ""; icon: "../assets/Icons_Misc/Icon_RightChevron.png" }
        ListElement { title: QT_TR_NOOP("Maintenance Due"); selector: ""; icon: "../assets/Icons_Misc/Icon_RightChevron.png" }
    }

    ListView {
        id: listView1
        x: 40
        anchors.top: switches.bottom
        anchors.topMargin: 12
        width: 440
        height: 150
        spacing: 8
        clip: true
        model: displayModel
        delegate: DropdownButton {
            id: ddBtn1
            objectName: "notificationRow_" + title
            width: 440
            height: 70
            text: qsTr(title) + ls.translatedText
            selectorText: selector
            dropDownIcon: icon
            MouseArea {
                anchors.fill: parent
                onClicked: mainContentBackground1.openRow(displayModel.get(index).title)
            }
        }
    }
}
