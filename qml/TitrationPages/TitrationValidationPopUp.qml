import QtQuick 2.9
import "../Background"

// Stand-in for the page of a later part: it carries the names other pages use, and each
// function only logs its call.
PopupBackground {
    id: page
    objectName: "TitrationValidationPopUp"
    visible: false
    title: "TitrationValidationPopUp"

    property string shownTitle: ""
    property string shownMessage: ""
    property string message: ""

    function loadModel(title, message, name) {
        console.log("TitrationValidationPopUp.loadModel", title, message, name)
        shownTitle = title
        shownMessage = message
        page.message = message
    }
}
