import QtQuick 2.9
import "../CustomComponent"

// Standard Molecular Weight: a value of the titrant's standardisation, typed on a page of its own.
ValueEntryPage {
    id: page
    objectName: "Standard Molecular Weight"
    visible: false
    title: qsTr("Standard Molecular Weight") + ls.translatedText
    unit: qsTr("g/mol") + ls.translatedText
    property alias molecularWeightValue: page.fieldText
    parse: "float"
    lowerBound: 0.01
    upperBound: 100000
    pattern: "^\\d{0,6}(\\.\\d{1,8})?$"
    decimals: 2
    emptyValue: undefined
    message: qsTr("Invalid value.  Please enter a value between 0.01 - 100,000 with maximum 2 decimals.") + ls.translatedText
    targetModel: typeof titrant === "undefined" ? null : titrant
    targetProperty: "standMolecularWeight"
    reloadRule: "titrant"
    changeMark: "titrant"
    markOnEmpty: false
    titleLabel.width: 105
}
