import QtQuick 2.9
import "../Background"

// Stand-in for the page of a later part: it carries the names other pages use, and each
// function only logs its call.
PopupBackground {
    id: page
    objectName: "Titration09"
    visible: false
    title: "Titration09"

    property string shownTitle: ""
    property string shownMessage: ""

    function loadModel(title, message, name) {
        console.log("Titration09.loadModel", title, message, name)
        shownTitle = title
        shownMessage = message
    }
}
