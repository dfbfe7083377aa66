import QtQuick 2.9
import "../CustomComponent"

// The precision level of a known-addition titration, in percent.
ValueEntryPage {
    id: precisionLevelPage
    visible: false
    hasInfo: false
    title: qsTr("Precision Level") + ls.translatedText
    unit: "%"

    property alias precisionLevelValue: precisionLevelPage.fieldText

    lowerBound: 0.1
    upperBound: 20
    pattern: "^\\d{0,2}(\\.\\d{1,1})?$"
    message: qsTr("Invalid value.  Please enter a value between 0.1 - 20 with maximum 1 decimal.") + ls.translatedText
    emptyValue: 2
    targetProperty: "mkaProcessControlPrecision"
    reloadRule: "titrationOrMka"
    changeMark: "titration"
    markOnEmpty: false
    textInputLastValue: storedText("mkaProcessControlPrecision")

    Component.onCompleted: fieldText = storedText("mkaProcessControlPrecision", 1)
}
