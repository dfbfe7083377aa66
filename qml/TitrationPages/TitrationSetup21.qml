import QtQuick 2.9
import "../CustomComponent"

// Maximum total titrant volume (mL); at most two digits before the point, so 100 itself is refused.
ValueEntryPage {
    id: contentPage
    visible: false
    objectName: "Max Total Titrant Volume"
    title: qsTr("Max Total Titrant Volume") + ls.translatedText
    unit: qsTr("mL") + ls.translatedText
    message: qsTr("Invalid value. Please enter a value between 0 - 100 with maximum 2 decimals.") + ls.translatedText
    lowerBound: 0
    upperBound: 100
    pattern: /^\d{0,2}(\.\d{1,20})?$/
    decimals: 2
    emptyValue: 5
    targetProperty: "maxTotalTitrantVolume"
    reloadRule: "titrationOrMka"
    changeMark: "titration"

    property alias maxVolumeValue: contentPage.fieldText
    fieldText: storedText("maxTotalTitrantVolume", 3)
    textInputLastValue: storedText("maxTotalTitrantVolume")
}
