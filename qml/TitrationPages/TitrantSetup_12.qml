import QtQuick 2.9
import "../CustomComponent"
import "../CustomComponent/NumberFormat.js" as NumberFormat

// The fixed amount of standard of each standardisation: a weight in grams, or in the state
// "volume" a volume in mL, kept to five significant figures. The unit word is stored as the
// untranslated "grams" or "mL"; only the label shows its translation.
ValueEntryPage {
    id: page
    objectName: "Standard Amount"
    visible: false
    title: qsTr("Standard Amount") + ls.translatedText
    readonly property bool volumeForm: state === "volume"
    readonly property string unitWord: volumeForm ? "mL" : "grams"
    property alias fixedStandardWeight: page.fieldText
    fieldLabel: (volumeForm ? qsTr("Fixed Standard Volume") : qsTr("Fixed Standard Weight")) + ls.translatedText
    unit: (volumeForm ? qsTr("mL") : qsTr("grams")) + ls.translatedText
    lowerBound: 0.00001
    upperBound: 1000
    pattern: "^\\d{0,4}(\\.\\d{1,5})?$"
    message: qsTr("Invalid value. Please enter a value between \n0.00001 - 1000.0 with maximum 5 decimals.") + ls.translatedText
    storeForm: function (value) { return page.sigFigs(value, 5) }
    emptyValue: 0
    store: function (stored, isEmpty) {
        if (isEmpty)
            titrant.standAmount_Value = 0
        else if (page.volumeForm)
            titrant.fixedStandAmountVolume = stored
        else
            titrant.fixedStandAmountWeight = stored
        titrant.standAmount_Unit = page.unitWord
    }
    reloadRule: "titrant"
    changeMark: "titrant"
    markOnEmpty: false
    fieldText: typeof titrant === "undefined" ? "" : fixedText(titrant.standAmount_Value, 5)
    titleLabel.width: 105
    errorLabel.x: 163
    errorLabel.y: 253
    errorLabel.width: 302
    errorLabel.height: 20
    errorLabel.font.pixelSize: 15
    errorLabel.wrapMode: Text.NoWrap

    states: [
        State { name: "weight" },
        State { name: "volume" }
    ]

    function sigFigs(n, sig) {
        return NumberFormat.sigFigs(n, sig, false)
    }
}
