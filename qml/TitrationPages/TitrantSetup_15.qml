import QtQuick 2.9

// The concentration of the standard, to five decimals, with its unit.
ConcentrationUnitEntry {
    id: page
    objectName: "Standard Concentration"
    visible: false
    title: qsTr("Standard Concentration") + ls.translatedText
    property alias concentrationValue: page.fieldText
    unitProperty: "standConcentration_Unit"
    molarMessage: qsTr("Invalid value.  Please enter a value between 0.0001 - 100.0, maximum 5 decimals.") + ls.translatedText
    milliMolarMessage: qsTr("Invalid value.  Please enter a value between 0.1 - 100000.0, maximum 5 decimals.") + ls.translatedText
    decimals: 5
    emptyValue: 1
    targetProperty: "standConcentration"
    changeMark: "titrant"
    popRule: "afterStore"
    fieldText: fixedText(stored("standConcentration"), 4)
    titleLabel.width: 105
    fieldFrame.anchors.leftMargin: 20
    fieldFrame.width: 245
    field.width: 208
    errorLabel.y: 254
    errorLabel.height: 20
    errorLabel.font.pixelSize: 15
}
