import QtQuick 2.9
import "../CustomComponent"

// Reagent volume of a measured reagent (mL).
ValueEntryPage {
    id: contentPage
    visible: false
    objectName: "Reagent Volume"
    title: qsTr("Reagent Volume") + ls.translatedText
    unit: qsTr("mL") + ls.translatedText
    message: qsTr("Invalid value. Please enter a value between 0.00001 - 1000.0 with maximum 5 decimals.") + ls.translatedText
    lowerBound: 0.00001
    upperBound: 1000
    pattern: /^\d{0,4}(\.\d{1,25})?$/
    decimals: 5
    emptyValue: 0
    targetProperty: "reagentVolume"
    reloadRule: "titration"
    errorLabel.y: 232
    errorLabel.width: 343

    property alias reagentVolumeValue: contentPage.fieldText
    fieldText: storedText("reagentVolume", 5)
}
