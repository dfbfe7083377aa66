import QtQuick 2.9
import "../CustomComponent"
import "../CustomComponent/NumberFormat.js" as NumberFormat

// The total solution volume of a known-addition titration, in millilitres: stored with 3
// decimals and at most 5 significant digits. An empty field keeps the default volume of 1 mL.
ValueEntryPage {
    id: contentPage
    visible: false
    hasInfo: false
    title: qsTr("Total Solution Volume") + ls.translatedText
    unit: qsTr("mL") + ls.translatedText

    property alias totalSolutionVolumeValue: contentPage.fieldText

    lowerBound: 1
    upperBound: 10000
    pattern: "^\\d{0,5}(\\.\\d{1,20})?$"
    message: qsTr("Invalid value. Please enter a value between 1 - 10000 with maximum 3 decimals.") + ls.translatedText
    emptyValue: 1
    storeForm: function (value) { return sigFigs(value.toFixed(3), 5) }
    targetProperty: "totalSolutionVolume"
    reloadRule: "mka"
    textInputLastValue: storedText("totalSolutionVolume")

    // `n` rounded to `sig` significant digits (0 for n not above 0).
    function sigFigs(n, sig) {
        return NumberFormat.sigFigs(Number(n), sig, false)
    }

    Component.onCompleted: fieldText = storedText("totalSolutionVolume", 5)
}
