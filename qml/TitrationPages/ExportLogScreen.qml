import QtQuick 2.9
import "../Background"

// Stand-in for the page of a later part: it carries the names other pages use, and each
// function only logs its call.
PopupBackground {
    id: page
    objectName: "ExportLogScreen"
    visible: false
    title: "ExportLogScreen"

    property int loadedIndex: -1
    function loadModelData(index) {
        console.log("ExportLogScreen.loadModelData", index)
        loadedIndex = index
    }
}
