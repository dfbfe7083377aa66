import QtQuick 2.9
import "../Background"

// Stand-in for the page of a later part: it carries the names other pages use, and each
// function only logs its call.
PopupBackground {
    id: page
    objectName: "SelectExportMethodsPopup"
    visible: false
    title: "SelectExportMethodsPopup"

    function createArr() {
        console.log("SelectExportMethodsPopup.createArr")
    }
}
