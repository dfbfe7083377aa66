import QtQuick 2.9
import "../Background"
import "../Buttons"
import "../TimeDateLang"

// The maintenance reminder: the switch and the period (1, 3, 6 or 12 months), stored by Save,
// which also moves the schedule and refreshes the notification list.
MainContentBackground {
    id: mainContentBackground1
    objectName: "Maintenance Due"
    color: colors.azureColor
    header3Text: qsTr("Maintenance Due") + ls.translatedText

    property int position: 3
    property alias saveButton: saveButton
    property alias switchDelegate: switchDelegate
    property alias firstMonthRadioButton: firstMonthRadioButton
    property alias thirdMonthsRadioButton: thirdMonthsRadioButton
    property alias sixMonthsRadioButton: sixMonthsRadioButton
    property alias twelveMonthsRadioButton: twelveMonthsRadioButton

    readonly property var months: [1, 3, 6, 12]
    readonly property var buttons: [firstMonthRadioButton, thirdMonthsRadioButton, sixMonthsRadioButton, twelveMonthsRadioButton]

    function resetRadioButtons() {
        firstMonthRadioButton.checked = false
        thirdMonthsRadioButton.checked = false
        sixMonthsRadioButton.checked = false
        twelveMonthsRadioButton.checked = false
    }

    function choose(index) {
        resetRadioButtons()
        buttons[index].checked = true
        position = index
    }

    // The stored period as a position: 1, 3 and 6 months by their place, anything else 12.
    function storedPosition() {
        var i = months.indexOf(setup.maintainanceDue)
        return i === -1 ? 3 : i
    }

    // Each showing starts from the stored period, so that Save stores what is marked.
    onVisibleChanged: {
        if (visible)
            choose(storedPosition())
    }

    SettingsSwitch {
        id: switchDelegate
        objectName: "maintenanceSwitch"
        x: 40
        y: 124
        width: 120
        checked: setup.isMaintainanceDueNotifOn
    }

    Column {
        x: 60
        anchors.top: switchDelegate.bottom
        anchors.topMargin: 10
        spacing: 18

        PickerRadioButton {
            id: firstMonthRadioButton
            width: 220
            autoExclusive: false
            text: qsTr("1 Month") + ls.translatedText
            checked: setup.maintainanceDue == 1
            onClicked: mainContentBackground1.choose(0)
        }
        PickerRadioButton {
            id: thirdMonthsRadioButton
            width: 220
            autoExclusive: false
            text: qsTr("3 Months") + ls.translatedText
            checked: setup.maintainanceDue == 3
            onClicked: mainContentBackground1.choose(1)
        }
        PickerRadioButton {
            id: sixMonthsRadioButton
            width: 220
            autoExclusive: false
            text: qsTr("6 Months") + ls.translatedText
            checked: setup.maintainanceDue == 6
            onClicked: mainContentBackground1.choose(2)
        }
        PickerRadioButton {
            id: twelveMonthsRadioButton
            width: 220
            autoExclusive: false
            text: qsTr("12 Months") + ls.translatedText
            checked: setup.maintainanceDue == 12 || setup.maintainanceDue == 0
            onClicked: mainContentBackground1.choose(3)
        }
    }

    PopupButton {
        id: saveButton
        objectName: "saveButton"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        text: qsTr("Save") + ls.translatedText
        onClicked: {
            setup.updateMaintainanceNotifOn(switchDelegate.checked)
            if (mainContentBackground1.position === 0)
                setup.updateMaintainanceDue(1)
            else if (mainContentBackground1.position === 1)
                setup.updateMaintainanceDue(3)
            else if (mainContentBackground1.position === 2)
                setup.updateMaintainanceDue(6)
            else if (mainContentBackground1.position === 3)
                setup.updateMaintainanceDue(12)
            settingsNotifications.loadModelData()
            settingsStack.pop()
        }
    }
}
