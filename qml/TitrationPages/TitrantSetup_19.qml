import QtQuick 2.9
import "../CustomComponent"

// Pre-stir Duration: a value of the titrant's standardisation, typed on a page of its own.
ValueEntryPage {
    id: page
    objectName: "Pre-stir Duration"
    visible: false
    title: qsTr("Pre-stir Duration") + ls.translatedText
    unit: qsTr("seconds") + ls.translatedText
    property alias preStirValue: page.fieldText
    parse: "int"
    lowerBound: 0
    upperBound: 10000
    pattern: "^[\\d]*$"
    decimals: -1
    emptyValue: 0
    message: qsTr("Invalid value. Please enter a value between 0 - 10,000.") + ls.translatedText
    targetModel: typeof titrant === "undefined" ? null : titrant
    targetProperty: "preStirDuration"
    reloadRule: "titrant"
    changeMark: "titrant"
    markOnEmpty: false
    titleLabel.width: 97
    errorLabel.y: 242
    errorLabel.height: 61
}
