import QtQuick 2.9
import "../Background"

// Stand-in for the page of a later part: it carries the names other pages use, and each
// function only logs its call.
PopupBackground {
    id: page
    objectName: "InstallMethodsPopUp"
    visible: false
    title: "InstallMethodsPopUp"

    property var model
    property alias error: error

    function createArray() {
        console.log("InstallMethodsPopUp.createArray")
    }

    function calulateMethodNumber() {
        console.log("InstallMethodsPopUp.calulateMethodNumber")
    }

    Item { id: error }
}
