import QtQuick 2.9

// The reagent weight entered before a titration run. Confirming stores it; confirming and
// "Cancel" both go on to the sample-amount prompt when the sample amount is variable too, else
// start the run.
VariableAmountPopup {
    id: page
    objectName: "VariableReagentWeightPopup"
    weightLabel: qsTr("Variable Weight") + ls.translatedText
    volumeLabel: qsTr("Variable Weight") + ls.translatedText
    volumeUnit: weightUnit
    primaryText: qsTr("Save") + ls.translatedText
    storedAmount: titration.reagentWeight
    ownEmptyMessages: true
    errorX: 177
    errorY: 140
    errorText: qsTr("Please enter a value") + ls.translatedText

    function goOn(fromConfirm) {
        page.visible = false
        var kind = titration.sampleAmount
        if (kind === "Variable Weight" || kind === "Variable Volume") {
            variableSampleAmountPopup.textInputLastValue = titration.sampleAmountValue
            if (fromConfirm) {
                variableSampleAmountPopup.isNewProcess = !mainWindow.isHomeTitrationButton
                variableSampleAmountPopup.cycleNo = 0
            }
            mainWindow.showPopup(variableSampleAmountPopup)
            variableSampleAmountPopup.state = kind === "Variable Volume" ? "volume" : ""
            return
        }
        mainWindow.hidePopup()
        if (mainWindow.isHomeTitrationButton === true) {
            mainWindow.isHomeTitrationButton = false
            mainWindow.showFullscreenOn(startTitrationFullscreen)
        } else {
            dynamicLoader.loadTitration()
        }
    }

    onConfirmed: {
        titration.reagentWeight = value
        titration.setTitrationSetupValues(electrode.electrodeType)
        runtitration.reagentAmountValue = value
        goOn(true)
    }

    onCancelled: goOn(false)
}
