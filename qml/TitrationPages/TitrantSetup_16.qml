import QtQuick 2.9
import "../CustomComponent"

// Pre-dose Titrant Volume: a value of the titrant's standardisation, typed on a page of its own.
ValueEntryPage {
    id: page
    objectName: "Pre-dose Titrant Volume"
    visible: false
    title: qsTr("Pre-dose Titrant Volume") + ls.translatedText
    unit: "mL"
    property alias preDosValue: page.fieldText
    parse: "float"
    lowerBound: 0
    upperBound: function () { return setup.buretteSize }
    pattern: "^\\d{0,20}(\\.\\d{1,2})?$"
    decimals: 2
    emptyValue: 0
    message: qsTr("Invalid value. Please enter a value between 0 - burette size with maximum 2 decimals.") + ls.translatedText
    targetModel: typeof titrant === "undefined" ? null : titrant
    targetProperty: "preDoseTitrantVolume"
    reloadRule: "titrant"
    changeMark: "titrant"
    markOnEmpty: false
    titleLabel.width: 105
}
