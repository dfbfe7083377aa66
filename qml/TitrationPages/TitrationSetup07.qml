import QtQuick 2.9
import "../CustomComponent"
import "../CustomComponent/NumberFormat.js" as NumberFormat

// Fixed blank of the titration setup (mmol, state "Fixed") or blank concentration of a
// known-addition method (M, state "Manual Entry"); both are `blankRequiredValue`. The value is
// kept with the five decimals the message names, then brought to six significant figures.
ValueEntryPage {
    id: blankPageValue
    visible: false
    objectName: "Blank Required"
    // A known-addition method's blank concentration (set each time the page shows).
    property bool mkaBlank: false
    header3Text: (mkaBlank ? qsTr("Blank Conc. Required") : qsTr("Blank Required")) + ls.translatedText
    title: qsTr("Fixed") + ls.translatedText
    unit: qsTr("mmol") + ls.translatedText
    message: qsTr("Invalid value.  Please enter a value between 0.00000 - 1000 with maximum 5 decimals.") + ls.translatedText
    lowerBound: 0
    upperBound: 1000
    pattern: /^\d{0,5}(\.\d{1,25})?$/
    storeForm: function (value, text) { return sigFigs(value.toFixed(5), 6) }
    emptyValue: 0
    targetProperty: "blankRequiredValue"
    reloadRule: "titrationOrMka"
    titleLabel.width: 115
    errorLabel.x: 173
    errorLabel.y: 229

    property alias blankValue: blankPageValue.fieldText
    fieldText: storedText("blankRequiredValue", 4)

    // Header and help key by the electrode kind, each time the page shows.
    function setHeader3Text() {
        var mka = electrodeKind() === "ISE-MKA"
        objectName = mka ? "Blank Conc. Required" : "Blank Required"
        mkaBlank = mka
    }

    function sigFigs(n, sig) {
        return NumberFormat.sigFigs(n, sig, false)
    }

    onVisibleChanged: {
        if (visible)
            setHeader3Text()
    }

    states: [
        State {
            name: "Fixed"
            PropertyChanges {
                target: blankPageValue
                fieldLabel: qsTr("Fixed") + ls.translatedText
                unit: "mmol"
                fieldText: storedText("blankRequiredValue")
            }
        },
        State {
            name: "Manual Entry"
            PropertyChanges {
                target: blankPageValue
                fieldLabel: qsTr("Manual Entry") + ls.translatedText
                unit: "M"
                fieldText: storedText("blankRequiredValue")
            }
        }
    ]
}
