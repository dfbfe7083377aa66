import QtQuick 2.9

// The standard weight or volume entered before a titrant-standardisation cycle. Confirming
// stores it with its unit and starts the standardisation run screen.
VariableAmountPopup {
    id: page
    objectName: "VariableStandardAmountPopup"
    weightLabel: qsTr("Variable Standard Weight") + ls.translatedText
    volumeLabel: qsTr("Variable Standard Volume") + ls.translatedText
    storedAmount: titrant.standAmount_Value
    errorY: 143

    onConfirmed: {
        titrant.standAmount_Unit = titrant.standAmount === "Variable Weight" ? "gram" : "mL"
        titrant.standAmount_Value = value
        titrant.setTitrantSetupValues(electrode.electrodeType, false)
        runtitration.standAmountValue = value
        mainWindow.hidePopup()
        mainWindow.showFullscreenOn(titrantStandardization)
    }

    onCancelled: mainWindow.hidePopup()
}
