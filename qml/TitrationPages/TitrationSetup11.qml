import QtQuick 2.9
import "../CustomComponent"

// Reagent amount calculated by hand (mmol); shown with three decimals, stored with five, an empty field stores 1.
ValueEntryPage {
    id: reagentEntryPage
    visible: false
    objectName: "Reagent Amount"
    title: qsTr("Reagent Amount") + ls.translatedText
    fieldLabel: qsTr("Manual Calculated") + ls.translatedText
    unit: qsTr("mmol") + ls.translatedText
    message: qsTr("Invalid value.  Please enter a value between 0.001 - 10,000 with maximum 3 decimals.") + ls.translatedText
    lowerBound: 0.001
    upperBound: 10000
    pattern: /^\d{0,5}(\.\d{1,25})?$/
    decimals: 5
    emptyValue: 1
    targetProperty: "reagentAmountValue"
    reloadRule: "titration"

    property alias reagentAmount: reagentEntryPage.fieldText
    fieldText: storedText("reagentAmountValue", 3)
}
