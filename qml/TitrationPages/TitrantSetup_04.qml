import QtQuick 2.9

// The titrant's nominal (expected) concentration, to four decimals, with its unit.
ConcentrationUnitEntry {
    id: page
    objectName: "Nominal Concentration"
    visible: false
    title: qsTr("Nominal Concentration") + ls.translatedText
    property alias setText: page.fieldText
    unitProperty: "nominalConc_Unit"
    molarMessage: qsTr("Invalid value.  Please enter a value between 0.0001 - 100.0, maximum 4 decimals.") + ls.translatedText
    milliMolarMessage: qsTr("Invalid value.  Please enter a value between 0.1 - 100000.0, maximum 4 decimals.") + ls.translatedText
    maximumLength: 10
    decimals: 4
    emptyValue: 1
    targetProperty: "nominalConc"
    changeMark: "titrant"
    fieldText: fixedText(stored("nominalConc"), 4)
    titleLabel.x: 20
    titleLabel.width: 130
    fieldFrame.anchors.leftMargin: 11
    fieldFrame.y: 181
    fieldFrame.width: 247
    field.width: 208
}
