import QtQuick 2.9

// The sample weight or volume entered before a titration cycle. Confirming stores it and starts
// the cycle: the next cycle of the running titration (`cycleNo` above 0), a new titration
// process (`isNewProcess`), or the run screen of the process already loaded.
VariableAmountPopup {
    id: page
    objectName: "VariableSampleAmountPopup"
    weightLabel: qsTr("Variable Sample Weight") + ls.translatedText
    volumeLabel: qsTr("Variable Sample Volume") + ls.translatedText
    storedAmount: titration.sampleAmountValue
    errorY: 144

    property int cycleNo: 0
    property bool isNewProcess: false

    onConfirmed: {
        titration.sampleAmountValue = value
        console.log("sample amt: " + titration.sampleAmountValue)
        runtitration.sampleAmountValue = value
        titration.setTitrationSetupValues(electrode.electrodeType)
        console.log("new process " + isNewProcess)
        console.log("cycleNo " + cycleNo)
        mainWindow.hidePopup()
        if (cycleNo > 0)
            startTitrationFullscreen.start()
        else if (isNewProcess === true)
            dynamicLoader.loadTitration()
        else
            mainWindow.showFullscreenOn(startTitrationFullscreen)
    }

    onCancelled: {
        textFieldText = String(titration.sampleAmountValue)
        textInputLastValue = String(titration.sampleAmountValue)
        mainWindow.hidePopup()
    }
}
