import QtQuick 2.9
import "../CustomComponent"

// Reagent molecular weight of a back titration with a weighed reagent.
ValueEntryPage {
    id: contentPage
    visible: false
    objectName: "Reagent Molecular Weight"
    title: qsTr("Reagent Molecular Weight") + ls.translatedText
    unit: qsTr("g/mol") + ls.translatedText
    message: qsTr("Invalid value.  Please enter a value between 0.01 - 100,000 with maximum 2 decimals.") + ls.translatedText
    lowerBound: 0.01
    upperBound: 100000
    pattern: /^\d{0,6}(\.\d{1,20})?$/
    decimals: 2
    emptyValue: 0
    targetProperty: "reagentMolecularWeight"
    reloadRule: "titration"

    property alias reagentMolecularWeightValue: contentPage.fieldText
    fieldText: storedText("reagentMolecularWeight", 2)
}
