import QtQuick 2.9
import "../CustomComponent"

// Pre-dose titrant volume (mL), up to the burette size read when Save is pressed.
ValueEntryPage {
    id: contentPage
    visible: false
    objectName: "Pre-dose Titrant Volume"
    title: qsTr("Pre-dose Titrant Volume") + ls.translatedText
    unit: qsTr("mL") + ls.translatedText
    message: qsTr("Invalid value. Please enter a value between 0 - burette size with maximum 2 decimals.") + ls.translatedText
    lowerBound: 0
    upperBound: function () { return setup.buretteSize }
    pattern: /^\d{0,2}(\.\d{1,20})?$/
    decimals: 2
    emptyValue: 0
    targetProperty: "preDoseTitrantVolume"
    reloadRule: "titration"
    changeMark: "titration"

    property alias preDoseValue: contentPage.fieldText
    fieldText: storedText("preDoseTitrantVolume", 3)
    textInputLastValue: storedText("preDoseTitrantVolume")
}
