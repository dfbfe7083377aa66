import QtQuick 2.9

// The titrant concentration entered by hand, to five decimals, with its unit; a typed value
// also becomes the method's titrant concentration in M.
ConcentrationUnitEntry {
    id: page
    objectName: "Titrant Concentration_NonMKA"
    visible: false
    title: qsTr("Titrant Concentration") + ls.translatedText
    property alias concInput: page.fieldText
    unitProperty: "concInputMode_Unit"
    molarMessage: qsTr("Invalid value.  Please enter a value between 0.0001 - 100.0, maximum 5 decimals.") + ls.translatedText
    milliMolarMessage: qsTr("Invalid value.  Please enter a value between 0.1 - 100000.0, maximum 5 decimals.") + ls.translatedText
    maximumLength: 10
    decimals: 5
    emptyValue: 1
    targetProperty: "concInputMode_manualEntry"
    store: function (stored, isEmpty) {
        titrant.concInputMode_manualEntry = stored
        if (isEmpty)
            return
        var value = titrant.concInputMode_manualEntry
        method.titrantConcentration = titrant.concInputMode_Unit === "mM" ? value / 1000 : value
        page.fieldText = stored
    }
    fieldText: fixedText(stored("concInputMode_manualEntry"), 4)
    textInputLastValue: plainText(stored("concInputMode_manualEntry"))
    titleLabel.x: 18
    titleLabel.width: 130
    fieldFrame.anchors.leftMargin: 11
    fieldFrame.width: 248
    field.x: 0
    field.width: 228
    unitDropDown.x: 420
    unitDropDown.y: 180
}
