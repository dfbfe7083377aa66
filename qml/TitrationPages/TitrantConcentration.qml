import QtQuick 2.9
import "../CustomComponent"
import "../CustomComponent/NumberFormat.js" as NumberFormat

// The concentration of a known-addition titrant, in the unit chosen on the menu (the state:
// "mg/L", "M" or "mM"; the menu stores the unit). An empty entry keeps the stored value.
ValueEntryPage {
    id: contentPage
    objectName: "Titrant Concentration"
    visible: false
    title: qsTr("Titrant Concentration") + ls.translatedText
    unit: state
    property alias mkaConcentration: contentPage.fieldText
    lowerBound: 0.00001
    upperBound: 10000
    pattern: "^\\d{0,5}(\\.\\d{1,25})?$"
    decimals: 5
    emptyValue: 0
    message: qsTr("Invalid value. Please enter a value between 0.00001 - 10,000 with maximum 5 decimals.") + ls.translatedText
    store: function (stored, isEmpty) {
        if (isEmpty)
            contentPage.fieldText = String(NumberFormat.decimalValue(titrant.titrantConcentrationValue, 5))
        else
            titrant.titrantConcentrationValue = stored
    }
    reload: function () {
        if (processIndex < 0)
            titrantSetupMka.loadModelData()
        else
            currentDynamicContent.loadModel()
    }
    field.horizontalAlignment: Text.AlignLeft

    states: [
        State { name: "mg/L" },
        State { name: "M" },
        State { name: "mM" }
    ]
}
