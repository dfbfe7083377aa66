import QtQuick 2.9
import "../CustomComponent"

// One user-defined process-control value of a known-addition titration, by the page's state:
// constant increment, measurement stability, minimum and maximum response time and dose. The
// list that opens the page sets the state, the row, the heading and the help key. Every value
// is checked against its pattern and range; an empty field keeps the value's default.
ValueEntryPage {
    id: contentPage
    visible: false
    title: constantHeader
    state: "Constant Increment"

    property int contentIndex: 0
    property string constantHeader: ""
    property alias processControlValue: contentPage.fieldText

    // Parameter of the state in the titration setup, decimals shown, default for an empty field.
    property string parameter: "mkaProcessControlConstant"
    property int shownDecimals: 1
    // The titration setup of the current method (none while the back end is not there yet).
    readonly property var setupModel: typeof titration !== "undefined" ? titration : null

    targetModel: setupModel
    targetProperty: parameter
    reloadRule: "mka"
    popRule: "afterStore"
    maximumLength: 10

    // The stored value in the form the page and the list show it (a number).
    function modelValue() {
        var value = Number(setupModel[parameter])
        return shownDecimals >= 0 ? Number(value.toFixed(shownDecimals)) : value
    }

    // Shows the stored value of the state's parameter.
    function showModelValue() {
        if (!setupModel || setupModel[parameter] === undefined)
            return
        var value = Number(setupModel[parameter])
        fieldText = shownDecimals >= 0 ? value.toFixed(shownDecimals) : String(value)
        textInputLastValue = String(modelValue())
    }

    onStateChanged: showModelValue()
    onSaved: mkaUserDefinedProcessControl.updateList(contentIndex, modelValue())
    onRefused: mkaUserDefinedProcessControl.updateList(contentIndex, modelValue())

    Connections {
        target: contentPage.saveButton
        function onClicked() { console.log("Page state : " + contentPage.state) }
    }

    Component.onCompleted: showModelValue()

    states: [
        State {
            name: "Constant Increment"
            PropertyChanges {
                target: contentPage
                fieldLabel: qsTr("Constant Increment") + ls.translatedText
                unit: qsTr("mV") + ls.translatedText
                parameter: "mkaProcessControlConstant"
                shownDecimals: 1
                lowerBound: 0.1
                upperBound: 999.9
                pattern: "^\\d{0,3}(\\.\\d{0,1})?$"
                message: qsTr("Invalid value. Please enter a value between 0.1 - 999.9 with maximum 1 decimal.") + ls.translatedText
                emptyValue: 18
            }
        },
        State {
            name: "Measurement Stability"
            PropertyChanges {
                target: contentPage
                fieldLabel: qsTr("Measurement Stability") + ls.translatedText
                unit: qsTr("mV/minute") + ls.translatedText
                parameter: "mkaProcessControlMeasurement"
                shownDecimals: 1
                lowerBound: 0.1
                upperBound: 99.9
                pattern: "^\\d{0,2}(\\.\\d{0,1})?$"
                message: qsTr("Invalid value. Please enter a value between 0.1 - 99.9 with maximum 1 decimal.") + ls.translatedText
                emptyValue: 3
            }
        },
        State {
            name: "Tmin"
            PropertyChanges {
                target: contentPage
                fieldLabel: qsTr("Tmin") + ls.translatedText
                unit: qsTr("seconds") + ls.translatedText
                parameter: "tMin"
                shownDecimals: -1
                lowerBound: 1
                upperBound: 150
                pattern: "^\\d{0,25}?$"
                message: qsTr("Invalid value. Please enter a value between 1 - 150 without decimal.") + ls.translatedText
                emptyValue: 2
            }
        },
        State {
            name: "Tmax"
            PropertyChanges {
                target: contentPage
                fieldLabel: qsTr("Tmax") + ls.translatedText
                unit: qsTr("seconds") + ls.translatedText
                parameter: "tMax"
                shownDecimals: -1
                lowerBound: 1
                upperBound: 15000
                pattern: "^\\d{0,25}?$"
                message: qsTr("Invalid value. Please enter a value between 1 - 15000 without decimal.") + ls.translatedText
                emptyValue: 10
            }
        },
        State {
            name: "dVmin"
            PropertyChanges {
                target: contentPage
                fieldLabel: qsTr("ΔVmin") + ls.translatedText
                unit: "mL"
                parameter: "deltaVmin"
                shownDecimals: 3
                lowerBound: 0.001
                upperBound: 10
                pattern: "^\\d{0,2}(\\.\\d{0,3})?$"
                message: qsTr("Invalid value.  Please enter a value between 0.001 - 10.000 with maximum 3 decimals.") + ls.translatedText
                emptyValue: 0.02
            }
        },
        State {
            name: "dVmax"
            PropertyChanges {
                target: contentPage
                fieldLabel: qsTr("ΔVmax") + ls.translatedText
                unit: "mL"
                parameter: "deltaVmax"
                shownDecimals: 3
                lowerBound: 0.001
                upperBound: 10
                pattern: "^\\d{0,2}(\\.\\d{0,3})?$"
                message: qsTr("Invalid value.  Please enter a value between 0.001 - 10.000 with maximum 3 decimals.") + ls.translatedText
                emptyValue: 0.5
            }
        }
    ]
}
