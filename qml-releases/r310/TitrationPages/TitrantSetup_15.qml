import QtQuick 2.9
import "../CustomComponent"

// The concentration of the standard, to five decimals, always in mol/L: the unit is no choice
// of this page and shows as a fixed "M". What is saved is molar, so the unit "M" is stored with
// the value (a method brought in with "mM" would otherwise read the molar value as millimolar).
ValueEntryPage {
    id: page
    objectName: "Standard Concentration"
    visible: false
    title: qsTr("Standard Concentration") + ls.translatedText
    unit: "M"
    property alias concentrationValue: page.fieldText
    message: qsTr("Invalid value.  Please enter a value between 0.0001 - 100.0, maximum 5 decimals.") + ls.translatedText
    lowerBound: 0.0001
    upperBound: 100
    pattern: "^\\d{0,3}(\\.\\d{1,25})?$"
    decimals: 5
    emptyValue: 1
    targetModel: typeof titrant === "undefined" ? null : titrant
    store: function(value, isEmpty) {
        titrant.standConcentration = value
        titrant.standConcentration_Unit = "M"
    }
    reloadRule: "titrant"
    changeMark: "titrant"
    popRule: "afterStore"
    fieldText: fixedText(typeof titrant === "undefined" ? undefined : titrant.standConcentration, 4)
    titleLabel.width: 105
    unitLabel.width: 33
    errorLabel.y: 254
    errorLabel.width: 302
    errorLabel.height: 20
    errorLabel.font.pixelSize: 15
    errorLabel.wrapMode: Text.NoWrap
    errorLabel.elide: Text.ElideNone
}
