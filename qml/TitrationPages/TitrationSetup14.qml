import QtQuick 2.9
import "../CustomComponent"

// Fixed reagent weight (g); the pattern holds the five decimals the message names, and the number itself is stored.
ValueEntryPage {
    id: contentPage
    visible: false
    objectName: "Fixed Reagent Weight"
    title: qsTr("Fixed Reagent Weight") + ls.translatedText
    unit: qsTr("grams") + ls.translatedText
    message: qsTr("Invalid value. Please enter a value between \n0.00001 - 1000.0 with maximum 5 decimals.") + ls.translatedText
    lowerBound: 0.00001
    upperBound: 1000
    pattern: /^\d{0,4}(\.\d{1,5})?$/
    emptyValue: 0
    targetProperty: "reagentWeight"
    reloadRule: "titration"
    errorLabel.y: 253
    errorLabel.width: 302
    errorLabel.height: 20
    errorLabel.font.pixelSize: 15
    errorLabel.wrapMode: Text.NoWrap
    errorLabel.elide: Text.ElideNone

    property alias fixedReagentWeightValue: contentPage.fieldText
    fieldText: storedText("reagentWeight", 3)
}
