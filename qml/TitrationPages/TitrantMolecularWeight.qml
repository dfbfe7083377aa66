import QtQuick 2.9
import "../CustomComponent"

// The molecular weight of a known-addition titrant (for a concentration in mg/L), in g/mol.
ValueEntryPage {
    id: contentPage
    visible: false
    hasInfo: false
    title: qsTr("Titrant Molecular Weight") + ls.translatedText
    unit: "g/mol"
    property alias titrantMolecularWeightValue: contentPage.fieldText
    lowerBound: 0.01
    upperBound: 100000
    pattern: "^\\d{1,6}(\\.\\d{1,25})?$"
    decimals: 2
    emptyValue: undefined
    message: qsTr("Invalid value. Please enter a value between 0.01 - 100,000 with maximum 2 decimals.") + ls.translatedText
    store: function (stored) {
        titrant.titrantMolecularWeight = stored
        titrant.titrantMolecularWeight_Unit = contentPage.unit
    }
    reload: function () {
        if (processIndex < 0)
            titrantSetupMka.loadModelData()
        else
            currentDynamicContent.loadModel()
    }
    fieldText: typeof titrant === "undefined" ? "" : fixedText(titrant.titrantMolecularWeight, 3)
}
