import QtQuick 2.9
import "../CustomComponent"

// Standard Purity: a value of the titrant's standardisation, typed on a page of its own.
ValueEntryPage {
    id: page
    objectName: "Standard Purity"
    visible: false
    title: qsTr("Standard Purity") + ls.translatedText
    unit: "%"
    property alias purityValue: page.fieldText
    parse: "float"
    lowerBound: 0.01
    upperBound: 100
    pattern: "^\\d{0,3}(\\.\\d{1,20})?$"
    decimals: 2
    emptyValue: 100
    message: qsTr("Invalid value. Please enter a value between 0.01 - 100.00 with maximum 2 decimals.") + ls.translatedText
    targetModel: typeof titrant === "undefined" ? null : titrant
    targetProperty: "standardPurity"
    reloadRule: "titrant"
    changeMark: "titrant"
    markOnEmpty: false
    titleLabel.width: 105
}
