import QtQuick 2.9
import "../CustomComponent"

// Sample molecular weight of the titration setup (no help page).
ValueEntryPage {
    id: sampleMolWeightPage
    visible: false
    hasInfo: false
    title: qsTr("Sample Molecular Weight") + ls.translatedText
    unit: qsTr("g/Mol") + ls.translatedText
    message: qsTr("Invalid value.  Please enter a value between 0.01 - 100,000 with maximum 2 decimals.") + ls.translatedText
    lowerBound: 0.01
    upperBound: 100000
    pattern: /^\d{0,6}(\.\d{1,20})?$/
    decimals: 2
    emptyValue: 0
    targetProperty: "sampleMolecularWeight"
    reloadRule: "titrationOrMka"
    changeMark: "titration"

    property alias sampleMolecularWeightValue: sampleMolWeightPage.fieldText
    fieldText: storedText("sampleMolecularWeight", 2)
    textInputLastValue: storedText("sampleMolecularWeight")
}
