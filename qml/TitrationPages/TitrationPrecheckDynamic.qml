import QtQuick 2.9
import "../Background"
// Stand-in for the page of a later part: it carries the names other pages use, and each
// function only logs its call.
MainContentBackground {
    id: page
    objectName: "Pre-Check"
    visible: false
    property string runButtonText: ""
    // Header and run-button texts by the electrode of the method.
    function changeHeaderButtonText() {
        console.log("TitrationPrecheckDynamic.changeHeaderButtonText")
        var type = electrode.electrodeType
        header3Text = (type === "pH" ? qsTr("pH Titration | Pre-Check")
                       : type === "Redox" ? qsTr("Redox Titration | Pre-Check")
                       : type === "ISE-MKA" ? qsTr("MKA Titration | Pre-Check")
                       : qsTr("ISE Titration | Pre-Check")) + ls.translatedText
        runButtonText = type === "ISE-MKA" ? qsTr("Start MKA") : qsTr("Start Titration")
    }
}
