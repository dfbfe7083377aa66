import QtQuick 2.9
import "../CustomComponent"

// Pre-stir duration (s), tested on its whole-number reading and stored as typed.
ValueEntryPage {
    id: contentPage
    visible: false
    objectName: "Pre-stir Duration"
    title: qsTr("Pre-stir Duration") + ls.translatedText
    unit: qsTr("seconds") + ls.translatedText
    message: qsTr("Invalid value. Please enter a value between 0 - 10,000.") + ls.translatedText
    parse: "int"
    lowerBound: 0
    upperBound: 10000
    emptyValue: 0
    targetProperty: "preStirDuration"
    reloadRule: "byElectrode"
    changeMark: "titration"
    errorLabel.y: 253
    errorLabel.width: 302
    errorLabel.height: 20
    errorLabel.font.pixelSize: 15
    errorLabel.wrapMode: Text.NoWrap
    errorLabel.elide: Text.ElideNone

    property alias preStirValue: contentPage.fieldText
    fieldText: storedText("preStirDuration")
    textInputLastValue: storedText("preStirDuration")
}
