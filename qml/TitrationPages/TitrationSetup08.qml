import QtQuick 2.9
import "../CustomComponent"

// Factor F of the custom result unit ("F*Consumption mmol", or "User Defined" for a
// known-addition method). Opened on top of the result-unit options list; Save returns past the
// list to the setup page whose origin the list keeps.
ValueEntryPage {
    id: mainContentBackground
    visible: false
    objectName: "Result Units(F*Consumption mmol)"
    header3Text: qsTr("Result Units") + ls.translatedText
    title: qsTr(titleLable1) + ls.translatedText
    message: qsTr("Invalid value. Please enter a value between 0.0001 - 1000 with maximum 4 decimals.") + ls.translatedText
    lowerBound: 0.0001
    upperBound: 1000
    pattern: /^\d{0,4}(\.\d{1,25})?$/
    decimals: 4
    emptyValue: 1
    store: storeFactor
    popRule: "none"
    emptyPopRule: "first"
    reload: returnToSetup
    titleLabel.width: 148
    errorLabel.x: 206
    errorLabel.y: 228

    property string titleLable1: "Title"
    property var translations: [qsTr("F*Consumption mmol"), qsTr("User Defined")]
    property alias f_Value: mainContentBackground.fieldText
    fieldText: storedText("resultUnitsValue", 4)

    function storeFactor(stored, isEmpty) {
        if (!isEmpty)
            titration.resultUnits = electrode.electrodeType === "ISE-MKA" ? "User Defined" : "F*Consumption mmol"
        titration.resultUnitsValue = stored
    }

    function returnToSetup() {
        switch (multipleOptionsPage.originPage) {
        case "phTitration":
            reloadByName("titration06")
            currentStack.pop(titration06)
            break
        case "phTitrationDynamic":
        case "mkaTitrationDynamic":
            reloadByName("currentDynamicContent")
            currentDynamicContent.popToSetup()
            break
        case "mkaTitration":
            reloadByName("titrationSetupMka")
            currentStack.pop(titrationSetupMka)
            break
        }
    }
}
