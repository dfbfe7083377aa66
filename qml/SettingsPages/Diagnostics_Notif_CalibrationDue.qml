import QtQuick 2.9
import "../Background"
import "../Buttons"

// The calibration reminders of pH, redox and ion-selective electrodes: an interval in hours
// (1 to 9999) and a switch each. Save stores the switches first, then the intervals when all
// three are valid.
MainContentBackground {
    id: mainContentBackground1
    objectName: "Calibration Due"
    color: colors.azureColor
    header3Text: qsTr("Calibration Due Alarm") + ls.translatedText

    property alias saveButton: saveButton
    property alias errorMessage: errorMessage
    property alias pHValueText: phCalDueRect.valueField
    property alias redoxValueText: redoxCalDueRect.valueField
    property alias iseValueText: iseCalRect.valueField
    property alias pHSwitchDelegate: phCalDueRect.switchItem
    property alias redoxSwitchDelegate: redoxCalDueRect.switchItem
    property alias iseSwitchDelegate: iseCalRect.switchItem

    function initializeSwitch() {
        phCalDueRect.visible = true
        redoxCalDueRect.visible = true
        iseCalRect.visible = true
    }

    // Hours as one to four digits, from 1 to 9999.
    function validHours(text) {
        return /^\d{1,4}$/.test(text) && parseInt(text, 10) >= 1
    }

    function save() {
        errorMessage.visible = false
        setup.updatePhCalibrationNotifOn(pHSwitchDelegate.checked)
        setup.updateRedoxCalibrationNotifOn(redoxSwitchDelegate.checked)
        setup.updateIseCalibrationNotifOn(iseSwitchDelegate.checked)
        var fields = [pHValueText, redoxValueText, iseValueText]
        for (var i = 0; i < fields.length; ++i) {
            if (!validHours(fields[i].text)) {
                errorMessage.visible = true
                return
            }
        }
        setup.updatePhCalibrationDue(parseInt(pHValueText.text, 10))
        setup.updateredoxCalibrationDue(parseInt(redoxValueText.text, 10))
        setup.updateiseCalibrationDue(parseInt(iseValueText.text, 10))
        settingsStack.pop()
    }

    Column {
        x: 30
        y: 130
        spacing: 12

        CalibrationDueRow {
            id: phCalDueRect
            label: qsTr("pH Cal Due") + ls.translatedText
            valueField.text: setup.phCalibrationDue
            switchItem.checked: setup.isPhCalibrationNotifOn
        }
        CalibrationDueRow {
            id: redoxCalDueRect
            label: qsTr("Redox Cal Due") + ls.translatedText
            valueField.text: setup.redoxCalibrationDue
            switchItem.checked: setup.isRedoxCalibrationNotifOn
        }
        CalibrationDueRow {
            id: iseCalRect
            label: qsTr("ISE Cal Due") + ls.translatedText
            valueField.text: setup.iseCalibrationDue
            switchItem.checked: setup.isIseCalibrationNotifOn
        }
    }

    Text {
        id: errorMessage
        objectName: "errorMessage"
        x: 200
        y: 320
        width: 320
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        font.family: robotoRegular.name
        font.pixelSize: 17
        color: colors.orangepeelColor
        visible: false
        text: qsTr("Enter Calibration due hours between 1 - 9999 hours") + ls.translatedText
    }

    PopupButton {
        id: saveButton
        objectName: "saveButton"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        text: qsTr("Save") + ls.translatedText
        onClicked: mainContentBackground1.save()
    }
}
