import QtQuick 2.9
import "../CustomComponent"

// Sample density (g/cm3), no help page; the message breaks only at its own line break.
ValueEntryPage {
    id: contentPage
    visible: false
    hasInfo: false
    title: qsTr("Sample Density") + ls.translatedText
    unit: qsTr("g/cm3") + ls.translatedText
    message: qsTr("Invalid value. Please enter a value between 0.001 - 100.0 \nwith maximum 3 decimals.") + ls.translatedText
    lowerBound: 0.001
    upperBound: 100
    pattern: /^\d{0,3}(\.\d{1,20})?$/
    decimals: 3
    emptyValue: 0
    targetProperty: "sampleDensity"
    reloadRule: "titrationOrMka"
    changeMark: "titration"
    errorLabel.y: 238
    errorLabel.width: 302
    errorLabel.height: 67
    errorLabel.font.pixelSize: 15
    errorLabel.wrapMode: Text.NoWrap
    errorLabel.elide: Text.ElideNone

    property alias sampleDensityvalue: contentPage.fieldText
    fieldText: storedText("sampleDensity", 4)
}
