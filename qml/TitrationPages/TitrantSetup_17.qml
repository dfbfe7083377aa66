import QtQuick 2.9
import "../CustomComponent"

// Max Total Titrant Volume: a value of the titrant's standardisation, typed on a page of its own.
ValueEntryPage {
    id: page
    objectName: "Max Total Titrant Volume"
    visible: false
    title: qsTr("Max Total Titrant Volume") + ls.translatedText
    unit: "mL"
    property alias maxTitranValue: page.fieldText
    parse: "float"
    lowerBound: 0
    upperBound: 100
    pattern: "^\\d{0,2}(\\.\\d{1,20})?$"
    decimals: 2
    emptyValue: 0
    message: qsTr("Invalid value. Please enter a value between 0 - 100 with maximum 2 decimals.") + ls.translatedText
    targetModel: typeof titrant === "undefined" ? null : titrant
    targetProperty: "maxTotalVolume"
    reloadRule: "titrant"
    changeMark: "titrant"
    markOnEmpty: false
    titleLabel.width: 105
}
