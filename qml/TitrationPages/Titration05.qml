import QtQuick 2.9
import "../Background"

// Stand-in for the page of a later part: it carries the names other pages use, and each
// function only logs its call.
MainContentBackground {
    id: page
    objectName: "Titration05"
    visible: false
    header3Text: "Titration05"

    function setMultipleOptions(selectedIndex, title) {
        console.log("Titration05.setMultipleOptions", selectedIndex, title)
    }

    function multipleOptionsCustomEntries(selectedIndex, title) {
        console.log("Titration05.multipleOptionsCustomEntries", selectedIndex, title)
    }

    function reInitializeUI() {
        console.log("Titration05.reInitializeUI")
    }

    // Copies the amounts and the temperature of the setup into the run in progress.
    function setCycleModelValue() {
        console.log("Titration05.setCycleModelValue")
        if (typeof runtitration === "undefined")
            return
        runtitration.standAmountValue = titrant.standAmount_Value
        runtitration.sampleAmountValue = titration.sampleAmountValue
        runtitration.reagentAmountValue = titration.reagentAmountValue
        runtitration.temperature = dm.isProbePresent() === false ? setup.temperatureInput : dm.probeTemperature()
    }
}
