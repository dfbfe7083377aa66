import QtQuick 2.9

// Stand-in for the process-stack and popup loader: it carries the names other pages use, and
// each function only logs its call.
Item {
    id: dynamicLoader
    objectName: "dynamicLoader"
    visible: false

    property string label: ""

    Timer {
        id: timer
        interval: 3000
        repeat: false
    }

    function loadElectrodeCalibration() { console.log("DynamicLoader.loadElectrodeCalibration") }
    function loadElectrodeCalibrationWithSetup() { console.log("DynamicLoader.loadElectrodeCalibrationWithSetup") }
    function loadElectrodeSetup() { console.log("DynamicLoader.loadElectrodeSetup") }
    function loadTitrantStandardization() { console.log("DynamicLoader.loadTitrantStandardization") }
    function loadTitrantStandardizationWithSetup() { console.log("DynamicLoader.loadTitrantStandardizationWithSetup") }
    function loadTitrantSetup() { console.log("DynamicLoader.loadTitrantSetup") }
    function loadTitration() { console.log("DynamicLoader.loadTitration") }
    function loadTitrationWithSetup() { console.log("DynamicLoader.loadTitrationWithSetup") }
    function loadTitrationSetup() { console.log("DynamicLoader.loadTitrationSetup") }
    function loadSuccessPopUp(title, message, name) { console.log("DynamicLoader.loadSuccessPopUp", title, message, name) }
    function loadNotificationPopUp(title, message, name) { console.log("DynamicLoader.loadNotificationPopUp", title, message, name) }
    function loadTitrationValidationPopUp(title, message, name) {
        console.log("DynamicLoader.loadTitrationValidationPopUp", title, message, name)
    }
}
