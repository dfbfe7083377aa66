import QtQuick 2.9
import "../CustomComponent"
import "../CustomComponent/NumberFormat.js" as NumberFormat

// The reaction ratio of the standardisation reaction, kept to five significant figures. An
// empty entry keeps the stored ratio (a ratio of 0 would standardise the titrant to 0 M).
ValueEntryPage {
    id: page
    objectName: "Standardization Reaction Ratio"
    visible: false
    title: qsTr("Standardization Reaction Ratio") + ls.translatedText
    property alias stReRatio: page.fieldText
    lowerBound: 0.0001
    upperBound: 100
    pattern: "^\\d{0,3}(\\.\\d{1,4})?$"
    message: qsTr("Invalid value. Please enter a value between \n 0.0001 - 100.0 with maximum 4 decimals.") + ls.translatedText
    storeForm: function (value) { return page.sigFigs(value, 5) }
    store: function (stored, isEmpty) {
        if (!isEmpty)
            titrant.standReactionRatio = stored
    }
    reloadRule: "titrant"
    changeMark: "titrant"
    markOnEmpty: false
    fieldText: typeof titrant === "undefined" ? "" : fixedText(titrant.standReactionRatio, 5)
    titleLabel.width: 148
    errorLabel.x: 206
    errorLabel.y: 252
    errorLabel.width: 302
    errorLabel.height: 20
    errorLabel.font.pixelSize: 15
    errorLabel.wrapMode: Text.NoWrap

    function sigFigs(n, sig) {
        return NumberFormat.sigFigs(n, sig, false)
    }
}
