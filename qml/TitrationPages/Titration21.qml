import QtQuick 2.9
import "../Background"

// Stand-in for the page of a later part: it carries the names other pages use, and each
// function only logs its call.
MainContentBackground {
    id: page
    objectName: "Titration21"
    visible: false
    property alias methodListView: methodListView
    header3Text: "Titration21"

    function populateModel() {
        console.log("Titration21.populateModel")
    }

    Item {
        id: methodListView
        function deleteSelected() {
            console.log("Titration21.methodListView.deleteSelected")
        }
    }
}
