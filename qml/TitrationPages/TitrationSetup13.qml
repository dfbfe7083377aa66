import QtQuick 2.9
import "../CustomComponent"

// Reagent purity of a weighed reagent; an empty field stores 100 %.
ValueEntryPage {
    id: contentPage
    visible: false
    objectName: "Reagent Purity"
    title: qsTr("Reagent Purity") + ls.translatedText
    unit: "%"
    message: qsTr("Invalid value. Please enter a value between 0.01 - 100.00 with maximum 2 decimals.") + ls.translatedText
    lowerBound: 0.01
    upperBound: 100
    pattern: /^\d{0,3}(\.\d{1,20})?$/
    decimals: 2
    emptyValue: 100
    targetProperty: "reagentPurity"
    reloadRule: "titration"

    property alias reagentPurityValue: contentPage.fieldText
    fieldText: storedText("reagentPurity")
}
