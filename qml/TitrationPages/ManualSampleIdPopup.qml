import QtQuick 2.9
import "../Background"
import "../Buttons"

// The identifier of the next sample, typed by hand. For a titration it stores the identifier and
// goes on to the reagent-weight or sample-amount prompt or starts the run; during a direct
// measurement it records the measurement.
PopupBackground {
    id: popup
    objectName: "ManualSampleIdPopup"
    visible: false
    title: titleLabel.text

    property alias sampleIdManual: textInput.text
    property string textInputLastValue: ""
    property alias errorMessageVisibility: errorMessage.visible
    property alias errorText: errorMessage.text
    property alias textInput: textInput

    Component.onCompleted: textInputLastValue = textInput.text

    // The error text of an identifier, "" when it is accepted.
    function identifierError(text) {
        if (text === "")
            return qsTr("Sample Id cannot be blank") + ls.translatedText
        if (!mainWindow.formatNum.test(text))
            return qsTr("Special characters are not allowed") + ls.translatedText
        if (text.length > 14)
            return qsTr("Invalid name. Please enter up to 14 alphanumeric characters.") + ls.translatedText
        return ""
    }

    function save() {
        var text = textInput.text.trim()
        textInput.text = text
        var error = identifierError(text)
        if (error !== "") {
            errorMessage.text = error
            errorMessage.visible = true
            return
        }
        if (mainWindow.currentStack === measureStack) {
            measurement.sampleIdValue = text
            measurement.sampleId = "Manual"
            hideSinglePopup(manualSampleIdPopup)
            measurementLogModel.saveLogValues(setup.isDatalogFullNotifOn)
            measurement.setMeasurementValues(measurement)
            errorMessage.visible = false
            return
        }
        titration.sampleIDValue = text
        titration.setTitrationSetupValues(electrode.electrodeType)
        hidePopup()
        errorMessage.visible = false
        popup.visible = false
        if (titration.reagentWeightType === "Variable Weight") {
            showPopup(variablereagentweightPopup)
            variablereagentweightPopup.state = ""
            return
        }
        if (titration.sampleAmount === "Variable Weight" || titration.sampleAmount === "Variable Volume") {
            variableSampleAmountPopup.textInputLastValue = titration.sampleAmountValue
            variableSampleAmountPopup.cycleNo = 0
            variableSampleAmountPopup.isNewProcess = !isHomeTitrationButton
            showPopup(variableSampleAmountPopup)
            variableSampleAmountPopup.state = titration.sampleAmount === "Variable Volume" ? "volume" : ""
            return
        }
        hidePopup()
        if (isHomeTitrationButton)
            showFullscreenOn(startTitrationFullscreen)
        else
            dynamicLoader.loadTitration()
    }

    Rectangle {
        id: rectangle1
        x: 90
        y: 133
        width: 460
        height: 274
        color: colors.transparentColor

        Text {
            id: titleLabel
            x: 8
            y: 79
            width: 103
            height: 51
            text: qsTr("Manual Sample Id") + ls.translatedText
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.family: robotoRegular.name
            font.pixelSize: 21
            color: colors.arsenicColor
        }

        Rectangle {
            id: rectangle2
            x: 125
            y: 74
            width: 310
            height: 60
            radius: 10
            color: colors.deepazureColor
            border.width: 2
            border.color: textInput.activeFocus ? colors.summerSkyColor : colors.deepazureColor

            TextInput {
                id: textInput
                objectName: "sampleIdInput"
                x: 20
                width: 280
                height: 60
                anchors.verticalCenter: parent.verticalCenter
                text: titration.sampleIDValue
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignVCenter
                font.family: robotoRegular.name
                font.pixelSize: 21
                color: colors.summerSkyColor
                maximumLength: 20
                inputMethodHints: Qt.ImhNoPredictiveText
                clip: true

                function cutBack() {
                    if (text.length > 20) {
                        text = text.substring(0, 20)
                        cursorPosition = 20
                    }
                }

                onTextChanged: cutBack()
                onDisplayTextChanged: cutBack()
                onActiveFocusChanged: {
                    errorMessage.visible = false
                    if (activeFocus) {
                        text = ""
                        mainWindow.currentEdit = textInput
                    } else if (text === "") {
                        text = popup.textInputLastValue
                    } else {
                        popup.textInputLastValue = text
                    }
                }
                onEditingFinished: focus = false
            }
        }

        Text {
            id: errorMessage
            objectName: "errorMessage"
            x: 125
            y: 140
            width: 310
            height: 40
            visible: false
            wrapMode: Text.WordWrap
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: 17
            color: colors.orangepeelColor
        }

        PopupAlternateButton {
            id: popupAlternateButton1
            objectName: "cancelButton"
            x: 16
            y: 208
            text: qsTr("Cancel") + ls.translatedText
            onClicked: hidePopup()
        }

        PopupButton {
            id: popupButton1
            objectName: "saveButton"
            x: 234
            y: 208
            width: 208
            text: qsTr("Save") + ls.translatedText
            onClicked: popup.save()
        }
    }
}
