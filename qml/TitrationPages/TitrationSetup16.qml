import QtQuick 2.9
import "../CustomComponent"

// Reagent concentration of a back titration with a measured reagent; shown with four decimals, stored with five.
ValueEntryPage {
    id: contentPage
    visible: false
    objectName: "Reagent Concentration"
    title: qsTr("Reagent Concentration") + ls.translatedText
    unit: qsTr("M") + ls.translatedText
    message: qsTr("Invalid value.  Please enter a value between 0.0001 - 100.0 with maximum 4 decimals.") + ls.translatedText
    lowerBound: 0.0001
    upperBound: 100
    pattern: /^\d{0,3}(\.\d{1,25})?$/
    decimals: 5
    emptyValue: 0
    targetProperty: "reagentConcentration"
    reloadRule: "titration"

    property alias reagentConcentrationValue: contentPage.fieldText
    fieldText: storedText("reagentConcentration", 4)
}
